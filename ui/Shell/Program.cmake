# The program Ostrel: start-up, single-instance lock, main window, menu bar,
# language window, about box and update check (OstrelMainFrame), the stand-ins
# of the module controllers that have not landed (OstrelModulePlaceholders),
# and the executable in the bundle's Contents/MacOS.
find_package(Qt5 5.15 COMPONENTS Network REQUIRED)
set(OSTREL_PROGRAM_DIR ${CMAKE_CURRENT_LIST_DIR})

# EPageOperateStatus, shared by every module controller and the main window.
add_library(OstrelPageStatus INTERFACE)
target_include_directories(OstrelPageStatus INTERFACE ${OSTREL_PROGRAM_DIR})

# The six module controllers the main window reaches, each with the library
# that holds it. A controller is taken from placeholders/ while its stand-in
# is there; a module replaces its stand-in by deleting
# placeholders/<controller>.h and .cpp and building the library named here
# (which must make the controller's header reachable by its bare name).
set(OSTREL_MODULE_CONTROLLERS
  CWasteCleanMgr OstrelWasteClean
  CPrivacyEraseMgr OstrelPrivacyErase
  CAccelerateMgr OstrelAccelerate
  CAppManageMgr OstrelAppManage
  CLargeFileMgr OstrelLargeFile
  CDuplicateFileMgr OstrelDuplicateFile)
set(ostrel_placeholder_sources)
set(ostrel_module_libraries)
list(LENGTH OSTREL_MODULE_CONTROLLERS ostrel_module_entries)
math(EXPR ostrel_module_last "${ostrel_module_entries} - 1")
foreach(index RANGE 0 ${ostrel_module_last} 2)
  math(EXPR library_index "${index} + 1")
  list(GET OSTREL_MODULE_CONTROLLERS ${index} controller)
  list(GET OSTREL_MODULE_CONTROLLERS ${library_index} library)
  if(EXISTS ${OSTREL_PROGRAM_DIR}/placeholders/${controller}.cpp)
    list(APPEND ostrel_placeholder_sources ${OSTREL_PROGRAM_DIR}/placeholders/${controller}.cpp)
  else()
    list(APPEND ostrel_module_libraries ${library})
  endif()
endforeach()
if(ostrel_placeholder_sources)
  add_library(OstrelModulePlaceholders STATIC
    ${OSTREL_PROGRAM_DIR}/placeholders/CModulePlaceholder.cpp ${ostrel_placeholder_sources})
  set_target_properties(OstrelModulePlaceholders PROPERTIES AUTOMOC ON)
  target_include_directories(OstrelModulePlaceholders PUBLIC ${OSTREL_PROGRAM_DIR}/placeholders)
  target_link_libraries(OstrelModulePlaceholders PUBLIC OstrelPageStatus OstrelZxWidgets)
  list(APPEND ostrel_module_libraries OstrelModulePlaceholders)
endif()

add_library(OstrelMainFrame STATIC
  ${OSTREL_PROGRAM_DIR}/AutoUpdate.cpp ${OSTREL_PROGRAM_DIR}/AutoUpdate.ui
  ${OSTREL_PROGRAM_DIR}/CCommonModuleMgr.cpp
  ${OSTREL_PROGRAM_DIR}/CMainMgr.cpp
  ${OSTREL_PROGRAM_DIR}/CMenuView.cpp
  ${OSTREL_PROGRAM_DIR}/EngineBridge.cpp
  ${OSTREL_PROGRAM_DIR}/HttpGet.cpp
  ${OSTREL_PROGRAM_DIR}/LanguageSelectView.cpp ${OSTREL_PROGRAM_DIR}/LanguageSelectView.ui
  ${OSTREL_PROGRAM_DIR}/LockSingtonRun.cpp
  ${OSTREL_PROGRAM_DIR}/MainView.cpp ${OSTREL_PROGRAM_DIR}/MainView.ui
  ${OSTREL_PROGRAM_DIR}/MainViewModules.cpp
  ${OSTREL_PROGRAM_DIR}/ProgramMain.cpp
  ${OSTREL_PROGRAM_DIR}/QuitSignals.cpp
  ${OSTREL_PROGRAM_DIR}/ZxAbout.cpp ${OSTREL_PROGRAM_DIR}/ZxAbout.ui
  ${OSTREL_PROGRAM_DIR}/libAutoUpdate.cpp
)
set_target_properties(OstrelMainFrame PROPERTIES AUTOMOC ON AUTOUIC ON)
target_include_directories(OstrelMainFrame PUBLIC ${OSTREL_PROGRAM_DIR})
target_link_libraries(OstrelMainFrame
  PUBLIC OstrelPageStatus OstrelShellServices OstrelZxWidgets OstrelCommon OstrelLog Qt5::Widgets Qt5::Network
         OstrelManager ${ostrel_module_libraries})

add_executable(Ostrel ${OSTREL_PROGRAM_DIR}/main.cpp)
target_link_libraries(Ostrel PRIVATE OstrelMainFrame BrevoxCore)
set_target_properties(Ostrel PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${BREVOX_BUNDLE_MACOS}")
