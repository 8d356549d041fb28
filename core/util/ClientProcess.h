// The engine's one client of the root task server.
//
// Until the task server and its socket exchange are built, no server can be
// reached: every task answers CLIENT_ERR_NO_SERVER, which callers already
// handle (a root scan ends with that code, a root clean reports failure).
#pragma once

#include <atomic>

struct ST_ItemInfo;
struct TAGSTSCANCOMMAND;
class CFileScanner;

enum ENClientError : int {
  CLIENT_ERR_NO_SERVER = -10000,
  CLIENT_ERR_SEND_FAILED = -10001,
  CLIENT_ERR_NO_REPLY = -10002,
};

class CClientProcess {
 public:
  static CClientProcess& GetInstance();

  // Runs one scan in the task server and relays its events to scanner.
  int ExcuteScanTask(TAGSTSCANCOMMAND* startRequest, CFileScanner* scanner);
  // Has the task server clean one item; the server's result or an error code.
  int ExcuteCleanTask(ST_ItemInfo* item);
  // Marks the running root scan of this type for stopping; returns 0.
  int ExcuteStopTask(int type);

 private:
  CClientProcess() = default;
  std::atomic<int> m_nStopType{-1};
};
