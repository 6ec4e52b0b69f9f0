# strandix-solve counts a board file and prints the count as its last word; a usage error or a
# bad board file is one line "strandix-solve: ..." and exit 2.
# Run as: cmake -DSOLVE=<binary> -DWORK_DIR=<scratch folder> -P solve_command.cmake
cmake_policy(SET CMP0007 NEW)
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
# From a corner of a 3 x 3 square there are 8 paths through every cell.
file(WRITE "${WORK_DIR}/square.txt" "3 3\nS..\n...\n...\n")
file(WRITE "${WORK_DIR}/no-start.txt" "2 2\n..\n..\n")
file(WRITE "${WORK_DIR}/short-row.txt" "2 3\nS..\n..\n")

# Each case: name|expected exit|last word of stdout, or text stderr must hold|arguments (~)
set(cases
  "default limit|0|2|${WORK_DIR}/square.txt"
  "every path|0|8|${WORK_DIR}/square.txt~--limit~100"
  "limit one|0|1|--limit~1~${WORK_DIR}/square.txt"
  "no file|2|FILE is required|"
  "limit zero|2|--limit|${WORK_DIR}/square.txt~--limit~0"
  "limit not a number|2|--limit|${WORK_DIR}/square.txt~--limit~two"
  "limit in hex|2|not a number|${WORK_DIR}/square.txt~--limit~0x10"
  "leading zeros|0|8|${WORK_DIR}/square.txt~--limit~0100"
  "limit joined|0|5|--limit=5~${WORK_DIR}/square.txt"
  "limit too large|2|--limit|${WORK_DIR}/square.txt~--limit~1000000001"
  "limit without a number|2|--limit needs a number|${WORK_DIR}/square.txt~--limit"
  "two files|2|one board file only|${WORK_DIR}/square.txt~${WORK_DIR}/square.txt"
  "unknown flag|2|--bogus|${WORK_DIR}/square.txt~--bogus"
  "missing file|2|cannot read ${WORK_DIR}/none.txt|${WORK_DIR}/none.txt"
  "no start|2|exactly one start cell|${WORK_DIR}/no-start.txt"
  "short row|2|row 2 has 2 characters|${WORK_DIR}/short-row.txt"
  "help|0||--help"
  "version|0||--version"
)
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" parts "${case}")
  list(GET parts 0 name)
  list(GET parts 1 expected)
  list(GET parts 2 needle)
  list(GET parts 3 args)
  string(REPLACE "~" ";" args "${args}")
  execute_process(COMMAND "${SOLVE}" ${args}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL expected)
    message(FATAL_ERROR "${name}: exit ${rc}, not ${expected}\n${out}${err}")
  endif()
  if(expected EQUAL 0 AND NOT needle STREQUAL "")
    string(STRIP "${out}" stripped)
    string(REGEX MATCH "[^ \n]+$" last "${stripped}")
    if(NOT last STREQUAL needle)
      message(FATAL_ERROR "${name}: last word \"${last}\", not ${needle}:\n${out}")
    endif()
  endif()
  if(expected EQUAL 2)
    string(FIND "${err}" "strandix-solve: ${needle}" at)
    if(needle STREQUAL "")
      set(at 0)
    endif()
    if(at EQUAL -1)
      string(FIND "${err}" "${needle}" at)
    endif()
    if(at EQUAL -1 OR NOT err MATCHES "^strandix-solve: ")
      message(FATAL_ERROR "${name}: stderr lacks \"strandix-solve: ... ${needle}\":\n${err}")
    endif()
    string(REGEX MATCHALL "\n" breaks "${err}")
    list(LENGTH breaks lines)
    if(NOT lines EQUAL 1)
      message(FATAL_ERROR "${name}: ${lines} lines on stderr:\n${err}")
    endif()
  endif()
endforeach()
