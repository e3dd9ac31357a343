# Every shipped level and tutorial puzzle: its solution meets the task within
# its tick limit, and the scene without its free parts does not. The level
# files also pass the game's own checksum check on the way in.
add_test(NAME LevelTool.ValidateShipped COMMAND quirkvale-level validate)
# Decompiling a shipped level and compiling the source again gives its bytes.
add_test(NAME LevelTool.RoundTrip
  COMMAND "${CMAKE_COMMAND}" -DTOOL=$<TARGET_FILE:quirkvale-level>
          -DLEVELS=${QV_BIN_DIR}/Levels -DWORK=${CMAKE_CURRENT_BINARY_DIR}/level-roundtrip
          -P "${PROJECT_SOURCE_DIR}/tools/level/RoundTrip.cmake")
add_test(NAME LevelTool.Help COMMAND quirkvale-level --help)
# Broken sources are refused with a message, not compiled into something.
foreach(bad UnknownKind UnknownLabel RefusedHook)
  add_test(NAME LevelTool.Refuses${bad}
    COMMAND quirkvale-level compile "${CMAKE_CURRENT_LIST_DIR}/data/level/${bad}.txt"
            "${CMAKE_CURRENT_BINARY_DIR}/refused-${bad}.pzl")
  set_tests_properties(LevelTool.Refuses${bad} PROPERTIES WILL_FAIL TRUE)
endforeach()
# The probe on every shipped level, one test each, with the quality targets
# enforced: solved in time, every free part needed (or a declared decoy) and
# placeable by the board, one-pixel nudges mostly harmless, and random
# arrangements of the bin almost never a solution. The sanitizer build covers
# the probe's code through its unit tests instead; at its speed the shipped
# levels would take too long.
if(NOT QV_SANITIZE)
  # Tutorial pages are probed too (solved, placeable); they may be as
  # forgiving as they like, so no robustness or shortcut target binds them.
  file(GLOB QV_PROBED_LEVELS CONFIGURE_DEPENDS
       "${PROJECT_SOURCE_DIR}/content/levels/Level[0-9][0-9].txt"
       "${PROJECT_SOURCE_DIR}/content/tutorial/tutor[0-9][0-9].txt")
  foreach(src ${QV_PROBED_LEVELS})
    get_filename_component(name "${src}" NAME_WE)
    add_test(NAME LevelTool.Probe.${name}
      COMMAND quirkvale-level probe --shortcuts 200 "${QV_BIN_DIR}/Levels/${name}.pzl")
    set_tests_properties(LevelTool.Probe.${name} PROPERTIES LABELS probe)
  endforeach()
endif()
# Every shipped level and tutorial page played through the game itself with
# the stylus, one test each: the player's proof that it can be solved through
# the game's own input. It takes a fraction of a second, so sanitizer builds
# run it too.
file(GLOB QV_PLAYED_PUZZLES CONFIGURE_DEPENDS
     "${PROJECT_SOURCE_DIR}/content/levels/Level[0-9][0-9].txt"
     "${PROJECT_SOURCE_DIR}/content/tutorial/tutor[0-9][0-9].txt")
foreach(src ${QV_PLAYED_PUZZLES})
  get_filename_component(name "${src}" NAME_WE)
  add_test(NAME LevelTool.PlayThrough.${name}
    COMMAND quirkvale-level playthrough "${QV_BIN_DIR}/Levels/${name}.pzl")
  set_tests_properties(LevelTool.PlayThrough.${name} PROPERTIES LABELS playthrough)
endforeach()
# A player's way through the game: the shipped levels in one game, each next
# one opened by the previous one's "Next Level", the finale ending with "OK".
add_test(NAME LevelTool.Campaign COMMAND quirkvale-level playthrough --campaign)
set_tests_properties(LevelTool.Campaign PROPERTIES LABELS playthrough)
# The shipped set as a whole: levels 1 to 71 without a gap, every placeable
# kind in enough scenes and bins, every goal a part offers some level's task.
add_test(NAME LevelTool.Coverage COMMAND quirkvale-level coverage)
