#include "scan/DataFileScanner.h"

#include "scan/PendingScanner.h"

int CDataFileScanner::DoScan(std::string /*path*/) { return PendingScan("CDataFileScanner"); }

int CDataFileScanner::Clean(void* item, bool bRoot) { return PendingClean("CDataFileScanner", item, bRoot, true); }
