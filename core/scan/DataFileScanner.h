// Junk scanner: system and application caches, logs, trash, iTunes and iOS leftovers, downloads and disk images.
#pragma once

#include "FileScanner.h"

class CDataFileScanner : public CFileScanner {
 public:
  int DoScan(std::string path) override;
  int Clean(void* item, bool bRoot) override;
};
