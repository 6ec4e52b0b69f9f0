# The command line says what is wrong in one line and exits 2: usage errors, a data folder that
# cannot be written, no display without --headless; a touch script that ends before the board
# is done says "not over".
# Run as: cmake -DSTRANDIX=<binary> -DWORK_DIR=<scratch folder> -P command_line.cmake
cmake_policy(SET CMP0007 NEW)
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}/data")
file(WRITE "${WORK_DIR}/a-file" "x")
file(WRITE "${WORK_DIR}/short.txt" "down 0 0\nup\n")
set(data --data-dir "${WORK_DIR}/data")

# Each case: name|expected exit|text stderr must hold|arguments (separated by ~)
set(cases
  "negative frames|2|--frames: Value -1 not in range|--headless~--frames~-1"
  "no frames|2|not in range|--headless~--frames~0"
  "frames not a number|2|--frames|--headless~--frames~ten"
  "width too small|2|--width|--headless~--width~10"
  "unknown flag|2|--bogus|--headless~--bogus"
  "screenshot not png|2|--screenshot must name a .png file|--headless~--screenshot~x.jpg"
  "touch script alone|2|--touch-script needs --headless and --play|--touch-script~${WORK_DIR}/short.txt"
  "touch script without play|2|--touch-script needs --headless and --play|--headless~--touch-script~${WORK_DIR}/short.txt"
  "exit-on-over alone|2|--exit-on-over needs --touch-script|--headless~--exit-on-over"
  "dump-board alone|2|--dump-board needs --touch-script, --daily or --code|--headless~--dump-board"
  "daily in a window|2|--daily needs --headless|--daily~fill:2027-01-01"
  "code in a window|2|--code needs --headless|--code~204H40XK96"
  "code with a wrong check|2|--code: The code does not check out|--headless~--code~204H40XK97"
  "code with play|2|--code cannot be used with --daily or --play|--headless~--code~204H40XK96~--play~fill:easy:3"
  "data folder is a file|2|the data folder ${WORK_DIR}/a-file cannot be written|--headless~--frames~2~--data-dir~${WORK_DIR}/a-file"
  "data folder under a read-only tree|2|the data folder /proc/strandix-none cannot be written|--headless~--frames~2~--data-dir~/proc/strandix-none"
  "no display|2|use --headless|--frames~2"
  "script ends early|1|not over|--headless~--play~fill:easy:1~--touch-script~${WORK_DIR}/short.txt~--exit-on-over"
  "help|0||--help"
)
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" parts "${case}")
  list(GET parts 0 name)
  list(GET parts 1 expected)
  list(GET parts 2 needle)
  list(GET parts 3 args)
  string(REPLACE "~" ";" args "${args}")
  if(NOT args MATCHES "--data-dir")
    list(APPEND args ${data})
  endif()
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
            --unset=SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy "${STRANDIX}" ${args}
    RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
  if(NOT rc EQUAL expected)
    message(FATAL_ERROR "${name}: exit ${rc}, not ${expected}\n${err}")
  endif()
  if(NOT needle STREQUAL "")
    string(FIND "${err}" "${needle}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "${name}: stderr lacks \"${needle}\":\n${err}")
    endif()
  endif()
  # A usage error is one line (log lines of the start-up aside).
  if(expected EQUAL 2)
    string(REGEX REPLACE "\\[[0-9:. -]+\\] [^\n]*\n" "" own "${err}")
    string(REGEX MATCHALL "\n" breaks "${own}")
    list(LENGTH breaks lines)
    if(NOT lines EQUAL 1)
      message(FATAL_ERROR "${name}: ${lines} lines on stderr:\n${err}")
    endif()
  endif()
endforeach()
file(REMOVE_RECURSE "${WORK_DIR}")
