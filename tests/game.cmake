# The game's pages as a player sees them, at 1x and 3x in
# build/<preset>/screens for looking at; and the game end to end: headless
# from a script, and in its window under Xvfb.
add_test(NAME Game.Screenshots
         COMMAND quirkvale-screens "${CMAKE_BINARY_DIR}/screens")
add_test(NAME Game.HeadlessScript
         COMMAND "${CMAKE_CURRENT_LIST_DIR}/scripts/game_headless.sh"
                 $<TARGET_FILE:quirkvale_game>)
add_test(NAME Game.WindowUnderXvfb
         COMMAND "${CMAKE_CURRENT_LIST_DIR}/scripts/window_smoke.sh"
                 $<TARGET_FILE:quirkvale_game>)
set_tests_properties(Game.WindowUnderXvfb PROPERTIES RUN_SERIAL TRUE TIMEOUT 60)
# The display lost under the running game: what the player set is on disk.
add_test(NAME Game.LostDisplayKeepsOptions
         COMMAND "${CMAKE_CURRENT_LIST_DIR}/scripts/game_lost_display.sh"
                 $<TARGET_FILE:quirkvale_game>)
set_tests_properties(Game.LostDisplayKeepsOptions PROPERTIES RUN_SERIAL TRUE TIMEOUT 60)
