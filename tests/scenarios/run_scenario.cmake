# Runs one scenario script through the game binary, headless, on a fresh
# store in its own data directory. Lines "#! ARGS" in the script add
# command-line arguments (for example "#! --seed 7"); lines "#!env NAME=VALUE"
# set a variable of the game's environment (for example "#!env LANG=de_DE.UTF-8").
# The game speaks English unless a script says otherwise, whatever the locale.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(STRINGS ${SCRIPT} header REGEX "^#! ")
set(extra)
foreach(line IN LISTS header)
  string(SUBSTRING "${line}" 3 -1 args)
  separate_arguments(args UNIX_COMMAND "${args}")
  list(APPEND extra ${args})
endforeach()
foreach(name LANGUAGE LC_ALL LC_MESSAGES)
  unset(ENV{${name}})
endforeach()
set(ENV{LANG} C.UTF-8)
file(STRINGS ${SCRIPT} variables REGEX "^#!env [A-Za-z_]+=")
foreach(line IN LISTS variables)
  string(REGEX REPLACE "^#!env ([A-Za-z_]+)=(.*)$" "\\1;\\2" pair "${line}")
  list(GET pair 0 name)
  list(GET pair 1 value)
  set(ENV{${name}} "${value}")
endforeach()
set(ENV{XDG_DATA_HOME} ${WORK})
set(ENV{XDG_CONFIG_HOME} ${WORK}/config)
set(ENV{SDL_AUDIODRIVER} dummy)
execute_process(
  COMMAND ${BIN} --headless --script ${SCRIPT} --store ${WORK}/progress.json ${extra}
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "scenario ${SCRIPT} exited with ${result}")
endif()
