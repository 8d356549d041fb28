# The whole program as a user meets it: the language switch (a restarted copy
# shows the chosen language) and the translators' files kept current.
set(OSTREL_WHOLE_PROGRAM_TEST_DIR ${CMAKE_CURRENT_LIST_DIR})

# A small German translation of a few texts of the main window, its menu and
# the junk page.
set(OSTREL_LANGUAGE_SWITCH_QM ${CMAKE_CURRENT_BINARY_DIR}/LanguageSwitch.qm)
add_custom_command(OUTPUT ${OSTREL_LANGUAGE_SWITCH_QM}
  COMMAND ${OSTREL_LRELEASE} -silent ${OSTREL_WHOLE_PROGRAM_TEST_DIR}/LanguageSwitch.ts -qm ${OSTREL_LANGUAGE_SWITCH_QM}
  DEPENDS ${OSTREL_WHOLE_PROGRAM_TEST_DIR}/LanguageSwitch.ts VERBATIM)
brevox_add_gtest(OstrelLanguageSwitchTests
  SOURCES ${OSTREL_WHOLE_PROGRAM_TEST_DIR}/../UiTestMain.cpp ${OSTREL_WHOLE_PROGRAM_TEST_DIR}/ProgramFixture.h
          ${OSTREL_WHOLE_PROGRAM_TEST_DIR}/LanguageSwitchTest.cpp ${OSTREL_LANGUAGE_SWITCH_QM}
  LIBS OstrelMainFrame)
set_target_properties(OstrelLanguageSwitchTests PROPERTIES AUTOMOC ON)
target_include_directories(OstrelLanguageSwitchTests PRIVATE ${OSTREL_WHOLE_PROGRAM_TEST_DIR} ${OSTREL_SHELL_TEST_DIR})
target_compile_definitions(OstrelLanguageSwitchTests PRIVATE OSTREL_LANGUAGE_SWITCH_QM="${OSTREL_LANGUAGE_SWITCH_QM}")

# The translators' files hold exactly the texts of the sources, in contexts
# the program asks for, and translations keep their placeholders (runs
# lupdate over the sources into a temporary file).
brevox_add_gtest(OstrelTranslationsTests
  SOURCES ${OSTREL_WHOLE_PROGRAM_TEST_DIR}/TranslationsTest.cpp
  LIBS Qt5::Core)
target_compile_definitions(OstrelTranslationsTests PRIVATE
  OSTREL_LUPDATE="${OSTREL_LUPDATE}" OSTREL_SOURCE_DIR="${CMAKE_SOURCE_DIR}")

# The whole program on its own X server: start-up on a fixture home and
# system root, junk cleaned through the build's real Scanvoy, private data
# erased, a duplicate and a large file deleted, the applications listed, a
# login item disabled, quit; then the fixture tree is compared. Pictures of
# the main pages go to the build's ui-gallery/WholeProgram folder.
# The privacy page asks to quit programs named "Safari" or "Google Chrome",
# as the engine's browser tests start them: each test process sees and
# quits only its own (BREVOX_TEST_PROCESS_PARENT), so they run side by side.
set(CMAKE_CROSSCOMPILING_EMULATOR ${OSTREL_WHOLE_PROGRAM_TEST_DIR}/with-xvfb.sh)
brevox_add_gtest(OstrelWholeProgramTests
  SOURCES ${OSTREL_WHOLE_PROGRAM_TEST_DIR}/WholeProgramTest.cpp ${OSTREL_WHOLE_PROGRAM_TEST_DIR}/../ClippedText.cpp
  LIBS OstrelMainFrame BrevoxPrivacyStores OstrelScriptedEngine OstrelItemRecords Qt5::Test)
unset(CMAKE_CROSSCOMPILING_EMULATOR)
set_target_properties(OstrelWholeProgramTests PROPERTIES AUTOMOC ON)
target_include_directories(OstrelWholeProgramTests PRIVATE ${OSTREL_WHOLE_PROGRAM_TEST_DIR} ${OSTREL_SHELL_TEST_DIR}
  ${OSTREL_WHOLE_PROGRAM_TEST_DIR}/.. ${OSTREL_WHOLE_PROGRAM_TEST_DIR}/../WasteClean
  ${OSTREL_WHOLE_PROGRAM_TEST_DIR}/../Manager ${OSTREL_WHOLE_PROGRAM_TEST_DIR}/../AppManage
  ${OSTREL_WHOLE_PROGRAM_TEST_DIR}/../ScanResult)
target_compile_definitions(OstrelWholeProgramTests PRIVATE OSTREL_GALLERY_DEFAULT_DIR="${CMAKE_BINARY_DIR}/ui-gallery")
add_dependencies(OstrelWholeProgramTests Scanvoy BrevoxCore brevox-launchctl)
