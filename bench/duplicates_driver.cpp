// brevox-bench-duplicates FOLDER
// Runs the engine's duplicate finder over FOLDER in this process and prints
// each group on one line (its paths, tab-separated, kept file first), then on
// standard error the bytes this process read while scanning (rchar of
// /proc/self/io), so a script can check the groups against public tools and
// report how much the scan read.
#include <cstdio>
#include <fstream>
#include <string>

#include "BrevoxCore/ScanRecords.h"
#include "scan/DuplicateFile.h"

namespace {

long long ReadChars() {
  std::ifstream io("/proc/self/io");
  std::string key;
  long long value = 0;
  while (io >> key >> value)
    if (key == "rchar:") return value;
  return -1;
}

// Prints groups as they arrive: a kept item (flag 0) starts a new line.
class GroupPrinter : public CCallBack {
 public:
  int OnStateChange(CallBackType type, unsigned long long, unsigned long long, void* data) override {
    if (type == CALLBACK_SCAN_END && m_open) std::fputc('\n', stdout);
    if (type != CALLBACK_SCAN_ITEM || !data) return 0;
    const auto* item = static_cast<const ST_ItemInfo*>(data);
    if (item->nSecondType == SECOND_SCAN_NONE || !item->pData) return 0;
    if (item->pData->nFlag == 0 && m_open) std::fputc('\n', stdout);
    std::fputs(m_open && item->pData->nFlag != 0 ? "\t" : "", stdout);
    std::fputs(item->pData->strPath.c_str(), stdout);
    m_open = true;
    return 0;
  }

 private:
  bool m_open = false;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
    return 2;
  }
  GroupPrinter printer;
  CDuplicateFile scanner;
  scanner.SetScanFirstType(FIRST_SCAN_DUPLICATES);
  scanner.SetCallback(&printer);
  const long long before = ReadChars();
  scanner.Scan(false, argv[1]);
  std::fflush(stdout);
  std::fprintf(stderr, "bytes read: %lld\n", ReadChars() - before);
  return 0;
}
