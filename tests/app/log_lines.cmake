# The log of a start, as a desktop program keeps one: info lines are the player's story, the
# simulated phone host's and the services library's trace only with -v, nothing but warnings and
# errors with --quiet; colour only on a terminal, and not there either with NO_COLOR.
# Run as: cmake -DSTRANDIX=<binary> -DWORK_DIR=<scratch folder> -P log_lines.cmake
cmake_policy(SET CMP0007 NEW)
file(REMOVE_RECURSE "${WORK_DIR}")
set(run "${STRANDIX}" --headless --frames 200 --data-dir "${WORK_DIR}/data")
find_program(SCRIPT script)  # a terminal for the colour cases

# Each case: name|extra arguments (~)|environment (~)|on a terminal (0/1)|must hold|must not hold
# (<lb> and <rb> stand for square brackets, <esc> for the escape character: a bracket would
# hold list elements together.)
set(cases
  "normal start|||0|<lb>info<rb> strandix 0.1.0: data folder|simulated host"
  "no library trace without -v|||0|<lb>info<rb> strandix|<rb> --"
  "trace with -v|-v||0|<lb>debug<rb> simulated host: |"
  "quiet|--quiet||0||<lb>info<rb>"
  "no colour off a terminal|||0||<esc><lb>"
  "colour on a terminal|||1|<esc><lb>32minfo|"
  "NO_COLOR on a terminal||NO_COLOR=1|1|<lb>info<rb> strandix|<esc><lb>"
)
string(ASCII 27 esc)
foreach(case IN LISTS cases)
  string(REGEX MATCH "^([^|]*)\\|([^|]*)\\|([^|]*)\\|([^|]*)\\|([^|]*)\\|(.*)$" _ "${case}")
  set(name "${CMAKE_MATCH_1}")
  set(args "${CMAKE_MATCH_2}")
  set(env "${CMAKE_MATCH_3}")
  set(terminal "${CMAKE_MATCH_4}")
  set(want "${CMAKE_MATCH_5}")
  set(unwanted "${CMAKE_MATCH_6}")
  foreach(var want unwanted)
    string(REPLACE "<lb>" "[" ${var} "${${var}}")
    string(REPLACE "<rb>" "]" ${var} "${${var}}")
    string(REPLACE "<esc>" "${esc}" ${var} "${${var}}")
  endforeach()
  string(REPLACE "~" ";" args "${args}")
  string(REPLACE "~" ";" env "${env}")
  if(terminal)
    if(NOT SCRIPT)
      message(STATUS "${name}: skipped, no script(1) for a terminal")
      continue()
    endif()
    list(JOIN run " " line)
    list(JOIN args " " extra)
    set(command ${SCRIPT} -qec "${line} ${extra}" /dev/null)
  else()
    set(command ${run} ${args})
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=NO_COLOR SDL_AUDIODRIVER=dummy ${env}
                          ${command}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(log "${out}${err}")
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${name}: exit ${rc}\n${log}")
  endif()
  if(NOT want STREQUAL "")
    string(FIND "${log}" "${want}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "${name}: the log lacks \"${want}\":\n${log}")
    endif()
  endif()
  if(NOT unwanted STREQUAL "")
    string(FIND "${log}" "${unwanted}" at)
    if(NOT at EQUAL -1)
      message(FATAL_ERROR "${name}: the log holds \"${unwanted}\":\n${log}")
    endif()
  endif()
endforeach()
file(REMOVE_RECURSE "${WORK_DIR}")
