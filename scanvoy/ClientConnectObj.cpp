#include "ClientConnectObj.h"

#include <cstdio>
#include <cstring>
#include <unistd.h>

#include <algorithm>

#include <platform/FileSystemIdentity.h>

#include "CleanGate.h"
#include "ErrorLines.h"
#include "util/TransformData.h"
#include "util/WireIO.h"

namespace {

// Holds the trace of the scan that checks a clean request in root's per-run
// log until the decision: kept for a clean that goes ahead; a refused one
// leaves one line. Released as dropped should the decision throw.
class CheckTraceHold {
 public:
  explicit CheckTraceHold(IBrevoxMgr* manager) : m_manager(manager) {
    if (m_manager) m_manager->HoldScanTrace();
  }
  ~CheckTraceHold() { Release(false, ""); }
  CheckTraceHold(const CheckTraceHold&) = delete;
  CheckTraceHold& operator=(const CheckTraceHold&) = delete;
  void Release(bool keep, const std::string& note) {
    if (m_manager) m_manager->ReleaseScanTrace(keep, note);
    m_manager = nullptr;
  }

 private:
  IBrevoxMgr* m_manager;
};

std::string StartFolder(const TAGSTSCANCOMMAND& request) {
  // Bounded: a request without a zero byte cannot make us read past it.
  const char* text = request.szData;
  const void* zero = std::memchr(text, '\0', kStartFolderMax + 1);
  return zero ? std::string(text, static_cast<const char*>(zero) - text) : std::string();
}

}  // namespace

CClientConnectObj::CClientConnectObj(int socket, IBrevoxMgr* manager, const PeerInfo& peer, ConnectionRules rules)
    : m_socket(socket),
      m_queue(std::make_unique<CMyTaskCallBack>(rules.queueRecords)),
      m_manager(manager),
      m_peer(peer),
      m_rules(rules),
      m_reply(new char[kScanCommandSize]) {
  if (!m_rules.reports) m_rules.reports = &CReportedItems::Shared();
}

CClientConnectObj::~CClientConnectObj() { FreeMemory(); }

void CClientConnectObj::Serve() {
  auto request = std::make_unique<TAGSTSCANCOMMAND>();
  for (;;) {
    wire::Message kind = wire::ReadRequest(m_socket, request.get());
    if (kind != wire::Message::Record) {
      if (kind == wire::Message::Invalid) ServerError("malformed request, connection closed");
      break;
    }
    if (!DoSomeThing(*request)) break;
  }
  StopAndJoinScan();
}

IFileScanner* CClientConnectObj::GetScanner(int command, int firstType, IBrevoxMgr* manager) {
  m_manager = manager;
  if (command == SCAN_CMD_GET_DATA) return nullptr;
  if (command == SCAN_CMD_STOP || command == SCAN_CMD_STOP_ALT) return m_scanner;
  DestroyScanner();
  if (!m_manager) return nullptr;
  // The factory would answer a type without a scanner with an alert: such
  // a request is refused here, with one line that counts against the limit.
  if (!HasScanner(firstType)) {
    ServerError("command %d of type %d for uid %u refused: no scanner for the type", command, firstType,
                static_cast<unsigned>(m_peer.uid));
    return nullptr;
  }
  m_scanner = m_manager->CreateScanner(static_cast<ENFirstLevelScanType>(firstType), m_queue.get());
  return m_scanner;
}

bool CClientConnectObj::ReplyWithQueue(const TAGSTSCANCOMMAND& request) {
  int length = m_queue->GetSendScanData(request, m_reply.get());
  return wire::WriteAll(m_socket, m_reply.get(), static_cast<size_t>(length));
}

