# The program: main window, menu bar, language window, about box, update
# check and start-up, with a real QApplication on the offscreen platform
# (modal windows answered from the event loop, addresses and the restart
# captured, a local HTTP server for the update service).
set(OSTREL_PROGRAM_TEST_DIR ${CMAKE_CURRENT_LIST_DIR})

# Takes the single-instance lock and waits to be killed.
add_executable(ostrel-lock-holder ${OSTREL_PROGRAM_TEST_DIR}/LockHolder.cpp)
target_link_libraries(ostrel-lock-holder PRIVATE OstrelMainFrame)

brevox_add_gtest(OstrelProgramTests
  SOURCES ${OSTREL_PROGRAM_TEST_DIR}/../UiTestMain.cpp ${OSTREL_PROGRAM_TEST_DIR}/ShellFixture.h ${OSTREL_PROGRAM_TEST_DIR}/ProgramFixture.h
          ${OSTREL_PROGRAM_TEST_DIR}/LocalHttpServer.h ${OSTREL_PROGRAM_TEST_DIR}/LockTest.cpp
          ${OSTREL_PROGRAM_TEST_DIR}/MainViewTest.cpp ${OSTREL_PROGRAM_TEST_DIR}/MenuViewTest.cpp
          ${OSTREL_PROGRAM_TEST_DIR}/LanguageSelectViewTest.cpp ${OSTREL_PROGRAM_TEST_DIR}/AboutTest.cpp
          ${OSTREL_PROGRAM_TEST_DIR}/UpdateTest.cpp ${OSTREL_PROGRAM_TEST_DIR}/StartupTest.cpp
  LIBS OstrelMainFrame OstrelScriptedEngine OstrelItemRecords Qt5::Test)
set_target_properties(OstrelProgramTests PROPERTIES AUTOMOC ON)
target_include_directories(OstrelProgramTests PRIVATE ${OSTREL_PROGRAM_TEST_DIR} ${OSTREL_PROGRAM_TEST_DIR}/..)
target_compile_definitions(OstrelProgramTests PRIVATE OSTREL_LOCK_HOLDER="$<TARGET_FILE:ostrel-lock-holder>")
add_dependencies(OstrelProgramTests ostrel-lock-holder)

# Screenshots for review, in the build's ui-gallery/Shell folder.
brevox_add_gtest(OstrelProgramGalleryTests
  SOURCES ${OSTREL_PROGRAM_TEST_DIR}/../UiTestMain.cpp ${OSTREL_PROGRAM_TEST_DIR}/ShellFixture.h ${OSTREL_PROGRAM_TEST_DIR}/ProgramFixture.h
          ${OSTREL_PROGRAM_TEST_DIR}/LocalHttpServer.h ${OSTREL_PROGRAM_TEST_DIR}/ShellGalleryTest.cpp
  LIBS OstrelMainFrame)
set_target_properties(OstrelProgramGalleryTests PROPERTIES AUTOMOC ON)
target_include_directories(OstrelProgramGalleryTests PRIVATE ${OSTREL_PROGRAM_TEST_DIR} ${OSTREL_PROGRAM_TEST_DIR}/..)
target_compile_definitions(OstrelProgramGalleryTests PRIVATE OSTREL_GALLERY_DEFAULT_DIR="${CMAKE_BINARY_DIR}/ui-gallery")

# On a private 2600 x 1700 X server: the real program (start, second copy,
# SIGTERM, SIGKILL), the HD images, and the dialogs' frames without (and
# with a stand-in) compositing manager.
# The wrapper becomes the target's CROSSCOMPILING_EMULATOR when the target is
# made, so the test discovery and every test run go through it.
set(CMAKE_CROSSCOMPILING_EMULATOR ${OSTREL_PROGRAM_TEST_DIR}/with-xvfb.sh)
brevox_add_gtest(OstrelProgramXvfbTests
  SOURCES ${OSTREL_PROGRAM_TEST_DIR}/../UiTestMain.cpp ${OSTREL_PROGRAM_TEST_DIR}/ShellFixture.h ${OSTREL_PROGRAM_TEST_DIR}/ProgramFixture.h
          ${OSTREL_PROGRAM_TEST_DIR}/ProgramSmokeTest.cpp ${OSTREL_PROGRAM_TEST_DIR}/HdImagesTest.cpp
          ${OSTREL_PROGRAM_TEST_DIR}/DialogFrameTest.cpp
  LIBS OstrelMainFrame Qt5::Test PkgConfig::XCB)
unset(CMAKE_CROSSCOMPILING_EMULATOR)
set_target_properties(OstrelProgramXvfbTests PROPERTIES AUTOMOC ON)
target_include_directories(OstrelProgramXvfbTests PRIVATE ${OSTREL_PROGRAM_TEST_DIR} ${OSTREL_PROGRAM_TEST_DIR}/..)
target_compile_definitions(OstrelProgramXvfbTests PRIVATE OSTREL_GALLERY_DEFAULT_DIR="${CMAKE_BINARY_DIR}/ui-gallery")
add_dependencies(OstrelProgramXvfbTests Ostrel)

# The program on a desktop session: Ostrel's own main on a private X server
# and session bus, over a fixture home with the real engine: "Reveal" asks a
# stand-in file manager on the bus; the tip of a file that could not be
# deleted (its text, its place, its end with the page).
set(CMAKE_CROSSCOMPILING_EMULATOR ${OSTREL_PROGRAM_TEST_DIR}/with-xvfb-and-bus.sh)
brevox_add_gtest(OstrelProgramDesktopTests
  SOURCES ${OSTREL_PROGRAM_TEST_DIR}/ProgramDesktopTest.cpp ${OSTREL_PROGRAM_TEST_DIR}/ShellFixture.h
  LIBS OstrelMainFrame Qt5::Test)
unset(CMAKE_CROSSCOMPILING_EMULATOR)
set_target_properties(OstrelProgramDesktopTests PROPERTIES AUTOMOC ON)
target_include_directories(OstrelProgramDesktopTests PRIVATE ${OSTREL_PROGRAM_TEST_DIR} ${OSTREL_PROGRAM_TEST_DIR}/..)
add_dependencies(OstrelProgramDesktopTests BrevoxCore)
