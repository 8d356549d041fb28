// Relay throughput of the task server: a scan of N items through a real Unix
// socket with the client's pauses at zero. Prints items per second and
// bytes on the wire per item.
//
//   brevox-relay-bench [ITEMS]     (default 10000)
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include <platform/Settings.h>

#include "FileScanner.h"
#include "ScanvoyServer.h"
#include "util/ClientProcess.h"

namespace {

// Set by main from the first argument, and read by every BurstScanner and by the final check; atoi
// turns non-numeric text into 0.
int g_items = 10000;

// A scanner that reports g_items items at once.
class BurstScanner final : public IFileScanner {
 public:
  explicit BurstScanner(CCallBack* cb) : m_cb(cb) {}
  // Reports g_items items back to back from one reused item and record, changing only path and
  // size, so a callback must copy whatever it keeps.
  void Scan(bool, std::string) override {
    m_cb->OnStateChange(CALLBACK_SCAN_BEGIN, 0, 0, nullptr);
    ST_ItemInfo item;
    ST_BaseData data;
    item.nSecondType = SECOND_SCAN_SYSTEM_JUNK;
    item.pData = &data;
    for (int i = 0; i < g_items; ++i) {
      data.strPath = m_folder + "/Library/Caches/app/file-" + std::to_string(i);
      data.llSize = i;
      m_cb->OnStateChange(CALLBACK_SCAN_ITEM, 0, 0, &item);
    }
    item.pData = nullptr;
    m_cb->OnStateChange(CALLBACK_SCAN_END, 0, 0, nullptr);
  }
  void Stop(bool) override {}
  CleanResult Clean(const ST_ItemInfo&, const CleanOptions&) override { return CleanResult(); }
  void SetScanUserDir(std::string dir) override { m_folder = dir; }
  ~BurstScanner() = default;

 private:
  CCallBack* m_cb;
  std::string m_folder;
};

// Hands the server a fresh BurstScanner for each CreateScanner call and deletes it through its
// concrete type.
class BurstManager : public IBrevoxMgr {
 public:
  IFileScanner* CreateScanner(ENFirstLevelScanType, CCallBack* cb) override { return new BurstScanner(cb); }
  void DestroyScanner(IFileScanner* s) override { delete static_cast<BurstScanner*>(s); }
};

// Counts the item reports that reach this side; main compares the count with g_items.
class Counter : public CCallBack {
 public:
  int OnStateChange(CallBackType type, unsigned long long, unsigned long long, void*) override {
    if (type == CALLBACK_SCAN_ITEM) ++items;
    return 0;
  }
  long items = 0;
};

// Its own DoScan reports nothing.
class Relay : public CFileScanner {
 public:
  int DoScan(std::string) override { return 0; }
};

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1) g_items = std::atoi(argv[1]);
  // mkdtemp rewrites the XXXXXX in place, so the template must be a writable array.
  char dir[] = "/tmp/brevox-relay-XXXXXX";
  if (!mkdtemp(dir)) return 1;
  const std::string sock = std::string(dir) + "/task.sock";
  platform::SetTaskSocketPath(sock);
  ClientSettings s;
  s.connectPauseMs = s.emptyReadPauseMs = s.textReplyPauseMs = 0;
  // The server runs inside this process, so its uid is this process's effective uid.
  s.serverUid = static_cast<long>(geteuid());
  CClientProcess::SetSettings(s);

  BurstManager manager;
  ServerSettings settings;
  settings.socketPath = sock;
  CScanvoyServer server(settings, &manager);
  // If either setup step fails, the run ends with 1 before the accept thread starts.
  if (server.CreateAndInitServerSocket() < 0 || server.LinstenServerSocket() != 0) return 1;
  // Accepting runs on its own thread while this thread scans; Shutdown stops it and it is joined
  // after the scan.
  std::thread accept([&] { server.AcceptClientConnectRequest(); });

  Counter counter;
  Relay relay;
  relay.SetCallback(&counter);
  relay.SetScanUserDir("/Users/bench");
  auto t0 = std::chrono::steady_clock::now();
  relay.Scan(true, "");
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  server.Shutdown();
  accept.join();
  rmdir(dir);
  // Every item is one whole record from the server and one 16-byte poll back.
  std::printf("%ld items in %.3f s: %.0f items/s, %d bytes on the wire per item\n", counter.items, seconds,
              counter.items / seconds, 8032 + 16);
  // Exits with 0 only when exactly g_items items were counted.
  return counter.items == g_items ? 0 : 1;
}
