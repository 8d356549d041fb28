# What `tools/dev.sh install` puts on the machine, through `cmake --install`
# into a staging folder (tools/dev.sh then places it as root): the bundle's
# programs and engine here; its data (ui/Shell), the desktop entry
# (ui/Shell) and the icons (ui/skin) where they are made.
#
# In the build tree the program finds the engine through the build folder's
# absolute path; the installed program finds it beside itself, in the
# bundle root owns, and nowhere else.
set(BREVOX_INSTALLED_MACOS "${BREVOX_INSTALLED_BUNDLE_DIR}/Contents/MacOS")
install(TARGETS Scanvoy brevox-probe brevox-launchctl RUNTIME DESTINATION "${BREVOX_INSTALLED_MACOS}")
install(TARGETS BrevoxCore LIBRARY DESTINATION "${BREVOX_INSTALLED_BUNDLE_DIR}/Contents/Frameworks")
if(TARGET Ostrel)
  set_target_properties(Ostrel PROPERTIES INSTALL_RPATH "$ORIGIN/../Frameworks")
  install(TARGETS Ostrel RUNTIME DESTINATION "${BREVOX_INSTALLED_MACOS}")
endif()
