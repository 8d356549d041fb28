#include "scan/PluginScanner.h"

#include "scan/PendingScanner.h"

int CPluginScanner::DoScan(std::string /*path*/) { return PendingScan("CPluginScanner"); }

int CPluginScanner::Clean(void* item, bool bRoot) { return PendingClean("CPluginScanner", item, bRoot, true); }
