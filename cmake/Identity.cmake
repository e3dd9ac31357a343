# Who the program is on the desktop, named once for the build, the install
# rules, the package and the checks.
#
# The application id names the desktop entry, the AppStream file, the icons
# and the window's class, so the desktop can match the running window to its
# launcher. It is reverse DNS of quirkvale.org, the domain the project takes
# for its home; no page is served there yet, and the id must follow if the
# project settles on another domain.
set(QV_APP_ID "org.quirkvale.Quirkvale")
set(QV_HOMEPAGE "https://quirkvale.org/")
# Where the published screenshots live; the build makes them (see
# cmake/Screenshots.cmake) and a release copies them there.
set(QV_SCREENSHOT_URL "${QV_HOMEPAGE}screenshots")
set(QV_MAINTAINER "Quirkvale developers <developers@quirkvale.org>")
# The game's executable file and the target that builds it.
set(QV_GAME_EXECUTABLE "quirkvale")
set(QV_GAME_TARGET "quirkvale_game")

# The desktop files the build makes beside the data tree: icons (the forge),
# the launcher and the AppStream file (cmake/Desktop.cmake), screenshots.
set(QV_DESKTOP_DIR "${CMAKE_BINARY_DIR}/desktop")
set(QV_HICOLOR_DIR "${QV_DESKTOP_DIR}/icons/hicolor")
