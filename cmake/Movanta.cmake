# Shared helpers for the per-folder libraries and their tests.

include(${CMAKE_CURRENT_LIST_DIR}/NegocioSemWidgets.cmake)

set(MOVANTA_WARNINGS -Wall -Wextra -Wno-unused-parameter)

# Headers compiled once and shared by every library (Qt and the standard library).
set(MOVANTA_PCH_HEADERS
  <QString> <QStringList> <QVariant> <QDateTime> <QByteArray> <QList> <QMap> <QHash>
  <QObject> <QMetaObject> <QDir> <QFile> <QFileInfo>
  <string> <vector> <memory> <functional> <stdexcept> <mutex> <optional>)

# One static library per src/ folder and level: NAME is business code,
# NAME_screens holds its screens. Arguments: NAME SOURCES... [DEPS ...]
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
  if(NOT name MATCHES "_screens$")
    movanta_marcar_negocio(${name})
  endif()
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

# One test executable; each gtest case becomes a ctest test with its own
# time-out, so a hung test fails instead of stalling the run. A business
# executable runs under a QCoreApplication (GUI: a QGuiApplication, where
# fonts, PDF pages or windows are needed) and links no widgets; TELAS makes
# a screens executable, under a QApplication with the screens' support.
# LABEL names a group that CI runs and times on its own (ctest -L).
function(movanta_tests name)
  cmake_parse_arguments(ARG "TELAS;GUI;SEM_REGISTROS" "LABEL" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  if(ARG_TELAS)
    set(suporte movanta_test_screens_support movanta_test_main_telas)
  elseif(ARG_GUI)
    set(suporte movanta_test_support movanta_test_main_gui)
    movanta_marcar_negocio(${name})
  else()
    set(suporte movanta_test_support movanta_test_main_core)
    movanta_marcar_negocio(${name})
  endif()
  # SEM_REGISTROS: the executable registers only what its tests register.
  if(ARG_SEM_REGISTROS)
  elseif(movanta_model IN_LIST ARG_DEPS)
    list(APPEND suporte movanta_test_compprod_modelo)
  else()
    list(APPEND suporte movanta_test_compprod_teste)
  endif()
  target_link_libraries(${name} PRIVATE ${suporte} ${ARG_DEPS} GTest::gmock GTest::gtest)
  target_compile_options(${name} PRIVATE ${MOVANTA_WARNINGS})
  if(ARG_TELAS)
    target_precompile_headers(${name} REUSE_FROM movanta_test_screens_pch)
  else()
    target_precompile_headers(${name} REUSE_FROM movanta_test_pch)
  endif()
  # Test files compile in batches of eight: each keeps its content in a
  # namespace named after it, so files of one batch never see each other's
  # helpers.
  if(MOVANTA_UNITY)
    set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
    # A file included into its batch counts as a header to GCC, which then
    # warns of every fixture in an unnamed namespace that a test derives from.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
      target_compile_options(${name} PRIVATE -Wno-subobject-linkage)
    endif()
  endif()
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

# The tests of one folder of src/ (SOURCES): those outside
# screens/ in the business executable NAME_tests, which links DEPS; those
# under screens/ in NAME_screens_tests, which also links SCREEN_DEPS. GUI and
# LABEL as for movanta_tests; DEFINITIONS are given to both.
function(movanta_tests_folder name)
  cmake_parse_arguments(ARG "GUI" "LABEL" "SOURCES;DEPS;SCREEN_DEPS;DEFINITIONS" ${ARGN})
  set(negocio ${ARG_SOURCES})
  list(FILTER negocio EXCLUDE REGEX "/screens/")
  set(telas ${ARG_SOURCES})
  list(FILTER telas INCLUDE REGEX "/screens/")
  set(opcoes)
  if(ARG_GUI)
    list(APPEND opcoes GUI)
  endif()
  if(ARG_LABEL)
    list(APPEND opcoes LABEL ${ARG_LABEL})
  endif()
  set(alvos)
  if(negocio)
    movanta_tests(${name}_tests ${opcoes} SOURCES ${negocio} DEPS ${ARG_DEPS})
    list(APPEND alvos ${name}_tests)
  endif()
  if(telas)
    list(REMOVE_ITEM opcoes GUI)
    movanta_tests(${name}_screens_tests TELAS ${opcoes} SOURCES ${telas} DEPS ${ARG_SCREEN_DEPS} ${ARG_DEPS})
    list(APPEND alvos ${name}_screens_tests)
  endif()
  foreach(alvo IN LISTS alvos)
    if(ARG_DEFINITIONS)
      target_compile_definitions(${alvo} PRIVATE ${ARG_DEFINITIONS})
    endif()
  endforeach()
endfunction()
