/*
 * Runs the client side of the exchange with the root task server over a Unix socket. Settings come
 * from one process-wide store behind a mutex: explicit values when set, otherwise the environment,
 * read again for each task. Each scan or clean task opens its own Connection through
 * ConfirmProcessIsOK, which retries and checks the user the peer runs as, then sends its request
 * and reads replies with wire::ReadReply. A scan loops: each record goes to IScanTaskEvents and is
 * acknowledged by the next request, which SendNext turns into a stop once ExcuteStopTask has
 * marked the task's slot. ExcuteStopTask reaches running tasks only through per-slot atomics: a
 * pending flag and a counter that ends waits for the server.
 */
#include "util/ClientProcess.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <optional>
#include <sys/socket.h>
#include <sys/time.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

#include <platform/RootEnvironment.h>
#include <platform/Settings.h>
#include <platform/TaskServer.h>

#include "ZxLib.h"
#include "util/TransformData.h"
#include "util/WireIO.h"

namespace {

// value stays empty until SetSettings; while empty, GetSettings reads the environment afresh. lock
// guards every read and write of value.
struct SettingsState {
  std::mutex lock;
  std::optional<ClientSettings> value;
};

SettingsState& State() {
  static SettingsState* state = new SettingsState();  // lives until exit
  return *state;
}

void EnvInt(const char* name, int* out) {
  // Only a variable that is set is parsed; an unset one keeps the field's default.
  if (const std::optional<std::string> setting = platform::EnvironmentValue(name)) {
    const char* v = setting->c_str();
    char* end = nullptr;
    long n = std::strtol(v, &end, 10);
    // Only a whole decimal number from 0 to 86400000 is taken: "250" sets 250, while "", "12ms",
    // "-5" or "90000000" leave *out as it was.
    if (*v && !*end && n >= 0 && n <= 86400000) *out = static_cast<int>(n);
  }
}

ClientSettings FromEnvironment() {
  ClientSettings s;
  EnvInt(platform::kEnvClientConnectTries, &s.connectTries);
  EnvInt(platform::kEnvClientConnectPauseMs, &s.connectPauseMs);
  EnvInt(platform::kEnvClientReadPauseMs, &s.emptyReadPauseMs);
  EnvInt(platform::kEnvClientEmptyReads, &s.emptyReadLimit);
  EnvInt(platform::kEnvClientTextPauseMs, &s.textReplyPauseMs);
  EnvInt(platform::kEnvClientReceiveTimeoutMs, &s.receiveTimeoutMs);
  EnvInt(platform::kEnvClientCleanTimeoutMs, &s.cleanReplyTimeoutMs);
  s.serverUid = platform::TaskServerUid();
  // The environment may give 0 tries; at least one is kept so ConfirmProcessIsOK tries to connect
  // once.
  if (s.connectTries < 1) s.connectTries = 1;
  return s;
}

// A socket time-out in milliseconds; 0 leaves the call unbounded.
void SetTimeout(int fd, int option, int ms) {
  if (ms <= 0) return;
  // Splits into seconds and microseconds: 2500 ms gives {2, 500000}.
  struct timeval tv{ms / 1000, (ms % 1000) * 1000};
  ::setsockopt(fd, SOL_SOCKET, option, &tv, sizeof tv);
}

void PauseMs(int ms) {
  if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

// Pauses ms in short steps; false as soon as stopped() says so.
bool PauseUnlessStopped(int ms, const std::function<bool()>* stopped) {
  if (!stopped) {
    PauseMs(ms);
    return true;
  }
  constexpr int kStepMs = 20;
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  for (;;) {
    if ((*stopped)()) return false;
    const auto now = std::chrono::steady_clock::now();
    if (now >= end) return true;
    // Sleeps the shorter of what remains and 20 ms, so a stop is seen within about 20 ms; a 5000
    // ms pause looks at stopped() about 250 times.
    std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(end - now, std::chrono::milliseconds(kStepMs)));
  }
}

}  // namespace

