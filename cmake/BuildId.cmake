# Writes OUT, the header that names the commit the game was built from (with "-dirty" when the
# checkout had changes), so that a level's journal names the very build that played it. Run at
# every build; the file is rewritten only when the name changes, so nothing rebuilds for nothing.
# Sources without git (a release tarball) name no commit: the version alone stands for the build.
#   cmake -DSRC=<source dir> -DOUT=<header> -P cmake/BuildId.cmake
set(id "")
find_program(GIT git)
if(GIT AND EXISTS ${SRC}/.git)
  execute_process(COMMAND ${GIT} -C ${SRC} rev-parse --short=12 HEAD
                  OUTPUT_VARIABLE commit OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET
                  RESULT_VARIABLE rc)
  if(rc EQUAL 0 AND commit)
    set(id ${commit})
    execute_process(COMMAND ${GIT} -C ${SRC} status --porcelain --untracked-files=no
                    OUTPUT_VARIABLE changes ERROR_QUIET)
    if(changes)
      set(id "${id}-dirty")
    endif()
  endif()
endif()
set(text "#pragma once\n\n// Written by cmake/BuildId.cmake at every build.\nnamespace app {\ninline constexpr const char* kBuildId = \"${id}\";\n}\n")
set(old "")
if(EXISTS ${OUT})
  file(READ ${OUT} old)
endif()
if(NOT old STREQUAL text)
  file(WRITE ${OUT} "${text}")
endif()
