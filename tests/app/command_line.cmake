# Every command's own answers, against the real binaries: --help and --version exit 0 on
# standard output; a usage error, a shipped data folder that is missing or incomplete, a data
# folder that cannot be written (headless), no display, a display that does not answer and an
# unknown video driver exit 2 with one line "NAME: ..." on standard error; a touch script that
# ends before the board is done says "not over".
# Run as: cmake -DSTRANDIX=<game> -DLEVELGEN=<..> -DVALIDATE=<..> -DSOUNDGEN=<..> -DARTGEN=<..>
#               -DMAKER_SERVER=<..> -DWORK_DIR=<scratch folder> -P command_line.cmake
cmake_policy(SET CMP0007 NEW)
cmake_policy(SET CMP0054 NEW)
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}/data" "${WORK_DIR}/incomplete")
file(WRITE "${WORK_DIR}/a-file" "x")
file(WRITE "${WORK_DIR}/short.txt" "down 0 0\nup\n")
file(WRITE "${WORK_DIR}/incomplete/fill-easy.json" "[]")
set(data --data-dir "${WORK_DIR}/data")
set(SH /bin/sh)

# Each case: name|expected exit|text the output must hold (stdout for exit 0, else stderr)|
#            environment (VAR=value, separated by ~)|program|arguments (separated by ~)
# The game's cases get --data-dir of their own unless they name one.
set(cases
  "help|0|--touch-script||STRANDIX|--help"
  "version|0|strandix 0.1.0||STRANDIX|--version"
  "unknown flag|2|strandix: The following argument was not expected: --bogus||STRANDIX|--headless~--bogus"
  "negative frames|2|--frames: -1 is out of range (1 to 10000000)||STRANDIX|--headless~--frames~-1"
  "no frames|2|--frames: 0 is out of range||STRANDIX|--headless~--frames~0"
  "frames not a number|2|--frames: \"abc\" is not a number||STRANDIX|--headless~--frames~abc"
  "frames in hexadecimal|2|--frames: \"0x10\" is not a number||STRANDIX|--headless~--frames~0x10"
  "frames with a plus|2|--frames: \"+5\" is not a number||STRANDIX|--headless~--frames~+5"
  "frames with a space|2|--frames: \" 5\" is not a number||STRANDIX|--headless~--frames~ 5"
  "frames past the end|2|--frames: 10000001 is out of range||STRANDIX|--headless~--frames~10000001"
  "help names unpaced|0|--unpaced||STRANDIX|--help"
  "unpaced without frames|2|strandix: --unpaced needs --frames||STRANDIX|--headless~--unpaced"
  "unpaced headless|0|||STRANDIX|--headless~--frames~2~--unpaced"
  "width too small|2|--width: 10 is out of range (64 to 8192)||STRANDIX|--headless~--width~10"
  "seed below zero|2|--seed: -1 is out of range (0 to 18446744073709551615)||STRANDIX|--headless~--seed~-1"
  "seed past 2^64-1|2|--seed: 18446744073709551616 is out of range||STRANDIX|--headless~--seed~18446744073709551616"
  "seed in hexadecimal|2|--seed: \"0x10\" is not a number||STRANDIX|--headless~--seed~0x10"
  "largest seed|0|||STRANDIX|--headless~--frames~2~--seed~18446744073709551615"
  # (through sh: a list of arguments here cannot hold an empty one)
  "empty play|2|--play needs MODE:PACK:LEVEL||SH|-c~exec \"$0\" --headless --play '' --data-dir \"$1\"~${STRANDIX}~${WORK_DIR}/data"
  "quiet and verbose|2|--verbose excludes --quiet||STRANDIX|--headless~--quiet~-v"
  "screenshot not png|2|--screenshot must name a .png file||STRANDIX|--headless~--screenshot~x.jpg"
  "touch script alone|2|--touch-script needs --headless and --play||STRANDIX|--touch-script~${WORK_DIR}/short.txt"
  "touch script without play|2|--touch-script needs --headless and --play||STRANDIX|--headless~--touch-script~${WORK_DIR}/short.txt"
  "exit-on-over alone|2|--exit-on-over needs --touch-script||STRANDIX|--headless~--exit-on-over"
  "dump-board alone|2|--dump-board needs --touch-script, --daily or --code||STRANDIX|--headless~--dump-board"
  "daily in a window|2|--daily needs --headless||STRANDIX|--daily~fill:2027-01-01"
  "code in a window|2|--code needs --headless||STRANDIX|--code~204H40XK96"
  "code with a wrong check|2|--code: The code does not check out||STRANDIX|--headless~--code~204H40XK97"
  "code with play|2|--code cannot be used with --daily or --play||STRANDIX|--headless~--code~204H40XK96~--play~fill:easy:3"
  "data folder is a file|2|the data folder ${WORK_DIR}/a-file cannot be written||STRANDIX|--headless~--frames~2~--data-dir~${WORK_DIR}/a-file"
  "data folder under a read-only tree|2|the data folder /proc/strandix-none cannot be written||STRANDIX|--headless~--frames~2~--data-dir~/proc/strandix-none"
  "no shipped data|2|the shipped data folder ${WORK_DIR}/none does not exist||STRANDIX|--headless~--frames~2~--assets-dir~${WORK_DIR}/none"
  "shipped data incomplete|2|the shipped data folder ${WORK_DIR}/incomplete is incomplete (no fill-normal.json)|STRANDIX_ASSETS_DIR=${WORK_DIR}/incomplete|STRANDIX|--headless~--frames~2"
  "shipped data is a file|2|the shipped data folder ${WORK_DIR}/a-file is not a folder||STRANDIX|--headless~--frames~2~--assets-dir~${WORK_DIR}/a-file"
  "no display|2|strandix: no display to open a window on||STRANDIX|--frames~2"
  "display that does not answer|2|strandix: the display DISPLAY=:97 does not answer|DISPLAY=:97|STRANDIX|--frames~2"
  "wayland display that does not answer|2|the display WAYLAND_DISPLAY=strandix-none does not answer|WAYLAND_DISPLAY=strandix-none~XDG_RUNTIME_DIR=${WORK_DIR}|STRANDIX|--frames~2"
  "x11 asked for without a display|2|no display to open a window on (DISPLAY is not set)|SDL_VIDEODRIVER=x11|STRANDIX|--frames~2"
  "unknown video driver|2|strandix: unknown video driver \"bogus\" in SDL_VIDEODRIVER|SDL_VIDEODRIVER=bogus|STRANDIX|--frames~2"
  "script ends early|1|not over||STRANDIX|--headless~--play~fill:easy:1~--touch-script~${WORK_DIR}/short.txt~--exit-on-over"

  "levelgen help|0|--threads||LEVELGEN|--help"
  "levelgen version|0|strandix-levelgen 0.1.0||LEVELGEN|--version"
  "levelgen without a folder|2|strandix-levelgen: --out is required||LEVELGEN|"
  "levelgen pack out of range|2|strandix-levelgen: --pack: Value 8 not in range 0 to 7||LEVELGEN|--out~${WORK_DIR}/levels~--pack~8"
  "levelgen pack with a leading zero|2|strandix-levelgen: --pack: Value 8 not in range 0 to 7||LEVELGEN|--out~${WORK_DIR}/levels~--pack~08"
  "levelgen threads not a number|2|strandix-levelgen: --threads: \"0x2\" is not a number||LEVELGEN|--out~${WORK_DIR}/levels~--threads~0x2"
  "validate help|0|--threads||VALIDATE|--help"
  "validate version|0|strandix-validate 0.1.0||VALIDATE|--version"
  "validate without a folder|2|strandix-validate: DIR is required||VALIDATE|"
  "validate a flag for a folder|2|strandix-validate: The following argument was not expected: --bogus||VALIDATE|${WORK_DIR}~--bogus"
  "validate a missing folder|2|strandix-validate: DIR: Directory does not exist||VALIDATE|${WORK_DIR}/none"
  "soundgen help|0|DIR||SOUNDGEN|--help"
  "soundgen version|0|strandix-soundgen 0.1.0||SOUNDGEN|--version"
  "soundgen without a folder|2|strandix-soundgen: DIR is required||SOUNDGEN|"
  "artgen help|0|--out DIR||ARTGEN|--help"
  "artgen version|0|strandix-artgen 0.1.0||ARTGEN|--version"
  "artgen unknown flag|2|strandix-artgen: unrecognized arguments: --bogus||ARTGEN|--bogus"
  "maker server help|0|--root||MAKER_SERVER|--help"
)
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" parts "${case}")
  list(GET parts 0 name)
  list(GET parts 1 expected)
  list(GET parts 2 needle)
  list(GET parts 3 env)
  list(GET parts 4 program)
  list(GET parts 5 args)
  string(REPLACE "~" ";" args "${args}")
  string(REPLACE "~" ";" env "${env}")
  if(program STREQUAL "STRANDIX" AND NOT args MATCHES "--data-dir")
    list(APPEND args ${data})
  endif()
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
            --unset=SDL_VIDEODRIVER --unset=STRANDIX_ASSETS_DIR SDL_AUDIODRIVER=dummy ${env}
            ${${program}} ${args}
    WORKING_DIRECTORY "${WORK_DIR}"
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL expected)
    message(FATAL_ERROR "${name}: exit ${rc}, not ${expected}\n${out}${err}")
  endif()
  set(where "${err}")
  if(expected EQUAL 0)
    set(where "${out}")
  endif()
  if(NOT needle STREQUAL "")
    string(FIND "${where}" "${needle}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "${name}: the output lacks \"${needle}\":\n${out}${err}")
    endif()
  endif()
  # A usage error is one line, and the only one without --verbose (log lines of the start-up
  # aside: they come before the checks that end it).
  if(expected EQUAL 2)
    string(REGEX REPLACE "\\[[0-9:. -]+\\] \\[info\\] [^\n]*\n" "" own "${err}")
    string(REGEX MATCHALL "\n" breaks "${own}")
    list(LENGTH breaks lines)
    if(NOT lines EQUAL 1 OR NOT own MATCHES "^strandix")
      message(FATAL_ERROR "${name}: not one line \"strandix...: ...\" on stderr:\n${err}")
    endif()
  endif()
endforeach()
# Nothing was written where a tool was run with a flag it does not take.
file(GLOB strays "${WORK_DIR}/--*")
if(strays)
  message(FATAL_ERROR "a tool wrote ${strays}")
endif()
file(REMOVE_RECURSE "${WORK_DIR}")
