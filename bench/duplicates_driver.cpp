// brevox-bench-duplicates FOLDER [--delete]
// Runs the engine's duplicate finder over FOLDER in this process and prints
// each group on one line (its paths, tab-separated, kept file first), then on
// standard error the bytes this process read while scanning (rchar of
// /proc/self/io), so a script can check the groups against public tools and
// report how much the scan read.
//
// With --delete it then deletes, in the same process and in the order
// reported, every copy the duplicate page ticks after a scan (each member
// but the kept file, unless a running program holds it), through a second
// scanner's Clean in one clean run as the page's clean worker calls it, and prints on
// standard error how many went and the result of each one that did not:
// the engine's whole scan and delete, for bench/dup_delete.sh.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "BrevoxCore/CleanOptions.h"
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

// A copy as the page keeps its record: what Clean is handed.
struct ReportedCopy {
  ENSecondLevelScanType kind;
  ST_BaseData data;
};

// Prints groups as they arrive: a kept item (flag 0) starts a new line.
// Keeps the copies the page would tick when asked to.
class GroupPrinter : public CCallBack {
 public:
  explicit GroupPrinter(std::vector<ReportedCopy>* ticked) : m_ticked(ticked) {}

  int OnStateChange(CallBackType type, unsigned long long, unsigned long long, void* data) override {
    if (type == CALLBACK_SCAN_END && m_open) std::fputc('\n', stdout);
    if (type != CALLBACK_SCAN_ITEM || !data) return 0;
    const auto* item = static_cast<const ST_ItemInfo*>(data);
    if (item->nSecondType == SECOND_SCAN_NONE || !item->pData) return 0;
    const ST_BaseData& d = *item->pData;
    if (d.nFlag == 0 && m_open) std::fputc('\n', stdout);
    std::fputs(m_open && d.nFlag != 0 ? "\t" : "", stdout);
    std::fputs(d.strPath.c_str(), stdout);
    m_open = true;
    if (m_ticked && DupRole(d.nFlag) == 1 && (d.nFlag & kDupFlagInUse) == 0) {
      m_ticked->push_back(ReportedCopy{item->nSecondType, d});
    }
    return 0;
  }

 private:
  std::vector<ReportedCopy>* m_ticked;
  bool m_open = false;
};

}  // namespace

int main(int argc, char** argv) {
  const bool remove = argc == 3 && std::strcmp(argv[2], "--delete") == 0;
  if (argc != 2 && !remove) {
    std::fprintf(stderr, "usage: %s FOLDER [--delete]\n", argv[0]);
    return 2;
  }
  std::vector<ReportedCopy> ticked;
  GroupPrinter printer(remove ? &ticked : nullptr);
  CDuplicateFile scanner;
  scanner.SetScanFirstType(FIRST_SCAN_DUPLICATES);
  scanner.SetCallback(&printer);
  const long long before = ReadChars();
  scanner.Scan(false, argv[1]);
  std::fflush(stdout);
  std::fprintf(stderr, "bytes read: %lld\n", ReadChars() - before);
  if (!remove) return 0;

  CDuplicateFile cleaner;
  cleaner.SetScanFirstType(FIRST_SCAN_DUPLICATES);
  long deleted = 0;
  std::map<int, long> kept;
  // One clean run, as the clean worker begins and ends it.
  std::vector<std::string> run;
  run.reserve(ticked.size());
  for (const ReportedCopy& copy : ticked) run.push_back(copy.data.strPath);
  cleaner.BeginCleanRun(run);
  for (ReportedCopy& copy : ticked) {
    ST_ItemInfo item;
    item.nFirstType = FIRST_SCAN_DUPLICATES;
    item.nSecondType = copy.kind;
    item.pData = &copy.data;
    const CleanResult result = cleaner.Clean(item, CleanOptions::AsUser());
    if (result.Succeeded())
      ++deleted;
    else
      ++kept[result.Code()];
  }
  cleaner.EndCleanRun();
  std::fprintf(stderr, "deleted: %ld of %zu ticked\n", deleted, ticked.size());
  for (const auto& [code, count] : kept) std::fprintf(stderr, "kept with result %d: %ld\n", code, count);
  return kept.empty() ? 0 : 1;
}