CClientProcess::CClientProcess() {
  // A write to a server that went away must fail, not end the process.
  std::signal(SIGPIPE, SIG_IGN);
}

CClientProcess& CClientProcess::GetInstance() {
  static CClientProcess* instance = new CClientProcess();  // lives until exit
  return *instance;
}

ClientSettings CClientProcess::GetSettings() {
  SettingsState& s = State();
  std::lock_guard<std::mutex> guard(s.lock);
  // Set explicitly, or read afresh at each task: a setting changed between
  // two tasks of one process holds for the next one.
  return s.value ? *s.value : FromEnvironment();
}

void CClientProcess::SetSettings(const ClientSettings& settings) {
  SettingsState& s = State();
  std::lock_guard<std::mutex> guard(s.lock);
  s.value = settings;
}

void CClientProcess::ResetSettings() {
  SettingsState& s = State();
  std::lock_guard<std::mutex> guard(s.lock);
  s.value.reset();
}

bool CClientProcess::Connection::ConnectServer(const ClientSettings& settings) {
  // Any earlier socket of this connection is closed first, so a failed try leaves it closed with
  // m_nSocket at -1.
  CloseSocket();
  int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) {
    perror("cannot create communication socket");
    return false;
  }
  const std::string path = platform::TaskSocketPath();
  struct sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  // sun_path needs room for the path and its terminating zero, which the memcpy below copies too.
  if (path.size() >= sizeof addr.sun_path) {
    ::close(fd);
    ZXLOG_ERROR("task socket path too long: %s", path.c_str());
    return false;
  }
  std::memcpy(addr.sun_path, path.c_str(), path.size() + 1);
  // Set before connecting: a server whose backlog is full would otherwise
  // keep connect (and any write) waiting for ever.
  SetTimeout(fd, SO_SNDTIMEO, settings.receiveTimeoutMs);
  SetTimeout(fd, SO_RCVTIMEO, settings.receiveTimeoutMs);
  if (::connect(fd, reinterpret_cast<struct sockaddr*>(&addr), sizeof addr) != 0) {
    perror("cannot connect to the server");
    ::close(fd);
    return false;
  }
  // Only a server running as the expected user is trusted with our
  // requests and believed in its answers.
  if (!platform::PeerRunsAs(fd, settings.serverUid)) {
    ZXLOG_ERROR("task socket %s is not served by the expected user: ignored", path.c_str());
    ::close(fd);
    return false;
  }
  // The connection owns fd only from here; every failure path above closes it itself.
  m_nSocket = fd;
  return true;
}

bool CClientProcess::Connection::ReconnectAgent(const ClientSettings& settings) {
  CloseSocket();
  return ConnectServer(settings);
}

void CClientProcess::Connection::CloseSocket() {
  if (m_nSocket >= 0) ::close(m_nSocket);
  m_nSocket = -1;
}

bool CClientProcess::ConfirmProcessIsOK(Connection& conn, const ClientSettings& s,
                                        const std::function<bool()>* stopped) {
  // With the defaults, 11 tries and a 5000 ms pause after each failed one, the last included, wait
  // up to about 55 s plus connect times; a stop ends the wait at the next check.
  for (int attempt = 0; attempt < s.connectTries; ++attempt) {
    if (stopped && (*stopped)()) return false;
    // ReconnectAgent closes whatever the connection held, so each try starts from a new socket.
    if (conn.ReconnectAgent(s)) return true;
    if (!PauseUnlessStopped(s.connectPauseMs, stopped)) return false;
  }
  return false;
}

int CClientProcess::SendDataToServer(Connection& conn, const ClientSettings& s, const void* buffer, int length,
                                     bool mayReconnect) {
  // An open connection is used first; a write that fails on it falls through to the reconnect
  // rules below.
  if (conn.Socket() >= 0 && wire::WriteAll(conn.Socket(), buffer, static_cast<size_t>(length))) return length;
  if (!mayReconnect) return CLIENT_ERR_SEND_FAILED;
  // One reconnect: the request then goes to a fresh connection.
  if (!conn.ReconnectAgent(s)) return CLIENT_ERR_NO_SERVER;
  if (wire::WriteAll(conn.Socket(), buffer, static_cast<size_t>(length))) return length;
  return CLIENT_ERR_SEND_FAILED;
}

