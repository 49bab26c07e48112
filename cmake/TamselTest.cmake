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

# One Qt Quick Test program per area, from the shared main and setup
# (tests/support/QmlTestSupport.h). QML_DIR holds the area's tst_*.qml files,
# each named in QML_FILES: each file is a ctest of its own, and the program
# started without arguments runs them all in one process. XVFB runs the
# files under Xvfb with a software OpenGL, for pictures that need graphical
# effects or a 3-D scene; XVFB_FILES names the files of QML_FILES that alone
# run that way.
function(tamsel_add_qml_test_program name)
  cmake_parse_arguments(ARG "XVFB" "QML_DIR;TIMEOUT" "QML_FILES;XVFB_FILES;SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${CMAKE_SOURCE_DIR}/tests/support/QmlTestMain.cpp ${ARG_SOURCES})
  tamsel_warnings(${name})
  target_compile_definitions(${name} PRIVATE
    QUICK_TEST_SOURCE_DIR="${ARG_QML_DIR}" TAMSEL_QML_TEST_NAME=${name})
  target_link_libraries(${name} PRIVATE tamsel_qml_test_support ${ARG_LIBS})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 120)
  endif()
  # A test file left out of the list would still run in the one-process run
  # but never on its own.
  file(GLOB present RELATIVE ${ARG_QML_DIR} ${ARG_QML_DIR}/tst_*.qml)
  foreach(file ${present})
    if(NOT file IN_LIST ARG_QML_FILES)
      message(FATAL_ERROR "${name}: ${file} is not in QML_FILES")
    endif()
  endforeach()
  foreach(file ${ARG_XVFB_FILES})
    if(NOT file IN_LIST ARG_QML_FILES)
      message(FATAL_ERROR "${name}: ${file} of XVFB_FILES is not in QML_FILES")
    endif()
  endforeach()
  foreach(file ${ARG_QML_FILES})
    get_filename_component(base ${file} NAME_WE)
    set(command ${name})
    set(environment "QT_QPA_PLATFORM=offscreen")
    if(ARG_XVFB OR file IN_LIST ARG_XVFB_FILES)
      set(command xvfb-run -a -s "-screen 0 1920x1080x24" $<TARGET_FILE:${name}>)
      set(environment "TAMSEL_QML_TEST_OPENGL=1")
    endif()
    add_test(NAME ${name}.${base} COMMAND ${command} -input ${ARG_QML_DIR}/${file})
    set_tests_properties(${name}.${base} PROPERTIES
      LABELS ${name} TIMEOUT ${ARG_TIMEOUT} ENVIRONMENT "${environment}")
  endforeach()
endfunction()

# A fuzz target over LLVMFuzzerTestOneInput, registered as the ctest case
# <label>.<test>: with the compiler's fuzzing engine (and address and
# undefined-behaviour checks) where it has one, else replaying the seed files
# and a fixed number of mutations of them.
#   tamsel_add_fuzz_test(<target> LABEL <area>_tests TEST <name> SEEDS <folder>
#                        SOURCES ... LIBS ... [MAX_LEN n] [RUNS n] [MUTATIONS n])
function(tamsel_add_fuzz_test target)
  cmake_parse_arguments(ARG "" "LABEL;TEST;SEEDS;MAX_LEN;RUNS;MUTATIONS" "SOURCES;LIBS" ${ARGN})
  if(NOT ARG_MAX_LEN)
    set(ARG_MAX_LEN 4096)
  endif()
  if(NOT ARG_RUNS)
    set(ARG_RUNS 20000)
  endif()
  if(NOT ARG_MUTATIONS)
    set(ARG_MUTATIONS 5000)
  endif()
  include(CheckCXXSourceCompiles)
  set(CMAKE_REQUIRED_FLAGS -fsanitize=fuzzer)
  set(CMAKE_REQUIRED_LINK_OPTIONS -fsanitize=fuzzer)
  check_cxx_source_compiles(
    "#include <cstddef>\n#include <cstdint>\nextern \"C\" int LLVMFuzzerTestOneInput(const uint8_t *, size_t) { return 0; }"
    TAMSEL_HAVE_LIBFUZZER)
  if(TAMSEL_HAVE_LIBFUZZER)
    add_executable(${target} ${ARG_SOURCES})
    target_compile_options(${target} PRIVATE -fsanitize=fuzzer,address,undefined)
    target_link_options(${target} PRIVATE -fsanitize=fuzzer,address,undefined)
    # New findings go to the build's corpus, never into the source tree.
    set(corpus ${CMAKE_CURRENT_BINARY_DIR}/${target}-corpus)
    file(MAKE_DIRECTORY ${corpus})
    set(command ${target} -runs=${ARG_RUNS} -max_len=${ARG_MAX_LEN} ${corpus} ${ARG_SEEDS})
  else()
    add_executable(${target} ${ARG_SOURCES} ${PROJECT_SOURCE_DIR}/tests/support/FuzzReplay.cpp)
    set(command ${target} ${ARG_SEEDS} ${ARG_MUTATIONS})
  endif()
  tamsel_warnings(${target})
  target_link_libraries(${target} PRIVATE ${ARG_LIBS})
  add_test(NAME ${ARG_LABEL}.${ARG_TEST} COMMAND ${command})
  set_tests_properties(${ARG_LABEL}.${ARG_TEST} PROPERTIES LABELS ${ARG_LABEL} TIMEOUT 300
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
