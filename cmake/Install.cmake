# `cmake --install build/<preset> --prefix DIR` lays out a desktop install:
#   bin/                          the game (once its target exists) and the scene viewer
#   share/quirkvale/              Images, Sounds, Levels: found from bin/ as ../share/quirkvale
#   share/applications/           the launcher, share/metainfo/ the AppStream file
#   share/icons/hicolor/          PNG icons at 32 to 256 pixels and an SVG
#   share/mime/packages/          the puzzle file type
#   share/doc/quirkvale/          copyright and changelog, where Debian wants them
#   share/lintian/overrides/      the package checker's one justified exception
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(QV_DATA_PERMISSIONS FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ
    DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                          WORLD_READ WORLD_EXECUTE)

# The game's executable, when this build has one.
set(QV_HAS_GAME OFF)
if(TARGET ${QV_GAME_TARGET})
  set(QV_HAS_GAME ON)
  install(TARGETS ${QV_GAME_TARGET} RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
endif()
# The scene viewer and level compiler ships too: players' own levels are
# text files it compiles.
install(TARGETS quirkvale-level RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")

foreach(folder Images Sounds Levels)
  install(DIRECTORY "${QV_BIN_DIR}/${folder}" DESTINATION "${CMAKE_INSTALL_DATADIR}/quirkvale"
          ${QV_DATA_PERMISSIONS})
endforeach()

install(FILES "${QV_DESKTOP_ENTRY}" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${QV_METAINFO}" DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
install(FILES "${QV_MIME_INFO}" DESTINATION "${CMAKE_INSTALL_DATADIR}/mime/packages"
        RENAME "${QV_APP_ID}.xml")
install(DIRECTORY "${QV_HICOLOR_DIR}" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons"
        ${QV_DATA_PERMISSIONS})
install(FILES "${QV_DOC_DIR}/copyright" "${QV_DOC_DIR}/changelog.gz"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/doc/quirkvale")
install(FILES "${PROJECT_SOURCE_DIR}/content/desktop/lintian-overrides"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/lintian/overrides" RENAME quirkvale)

# What the package check (scripts/check-package) needs to know of this build.
file(CONFIGURE OUTPUT "${QV_DESKTOP_DIR}/package.env" CONTENT
  "QV_APP_ID=${QV_APP_ID}\nQV_GAME_EXECUTABLE=${QV_GAME_EXECUTABLE}\nQV_HAS_GAME=${QV_HAS_GAME}\n")
