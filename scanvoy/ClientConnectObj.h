// CClientConnectObj: one client connection of the task server. Owned by its
// connection thread, which reads requests and answers them in order; a start
// request runs its scan on a thread of its own that fills the queue.
#pragma once

#include <memory>
#include <thread>

#include "BrevoxCore/ScanInterfaces.h"
#include "CleanPolicy.h"
#include "MyTaskCallBack.h"
#include "util/ScanCommand.h"

class CClientConnectObj {
 public:
  // Takes over the connected socket. manager may be null (no engine): every
  // request that needs a scanner then fails cleanly.
  CClientConnectObj(int socket, IBrevoxMgr* manager, const PeerInfo& peer);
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
  void StopAndJoinScan();
  void DestroyScanner();
  void FreeMemory();

  int m_socket;
  std::unique_ptr<CMyTaskCallBack> m_queue;
  IFileScanner* m_scanner = nullptr;  // made and destroyed through m_manager
  IBrevoxMgr* m_manager;
  PeerInfo m_peer;
  std::thread m_scanThread;  // runs m_scanner->Scan(false, "")
  std::unique_ptr<char[]> m_reply;  // room for one whole record
};
