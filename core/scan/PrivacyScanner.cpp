#include "scan/PrivacyScanner.h"

#include "scan/PendingScanner.h"

int CPrivacyScanner::DoScan(std::string /*path*/) { return PendingScan("CPrivacyScanner"); }

int CPrivacyScanner::Clean(void* item, bool bRoot) { return PendingClean("CPrivacyScanner", item, bRoot, true); }
