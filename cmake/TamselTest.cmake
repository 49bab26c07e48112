# One test program per area. Each test case runs in its own process (ctest
# discovers them), with its own temporary HOME and XDG folders set up by the
# shared test main, so process-wide singletons start fresh in every case.
function(tamsel_add_test_program name)
  cmake_parse_arguments(ARG "QT_MAIN;NO_DISCOVERY" "TIMEOUT" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  tamsel_warnings(${name})
  target_link_libraries(${name} PRIVATE tamsel_test_support GTest::gtest GTest::gmock ${ARG_LIBS})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 120)
  endif()
  # A parameterised case is named by its label alone, not by its printed value.
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    NO_PRETTY_VALUES
    DISCOVERY_TIMEOUT 60
    PROPERTIES TIMEOUT ${ARG_TIMEOUT} LABELS ${name}
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
