// CClientProcess: the engine's one client of the root task server.
//
// Every task (a scan or a clean) runs on a connection of its own, so the
// scan thread and the clean worker may talk to the server at once. The
// server counts as there only when the socket accepts a connection and the
// peer on it runs as the expected user (root); no process is looked up by
// name, and a server of anyone else counts as no server at all.
#pragma once

#include <atomic>
#include <functional>
#include <string>

#include "BrevoxCore/CleanOutcome.h"  // ENClientError
#include "util/ScanCommand.h"

struct ST_ItemInfo;

// What a scan task run in the task server hands back, in the order the
// server sent it, on the thread that runs the task. The engine's scanner
// that asked relays it to its own callback (CFileScanner::Scan); nothing
// here knows the scanners.
class IScanTaskEvents {
 public:
  virtual void OnTaskBegin() = 0;
  // One found item, decoded from its record; valid only during the call.
  // seq: the record's sequence number.
  virtual void OnTaskItem(ST_ItemInfo& item, int seq) = 0;
  // The end: the scan's result as the server sent it (0 also when a stop
  // ended the wait for the server) and the first-level type.
  virtual void OnTaskEnd(long long result, int firstType) = 0;

 protected:
  ~IScanTaskEvents() = default;
};

// Pauses and retry counts of the exchange. Defaults are the product's; each
// can be set from the environment (read at each task) or by tests.
struct ClientSettings {
  int connectTries = 11;            // BREVOX_CLIENT_CONNECT_TRIES
  int connectPauseMs = 5000;        // BREVOX_CLIENT_CONNECT_PAUSE_MS, after every failed try; a stop of
                                    // the task's feature ends the wait
  int emptyReadPauseMs = 1000;      // BREVOX_CLIENT_READ_PAUSE_MS, after a read that got nothing
  int emptyReadLimit = 100;         // BREVOX_CLIENT_EMPTY_READS, per scan task
  int textReplyPauseMs = 3000;      // BREVOX_CLIENT_TEXT_PAUSE_MS, after "start scan" / "have no data!"
  int receiveTimeoutMs = 60000;     // BREVOX_CLIENT_RECEIVE_TIMEOUT_MS, a hung server reads as nothing;
                                    // also bounds connecting and every write
  int cleanReplyTimeoutMs = 3600000; // BREVOX_CLIENT_CLEAN_TIMEOUT_MS, a large deletion may take long
  long serverUid = 0;               // BREVOX_TASK_SERVER_UID: the user the server must run as; -1 any
};

class CClientProcess {
 public:
  static CClientProcess& GetInstance();

  static ClientSettings GetSettings();
  static void SetSettings(const ClientSettings& settings);
  static void ResetSettings();  // back to the environment and defaults

  // Runs one scan in the task server and hands its events to `events`:
  // 0 when an end record arrived (and was delivered), or when the scan was
  // stopped while the server was awaited (an end with 0 is delivered then);
  // else an error code.
  int ExcuteScanTask(TAGSTSCANCOMMAND* startRequest, IScanTaskEvents& events);
  // Has the task server clean one item: the server's result, or an error
  // code (-10000 also when a stop of the item's feature ended the wait for
  // the server); CLEAN_RESULT_WRONG_ITEM for no item.
  CleanResult ExcuteCleanTask(const ST_ItemInfo* item);
  // Marks the running root scan of this type for stopping: its next request
  // goes out as a stop request. Also ends every wait for the server that a
  // task of this type is in now. Returns 0. Any thread.
  int ExcuteStopTask(int type);

  // One task's connection to the server.
  class Connection {
   public:
    Connection() = default;
    ~Connection() { CloseSocket(); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    // Connects to the socket and checks the peer; false leaves it closed.
    bool ConnectServer(const ClientSettings& settings);
    bool ReconnectAgent(const ClientSettings& settings);
    void CloseSocket();
    int Socket() const { return m_nSocket; }

   private:
    int m_nSocket = -1;
  };

 private:
  CClientProcess();

  // Waits for the server (up to connectTries tries) and connects. False
  // also once *stopped says so (looked at before every try and during the
  // pauses); stopped may be null.
  bool ConfirmProcessIsOK(Connection& conn, const ClientSettings& s, const std::function<bool()>* stopped = nullptr);
  // Sends a whole message: its length, or -10000 (reconnect failed) or -10001.
  // Once a scan has started on a connection, a new connection would know
  // nothing of it: then a failed write is final (-10001), never retried.
  int SendDataToServer(Connection& conn, const ClientSettings& s, const void* buffer, int length,
                       bool mayReconnect = true);
  // A 16- or 64-byte request carrying lastSeq, or acknowledging *ackSeq
  // (which becomes lastSeq).
  int SendShortRequest(Connection& conn, const ClientSettings& s, int size, int command, int firstType, int* lastSeq,
                       const int* ackSeq);
  // A poll repeating lastSeq, or acknowledging *ackSeq (which becomes lastSeq).
  int SendGetScanDataRequest(Connection& conn, const ClientSettings& s, int* lastSeq, const int* ackSeq);
  // A stop request for the pending type, sequenced like a poll.
  int SendStopScan(Connection& conn, const ClientSettings& s, int* lastSeq, const int* ackSeq, int stopType);
  // The next request of a scan task: the pending stop if any, else a poll.
  int SendNext(Connection& conn, const ClientSettings& s, int type, int* lastSeq, const int* ackSeq);

  // One pending stop per feature: two root scans of different features may
  // run at once (each on its own connection), and a stop belongs to one.
  static constexpr int kStopSlots = 8;
  std::atomic<bool> m_bStopPending[kStopSlots] = {};
  // Stops asked per feature so far: a task waiting for the server ends when
  // the count moves, so a stop never reaches a task that began after it.
  std::atomic<unsigned> m_nStopsAsked[kStopSlots] = {};
  static int StopSlot(int type) { return type >= 0 && type < kStopSlots - 1 ? type : kStopSlots - 1; }
};
