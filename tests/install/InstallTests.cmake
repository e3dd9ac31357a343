# The desktop files and the installed tree, in every build: the launcher and
# the AppStream file validate, and `cmake --install` into a fresh prefix (one
# with a space in it) gives a tree whose programs run with their data. The
# package itself is checked by scripts/check-package (make package-check).
add_test(NAME Desktop.EntryValid COMMAND desktop-file-validate "${QV_DESKTOP_ENTRY}")
add_test(NAME Desktop.AppStreamValid COMMAND appstreamcli validate --no-net "${QV_METAINFO}")
add_test(NAME Desktop.InstallTree
         COMMAND sh -c "prefix=$(mktemp -d)/any\\ prefix &&
                        \"$1\" --install \"$2\" --prefix \"$prefix\" >/dev/null &&
                        \"$3\" \"$prefix\" \"$4\" \"$5\" \"$6\"; rc=$?;
                        rm -rf \"$(dirname \"$prefix\")\"; exit $rc"
                 install-tree "${CMAKE_COMMAND}" "${CMAKE_BINARY_DIR}"
                 "${CMAKE_CURRENT_LIST_DIR}/../scripts/check_installed.sh"
                 "${QV_APP_ID}" "${QV_GAME_EXECUTABLE}" "${QV_HAS_GAME}")