bool CClientConnectObj::DoSomeThing(const TAGSTSCANCOMMAND& request) {
  const int command = request.nCommand;
  // Each command comes with its own message size; anything else is not ours.
  const bool sizeFits = (command == SCAN_CMD_START && request.nSize == kScanStartSize) ||
                        (command == SCAN_CMD_GET_DATA && request.nSize == kScanPollSize) ||
                        ((command == SCAN_CMD_STOP || command == SCAN_CMD_STOP_ALT) && request.nSize == kScanStopSize) ||
                        (command == SCAN_CMD_CLEAN && request.nSize == kScanCommandSize) || command < 0 || command > 4;
  if (!sizeFits) {
    ServerError("command %d with size %d refused", command, request.nSize);
    return false;
  }
  if (command == SCAN_CMD_START && !IsServedScanType(request.nFirstType)) {
    ServerError("scan of type %d for uid %u refused: only junk scans run here", request.nFirstType,
                static_cast<unsigned>(m_peer.uid));
    DestroyScanner();
    return EndWithoutScan(request);
  }
  IFileScanner* scanner = GetScanner(command, request.nFirstType, m_manager);
  if (!scanner) {
    if (command == SCAN_CMD_START) return EndWithoutScan(request);
    if (command == SCAN_CMD_CLEAN) {
      TAGSTSCANCOMMAND reply;
      std::memcpy(&reply, &request, kScanStopSize);
      reply.nSize = kScanStopSize;
      reply.nSeq = CLEAN_RESULT_WRONG_ITEM;  // no scanner for the type
      return wire::WriteAll(m_socket, &reply, kScanStopSize);
    }
    if (command < 0 || command > 4) return true;  // no reply
    return ReplyWithQueue(request);
  }
  switch (command) {
    case SCAN_CMD_START:
      StartScan(scanner, request);
      return wire::SendStartScan(m_socket);
    case SCAN_CMD_CLEAN:
      return HandleClean(scanner, request);
    case SCAN_CMD_STOP:
    case SCAN_CMD_STOP_ALT:
      scanner->Stop(false);
      return ReplyWithQueue(request);
    default:
      return true;  // unknown commands get no reply
  }
}

bool CClientConnectObj::IsServedScanType(int type) const {
  return std::find(m_rules.servedScanTypes.begin(), m_rules.servedScanTypes.end(), type) !=
         m_rules.servedScanTypes.end();
}

bool CClientConnectObj::EndWithoutScan(const TAGSTSCANCOMMAND& request) {
  // No scan runs now, so no producer can be waiting on the old queue; a
  // fresh one means this thread never waits for room only it could make.
  m_queue = std::make_unique<CMyTaskCallBack>(m_rules.queueRecords);
  m_queue->QueueEnd(-1, request.nFirstType);
  return wire::SendStartScan(m_socket);
}

void CClientConnectObj::StartScan(IFileScanner* scanner, const TAGSTSCANCOMMAND& request) {
  // A root peer names the folder to scan; any other peer scans its own home.
  const std::string home = m_peer.uid == 0 ? StartFolder(request) : m_peer.home;
  scanner->SetScanUserDir(home);
  if (request.nFirstType == FIRST_SCAN_JUNK) {
    // What this scan reports to the peer is what the peer may then have
    // cleaned as root; it replaces the peer's previous report.
    CReportedItems* reports = m_rules.reports;
    const uid_t uid = m_peer.uid;
    const uint64_t scan = reports->BeginScan(uid, home);
    // Called on the scan thread as the item is queued, while the scanner
    // still reads with the identity that found it.
    m_queue->SetItemObserver([reports, uid, scan](const ST_ItemInfo& item) {
      reports->Record(uid, scan, item,
                      CReportedItems::Identity{platform::CurrentFileSystemUid(), platform::CurrentFileSystemGid()});
    });
  }
  // A root server scans for any other peer with the peer's file-system
  // identity; the engine takes root's only for the fixed system folders.
  const bool asPeer = m_peer.uid != 0 && ::geteuid() == 0;
  const uid_t uid = m_peer.uid;
  const gid_t gid = m_peer.gid;
  const int type = request.nFirstType;
  CMyTaskCallBack* queue = m_queue.get();
  m_scanThread = std::thread([scanner, asPeer, uid, gid, type, queue] {
    // An exception must not end the root server with this thread.
    try {
      platform::ScopedFileSystemIds identity(asPeer, uid, gid);
      if (!identity.Active()) {
        queue->QueueEnd(-1, type);
        return;
      }
      scanner->Scan(false, "");
    } catch (...) {
      ServerError("a scan ended with an exception");
    }
  });
}

