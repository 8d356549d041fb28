#include "scan/DuplicateFile.h"

#include "scan/PendingScanner.h"

int CDuplicateFile::DoScan(std::string /*path*/) { return PendingScan("CDuplicateFile"); }

int CDuplicateFile::Clean(void* item, bool bRoot) { return PendingClean("CDuplicateFile", item, bRoot, false); }
