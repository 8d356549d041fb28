# The result views: delegate, tree view, category rows and panes, the
# result page and the close-applications prompt, on the offscreen platform
# with modal boxes answered from the event loop.
brevox_add_gtest(OstrelScanViewsTests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/../UiTestMain.cpp ${CMAKE_CURRENT_LIST_DIR}/TreeViewTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/ScanResultTest.cpp ${CMAKE_CURRENT_LIST_DIR}/CloseProcessTipTest.cpp
  LIBS OstrelScanViews OstrelItemRecords Qt5::Test)
target_compile_definitions(OstrelScanViewsTests PRIVATE OSTREL_GALLERY_DEFAULT_DIR="${CMAKE_BINARY_DIR}/ui-gallery")

# Screenshots of the result views, in the build's ui-gallery/ScanResult folder.
brevox_add_gtest(OstrelScanViewsGalleryTests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/../UiTestMain.cpp ${CMAKE_CURRENT_LIST_DIR}/ScanViewsGalleryTest.cpp
  LIBS OstrelScanViews OstrelItemRecords Qt5::Test)
target_compile_definitions(OstrelScanViewsGalleryTests PRIVATE OSTREL_GALLERY_DEFAULT_DIR="${CMAKE_BINARY_DIR}/ui-gallery")
