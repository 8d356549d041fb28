#include "scan/LargeFileScan.h"

#include "scan/PendingScanner.h"

int CLargeFileScan::DoScan(std::string /*path*/) { return PendingScan("CLargeFileScan"); }

int CLargeFileScan::Clean(void* item, bool bRoot) { return PendingClean("CLargeFileScan", item, bRoot, false); }