int CClientProcess::SendShortRequest(Connection& conn, const ClientSettings& s, int size, int command,
                                     int firstType, int* lastSeq, const int* ackSeq) {
  TAGSTSCANCOMMAND request;
  std::memset(&request, 0, static_cast<size_t>(size));
  request.nSize = size;
  // Acknowledging makes the acknowledged number the new lastSeq, so a later poll without an ack
  // repeats it.
  if (ackSeq) *lastSeq = *ackSeq;
  request.nSeq = *lastSeq;
  request.nCommand = command;
  request.nFirstType = firstType;
  // Short requests only travel inside a running scan task.
  return SendDataToServer(conn, s, &request, size, false);
}

int CClientProcess::SendGetScanDataRequest(Connection& conn, const ClientSettings& s, int* lastSeq,
                                           const int* ackSeq) {
  return SendShortRequest(conn, s, kScanPollSize, SCAN_CMD_GET_DATA, 0, lastSeq, ackSeq);
}

int CClientProcess::SendStopScan(Connection& conn, const ClientSettings& s, int* lastSeq, const int* ackSeq,
                                 int stopType) {
  return SendShortRequest(conn, s, kScanStopSize, SCAN_CMD_STOP, stopType, lastSeq, ackSeq);
}

int CClientProcess::SendNext(Connection& conn, const ClientSettings& s, int type, int* lastSeq, const int* ackSeq) {
  std::atomic<bool>& pending = m_bStopPending[StopSlot(type)];
  // exchange takes and clears the pending stop in one step, so only one request carries it;
  // without one, a poll goes out.
  if (!pending.exchange(false)) return SendGetScanDataRequest(conn, s, lastSeq, ackSeq);
  int sent = SendStopScan(conn, s, lastSeq, ackSeq, type);
  if (sent < 0) pending.store(true);  // not delivered: still pending
  return sent;
}

