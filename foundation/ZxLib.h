// The foundation library of the engine: text, paths, files, debug output,
// threads and logging. Everything is in namespace ZxLib.
#pragma once

#include "Source/Debug/ZxDebug.h"
#include "Source/File/ZxFile.h"
#include "Source/Logging/ZxLog.h"
#include "Source/Path/ZxPath.h"
#include "Source/String/ZxString.h"
#include "Source/Thread/ZxThread.h"