bool CClientConnectObj::HandleClean(IFileScanner* scanner, const TAGSTSCANCOMMAND& request) {
  ST_ItemInfo item;
  ST_BaseData data;
  CTransformData::DecodeItem(&request, &item, &data);
  CleanResult result = CLEAN_RESULT_NOT_FINISHED;  // an exception ended it
  try {
    CheckTraceHold trace(m_manager);
    std::unique_ptr<CleanOrder> order = DecideClean(item, m_peer, m_manager, *m_rules.reports);
    if (!order->refusal.empty()) {
      // Root's logs name no path of a user's file: the item's kind and size.
      char line[512];
      std::snprintf(line, sizeof line, "clean of an item of kind %d/%d/%d/%d (%lld bytes) for uid %u refused: %s",
                    static_cast<int>(item.nFirstType), static_cast<int>(item.nSecondType),
                    static_cast<int>(item.nThirdType), static_cast<int>(item.nFourthType),
                    static_cast<long long>(data.llSize), static_cast<unsigned>(m_peer.uid), order->refusal.c_str());
      trace.Release(false, line);
      ServerError("%s", line);
      result = CleanResult::FromCode(order->refusalResult);
    } else {
      trace.Release(true, "");
      IFileScanner* cleaner = order->scanner ? order->scanner->get() : scanner;
      if (!order->home.empty()) cleaner->SetScanUserDir(order->home);
      platform::ScopedFileSystemIds identity(order->asUser, order->uid, order->gid);
      // In this process: the server is the root the item needed.
      result = identity.Active() ? cleaner->Clean(order->item, CleanOptions::AsUser())
                                 : CleanResult::OfErrno(identity.Error());
    }
  } catch (...) {
    ServerError("clean of an item of kind %d/%d/%d/%d for uid %u ended with an exception",
                static_cast<int>(item.nFirstType), static_cast<int>(item.nSecondType),
                static_cast<int>(item.nThirdType), static_cast<int>(item.nFourthType),
                static_cast<unsigned>(m_peer.uid));
  }
  TAGSTSCANCOMMAND reply;
  std::memcpy(&reply, &request, kScanStopSize);
  reply.nSize = kScanStopSize;
  reply.nSeq = result.Code();
  return wire::WriteAll(m_socket, &reply, kScanStopSize);
}

void CClientConnectObj::StopAndJoinScan() {
  if (!m_scanThread.joinable()) return;
  if (m_scanner) m_scanner->Stop(false);
  m_queue->Close();  // a scan waiting for room in the queue must not wait forever
  m_scanThread.join();
}

void CClientConnectObj::DestroyScanner() {
  // A scanner whose scan still runs is stopped and waited for first. Its
  // queue is closed so a scan waiting for room cannot block the join, and a
  // fresh queue serves whatever comes next on this connection.
  if (m_scanThread.joinable()) {
    if (m_scanner) m_scanner->Stop(false);
    m_queue->Close();
    m_scanThread.join();
    m_queue = std::make_unique<CMyTaskCallBack>(m_rules.queueRecords);
  }
  if (m_scanner && m_manager) m_manager->DestroyScanner(m_scanner);
  m_scanner = nullptr;
}

void CClientConnectObj::FreeMemory() {
  StopAndJoinScan();
  if (m_socket >= 0) ::close(m_socket);
  m_socket = -1;
  DestroyScanner();
}
