# `strandix --headless --daily MODE:2027-01-01 --dump-board` prints the same board on every run:
# a width-12 fill board with cells, a line board with nodes and edges.
# Run as: cmake -DSTRANDIX=<binary> -DWORK_DIR=<scratch folder> -P daily_dump.cmake
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
foreach(mode fill line)
  foreach(run 1 2)
    execute_process(
      COMMAND "${STRANDIX}" --headless --daily ${mode}:2027-01-01 --dump-board
              --data-dir "${WORK_DIR}"
      RESULT_VARIABLE rc OUTPUT_VARIABLE out${run})
    if(NOT rc EQUAL 0)
      message(FATAL_ERROR "--daily ${mode}: strandix exited with ${rc}")
    endif()
  endforeach()
  if(NOT out1 STREQUAL out2)
    message(FATAL_ERROR "--daily ${mode}: two runs printed different boards")
  endif()
  string(JSON board_mode GET "${out1}" mode)
  if(mode STREQUAL "fill")
    string(JSON count LENGTH "${out1}" cells)
  else()
    string(JSON count LENGTH "${out1}" edges)
  endif()
  if(NOT board_mode STREQUAL mode OR count LESS 10)
    message(FATAL_ERROR "--daily ${mode}: a ${board_mode} board with ${count} cells or edges")
  endif()
endforeach()
execute_process(COMMAND "${STRANDIX}" --headless --daily fill:2027-02-30 --dump-board
                RESULT_VARIABLE rc OUTPUT_QUIET ERROR_QUIET)
if(NOT rc EQUAL 2)
  message(FATAL_ERROR "a day February lacks: exit ${rc}, not 2")
endif()
