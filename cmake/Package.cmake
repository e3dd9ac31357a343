# `make package`: a Debian package of the installed tree under /usr, with its
# dependencies read from the libraries the programs actually link
# (dpkg-shlibdeps). scripts/check-package checks it.
set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "quirkvale")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "Quirkvale developers")
set(CPACK_PACKAGE_CONTACT "${QV_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "physics puzzle game of chain reactions")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Each puzzle is a scene of parts with a task, such as a bomb to explode. Take
the missing parts from the bin, place and turn them, tie ropes and belts,
press Start and watch a deterministic simulation set off a chain reaction.
Quirkvale ships 71 levels, 16 tutorial puzzles and an editor for puzzles of
your own; it plays with the keyboard, the mouse or a gamepad.")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_PACKAGE_DIRECTORY "${CMAKE_BINARY_DIR}/package")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "games")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${QV_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_THREADS 0)
include(CPack)
