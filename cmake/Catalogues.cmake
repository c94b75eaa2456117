# The game's words in each language of po/LINGUAS: po/LANGUAGE.po compiled by msgfmt into
# locale/LANGUAGE/LC_MESSAGES/vornhold.mo of the build folder, where the game finds them beside
# itself (installed: share/locale, beside share/vornhold). English is the source and has none.
find_program(VH_MSGFMT msgfmt)
if(NOT VH_MSGFMT)
  message(FATAL_ERROR "msgfmt was not found: install Debian's gettext package (make deps does)")
endif()
file(STRINGS ${CMAKE_SOURCE_DIR}/po/LINGUAS VH_LANGUAGES REGEX "^[A-Za-z_]+$")
set(VH_LOCALE_DIR ${CMAKE_BINARY_DIR}/locale)
set(VH_CATALOGUES)
foreach(language IN LISTS VH_LANGUAGES)
  set(mo ${VH_LOCALE_DIR}/${language}/LC_MESSAGES/vornhold.mo)
  add_custom_command(OUTPUT ${mo}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${VH_LOCALE_DIR}/${language}/LC_MESSAGES
    COMMAND ${VH_MSGFMT} --check --output-file=${mo} ${CMAKE_SOURCE_DIR}/po/${language}.po
    DEPENDS ${CMAKE_SOURCE_DIR}/po/${language}.po
    COMMENT "Compiling the ${language} catalogue" VERBATIM)
  list(APPEND VH_CATALOGUES ${mo})
endforeach()
add_custom_target(vh_catalogues ALL DEPENDS ${VH_CATALOGUES})
add_dependencies(vornhold vh_catalogues)
# Installed with the game's other files (cmake/Install.cmake), after the install has noted
# which folders it makes.

# `make po` (cmake --build build --target po): the words of the code and the data gathered anew
# into po/vornhold.pot, and merged into every language's catalogue, where new entries wait
# untranslated and changed ones are marked fuzzy until a translator has seen them.
find_program(VH_MSGMERGE msgmerge)
set(merges)
foreach(language IN LISTS VH_LANGUAGES)
  list(APPEND merges COMMAND ${VH_MSGMERGE} --quiet --update --backup=none --no-wrap
       --sort-by-file ${CMAKE_SOURCE_DIR}/po/${language}.po ${CMAKE_SOURCE_DIR}/po/vornhold.pot)
endforeach()
add_custom_target(po
  COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_SOURCE_DIR} -DOUT=${CMAKE_SOURCE_DIR}/po/vornhold.pot
          -DWORK=${CMAKE_BINARY_DIR}/po -P ${CMAKE_SOURCE_DIR}/po/Extract.cmake
  ${merges}
  WORKING_DIRECTORY ${CMAKE_SOURCE_DIR} VERBATIM)
