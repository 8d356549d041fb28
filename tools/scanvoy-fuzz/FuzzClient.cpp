#include "FuzzClient.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <thread>

#include "util/WireIO.h"

namespace fuzz {
namespace {

void SetTimeouts(int fd, int ms) {
  struct timeval tv{ms / 1000, (ms % 1000) * 1000};
  setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
  setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);
}

// Connects, as the given user when asUser: only this thread's effective ids
// change for the connect (the raw system calls, not the C library's, which
// would change every thread), and the kernel records them as the peer's.
int Connect(const std::string& path, bool asUser, uid_t uid, gid_t gid) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  struct sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  std::strncpy(addr.sun_path, path.c_str(), sizeof addr.sun_path - 1);
  if (asUser && (::syscall(SYS_setresgid, -1, gid, -1) != 0 || ::syscall(SYS_setresuid, -1, uid, -1) != 0)) {
    ::close(fd);
    return -1;
  }
  const int rc = ::connect(fd, reinterpret_cast<struct sockaddr*>(&addr), sizeof addr);
  if (asUser) {
    ::syscall(SYS_setresuid, -1, 0, -1);
    ::syscall(SYS_setresgid, -1, 0, -1);
  }
  if (rc != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

void Raise(std::atomic<int64_t>& max, int64_t value) {
  int64_t seen = max.load();
  while (value > seen && !max.compare_exchange_weak(seen, value)) {
  }
}

}  // namespace

// One connection of a session: counts what it sends against the budget.
class FuzzClient::Connection {
 public:
  Connection(const ClientSetup& setup, bool asUser) : m_setup(setup), m_asUser(asUser) {
    m_fd = Connect(setup.socket, asUser, setup.uid, setup.gid);
    if (m_fd < 0) return;
    SetTimeouts(m_fd, setup.replyTimeoutMs);
    Figures& f = *setup.figures;
    ++f.connections;
    if (asUser) ++f.userConnections;
    Raise(f.maxOpen, ++f.open);
  }
  ~Connection() {
    if (m_fd < 0) return;
    ::close(m_fd);
    --m_setup.figures->open;
  }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  bool Open() const { return m_fd >= 0 && !m_broken; }
  uint32_t Uid() const { return m_asUser ? static_cast<uint32_t>(m_setup.uid) : 0; }

  // False once the budget is spent or the server has hung up.
  bool Send(const Message& m) {
    if (!Open() || m_setup.budget->fetch_sub(1) <= 0) return false;
    ++m_setup.figures->records;
    if (!m.bytes.empty() && !wire::WriteAll(m_fd, m.bytes.data(), m.bytes.size())) m_broken = true;
    return !m_broken;
  }
  wire::Message Read(TAGSTSCANCOMMAND* reply) {
    if (!Open()) return wire::Message::Closed;
    const wire::Message kind = wire::ReadReply(m_fd, reply);
    if (kind == wire::Message::Closed || kind == wire::Message::Invalid) m_broken = true;
    return kind;
  }
  // Reads whatever answers have come (mutated requests may get one, none,
  // or the end of the connection) without waiting for more.
  void Drain() {
    char buf[16384];
    struct pollfd p{m_fd, POLLIN, 0};
    while (Open() && ::poll(&p, 1, 2) > 0) {
      const ssize_t n = ::recv(m_fd, buf, sizeof buf, MSG_DONTWAIT);
      if (n <= 0) {
        m_broken = true;
        return;
      }
    }
  }

