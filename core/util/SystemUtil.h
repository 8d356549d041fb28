// System queries of the engine.
#pragma once

// The current user's home folder. The text stays valid for the life of the
// process (a later change of the home setting, made by tests, yields a new
// text and leaves earlier ones valid). In the task server, which runs as
// root, this is root's home folder.
const char* ObjcGetHomeDirectory();
