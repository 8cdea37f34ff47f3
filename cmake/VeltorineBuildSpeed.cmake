# Build speed: shared precompiled headers, debug information where it serves, unity batches.
#
# Parsing Qt and GoogleTest headers is most of the cost of a translation unit here, so each
# kind of target compiles them once into a precompiled header that all targets of that kind
# reuse (REUSE_FROM needs identical flags, which the kinds below keep):
#
#   veltorine_build_speed(<target> <kind>)
#     core   libraries and programs above platform/: Qt value types and the standard library
#     gui    the platform layer itself: its own header also holds the QtWidgets/QtGui classes
#     tests  test executables (veltorine_add_test does it): GoogleTest, Qt, the test printers
#     bench  benchmarks: the core header, without debug information
#
# Every such target also compiles its sources in unity batches of eight: one parse of the
# headers per batch. A source whose file-local names clash with another's in a batch is marked
# SKIP_UNITY_BUILD_INCLUSION in its folder's CMakeLists.txt.
#
# Configure with -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON -DVELTORINE_UNITY=OFF to see missing
# includes and to compile every source on its own.

option(VELTORINE_UNITY "Compile sources in unity batches of eight" ON)

# Only what DESIGN.md lets code outside platform/ include, and the standard library: a header
# precompiled here reaches every source unasked. scripts/check_layers refuses any other Qt
# header in a list that a target outside platform/ uses.
set(VELTORINE_PCH_CORE
  <QByteArray> <QChar> <QColor> <QImage> <QPoint> <QRect> <QSize> <QString> <QStringList>
  <QStringView> <QtGlobal>
  <algorithm> <array> <cstdint> <functional> <limits> <memory> <optional> <string> <utility>
  <vector>)
set(VELTORINE_PCH_GUI ${VELTORINE_PCH_CORE}
  <QApplication> <QDir> <QFile> <QFileInfo> <QFont> <QPainter> <QPointer> <QWidget>)
set(VELTORINE_PCH_TESTS ${VELTORINE_PCH_CORE}
  <QCoreApplication> <QDir> <QFile> <QFileInfo> <QTemporaryDir> <gtest/gtest.h>
  "${PROJECT_SOURCE_DIR}/tests/support/qt_print.h")

# Line tables are enough to read a failing test's or a benchmark's stack; full debug
# information stays with the libraries and programs, where a debugger serves.
set(VELTORINE_TEST_DEBUG $<$<CONFIG:RelWithDebInfo>:-g1>)
set(VELTORINE_BENCH_DEBUG $<$<CONFIG:RelWithDebInfo>:-g0>)

# A target that only hosts a shared precompiled header: an empty source, the flags of its
# consumers.
function(_veltorine_pch_host name)
  set(source "${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp")
  file(CONFIGURE OUTPUT "${source}" CONTENT "// Hosts a shared precompiled header.\n")
  add_library(${name} OBJECT "${source}")
  target_link_libraries(${name} PRIVATE ${ARGN})
endfunction()

function(_veltorine_core_pch_host)
  if(NOT TARGET veltorine_pch_core)
    _veltorine_pch_host(veltorine_pch_core Qt6::Core Qt6::Gui Qt6::Widgets Qt6::PrintSupport)
    target_precompile_headers(veltorine_pch_core PRIVATE ${VELTORINE_PCH_CORE})
  endif()
endfunction()

function(_veltorine_tests_pch_host)
  if(NOT TARGET veltorine_pch_tests)
    _veltorine_pch_host(veltorine_pch_tests Qt6::Core Qt6::Gui Qt6::Widgets Qt6::PrintSupport
      GTest::gtest GTest::gmock)
    target_compile_definitions(veltorine_pch_tests PRIVATE ${VELTORINE_TEST_DEFINITIONS})
    target_compile_options(veltorine_pch_tests PRIVATE ${VELTORINE_TEST_DEBUG})
    target_precompile_headers(veltorine_pch_tests PRIVATE ${VELTORINE_PCH_TESTS})
  endif()
endfunction()

function(veltorine_build_speed target kind)
  if(kind STREQUAL "core")
    _veltorine_core_pch_host()
    target_precompile_headers(${target} REUSE_FROM veltorine_pch_core)
  elseif(kind STREQUAL "gui")
    target_precompile_headers(${target} PRIVATE ${VELTORINE_PCH_GUI})
  elseif(kind STREQUAL "tests")
    _veltorine_tests_pch_host()
    target_compile_options(${target} PRIVATE ${VELTORINE_TEST_DEBUG})
    target_precompile_headers(${target} REUSE_FROM veltorine_pch_tests)
    # The precompiled header already brings the test printers in first.
    if(CMAKE_DISABLE_PRECOMPILE_HEADERS)
      target_compile_options(${target} PRIVATE -include ${PROJECT_SOURCE_DIR}/tests/support/qt_print.h)
    endif()
  elseif(kind STREQUAL "bench")
    # A header precompiled with debug information also serves a compilation without it.
    _veltorine_core_pch_host()
    target_compile_options(${target} PRIVATE ${VELTORINE_BENCH_DEBUG})
    target_precompile_headers(${target} REUSE_FROM veltorine_pch_core)
  else()
    message(FATAL_ERROR "veltorine_build_speed: unknown kind '${kind}' for ${target}")
  endif()
  if(VELTORINE_UNITY)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
    # A type in an anonymous namespace is right in its own source; the warning only sees
    # that the batch includes that source.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
      target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
    endif()
  endif()
endfunction()