 private:
  const ClientSetup& m_setup;
  bool m_asUser;
  int m_fd = -1;
  bool m_broken = false;
};

void FuzzClient::Run() {
  while (m_setup.budget->load() > 0) {
    const bool asUser = m_setup.haveUser && m_rng.Chance(35);
    Connection c(m_setup, asUser);
    if (!c.Open()) {
      // Refused at once (too many connections of one user, or the server
      // is gone): the next connection goes on.
      std::this_thread::yield();
      continue;
    }
    const int64_t pick = m_rng.Range(0, 99);
    if (pick < 30) ScanSession(c);
    else if (pick < 55) CleanSession(c);
    else if (pick < 85) MutantSession(c);
    else if (pick < 95) JunkSession(c);
    // else: connected and hung up at once
  }
}

void FuzzClient::ScanSession(Connection& c) {
  const RecordMaker& maker = *m_setup.maker;
  std::string folder = m_setup.rootScanFolder;
  if (m_rng.Chance(20)) folder = m_rng.Pick(maker.Folders());
  TAGSTSCANCOMMAND reply;
  if (!c.Send(maker.Start(m_rng, folder))) return;
  ++m_setup.figures->scansStarted;
  if (c.Read(&reply) != wire::Message::StartScan) return;
  int32_t seq = -1;
  for (int polls = 0; polls < 20000; ++polls) {
    if (m_rng.Chance(1)) return;  // hang up during the scan
    const bool stop = m_rng.Chance(2);
    if (!c.Send(stop ? maker.Stop(m_rng) : maker.Poll(seq))) return;
    const wire::Message kind = c.Read(&reply);
    if (kind == wire::Message::NoData) {
      // The scan is still walking: give it a moment rather than spending
      // the budget on empty polls.
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      continue;
    }
    if (kind != wire::Message::Record) return;
    if (reply.nCommand == SCAN_STATUS_END) {
      ++m_setup.figures->scansEnded;
      return;
    }
    seq = reply.nSeq;
    if (reply.nCommand == SCAN_STATUS_ITEM && reply.nSecondType != 1000) {
      ++m_setup.figures->items;
      m_setup.pool->Add(c.Uid(), reply);
    }
  }
}

void FuzzClient::CleanSession(Connection& c) {
  const RecordMaker& maker = *m_setup.maker;
  for (int64_t n = m_rng.Range(1, 3); n > 0; --n) {
    TAGSTSCANCOMMAND item;
    Message m;
    if (!m_rng.Chance(20) && m_setup.pool->Take(c.Uid(), m_rng.Chance(10), m_rng, &item))
      m = maker.Clean(item);
    else
      m = maker.OtherClean(m_rng);
    if (!c.Send(m)) return;
    ++m_setup.figures->cleans;
    TAGSTSCANCOMMAND reply;
    if (c.Read(&reply) != wire::Message::Record) return;
    if (reply.nSeq == 0) ++m_setup.figures->cleansDone;
  }
}

void FuzzClient::MutantSession(Connection& c) {
  const RecordMaker& maker = *m_setup.maker;
  for (int64_t n = m_rng.Range(1, 30); n > 0; --n) {
    TAGSTSCANCOMMAND pooled;
    const bool havePooled = m_rng.Chance(40) && m_setup.pool->Take(c.Uid(), true, m_rng, &pooled);
    if (!c.Send(maker.Mutant(m_rng, havePooled ? &pooled : nullptr))) return;
    ++m_setup.figures->mutants;
    c.Drain();
  }
}

void FuzzClient::JunkSession(Connection& c) {
  if (!c.Send(m_setup.maker->Junk(m_rng))) return;
  ++m_setup.figures->junk;
  c.Drain();
}

bool ScanToEnd(const std::string& socket, const RecordMaker& maker, const std::string& folder, int timeoutMs) {
  const int fd = Connect(socket, false, 0, 0);
  if (fd < 0) return false;
  SetTimeouts(fd, timeoutMs);
  Rng rng(1);
  Message start = maker.Start(rng, folder);
  TAGSTSCANCOMMAND* r = reinterpret_cast<TAGSTSCANCOMMAND*>(start.bytes.data());
  r->nFirstType = 0;
  TAGSTSCANCOMMAND reply{};
  bool ended = wire::WriteAll(fd, start.bytes.data(), start.bytes.size()) &&
               wire::ReadReply(fd, &reply) == wire::Message::StartScan;
  int32_t seq = -1;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  while (ended && std::chrono::steady_clock::now() < deadline) {
    Message poll = maker.Poll(seq);
    const wire::Message kind = wire::WriteAll(fd, poll.bytes.data(), poll.bytes.size())
                                   ? wire::ReadReply(fd, &reply)
                                   : wire::Message::Closed;
    if (kind == wire::Message::NoData) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      continue;
    }
    if (kind != wire::Message::Record) ended = false;
    else if (reply.nCommand == SCAN_STATUS_END) break;
    else seq = reply.nSeq;
  }
  ::close(fd);
  return ended && reply.nCommand == SCAN_STATUS_END;
}

}  // namespace fuzz