int CClientProcess::ExcuteScanTask(TAGSTSCANCOMMAND* startRequest, IScanTaskEvents& events) {
  const ClientSettings s = GetSettings();
  const int type = startRequest->nFirstType;
  // Types 0 to 6 have a slot each; every other type shares the last slot, so a stop for one of
  // them is seen by all of them.
  const int slot = StopSlot(type);
  m_bStopPending[slot] = false;  // a stop requested before this task belongs to no running scan
  const unsigned stopsBefore = m_nStopsAsked[slot].load();
  // The count is read now, so only stops asked after this point end this task's waits.
  const std::function<bool()> stopped = [this, slot, stopsBefore] { return m_nStopsAsked[slot].load() != stopsBefore; };
  Connection conn;
  if (!ConfirmProcessIsOK(conn, s, &stopped)) {
    // A failed wait means no server only when no stop came; a stop turns it into an empty, normal
    // end.
    if (!stopped()) return CLIENT_ERR_NO_SERVER;
    // Stopped before any server was reached: the scan ends with nothing.
    m_bStopPending[slot] = false;
    events.OnTaskEnd(0, type);
    return 0;
  }
  startRequest->nSize = kScanStartSize;
  // No scan runs yet, so this write may still reconnect once (mayReconnect defaults to true); the
  // scan's later requests may not.
  int sent = SendDataToServer(conn, s, startRequest, kScanStartSize);
  if (sent < 0) return sent;

  auto record = std::make_unique<TAGSTSCANCOMMAND>();
  // Stays -1 until the first record is acknowledged, so polls before that carry -1.
  int lastSeq = -1;
  int emptyReads = 0;
  for (;;) {
    switch (wire::ReadReply(conn.Socket(), record.get())) {
      case wire::Message::Invalid:
        // A length or text the protocol does not use: the stream is out of
        // step and nothing more on it can be trusted.
        return CLIENT_ERR_NO_REPLY;
      case wire::Message::Closed:
        // Nothing usable came: count it (the count is never reset in a task).
        if (++emptyReads >= s.emptyReadLimit) return CLIENT_ERR_NO_REPLY;
        // The pause keeps a silent server from being read in a tight loop; with the defaults the
        // 100th empty read ends the task.
        PauseMs(s.emptyReadPauseMs);
        continue;
      case wire::Message::NoData:
      case wire::Message::StartScan:
        PauseMs(s.textReplyPauseMs);
        // No ack: the request repeats lastSeq, or is the stop if one is pending.
        sent = SendNext(conn, s, type, &lastSeq, nullptr);
        if (sent < 0) return sent;
        continue;
      case wire::Message::Record:
        break;
    }
    switch (record->nCommand) {
      case SCAN_STATUS_BEGIN:
        events.OnTaskBegin();
        break;
      case SCAN_STATUS_END:
        // The end record's nSeq is handed on as the scan's result, and the task returns 0 without
        // sending anything more.
        events.OnTaskEnd(record->nSeq, record->nFirstType);
        return 0;
      default: {
        ST_ItemInfo item;
        ST_BaseData data;  // frees any sub-record the decoder made
        CTransformData::DecodeItem(record.get(), &item, &data);
        events.OnTaskItem(item, record->nSeq);
        break;
      }
    }
    // A record whose number equals the last acknowledged one is marked in the debug output; it is
    // still handled and acknowledged like any other.
    if (record->nSeq == lastSeq) DbgPrintA("********************************************************\n");
    const int ack = record->nSeq;
    // Acknowledging the record's number makes it lastSeq; a failed send ends the task, since the
    // scan cannot move to a new connection.
    sent = SendNext(conn, s, type, &lastSeq, &ack);
    if (sent < 0) return sent;
  }
}

CleanResult CClientProcess::ExcuteCleanTask(const ST_ItemInfo* item) {
  if (!item) return CLEAN_RESULT_WRONG_ITEM;
  const ClientSettings s = GetSettings();
  auto request = std::make_unique<TAGSTSCANCOMMAND>();
  // False means the item does not fit a request, and nothing is sent.
  if (!CTransformData::TransDataToDoNothing(item, request.get(), SCAN_CMD_CLEAN)) {
    ZXLOG_ERROR("item too long for the task server: %s", item->pData ? item->pData->strPath.c_str() : "");
    return CLIENT_ERR_SEND_FAILED;
  }
  const int slot = StopSlot(item->nFirstType);
  const unsigned stopsBefore = m_nStopsAsked[slot].load();
  const std::function<bool()> stopped = [this, slot, stopsBefore] { return m_nStopsAsked[slot].load() != stopsBefore; };
  Connection conn;
  // Unlike a scan, a stop during the wait is not told apart here: both give the no-server code.
  if (!ConfirmProcessIsOK(conn, s, &stopped)) return CLIENT_ERR_NO_SERVER;
  int sent = SendDataToServer(conn, s, request.get(), kScanCommandSize);
  if (sent < 0) return CleanResult::FromCode(sent);
  auto reply = std::make_unique<TAGSTSCANCOMMAND>();
  SetTimeout(conn.Socket(), SO_RCVTIMEO, s.cleanReplyTimeoutMs);  // the deletion runs while we wait
  // Anything but one whole record, a timeout included, counts as no reply.
  if (wire::ReadReply(conn.Socket(), reply.get()) != wire::Message::Record) return CLIENT_ERR_NO_REPLY;
  // The server's result travels in the reply's nSeq.
  return CleanResult::FromCode(reply->nSeq);
}

int CClientProcess::ExcuteStopTask(int type) {
  const int slot = StopSlot(type);
  // The pending flag turns the running scan's next request into a stop; the change in the count
  // ends any wait for the server in a task of this slot.
  m_bStopPending[slot] = true;
  ++m_nStopsAsked[slot];
  return 0;
}
