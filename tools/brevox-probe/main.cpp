// brevox-probe: runs one engine scanner from the command line.
//
//   brevox-probe scan TYPE [FOLDER] [--user-dir DIR] [--root] [--no-progress] [--lib PATH]
//   brevox-probe clean TYPE [--scan FILE] [--root] [--lib PATH]   (ITEM lines on standard input)
//
// The engine is loaded with dlopen from the bundle's Frameworks folder (or
// --lib), as the task server does. Output: one line per callback (BEGIN,
// ITEM ..., END <result> <first type>), after the ITEM line of a large file
// or a download a LISTED line with what the scan saw of it, or one line per
// cleaned item (CLEAN <result> <path>, and for a duplicate copy left aside
// the hidden name it waits under). A clean runs in a process that did
// not scan, and the engine deletes a duplicate only while it holds its
// group, a large file or a download only while it is the very file the scan
// listed: --scan FILE (or --groups FILE, its older name) hands the engine
// what the scan's lines in FILE say first (the duplicate groups, the listed
// files); without it every duplicate is refused (-4), and every large file
// and download (-3). Exit status 0 when it ran, 2 for bad arguments (or a
// FILE that cannot be read), 3 when the library cannot be loaded or set up.
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <unistd.h>
#include <string>
#include <vector>

#include "BrevoxCore/ScanInterfaces.h"
#include "ProbeFormat.h"
#include <platform/RootEnvironment.h>
#include <platform/Settings.h>

namespace {

constexpr int kExitBadArgs = 2;
constexpr int kExitNoLibrary = 3;

void Usage(std::FILE* to = stderr) {
  std::fprintf(to,
               "usage: brevox-probe scan TYPE [FOLDER] [--user-dir DIR] [--root] [--no-progress] [--lib PATH]\n"
               "       brevox-probe clean TYPE [--scan FILE] [--root] [--lib PATH]   (reads ITEM lines on standard input)\n"
               "       brevox-probe --help | --version\n"
               "Runs one scanner of Ostrel's engine, as you, on your home (HOME) and this machine; a clean deletes\n"
               "what its ITEM lines name, for good.\n"
               "TYPE: 0 junk, 1 privacy (Chrome's and Chromium's traces, recent files, Wi-Fi networks),\n"
               "  3 applications (AppImages), 4 extensions (none exist on Linux), 5 duplicates, 6 large files\n"
               "FOLDER: the folder a duplicate scan (type 5) searches; no other type takes one\n"
               "--scan FILE (or --groups FILE): the lines the scan printed, for a clean of type 0, 5 or 6: a\n"
               "  duplicate goes only while another copy of its group holds its bytes, a large file or a\n"
               "  download only while it is the very file listed (without it, every duplicate is refused\n"
               "  with -4, every large file and download with -3)\n"
               "--root: through Ostrel's task server (Scanvoy), as root\n"
               "Exit status: 0 when it ran, 2 for bad arguments, 3 when the library cannot be loaded\n");
}

// Owns a dlopen handle.
class SharedLibrary {
 public:
  // RTLD_NODELETE: the engine's singletons live until the process ends, as
  // they do in the programs; unmapping them at dlclose would strand them.
  explicit SharedLibrary(const std::string& path)
      : m_handle(dlopen(path.c_str(), RTLD_LAZY | RTLD_LOCAL | RTLD_NODELETE)) {
    if (!m_handle) {
      const char* err = dlerror();
      m_error = err ? err : "unknown dlopen error";
    }
  }
  ~SharedLibrary() {
    if (m_handle) dlclose(m_handle);
  }
  SharedLibrary(const SharedLibrary&) = delete;
  SharedLibrary& operator=(const SharedLibrary&) = delete;

  bool ok() const { return m_handle != nullptr; }
  const std::string& error() const { return m_error; }
  void* symbol(const char* name) {
    dlerror();
    void* sym = dlsym(m_handle, name);
    if (!sym) {
      const char* err = dlerror();
      m_error = err ? err : std::string("symbol not found: ") + name;
    }
    return sym;
  }

