# Shared helpers for the per-folder libraries and their tests.

set(MOVANTA_WARNINGS -Wall -Wextra -Wno-unused-parameter)

# Headers compiled once and shared by every library (Qt and the standard library).
set(MOVANTA_PCH_HEADERS
  <QString> <QStringList> <QVariant> <QDateTime> <QByteArray> <QList> <QMap> <QHash>
  <QObject> <QMetaObject> <QDir> <QFile> <QFileInfo>
  <string> <vector> <memory> <functional> <stdexcept> <mutex> <optional>)

# One static library per src/ folder. Arguments: NAME SOURCES... [DEPS ...]
function(movanta_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_compile_options(${name} PRIVATE ${MOVANTA_WARNINGS})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  if(MOVANTA_UNITY)
    set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 16)
  endif()
  target_precompile_headers(${name} REUSE_FROM movanta_pch)
endfunction()

# Qt's test library defines the build and source folders of every target
# that links it (for QFINDTESTDATA, which our GoogleTest cases never use).
# Those absolute paths would make each test object and precompiled header of
# a clone in another folder miss the compiler cache, so they are left out.
if(TARGET Qt6::Test)
  get_target_property(_movanta_qt_test_defs Qt6::Test INTERFACE_COMPILE_DEFINITIONS)
  list(FILTER _movanta_qt_test_defs EXCLUDE REGEX "^QT_TESTCASE_(BUILD|SOURCE)DIR=")
  set_target_properties(Qt6::Test PROPERTIES INTERFACE_COMPILE_DEFINITIONS "${_movanta_qt_test_defs}")
endif()

# The tests' temporary folder (template databases, program folders) lives in
# the build and is removed once the tests of a run are done.
set(MOVANTA_TEST_TMP ${CMAKE_BINARY_DIR}/test-tmp)

# Seconds each test may run (longer for the slower sanitizer builds).
set(MOVANTA_TEST_TIMEOUT 120 CACHE STRING "Seconds each test may run")

# One test executable per src/ folder; each gtest case becomes a ctest test
# with its own time-out, so a hung test fails instead of stalling the run.
# LABEL names a group that CI runs and times on its own (ctest -L).
function(movanta_tests name)
  cmake_parse_arguments(ARG "" "LABEL" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE movanta_test_support ${ARG_DEPS} GTest::gmock GTest::gtest)
  target_compile_options(${name} PRIVATE ${MOVANTA_WARNINGS})
  target_precompile_headers(${name} PRIVATE ${MOVANTA_PCH_HEADERS} <gtest/gtest.h> <gmock/gmock.h>)
  set(etiqueta)
  if(ARG_LABEL)
    set(etiqueta LABELS ${ARG_LABEL})
  endif()
  if(NOT TEST movanta_test_tmp_cleanup)
    add_test(NAME movanta_test_tmp_cleanup COMMAND ${CMAKE_COMMAND} -E rm -rf ${MOVANTA_TEST_TMP})
    set_tests_properties(movanta_test_tmp_cleanup PROPERTIES FIXTURES_CLEANUP movanta_test_tmp)
  endif()
  # The discovered tests' properties travel as one flat list, so a value
  # holding ";" would be cut in two: each variable gets a property of its own.
  gtest_discover_tests(${name}
    DISCOVERY_TIMEOUT 60
    PROPERTIES TIMEOUT ${MOVANTA_TEST_TIMEOUT} ${etiqueta}
               ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
               ENVIRONMENT_MODIFICATION "MOVANTA_TEST_TMP=set:${MOVANTA_TEST_TMP}"
               FIXTURES_REQUIRED movanta_test_tmp)
endfunction()
