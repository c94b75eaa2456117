# Runs one scenario script through the game binary, headless, on a fresh
# store in its own data directory. Lines "#! ARGS" in the script add
# command-line arguments (for example "#! --seed 7").
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(STRINGS ${SCRIPT} header REGEX "^#! ")
set(extra)
foreach(line IN LISTS header)
  string(SUBSTRING "${line}" 3 -1 args)
  separate_arguments(args UNIX_COMMAND "${args}")
  list(APPEND extra ${args})
endforeach()
set(ENV{XDG_DATA_HOME} ${WORK})
set(ENV{SDL_AUDIODRIVER} dummy)
execute_process(
  COMMAND ${BIN} --headless --script ${SCRIPT} --store ${WORK}/progress.json ${extra}
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "scenario ${SCRIPT} exited with ${result}")
endif()
