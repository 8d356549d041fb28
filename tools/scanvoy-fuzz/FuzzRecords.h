// What the fuzzer sends: well-formed requests of the task server's
// protocol, those requests mutated (fields set to edge values, bytes
// flipped, sizes swapped, texts left without their zero byte), and plain
// random bytes. Items the server reported in earlier scans are kept in a
// pool and come back as clean requests, so real cleans run too.
#pragma once

#include <cstdint>
#include <mutex>
#include <random>
#include <string>
#include <vector>

#include "util/ScanCommand.h"

namespace fuzz {

// One thread's random source (seeded per thread: a run can be repeated).
class Rng {
 public:
  explicit Rng(uint64_t seed) : m_engine(seed) {}
  uint64_t Next() { return m_engine(); }
  // A number in [low, high].
  int64_t Range(int64_t low, int64_t high) {
    return low + static_cast<int64_t>(Next() % static_cast<uint64_t>(high - low + 1));
  }
  bool Chance(int percent) { return Range(0, 99) < percent; }
  template <typename T>
  const T& Pick(const std::vector<T>& from) {
    return from[static_cast<size_t>(Range(0, static_cast<int64_t>(from.size()) - 1))];
  }

 private:
  std::mt19937_64 m_engine;
};

// Item records the server sent, by the uid they were sent to; bounded.
class ItemPool {
 public:
  void Add(uint32_t uid, const TAGSTSCANCOMMAND& record);
  // A copy of a pooled record for uid (or for anybody when crossUser);
  // false when there is none yet.
  bool Take(uint32_t uid, bool crossUser, Rng& rng, TAGSTSCANCOMMAND* out);

 private:
  struct Entry {
    uint32_t uid;
    TAGSTSCANCOMMAND record;
  };
  std::mutex m_lock;
  std::vector<Entry> m_entries;
  size_t m_next = 0;  // the slot replaced next once the pool is full
};

// One message on the wire: a length and its bytes (up to a whole record,
// or more for random junk).
struct Message {
  std::vector<char> bytes;
  bool wantsReply = false;  // a well-formed request the server answers
};

class RecordMaker {
 public:
  // folders: paths start requests name and cleans point at; bundles:
  // applications and plug-ins for their cleans (empty: none are sent).
  // With appScans false the server is never made to run an application or
  // plug-in scan (they write per-run logs into root's real home when the
  // server cannot be given a stand-in for it): no bundles are cleaned, and
  // every message is exactly as long as its size field says, so the
  // server's reading never slips into the middle of a message.
  RecordMaker(std::vector<std::string> folders, std::vector<std::string> bundles, bool appScans)
      : m_folders(std::move(folders)), m_bundles(appScans ? std::move(bundles) : std::vector<std::string>()),
        m_appScans(appScans) {}

  Message Start(Rng& rng, const std::string& folder) const;
  Message Poll(int32_t seq) const;
  Message Stop(Rng& rng) const;
  Message Clean(const TAGSTSCANCOMMAND& item) const;
  // A clean of an application, a plug-in or a Wi-Fi network.
  Message OtherClean(Rng& rng) const;
  // A well-formed request of any kind, then changed at random.
  Message Mutant(Rng& rng, const TAGSTSCANCOMMAND* pooled) const;
  // Bytes with no regard to the protocol (sometimes with a valid size first).
  Message Junk(Rng& rng) const;

  const std::vector<std::string>& Folders() const { return m_folders; }

 private:
  void Mutate(Rng& rng, TAGSTSCANCOMMAND* record, size_t* length) const;
  // Applies the appScans rule to a finished message.
  void KeepFromAppScans(Rng& rng, Message* m) const;

  std::vector<std::string> m_folders;
  std::vector<std::string> m_bundles;
  bool m_appScans;
};

}  // namespace fuzz
