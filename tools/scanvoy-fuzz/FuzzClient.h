// One fuzzing client thread: opens connection after connection (as root, or
// as the fixture's desktop user) and plays a session on each: a whole junk
// scan with stops and hang-ups, cleans of reported items, mutated records,
// or plain junk bytes. Sessions stop once the run's record budget is spent.
#pragma once

#include <sys/types.h>

#include <atomic>
#include <cstdint>
#include <string>

#include "FuzzRecords.h"

namespace fuzz {

// What the run did, summed over every client thread.
struct Figures {
  std::atomic<int64_t> records{0};       // messages sent
  std::atomic<int64_t> connections{0};   // connections opened
  std::atomic<int64_t> userConnections{0};
  std::atomic<int64_t> open{0};          // open right now
  std::atomic<int64_t> maxOpen{0};       // most open at once
  std::atomic<int64_t> scansStarted{0};
  std::atomic<int64_t> scansEnded{0};    // end records received
  std::atomic<int64_t> items{0};         // item records received
  std::atomic<int64_t> cleans{0};        // well-formed clean requests
  std::atomic<int64_t> cleansDone{0};    // answered 0
  std::atomic<int64_t> mutants{0};
  std::atomic<int64_t> junk{0};
};

struct ClientSetup {
  std::string socket;
  const RecordMaker* maker = nullptr;
  ItemPool* pool = nullptr;
  Figures* figures = nullptr;
  std::atomic<int64_t>* budget = nullptr;  // records left to send
  std::string rootScanFolder;              // what root's start requests name
  bool haveUser = false;                   // some connections are the user's
  uid_t uid = 0;
  gid_t gid = 0;
  int replyTimeoutMs = 60000;              // only a hung server reaches it
};

class FuzzClient {
 public:
  FuzzClient(const ClientSetup& setup, uint64_t seed) : m_setup(setup), m_rng(seed) {}
  void Run();

 private:
  class Connection;
  void ScanSession(Connection& c);
  void CleanSession(Connection& c);
  void MutantSession(Connection& c);
  void JunkSession(Connection& c);

  const ClientSetup& m_setup;
  Rng m_rng;
};

// A well-formed junk scan from start to end record on a fresh connection
// (as root over folder); true when the end record came.
bool ScanToEnd(const std::string& socket, const RecordMaker& maker, const std::string& folder, int timeoutMs);

}  // namespace fuzz
