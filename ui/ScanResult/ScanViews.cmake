# The result views: the item tree's delegate and view, the category result
# page with its rows and detail panes, the question that stops a clean (every
# result page's), and the close-applications prompt.
# Used by the junk, privacy and extension pages.
add_library(OstrelScanViews STATIC
  ${CMAKE_CURRENT_LIST_DIR}/ClickLock.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CTreeDelegate.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ZxTreeView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SecondItem.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CThirdItem.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CScanResult.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CleanFailureNote.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CleanStopQuestion.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CloseProcessTip.cpp
)
set_target_properties(OstrelScanViews PROPERTIES AUTOMOC ON)
target_include_directories(OstrelScanViews PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(OstrelScanViews
  PUBLIC OstrelScanResult OstrelZxWidgets OstrelCommon OstrelLog BrevoxPlatform Qt5::Widgets)
