// Duplicate finder: groups of files with identical content under a chosen folder.
#pragma once

#include "FileScanner.h"

class CDuplicateFile : public CFileScanner {
 public:
  int DoScan(std::string path) override;
  int Clean(void* item, bool bRoot) override;
};
