// Large-file scanner: every regular file of 50 MiB or more.
#pragma once

#include "FileScanner.h"

class CLargeFileScan : public CFileScanner {
 public:
  int DoScan(std::string path) override;
  int Clean(void* item, bool bRoot) override;
};
