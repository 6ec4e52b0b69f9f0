# The board maker from an empty data folder, by the interface script: a fill board (and, in a
# second folder, a line figure) made, checked, saved, shared and played to the end in one run;
# in the next run My boards brings the same board back and its code, typed into the code
# pop-up, opens it again.
# Run as: cmake -DSTRANDIX=<binary> -DSCRIPTS=<tests/app/maker> -DWORK_DIR=<scratch> -P ...
foreach(kind fill line)
  set(dir "${WORK_DIR}/${kind}")
  file(REMOVE_RECURSE "${dir}")
  file(MAKE_DIRECTORY "${dir}/data")
  execute_process(
    COMMAND "${STRANDIX}" --headless --consent allow --data-dir "${dir}/data" --ui-script "${SCRIPTS}/${kind}.ui"
    WORKING_DIRECTORY "${dir}"
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(log "${out}${err}")
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${kind}: the first run exited with ${rc}:\n${log}")
  endif()
  string(REGEX MATCH "kept the board ([0-9A-Z]+) in My boards" kept "${log}")
  set(code "${CMAKE_MATCH_1}")
  if(code STREQUAL "")
    message(FATAL_ERROR "${kind}: the board was not kept:\n${log}")
  endif()
  foreach(needle "shared the board as the code ${code}" "solved the board of the code ${code}")
    string(FIND "${log}" "${needle}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "${kind}: no \"${needle}\" in the first run:\n${log}")
    endif()
  endforeach()
  if(NOT EXISTS "${dir}/maker-${kind}.png")
    message(FATAL_ERROR "${kind}: no screenshot of the maker")
  endif()

  file(WRITE "${dir}/again.ui"
    "wait 30\npress Buttons/Code\nwait 3\npress Make\nwait 3\npress MyBoards\nwait 30\n"
    "key Escape\nwait 3\npress Buttons/Code\nwait 3\ntype ${code}\nkey Return\nwait 10\n")
  execute_process(
    COMMAND "${STRANDIX}" --headless --consent allow --data-dir "${dir}/data" --ui-script "${dir}/again.ui"
    WORKING_DIRECTORY "${dir}"
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(log "${out}${err}")
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${kind}: the second run exited with ${rc}:\n${log}")
  endif()
  foreach(needle "brought back the saved board ${code}" "opened the code ${code}")
    string(FIND "${log}" "${needle}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "${kind}: no \"${needle}\" after the relaunch:\n${log}")
    endif()
  endforeach()
endforeach()
file(REMOVE_RECURSE "${WORK_DIR}")