 private:
  void* m_handle;
  std::string m_error;
};

// Where result lines go. The engine writes its trace lines to standard
// output; the probe moves those to standard error so that its own standard
// output carries nothing but result lines.
FILE* g_out = stdout;

void Emit(const std::string& line) {
  std::fwrite(line.data(), 1, line.size(), g_out);
  std::fputc('\n', g_out);
}

bool SeparateResultsFromTraces() {
  int results = ::dup(STDOUT_FILENO);
  if (results < 0) return false;
  FILE* out = ::fdopen(results, "w");
  if (!out) {
    ::close(results);
    return false;
  }
  std::fflush(stdout);
  if (::dup2(STDERR_FILENO, STDOUT_FILENO) < 0) {
    std::fclose(out);
    return false;
  }
  g_out = out;
  return true;
}

// Prints every callback as a line (scan thread = main thread), and after a
// listed file's line what the engine keeps of it for its clean.
class PrintingCallback : public CCallBack {
 public:
  PrintingCallback(IBrevoxMgr* mgr, bool withProgress) : m_mgr(mgr), m_withProgress(withProgress) {}
  int OnStateChange(CallBackType type, unsigned long long a, unsigned long long b, void* data) override {
    switch (type) {
      case CALLBACK_SCAN_BEGIN:
        Emit("BEGIN");
        break;
      case CALLBACK_SCAN_ITEM: {
        auto* item = static_cast<ST_ItemInfo*>(data);
        if (!item) break;
        if (!m_withProgress && item->nSecondType == SECOND_SCAN_NONE) break;
        Emit(probe::FormatItem(*item));
        ST_ListedFile listed;
        if (item->pData && item->nSecondType != SECOND_SCAN_NONE &&
            m_mgr->GetListedFile(item->nFirstType, item->pData->strPath, &listed))
          Emit(probe::FormatListed(item->nFirstType, listed));
        break;
      }
      case CALLBACK_SCAN_END:
        Emit("END\t" + std::to_string(static_cast<long long>(a)) + "\t" + std::to_string(static_cast<long long>(b)));
        break;
    }
    return 0;
  }

 private:
  IBrevoxMgr* m_mgr;
  bool m_withProgress;
};

struct Options {
  std::string command;
  int type = 0;
  std::string folder;
  std::string userDir;
  bool hasUserDir = false;
  std::string scanFile;  // clean of type 0, 5 or 6: the scan's lines
  bool root = false;
  bool progress = true;
  std::string lib;
};

// The types the usage lists: the engine has a scanner for each. Anything
// else is refused here, before the engine is asked (it would run a junk
// scan for an unknown type).
bool ParseType(const char* text, int* out) {
  char* end = nullptr;
  long v = std::strtol(text, &end, 10);
  if (!*text || *end) return false;
  for (long known : {0L, 1L, 3L, 4L, 5L, 6L}) {
    if (v == known) {
      *out = static_cast<int>(v);
      return true;
    }
  }
  return false;
}

// Only the duplicate finder scans a folder it is given; every other scanner
// walks its own places.
constexpr int kTypeTakingFolder = 5;

// The cleans that check an item against what the scan kept of it: the
// duplicates' groups, the large files and downloads' identities.
bool TakesScanLines(int type) {
  return type == FIRST_SCAN_DUPLICATES || type == FIRST_SCAN_LARGE_FILES || type == FIRST_SCAN_JUNK;
}

bool ParseArgs(int argc, char** argv, Options* o) {
  if (argc < 3) return false;
  o->command = argv[1];
  if (o->command != "scan" && o->command != "clean") return false;
  if (!ParseType(argv[2], &o->type)) return false;
  bool haveFolder = false;
  for (int i = 3; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--root") {
      o->root = true;
    } else if (a == "--no-progress" && o->command == "scan") {
      o->progress = false;
    } else if (a == "--user-dir" && o->command == "scan") {
      if (++i >= argc) return false;
      o->userDir = argv[i];
      o->hasUserDir = true;
    } else if ((a == "--scan" || a == "--groups") && o->command == "clean") {
      if (++i >= argc) return false;
      o->scanFile = argv[i];
    } else if (a == "--lib") {
      if (++i >= argc) return false;
      o->lib = argv[i];
    } else if (!a.empty() && a[0] != '-' && o->command == "scan" && !haveFolder) {
      o->folder = a;
      haveFolder = true;
    } else {
      return false;
    }
  }
  if (haveFolder && o->type != kTypeTakingFolder) {
    std::fprintf(stderr, "brevox-probe: type %d scans its own places and takes no FOLDER (only type %d does)\n",
                 o->type, kTypeTakingFolder);
    return false;
  }
  if (!o->scanFile.empty() && !TakesScanLines(o->type)) {
    std::fprintf(stderr, "brevox-probe: only a clean of type 0, 5 or 6 takes the scan's lines (--scan)\n");
    return false;
  }
  return true;
}

// Hands the engine what a scan's lines say for a clean of `type`: the
// duplicate groups, or the listed files. False when the file cannot be
// read.
bool AdoptScanLinesOf(IBrevoxMgr* mgr, int type, const std::string& file) {
  std::ifstream in(file);
  if (!in) {
    std::fprintf(stderr, "brevox-probe: cannot read the scan's lines in %s\n", file.c_str());
    return false;
  }
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  if (in.bad()) {
    std::fprintf(stderr, "brevox-probe: cannot read the scan's lines in %s\n", file.c_str());
    return false;
  }
  std::vector<std::string> problems;
  if (type == FIRST_SCAN_DUPLICATES) {
    for (const std::vector<ST_BaseData>& group : probe::DuplicateGroupsInLines(lines, &problems))
      if (!mgr->AdoptDuplicateGroup(group))
        std::fprintf(stderr, "brevox-probe: the group of %s is no group (see the engine log); its files stay\n",
                     group.front().strPath.c_str());
  } else {
    for (const ST_ListedFile& listed : probe::ListedFilesInLines(lines, type, &problems))
      if (!mgr->AdoptListedFile(static_cast<ENFirstLevelScanType>(type), listed))
        std::fprintf(stderr, "brevox-probe: %s not taken over (see the engine log); it stays\n",
                     listed.strPath.c_str());
  }
  for (const std::string& problem : problems)
    std::fprintf(stderr, "brevox-probe: %s %s skipped\n", file.c_str(), problem.c_str());
  return true;
}

