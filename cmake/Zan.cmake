# Build helpers shared by every folder.
#
#   zan_library([NAME n] [DEPS ...] [PCH])   one static library from the *.cpp of
#       the current folder (not its subfolders, not views/). The name is
#       zan_<path with "_">; a views/ subfolder with sources becomes
#       zan_<path>_views, linked to the model library and QtWidgets.
#   zan_subdirs()                            add every subfolder with a CMakeLists.txt
#   zan_test([NAME n] [DEPS ...] [MAIN file]) one GoogleTest executable from the
#       *.cpp of the current folder, registered with CTest; it reuses the
#       precompiled header of zan_testsupport (tests/CMakeLists.txt), so it
#       must not add compile definitions that gtest or Qt headers read.
#   zan_bench(NAME n SOURCES ... DEPS ...)   one Google Benchmark program.

set(ZAN_WARNINGS -Wall -Wextra -Wpedantic -Wno-unused-parameter)
# The test build stops at the first warning; the run build does not, so that a
# newer compiler's new warnings never keep a user from `make run`.
if(ZAN_SANITIZE OR ZAN_TESTS)
  list(APPEND ZAN_WARNINGS -Werror)
endif()

function(zan_target_common target)
  target_compile_options(${target} PRIVATE ${ZAN_WARNINGS} -ffile-prefix-map=${PROJECT_SOURCE_DIR}/=)
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  target_compile_definitions(${target} PRIVATE QT_NO_KEYWORDS QT_USE_QSTRINGBUILDER)
  if(ZAN_TESTS)
    # Model invariants (ZAN_ASSERT) are checked in the test build.
    target_compile_definitions(${target} PRIVATE ZAN_CHECK_INVARIANTS)
  endif()
  if(ZAN_SANITIZE)
    # GCC's "undefined" leaves out float-cast-overflow (a double out of an
    # integer's range converted to it); every finding stops the test.
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined,float-cast-overflow
                           -fno-omit-frame-pointer -fno-sanitize-recover=all)
    target_link_options(${target} PUBLIC -fsanitize=address,undefined,float-cast-overflow)
  endif()
  if(ZAN_TSAN)
    target_compile_options(${target} PRIVATE -fsanitize=thread -fno-omit-frame-pointer)
    target_link_options(${target} PUBLIC -fsanitize=thread)
  endif()
endfunction()

function(zan_name_from_path out prefix)
  file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  string(REPLACE "/" "_" rel "${rel}")
  set(${out} "${prefix}${rel}" PARENT_SCOPE)
endfunction()

function(zan_subdirs)
  file(GLOB children LIST_DIRECTORIES true ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT children)
  foreach(child IN LISTS children)
    if(IS_DIRECTORY ${child} AND EXISTS ${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()

function(zan_library)
  cmake_parse_arguments(Z "PCH" "NAME" "DEPS;VIEW_DEPS" ${ARGN})
  if(Z_NAME)
    set(name ${Z_NAME})
  else()
    zan_name_from_path(name "zan_")
  endif()
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  list(FILTER srcs EXCLUDE REGEX "/main\\.cpp$")
  add_library(${name} STATIC ${srcs})
  zan_target_common(${name})
  target_link_libraries(${name} PUBLIC ${Z_DEPS})
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  if(Z_PCH)
    target_precompile_headers(${name} PRIVATE <QtCore/QString> <QtCore/QList> <QtCore/QMap> <vector> <string>)
  endif()
  file(GLOB vsrcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/views/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/views/*.h)
  if(vsrcs)
    add_library(${name}_views STATIC ${vsrcs})
    zan_target_common(${name}_views)
    target_link_libraries(${name}_views PUBLIC ${name} Qt6::Widgets ${Z_VIEW_DEPS})
    set_target_properties(${name}_views PROPERTIES AUTOMOC ON)
  endif()
  zan_subdirs()
endfunction()

function(zan_test)
  cmake_parse_arguments(Z "" "NAME" "DEPS" ${ARGN})
  if(Z_NAME)
    set(name ${Z_NAME})
  else()
    zan_name_from_path(name "test_")
    string(REPLACE "test_tests_" "test_" name "${name}")
  endif()
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  if(srcs)
    add_executable(${name} ${srcs})
    zan_target_common(${name})
    set_target_properties(${name} PROPERTIES AUTOMOC ON
                          RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    target_link_libraries(${name} PRIVATE ${Z_DEPS} zan_testsupport GTest::gmock)
    # Units built by a test choose their fans through the staged fan-maker
    # stand-ins.
    add_dependencies(${name} aeobb32 fanlib_catalogue fanselect)
    # gtest, gmock and Qt come precompiled from the test support library; not
    # for moc's collection file, mostly empty, which loading them would slow.
    target_precompile_headers(${name} REUSE_FROM zan_testsupport)
    set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/mocs_compilation.cpp
                                PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
    # The source and stage folders reach the tests through zantest::source()
    # and zantest::stage() only, so that test objects do not depend on the
    # folder of the clone (and a second clone gets ccache hits).
    # The test's environment holds one entry: the property list of a
    # discovered test ends its value at the first semicolon. The sanitizers'
    # options are compiled into the test support library instead
    # (tests/support/TestSupport.cpp).
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
      WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/tests
      PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  endif()
  zan_subdirs()
endfunction()

function(zan_bench)
  cmake_parse_arguments(Z "" "NAME" "SOURCES;DEPS" ${ARGN})
  add_executable(${Z_NAME} ${Z_SOURCES})
  zan_target_common(${Z_NAME})
  set_target_properties(${Z_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/benchmarks)
  target_link_libraries(${Z_NAME} PRIVATE ${Z_DEPS} zan_benchsupport benchmark::benchmark)
  set_property(GLOBAL APPEND PROPERTY ZAN_BENCHES ${Z_NAME})
endfunction()
