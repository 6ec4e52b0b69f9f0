# --consent answers the privacy choice for one run: with deny no analytics event line appears
# in the log, with allow the events are there; a value other than allow or deny is a usage
# error (exit 2).
file(REMOVE_RECURSE "${WORK_DIR}")
foreach(answer deny allow)
  execute_process(COMMAND "${STRANDIX}" --headless --frames 600 --simulate-play -v
                          --consent ${answer} --data-dir "${WORK_DIR}/${answer}"
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "--consent ${answer}: exit ${rc}: ${err}")
  endif()
  string(FIND "${out}${err}" "analytics:" at)
  if(answer STREQUAL "deny" AND NOT at EQUAL -1)
    message(FATAL_ERROR "--consent deny still logged an analytics event")
  endif()
  if(answer STREQUAL "allow" AND at EQUAL -1)
    message(FATAL_ERROR "--consent allow logged no analytics event")
  endif()
endforeach()
execute_process(COMMAND "${STRANDIX}" --headless --consent maybe
                RESULT_VARIABLE rc OUTPUT_QUIET ERROR_QUIET)
if(NOT rc EQUAL 2)
  message(FATAL_ERROR "--consent maybe: exit ${rc}, not 2")
endif()
