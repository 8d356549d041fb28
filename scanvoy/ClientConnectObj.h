// CClientConnectObj: one client connection of the task server. Owned by its
// connection thread, which reads requests and answers them in order; a start
// request runs its scan on a thread of its own that fills the queue.
#pragma once

#include <memory>
#include <thread>
#include <vector>

#include "BrevoxCore/ScanInterfaces.h"
#include "CleanPolicy.h"
#include "MyTaskCallBack.h"
#include "ReportedItems.h"
#include "util/ScanCommand.h"

// What a connection serves, from the server's settings.
struct ConnectionRules {
  // Scans run for clients: the junk scan only (the program runs the others
  // itself, without root).
  std::vector<int> servedScanTypes{FIRST_SCAN_JUNK};
  // Records queued per connection at most.
  size_t queueRecords = kDefaultQueueRecords;
  // Where junk scans record what they report; null: the server's shared one.
  CReportedItems* reports = nullptr;
};

class CClientConnectObj {
 public:
  // Takes over the connected socket. manager may be null (no engine): every
  // request that needs a scanner then fails cleanly.
  CClientConnectObj(int socket, IBrevoxMgr* manager, const PeerInfo& peer, ConnectionRules rules = {});
  ~CClientConnectObj();  // FreeMemory
  CClientConnectObj(const CClientConnectObj&) = delete;
  CClientConnectObj& operator=(const CClientConnectObj&) = delete;

  // The connection thread's loop: until the client hangs up, a read fails or
  // a message breaks the protocol. Then stops and joins the scan.
  void Serve();

  int GetSocket() const { return m_socket; }
  CMyTaskCallBack* GetCallBackPtr() { return m_queue.get(); }
  IFileScanner* GetScanner(int command, int firstType, IBrevoxMgr* manager);

 private:
  // Handles one whole request; false when the connection must end.
  bool DoSomeThing(const TAGSTSCANCOMMAND& request);
  bool ReplyWithQueue(const TAGSTSCANCOMMAND& request);
  bool HandleClean(IFileScanner* scanner, const TAGSTSCANCOMMAND& request);
  void StartScan(IFileScanner* scanner, const TAGSTSCANCOMMAND& request);
  // A start the server does not run: the client still gets its end record
  // (-1), in a fresh queue, so repeated starts cannot fill it up.
  bool EndWithoutScan(const TAGSTSCANCOMMAND& request);
  bool IsServedScanType(int type) const;
  void StopAndJoinScan();
  void DestroyScanner();
  void FreeMemory();

  int m_socket;
  std::unique_ptr<CMyTaskCallBack> m_queue;
  IFileScanner* m_scanner = nullptr;  // made and destroyed through m_manager
  IBrevoxMgr* m_manager;
  PeerInfo m_peer;
  ConnectionRules m_rules;
  std::thread m_scanThread;  // runs m_scanner->Scan(false, "")
  std::unique_ptr<char[]> m_reply;  // room for one whole record
};
