// brevox-bench-driver walk|size|md5 PATH
// Runs one engine operation over PATH and prints a count, so a script can
// time it against the public tool that does the same work.
#include <cstdio>
#include <cstring>
#include <string>

#include "BrevoxCore/ScanRecords.h"
#include "MD5/md5.h"
#include "util/CheckFile.h"
#include "util/SmartScan.h"

namespace {

// Counts entries and enters every folder, like find.
class CountingCallback : public ISmartScanCallback {
 public:
  bool OnSmartScanCallback(int, void*) override {
    ++entries;
    return true;
  }
  long entries = 0;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s walk|size|md5 PATH\n", argv[0]);
    return 2;
  }
  const std::string op = argv[1];
  const std::string path = argv[2];
  if (op == "walk") {
    // The walker prints its range report on standard output: keep it quiet.
    if (!std::freopen("/dev/null", "w", stdout)) return 1;
    CSmartScan walker(true);
    CountingCallback cb;
    walker.SetCallback(&cb);
    if (!walker.OnlyAddScanDir(path, -1)) return 1;
    walker.Scan();
    std::fprintf(stderr, "%ld entries\n", cb.entries);
    return 0;
  }
  if (op == "size") {
    std::printf("%lld\n", CCheckFile::GetFileDirPhycicalSize(path));
    return 0;
  }
  if (op == "md5") {
    char out[33];
    if (Compute_File_MD5(path.c_str(), out) != 0) return 1;
    std::printf("%s\n", out);
    return 0;
  }
  std::fprintf(stderr, "unknown operation %s\n", op.c_str());
  return 2;
}
