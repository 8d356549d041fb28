# Merges the interface's texts into the translators' files, one per language
# (<Key>.ts beside this script). Run it through the build:
#
#   cmake --build <build> --target ostrel_update_translations
#
# lupdate reads every source and form under ui/ (the skin's image generator
# aside, it draws pictures and shows no text), adds new texts as unfinished,
# keeps every translation whose text is unchanged and drops texts the
# interface no longer has. English is the source language. The build compiles
# the files into the bundle's <Key>.qm; it never runs this step itself, since
# translators edit the files.
#
# Variables: LUPDATE (the tool), SOURCE_DIR (the checkout), LIST_FILE (where
# the list of sources is written), LANGUAGES (the language keys).
foreach(var LUPDATE SOURCE_DIR LIST_FILE LANGUAGES)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "UpdateTranslations.cmake: ${var} is not set")
  endif()
endforeach()
string(REPLACE "," ";" LANGUAGES "${LANGUAGES}")

file(GLOB_RECURSE sources LIST_DIRECTORIES false RELATIVE ${SOURCE_DIR}
     ${SOURCE_DIR}/ui/*.cpp ${SOURCE_DIR}/ui/*.h ${SOURCE_DIR}/ui/*.ui)
list(FILTER sources EXCLUDE REGEX "^ui/skin/")
list(SORT sources)
string(REPLACE ";" "\n" listed "${sources}")
file(WRITE ${LIST_FILE} "${listed}\n")

set(ts_files)
foreach(language ${LANGUAGES})
  list(APPEND ts_files ui/translations/${language}.ts)
endforeach()
# Line numbers relative to the previous text keep the files' changes small
# when code moves; Qt Linguist still finds every text in its source.
execute_process(
  COMMAND ${LUPDATE} -locations relative -no-obsolete -source-language en_US @${LIST_FILE} -ts ${ts_files}
  WORKING_DIRECTORY ${SOURCE_DIR}
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "lupdate failed (${status})")
endif()
