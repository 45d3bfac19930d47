# Plays the whole-game script twice, each time in a fresh saved folder, and checks that both logs are
# the same and that the expected lines come in their order. Run with cmake -P and
#   -DGAME=<tessaryn> -DPROJECT=<source tree> -DSCRIPT=<script> -DEXPECTED=<lines> -DWORK=<scratch folder>

function(play_once Index OutLog)
	set(Saved "${WORK}/Saved${Index}")
	file(REMOVE_RECURSE "${Saved}")
	execute_process(COMMAND "${GAME}" --project "${PROJECT}" --saved "${Saved}" --script "${SCRIPT}"
		OUTPUT_VARIABLE Log ERROR_VARIABLE Errors RESULT_VARIABLE Status)
	if(NOT Status EQUAL 0)
		message(FATAL_ERROR "Run ${Index} ended with status ${Status}\n${Errors}\n${Log}")
	endif()
	file(WRITE "${WORK}/run${Index}.log" "${Log}")
	set(${OutLog} "${Log}" PARENT_SCOPE)
endfunction()

file(MAKE_DIRECTORY "${WORK}")
play_once(1 First)
play_once(2 Second)
if(NOT First STREQUAL Second)
	message(FATAL_ERROR "The two runs logged differently: compare ${WORK}/run1.log and ${WORK}/run2.log")
endif()

# Each expected line must be found after the one before it.
file(STRINGS "${EXPECTED}" Lines)
set(Rest "${First}")
foreach(Line IN LISTS Lines)
	string(FIND "${Rest}" "${Line}" At)
	if(At EQUAL -1)
		message(FATAL_ERROR "Not found in its order: '${Line}'\nThe log from there on:\n${Rest}")
	endif()
	string(LENGTH "${Line}" Length)
	math(EXPR After "${At} + ${Length}")
	string(SUBSTRING "${Rest}" ${After} -1 Rest)
endforeach()
list(LENGTH Lines Count)
message(STATUS "Both runs logged the same ${Count} key lines in order")
