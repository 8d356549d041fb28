#include "scan/AppScanner.h"

#include "scan/PendingScanner.h"

int CAppScanner::DoScan(std::string /*path*/) { return PendingScan("CAppScanner"); }

int CAppScanner::Clean(void* item, bool bRoot) { return PendingClean("CAppScanner", item, bRoot, true); }