int RunClean(IBrevoxMgr* mgr, const Options& o) {
  IFileScanner* scanner = mgr->CreateScanner(static_cast<ENFirstLevelScanType>(o.type), nullptr);
  if (!scanner) {
    std::fprintf(stderr, "brevox-probe: no scanner for type %d\n", o.type);
    return kExitBadArgs;
  }
  if (!o.scanFile.empty() && !AdoptScanLinesOf(mgr, o.type, o.scanFile)) {
    mgr->DestroyScanner(scanner);
    return kExitBadArgs;
  }
  std::string line;
  int lineNo = 0;
  while (std::getline(std::cin, line)) {
    ++lineNo;
    if (line.rfind("ITEM\t", 0) != 0) continue;  // BEGIN, END and blank lines pass through a pipe
    ST_ItemInfo item;
    ST_BaseData data;
    std::string error;
    if (!probe::ParseItem(line, &item, &data, &error)) {
      std::fprintf(stderr, "brevox-probe: line %d skipped: %s\n", lineNo, error.c_str());
      continue;
    }
    // A progress record names the folder being walked, not something found:
    // cleaning it would delete what nobody selected.
    if (item.nSecondType == SECOND_SCAN_NONE) {
      std::fprintf(stderr, "brevox-probe: line %d skipped: progress record\n", lineNo);
      continue;
    }
    // A duplicate's line carries the user's answer to delete its whole
    // group in its flag (kDupFlagWholeGroupConfirmed): the clean takes it
    // as the answer, never as part of the record.
    CleanOptions how = CleanOptions::As(o.root ? CleanAs::kRoot : CleanAs::kUser);
    if (item.nFirstType == FIRST_SCAN_DUPLICATES && (data.nFlag & kDupFlagWholeGroupConfirmed) != 0) {
      how.group = DupGroupAnswer::kWholeGroupConfirmed;
      data.nFlag &= ~kDupFlagWholeGroupConfirmed;
    }
    const CleanResult result = scanner->Clean(item, how);
    // A copy left aside carries the hidden name it waits under.
    const std::string hidden = result.HiddenName().empty() ? std::string() : "\t" + probe::Escape(result.HiddenName());
    Emit("CLEAN\t" + std::to_string(result.Code()) + "\t" + probe::Escape(data.strPath) + hidden);
  }
  mgr->DestroyScanner(scanner);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h")) {
    Usage(stdout);
    return 0;
  }
  if (argc == 2 && (std::string(argv[1]) == "--version" || std::string(argv[1]) == "-v")) {
    std::printf("brevox-probe %s\n", BREVOX_VERSION);
    return 0;
  }
  Options o;
  if (!ParseArgs(argc, argv, &o)) {
    Usage();
    return kExitBadArgs;
  }
  // Run as root with a user's environment (sudo -E), it obeys no variable
  // of the program's that names what another user may change or that
  // weakens a check, nor does the engine it loads.
  platform::SayWhatRootDoesNotObey("brevox-probe", platform::DropVariablesRootMayNotObey());
  if (!SeparateResultsFromTraces()) {
    std::perror("brevox-probe: standard output");
    return kExitNoLibrary;
  }
  std::string libPath = o.lib;
  if (libPath.empty()) libPath = platform::ExecutableDir() + "/../Frameworks/libBrevoxCore.so";

  SharedLibrary lib(libPath);
  if (!lib.ok()) {
    std::fprintf(stderr, "brevox-probe: cannot load %s: %s\n", libPath.c_str(), lib.error().c_str());
    return kExitNoLibrary;
  }
  auto init = reinterpret_cast<PFN_InitFileCleanMgr>(lib.symbol("InitFileCleanMgr"));
  IBrevoxMgr* mgr = nullptr;
  if (!init || !init(&mgr) || !mgr) {
    std::fprintf(stderr, "brevox-probe: %s has no usable InitFileCleanMgr: %s\n", libPath.c_str(),
                 lib.error().c_str());
    return kExitNoLibrary;
  }

  int rc;
  if (o.command == "clean") {
    rc = RunClean(mgr, o);
  } else {
    PrintingCallback callback(mgr, o.progress);
    IFileScanner* scanner = mgr->CreateScanner(static_cast<ENFirstLevelScanType>(o.type), &callback);
    if (!scanner) {
      std::fprintf(stderr, "brevox-probe: no scanner for type %d\n", o.type);
      return kExitBadArgs;
    }
    if (o.hasUserDir) scanner->SetScanUserDir(o.userDir);
    scanner->Scan(o.root, o.folder);
    mgr->DestroyScanner(scanner);
    rc = 0;
  }
  if (std::fflush(g_out) != 0) {
    std::perror("brevox-probe: writing results");
    return 1;
  }
  return rc;
}
