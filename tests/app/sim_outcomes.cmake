# Plays every shipped level at every grade with the simulator (ARGS) and compares each run's
# outcome with the recorded one in RECORD, line by line: result, health, kills, score, money and
# what was spent, game seconds and frames (the wall-clock time is dropped). Every line must also end as
# EXPECT ("won" or "lost").
#
# The record pins the game's behaviour while its engine changes underneath: a change made for
# speed or memory must leave every line as it is. Only a change to a rule of the game (a
# tower's damage, a wave, a road, how targets are chosen) may move it, and then the record is
# made again in that same commit, whose message says that the outcomes moved and why:
#
#   build/vornhold sim --all | sed 's/,"wallSeconds":[^,}]*//' >> tests/app/sim_outcomes.txt
#   build/vornhold sim --all --plan none | sed 's/,"wallSeconds":[^,}]*//' \
#     >> tests/app/sim_outcomes_no_towers.txt
#
# (after deleting the old lines below each file's "#" header).
string(REPLACE "|" ";" ARGS "${ARGS}")  # the arguments come joined by "|"
execute_process(COMMAND ${BIN} sim ${ARGS} OUTPUT_VARIABLE out RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "vornhold sim ${ARGS} exited with ${rc}")
endif()
string(REGEX REPLACE ",\"wallSeconds\":[^,}]*" "" out "${out}")
string(REGEX REPLACE "\n$" "" out "${out}")
string(REPLACE "\n" ";" fresh "${out}")

file(STRINGS ${RECORD} recorded REGEX "^[^#]")
list(LENGTH fresh freshCount)
list(LENGTH recorded recordedCount)
set(failures 0)
if(NOT freshCount EQUAL recordedCount)
  message(SEND_ERROR "${freshCount} runs played, ${recordedCount} recorded in ${RECORD}")
  math(EXPR failures "${failures} + 1")
endif()
set(i 0)
foreach(line IN LISTS fresh)
  if(i LESS recordedCount)
    list(GET recorded ${i} want)
    if(NOT line STREQUAL want)
      message(SEND_ERROR "run ${i} differs from the record\n  recorded: ${want}\n  now:      ${line}")
      math(EXPR failures "${failures} + 1")
    endif()
  endif()
  if(NOT line MATCHES "\"result\":\"${EXPECT}\"")
    message(SEND_ERROR "run ${i} did not end ${EXPECT}: ${line}")
    math(EXPR failures "${failures} + 1")
  endif()
  math(EXPR i "${i} + 1")
endforeach()
if(failures GREATER 0)
  message(FATAL_ERROR "${failures} problem(s) with the outcomes of vornhold sim ${ARGS}")
endif()
message(STATUS "${freshCount} runs of vornhold sim ${ARGS} match ${RECORD}")
