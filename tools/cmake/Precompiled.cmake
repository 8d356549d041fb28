# Precompiled headers shared by many targets.
#
# Nearly all of a Qt source's compile time is spent parsing the same Qt (and
# GoogleTest) headers. A carrier target parses them once into a precompiled
# header, and every target of the same kind reuses it (REUSE_FROM), so each
# source only parses its own headers.
#
# GCC takes a precompiled header only when it was built with the same
# code-generation flags (-fPIC for libraries, -fPIE for programs, -O level,
# sanitizers) and with no macro the using source lacks: a carrier therefore
# defines just what every one of its users defines too (QT_NO_DEBUG in the
# optimised builds, as Qt's own targets do), and libraries and programs get
# carriers of their own. A source that cannot take the header falls back to
# parsing it, which -Winvalid-pch reports in the build's output.

# brevox_pch_carrier(<name> LIBRARY|EXECUTABLE HEADERS <headers...> [QT] [GTEST])
function(brevox_pch_carrier name kind)
  cmake_parse_arguments(ARG "QT;GTEST" "" "HEADERS" ${ARGN})
  set(source ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
  if(kind STREQUAL "EXECUTABLE")
    file(CONFIGURE OUTPUT ${source} CONTENT "int main() { return 0; }\n")
    add_executable(${name} ${source})
  else()
    file(CONFIGURE OUTPUT ${source} CONTENT "// The precompiled header's carrier: no code of its own.\n")
    add_library(${name} STATIC ${source})
  endif()
  if(ARG_QT)
    # The include folders only: Qt's targets would also define QT_*_LIB,
    # which not every user defines.
    target_include_directories(${name} SYSTEM PRIVATE $<TARGET_PROPERTY:Qt5::Widgets,INTERFACE_INCLUDE_DIRECTORIES>)
    target_compile_definitions(${name} PRIVATE $<$<NOT:$<CONFIG:Debug>>:QT_NO_DEBUG>)
    # Qt's own compile options (-fPIC even in programs: Qt is built with
    # reduced relocations).
    target_compile_options(${name} PRIVATE $<TARGET_PROPERTY:Qt5::Core,INTERFACE_COMPILE_OPTIONS>)
    if(kind STREQUAL "EXECUTABLE")
      # Qt's headers reference its version tag; the library file alone, so
      # no QT_*_LIB macro comes with it.
      target_link_libraries(${name} PRIVATE $<TARGET_FILE:Qt5::Core>)
    endif()
  endif()
  if(ARG_GTEST)
    target_link_libraries(${name} PRIVATE GTest::gtest)
  endif()
  target_precompile_headers(${name} PRIVATE ${ARG_HEADERS})
endfunction()

# brevox_use_pch(<carrier> <targets...>): each target reuses the carrier's
# precompiled header.
function(brevox_use_pch carrier)
  foreach(target ${ARGN})
    target_precompile_headers(${target} REUSE_FROM ${carrier})
    target_compile_options(${target} PRIVATE -Winvalid-pch)
  endforeach()
endfunction()

# brevox_targets_below(<out> <folder>): the library and program targets
# defined in <folder> and the folders below it.
function(brevox_targets_below out folder)
  get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subfolders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
  foreach(sub ${subfolders})
    brevox_targets_below(below ${sub})
    list(APPEND targets ${below})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# brevox_links_qt(<target> <out>): whether the target links a Qt module,
# itself or through the targets it links.
function(brevox_links_qt target out)
  set(queue ${target})
  set(seen "")
  set(result FALSE)
  while(queue)
    list(POP_FRONT queue t)
    if(t IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${t})
    if(t MATCHES "^Qt5::")
      set(result TRUE)
      break()
    endif()
    if(NOT TARGET ${t})
      continue()
    endif()
    get_target_property(imported ${t} IMPORTED)
    if(imported)
      continue()
    endif()
    get_target_property(type ${t} TYPE)
    set(links "")
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(direct ${t} LINK_LIBRARIES)
      if(direct)
        list(APPEND links ${direct})
      endif()
    endif()
    get_target_property(interface ${t} INTERFACE_LINK_LIBRARIES)
    if(interface)
      list(APPEND links ${interface})
    endif()
    foreach(link ${links})
      # $<LINK_ONLY:X> and the like name X.
      string(REGEX REPLACE "^\\$<[A-Z_]+:(.*)>$" "\\1" link "${link}")
      list(APPEND queue ${link})
    endforeach()
  endwhile()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

# The Qt headers nearly every source of the program and its tests includes,
# with the standard headers they use most.
set(BREVOX_PCH_STD_HEADERS <algorithm> <functional> <map> <memory> <mutex> <string> <vector>)
set(BREVOX_PCH_QT_HEADERS
  <QApplication> <QCoreApplication> <QDir> <QElapsedTimer> <QFile> <QFileInfo> <QFontMetrics>
  <QHBoxLayout> <QLabel> <QMutex> <QObject> <QPainter> <QPixmap> <QPointer> <QStackedWidget>
  <QString> <QStringList> <QThread> <QTimer> <QVBoxLayout> <QVector> <QWidget>)
