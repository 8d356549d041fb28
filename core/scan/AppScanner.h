// Application scanner: installed applications with their leftovers.
#pragma once

#include "FileScanner.h"

class CAppScanner : public CFileScanner {
 public:
  int DoScan(std::string path) override;
  int Clean(void* item, bool bRoot) override;
};
