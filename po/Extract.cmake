# Gathers every word the game shows into a catalogue template (cmake -DSOURCE_DIR=... -DOUT=...
# -DWORK=... -P po/Extract.cmake, WORK a folder for the pieces): the entries the code names
# with Tr, TrC and TrN, and the words of the data files (achievements, enemies). `make po`
# writes it to po/vornhold.pot; the catalogue test writes one to the build folder and compares.
cmake_minimum_required(VERSION 3.25)
find_program(XGETTEXT xgettext REQUIRED)
find_program(MSGCAT msgcat REQUIRED)
if(NOT WORK)
  message(FATAL_ERROR "WORK names no folder for the pieces of the template")
endif()
set(work ${WORK})
file(MAKE_DIRECTORY ${work})

set(folders app battle content core engine flow frontend platform projectiles services towers)
set(sources)
foreach(folder IN LISTS folders)
  file(GLOB_RECURSE found RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/${folder}/*.cpp
       ${SOURCE_DIR}/${folder}/*.h)
  list(APPEND sources ${found})
endforeach()
# The gallery is a developer's sheet of every sprite and widget, not a screen of the game.
list(FILTER sources EXCLUDE REGEX "^content/Gallery")
list(SORT sources)
string(REPLACE ";" "\n" listed "${sources}")
file(WRITE ${work}/sources.txt "${listed}\n")

execute_process(
  COMMAND ${XGETTEXT} --from-code=UTF-8 --language=C++ --keyword --keyword=Tr:1
          --keyword=TrC:1c,2 --keyword=TrN:1,2 --add-comments=TRANSLATORS: --add-location=file
          --sort-by-file --package-name=Vornhold --no-wrap --files-from=${work}/sources.txt
          --output=${work}/code.pot
  WORKING_DIRECTORY ${SOURCE_DIR}
  RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "xgettext failed")
endif()
file(READ ${work}/code.pot code)
string(REPLACE "charset=CHARSET" "charset=UTF-8" code "${code}")
file(WRITE ${work}/code.pot "${code}")

# A string of a data file as a catalogue's quoted text.
function(quoted out text)
  string(REPLACE "\\" "\\\\" text "${text}")
  string(REPLACE "\"" "\\\"" text "${text}")
  set(${out} "\"${text}\"" PARENT_SCOPE)
endfunction()

set(seen)
set(data "msgid \"\"\nmsgstr \"\"\n\"Content-Type: text/plain; charset=UTF-8\\n\"\n\n")
file(READ ${SOURCE_DIR}/data/achievements.json json)
string(JSON count LENGTH "${json}" achievements)
math(EXPR last "${count} - 1")
foreach(i RANGE ${last})
  string(JSON name GET "${json}" achievements ${i} name)
  string(JSON infor1 GET "${json}" achievements ${i} infor1)
  string(JSON infor2 GET "${json}" achievements ${i} infor2)
  quoted(name "${name}")
  quoted(goal "${infor1} {0} ${infor2}")
  if(NOT name IN_LIST seen)
    list(APPEND seen ${name})
    string(APPEND data "#. TRANSLATORS: an achievement's name.\n#: data/achievements.json\n"
           "msgid ${name}\nmsgstr \"\"\n\n")
  endif()
  # The goal's English names the count it is shown with; a language's plural forms follow the
  # target's number ({0} is "12/50").
  if(NOT goal IN_LIST seen)
    list(APPEND seen ${goal})
    string(APPEND data "#. TRANSLATORS: an achievement's goal; {0} is the progress, \"12/50\".\n"
           "#: data/achievements.json\nmsgid ${goal}\nmsgid_plural ${goal}\n"
           "msgstr[0] \"\"\nmsgstr[1] \"\"\n\n")
  endif()
endforeach()
file(READ ${SOURCE_DIR}/data/enemies.json json)
string(JSON count LENGTH "${json}" kinds)
math(EXPR last "${count} - 1")
foreach(i RANGE ${last})
  string(JSON kind MEMBER "${json}" kinds ${i})
  foreach(field title special)
    string(JSON text ERROR_VARIABLE missing GET "${json}" kinds ${kind} ${field})
    if(missing)
      continue()
    endif()
    quoted(text "${text}")
    if(text IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${text})
    string(APPEND data "#. TRANSLATORS: an enemy's ${field} in the archive.\n"
           "#: data/enemies.json\nmsgid ${text}\nmsgstr \"\"\n\n")
  endforeach()
endforeach()
file(WRITE ${work}/data.pot "${data}")

execute_process(
  COMMAND ${MSGCAT} --use-first --no-wrap --sort-by-file ${work}/code.pot ${work}/data.pot
          --output-file=${OUT}
  RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "msgcat failed")
endif()
