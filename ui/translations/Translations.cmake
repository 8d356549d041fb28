# The translators' files: ui/translations/<Key>.ts, one per language key of
# OSTREL_LANGUAGES. The bundle's data (ui/Shell) compiles each into
# Contents/Resources/Language/<Key>.qm at every build; this target merges the
# interface's current texts into them on request only:
#
#   cmake --build <build> --target ostrel_update_translations
set(OSTREL_TRANSLATIONS_DIR ${CMAKE_CURRENT_LIST_DIR})
find_program(OSTREL_LUPDATE NAMES lupdate lupdate-qt5 REQUIRED)
string(REPLACE ";" "," ostrel_language_list "${OSTREL_LANGUAGES}")
add_custom_target(ostrel_update_translations
  COMMAND ${CMAKE_COMMAND} -DLUPDATE=${OSTREL_LUPDATE} -DSOURCE_DIR=${CMAKE_SOURCE_DIR}
          -DLIST_FILE=${CMAKE_CURRENT_BINARY_DIR}/translatable-sources.lst -DLANGUAGES=${ostrel_language_list}
          -P ${OSTREL_TRANSLATIONS_DIR}/UpdateTranslations.cmake
  COMMENT "Merging the interface's texts into ui/translations/*.ts"
  VERBATIM)
