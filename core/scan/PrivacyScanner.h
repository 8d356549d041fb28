// Privacy scanner: drives the browser, Messages, Mail, Wi-Fi, Photos and recent-items scanners.
#pragma once

#include "FileScanner.h"

class CPrivacyScanner : public CFileScanner {
 public:
  int DoScan(std::string path) override;
  int Clean(void* item, bool bRoot) override;
};
