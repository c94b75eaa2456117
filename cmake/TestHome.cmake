# Every test runs with a home, XDG folders and a temporary directory of its own under the build
# folder, so `make test` writes nothing into the developer's home or the system's /tmp. A setup
# test makes the folders fresh before the first test; a cleanup test after the last one fails
# on anything of ours the tests left there, naming it, and removes the lot.
set(VH_TEST_HOME ${CMAKE_BINARY_DIR}/test-home)
set(VH_TEST_ENVIRONMENT
    HOME=${VH_TEST_HOME}/home
    XDG_DATA_HOME=${VH_TEST_HOME}/data
    XDG_CONFIG_HOME=${VH_TEST_HOME}/config
    XDG_CACHE_HOME=${VH_TEST_HOME}/cache
    XDG_STATE_HOME=${VH_TEST_HOME}/state
    TMPDIR=${VH_TEST_HOME}/tmp)

add_test(NAME test_home.make
         COMMAND ${CMAKE_COMMAND} -DROOT=${VH_TEST_HOME} -DSTEP=make
                 -P ${CMAKE_SOURCE_DIR}/cmake/TestHomeStep.cmake)
add_test(NAME test_home.left_clean
         COMMAND ${CMAKE_COMMAND} -DROOT=${VH_TEST_HOME} -DSTEP=check
                 -P ${CMAKE_SOURCE_DIR}/cmake/TestHomeStep.cmake)
set_tests_properties(test_home.make PROPERTIES FIXTURES_SETUP vh_test_home)
set_tests_properties(test_home.left_clean PROPERTIES FIXTURES_CLEANUP vh_test_home)

# Puts every test added so far in this folder's CMakeLists into the test home; call it after
# the folder's last add_test and its properties.
function(vh_tests_in_test_home)
  get_property(tests DIRECTORY PROPERTY TESTS)
  list(FILTER tests EXCLUDE REGEX "^test_home\\.")
  foreach(test IN LISTS tests)
    # Appended: a test's own settings (a video driver) stay.
    set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT "${VH_TEST_ENVIRONMENT}")
    set_property(TEST ${test} PROPERTY FIXTURES_REQUIRED vh_test_home)
  endforeach()
endfunction()

# The same for the cases gtest_discover_tests(TARGET) finds when CTest starts: they exist only
# then, so the properties are set by a file CTest reads after the discovered list.
# Further arguments are more of the cases' environment (the file's ENVIRONMENT replaces what
# gtest_discover_tests gave them).
function(vh_discovered_tests_in_test_home target)
  set(file ${CMAKE_BINARY_DIR}/test-home-${target}.cmake)
  set(environment ${ARGN} ${VH_TEST_ENVIRONMENT})
  file(WRITE ${file}
       "if(${target}_TESTS)\n"
       "  set_tests_properties(\${${target}_TESTS} PROPERTIES\n"
       "    ENVIRONMENT [==[${environment}]==] FIXTURES_REQUIRED vh_test_home)\n"
       "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${file})
endfunction()
