# What the desktop needs besides the program and its data: the launcher, the
# AppStream file, the puzzle file type, the package's documents and the
# screenshots the AppStream file shows. All land in ${QV_DESKTOP_DIR}; the
# icons are drawn there by the forge.

set(QV_PUZZLE_MIME_TYPE "application/x-quirkvale-puzzle")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/VERSION")

# A release is dated by the commit that last set VERSION; outside a git work
# tree by the build's date (SOURCE_DATE_EPOCH when set, for reproducible
# builds).
execute_process(COMMAND git log -1 --format=%cs -- VERSION
                WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
                OUTPUT_VARIABLE QV_RELEASE_DATE OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
execute_process(COMMAND git log -1 --date=rfc2822 --format=%cd -- VERSION
                WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
                OUTPUT_VARIABLE QV_RELEASE_DATE_RFC OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
if(NOT QV_RELEASE_DATE OR NOT QV_RELEASE_DATE_RFC)
  string(TIMESTAMP QV_RELEASE_DATE "%Y-%m-%d" UTC)
  string(TIMESTAMP QV_RELEASE_DATE_RFC "%a, %d %b %Y %H:%M:%S +0000" UTC)
endif()

string(SUBSTRING "${QV_RELEASE_DATE}" 0 4 QV_RELEASE_YEAR)

set(QV_DESKTOP_ENTRY "${QV_DESKTOP_DIR}/${QV_APP_ID}.desktop")
set(QV_METAINFO "${QV_DESKTOP_DIR}/${QV_APP_ID}.metainfo.xml")
set(QV_MIME_INFO "${QV_DESKTOP_DIR}/${QV_APP_ID}.mime.xml")
configure_file(content/desktop/app.desktop.in "${QV_DESKTOP_ENTRY}" @ONLY)
configure_file(content/desktop/app.metainfo.xml.in "${QV_METAINFO}" @ONLY)
configure_file(content/desktop/puzzle-mime.xml.in "${QV_MIME_INFO}" @ONLY)

# The package's documents: its copyright statement and a changelog in
# Debian's form, compressed without a time stamp so builds stay identical.
set(QV_DOC_DIR "${QV_DESKTOP_DIR}/doc")
configure_file(content/desktop/copyright.in "${QV_DOC_DIR}/copyright" @ONLY)
configure_file(content/desktop/changelog.in "${QV_DESKTOP_DIR}/changelog" @ONLY)
add_custom_command(OUTPUT "${QV_DOC_DIR}/changelog.gz"
  COMMAND "${CMAKE_COMMAND}" -E copy "${QV_DESKTOP_DIR}/changelog" "${QV_DOC_DIR}/changelog"
  COMMAND gzip -9nf "${QV_DOC_DIR}/changelog"
  DEPENDS "${QV_DESKTOP_DIR}/changelog"
  VERBATIM)
add_custom_target(quirkvale_docs ALL DEPENDS "${QV_DOC_DIR}/changelog.gz")

# Screenshots for the AppStream file, taken headless by the game itself: the
# main menu and the level selection (the game's own pages, at 3x).
set(QV_SCREENSHOT_DIR "${QV_DESKTOP_DIR}/screenshots")
set(QV_SCREENSHOT_WORK "${CMAKE_BINARY_DIR}/screenshot-work")
file(CONFIGURE OUTPUT "${QV_SCREENSHOT_WORK}/game.txt"
  CONTENT "tick 120\nshot ${QV_SCREENSHOT_DIR}/menu.png 3\nkey Return down\nkey Return up\ntick 90\nshot ${QV_SCREENSHOT_DIR}/levels.png 3\nquit\n")
add_custom_command(
  OUTPUT "${QV_SCREENSHOT_DIR}/menu.png" "${QV_SCREENSHOT_DIR}/levels.png"
  COMMAND "${CMAKE_COMMAND}" -E make_directory "${QV_SCREENSHOT_DIR}"
  COMMAND "${CMAKE_COMMAND}" -E rm -rf "${QV_SCREENSHOT_WORK}/data"
  COMMAND "${CMAKE_COMMAND}" -E env "XDG_DATA_HOME=${QV_SCREENSHOT_WORK}/data"
          $<TARGET_FILE:${QV_GAME_TARGET}> --headless --script "${QV_SCREENSHOT_WORK}/game.txt"
  DEPENDS ${QV_GAME_TARGET} "${QV_SCREENSHOT_WORK}/game.txt"
  COMMENT "Taking the screenshots for the AppStream file"
  VERBATIM)
add_custom_target(quirkvale_screenshots ALL
  DEPENDS "${QV_SCREENSHOT_DIR}/menu.png" "${QV_SCREENSHOT_DIR}/levels.png")
add_dependencies(quirkvale_screenshots qv_levels quirkvale_forge_pictures)
