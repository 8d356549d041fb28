// Plug-in and extension scanner.
#pragma once

#include "FileScanner.h"

class CPluginScanner : public CFileScanner {
 public:
  int DoScan(std::string path) override;
  int Clean(void* item, bool bRoot) override;
};
