# The editor walk with every popup and dialog open; under the asan preset it
# also checks the walk is clean.
add_test(NAME Board.Screenshots
         COMMAND quirkvale-board-shots "${CMAKE_BINARY_DIR}/board-shots")
