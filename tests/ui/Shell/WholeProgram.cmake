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
target_include_directories(OstrelLanguageSwitchTests PRIVATE ${OSTREL_WHOLE_PROGRAM_TEST_DIR})
target_compile_definitions(OstrelLanguageSwitchTests PRIVATE OSTREL_LANGUAGE_SWITCH_QM="${OSTREL_LANGUAGE_SWITCH_QM}")

# The translators' files hold exactly the texts of the sources, in contexts
# the program asks for, and translations keep their placeholders (runs
# lupdate over the sources into a temporary file).
brevox_add_gtest(OstrelTranslationsTests
  SOURCES ${OSTREL_WHOLE_PROGRAM_TEST_DIR}/TranslationsTest.cpp
  LIBS Qt5::Core)
target_compile_definitions(OstrelTranslationsTests PRIVATE
  OSTREL_LUPDATE="${OSTREL_LUPDATE}" OSTREL_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
