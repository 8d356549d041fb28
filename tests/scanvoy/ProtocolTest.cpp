// The server side of the exchange, driven over a socket pair: what a client
// receives for every request, and what malformed input can never make the
// root server do.
#include <gtest/gtest.h>

#include <linux/sockios.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <random>
#include <thread>

#include "ClientConnectObj.h"
#include "MyTaskCallBack.h"
#include "ReportedItems.h"
#include "FakeEngine.h"
#include "TestEnv.h"
#include "TestWait.h"
#include "util/TransformData.h"
#include "util/WireIO.h"

namespace {

class Harness {
 public:
  explicit Harness(FakeScript script = {}, PeerInfo peer = RootPeer()) : manager(script) {
    int fds[2];
    EXPECT_EQ(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds), 0);
    client = fds[0];
    struct timeval tv{testwait::kHangMs / 1000, 0};  // a broken server fails the test instead of hanging it
    setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    server = std::thread([this, fd = fds[1], peer] {
      CClientConnectObj connection(fd, &manager, peer);
      connection.Serve();
    });
  }
  ~Harness() {
    Hangup();
    server.join();
  }
  static PeerInfo RootPeer() {
    PeerInfo p;
    p.uid = 0;
    p.home = "/root";
    return p;
  }
  void Hangup() {
    if (client >= 0) close(client);
    client = -1;
  }
  void Send(const void* data, size_t size) { ASSERT_TRUE(wire::WriteAll(client, data, size)); }
  void Request(int size, int command, int seq, int type, const std::string& text = "") {
    TAGSTSCANCOMMAND r;
    std::memset(&r, 0, sizeof r);
    r.nSize = size;
    r.nCommand = command;
    r.nSeq = seq;
    r.nFirstType = type;
    std::memcpy(r.szData, text.data(), text.size());
    Send(&r, static_cast<size_t>(size));
  }
  void Poll(int seq) { Request(16, SCAN_CMD_GET_DATA, seq, 0); }
  void Start(int type, const std::string& folder) { Request(512, SCAN_CMD_START, 0, type, folder); }
  // Sends a start and expects the server's "start scan" answer.
  void StartScan(int type, const std::string& folder) {
    Start(type, folder);
    TAGSTSCANCOMMAND r;
    EXPECT_EQ(Read(&r), wire::Message::StartScan);
  }
  // A clean request; the types default to those of the fake's junk items.
  void Clean(const std::string& path, int first = 0, int second = 1001, int third = THIRD_SCAN_SYSTEM_CACHE) {
    ST_ItemInfo item;
    ST_BaseData data;
    data.strPath = path;
    item.nFirstType = static_cast<ENFirstLevelScanType>(first);
    item.nSecondType = static_cast<ENSecondLevelScanType>(second);
    item.nThirdType = static_cast<ENThirdLevelScanType>(third);
    item.pData = &data;
    TAGSTSCANCOMMAND r;
    ASSERT_TRUE(CTransformData::TransDataToDoNothing(&item, &r, SCAN_CMD_CLEAN));
    Send(&r, sizeof r);
  }
  wire::Message Read(TAGSTSCANCOMMAND* out) { return wire::ReadReply(client, out); }
  // Reads a record and checks its status and sequence number.
  TAGSTSCANCOMMAND ExpectRecord(int command, int seq) {
    TAGSTSCANCOMMAND r;
    EXPECT_EQ(Read(&r), wire::Message::Record);
    EXPECT_EQ(r.nCommand, command);
    EXPECT_EQ(r.nSeq, seq);
    return r;
  }
  // Runs a junk scan of folder to its end: the fake reports folder/item-<i>,
  // which the peer may then have cleaned.
  void ScanToEnd(const std::string& folder) {
    const int before = manager.log.scansFinished;
    StartScan(FIRST_SCAN_JUNK, folder);
    ASSERT_TRUE(testwait::PollUntil([&] { return manager.log.scansFinished != before; })) << "the scan never ended";
  }
  // Polls (repeating seq) until a record comes.
  TAGSTSCANCOMMAND PollUntilRecord(int seq) {
    TAGSTSCANCOMMAND r;
    wire::Message m = wire::Message::NoData;
    testwait::PollUntil([&] {
      Poll(seq);
      m = Read(&r);
      return m != wire::Message::NoData;
    });
    EXPECT_EQ(m, wire::Message::Record) << "no record arrived";
    return r;
  }
  // Waits until the server has read everything sent so far: the bytes
  // still in flight on the client's side are those it has not read.
  bool WaitUntilServerRead() {
    return testwait::PollUntil([&] {
      int unread = -1;
      return ioctl(client, SIOCOUTQ, &unread) == 0 && unread == 0;
    });
  }
  FakeManager manager;
  int client = -1;
  std::thread server;
};

TEST(ProtocolTest, PollOnAFreshConnectionHasNoData) {
  Harness h;
  TAGSTSCANCOMMAND r;
  h.Poll(-1);
  EXPECT_EQ(h.Read(&r), wire::Message::NoData);
  h.Request(64, SCAN_CMD_STOP, -1, 0);  // a stop without a scanner is answered like a poll
  EXPECT_EQ(h.Read(&r), wire::Message::NoData);
  EXPECT_EQ(h.manager.log.created, 0);
}

TEST(ProtocolTest, ScanRecordsComeOnePerAcknowledgement) {
  FakeScript script;
  script.items = 2;
  script.result = 7;
  Harness h(script);
  TAGSTSCANCOMMAND r;
  h.StartScan(FIRST_SCAN_JUNK, "/Users/x");
  r = h.PollUntilRecord(-1);
  EXPECT_EQ(r.nCommand, SCAN_STATUS_BEGIN);
  EXPECT_EQ(r.nSeq, 0);
  h.Poll(-1);  // repeating an old number: the same head again
  h.ExpectRecord(SCAN_STATUS_BEGIN, 0);
  // Wait for the whole scan to be queued, then walk it.
  ASSERT_TRUE(testwait::PollUntil([&] { return h.manager.log.scansFinished > 0; })) << "the scan never ended";
  h.Poll(0);
  r = h.ExpectRecord(SCAN_STATUS_ITEM, 1);
  ST_ItemInfo item;
  ST_BaseData data;
  CTransformData::DecodeItem(&r, &item, &data);
  EXPECT_EQ(data.strPath, "/Users/x/item-0");
  EXPECT_EQ(item.nThirdType, THIRD_SCAN_SYSTEM_CACHE);
  h.Poll(1);
  h.ExpectRecord(SCAN_STATUS_ITEM, 2);
  h.Poll(2);
  r = h.ExpectRecord(SCAN_STATUS_END, 7);
  EXPECT_EQ(r.nFirstType, FIRST_SCAN_JUNK);
  ASSERT_EQ(h.manager.log.folders.size(), 1u);
  EXPECT_EQ(h.manager.log.folders[0], "/Users/x");
}

TEST(ProtocolTest, EndIsNeverRemovedByAnAcknowledgement) {
  FakeScript script;
  script.items = 0;
  script.result = 0;  // the end record carries 0, like the begin record's number
  Harness h(script);
  h.StartScan(FIRST_SCAN_JUNK, "/Users/x");
  ASSERT_TRUE(testwait::PollUntil([&] { return h.manager.log.scansFinished > 0; })) << "the scan never ended";
  h.Poll(-1);
  h.ExpectRecord(SCAN_STATUS_BEGIN, 0);
  h.Poll(0);
  h.ExpectRecord(SCAN_STATUS_END, 0);
  h.Poll(0);  // the client repeats its last acknowledgement
  h.ExpectRecord(SCAN_STATUS_END, 0);
}

TEST(ProtocolTest, ProgressIsQueuedOnlyIntoAnEmptyQueue) {
  FakeScript script;
  script.items = 1;
  script.progressFirst = true;
  Harness h(script);
  TAGSTSCANCOMMAND r;
  h.StartScan(FIRST_SCAN_JUNK, "/v");
  ASSERT_TRUE(testwait::PollUntil([&] { return h.manager.log.scansFinished > 0; })) << "the scan never ended";
  h.Poll(-1);
  h.ExpectRecord(SCAN_STATUS_BEGIN, 0);
  h.Poll(0);
  r = h.ExpectRecord(SCAN_STATUS_ITEM, 1);  // the progress record was dropped: BEGIN was waiting
  EXPECT_EQ(r.nSecondType, SECOND_SCAN_SYSTEM_JUNK);
}

TEST(ProtocolTest, ScanWithoutScannerEndsWithMinusOne) {
  Harness h;
  TAGSTSCANCOMMAND r;
  h.StartScan(FIRST_SCAN_SPEEDUP, "/Users/x");
  h.Poll(-1);
  r = h.ExpectRecord(SCAN_STATUS_END, -1);
  EXPECT_EQ(r.nFirstType, FIRST_SCAN_SPEEDUP);
}

TEST(ProtocolTest, ManyStartsWithoutScannerNeverFillTheQueue) {
  Harness h;
  TAGSTSCANCOMMAND r;
  for (int i = 0; i < 2100; ++i) {  // more than the queue holds
    h.Start(FIRST_SCAN_SPEEDUP, "/Users/x");
    ASSERT_EQ(h.Read(&r), wire::Message::StartScan) << i;
  }
  h.Poll(-1);
  r = h.ExpectRecord(SCAN_STATUS_END, -1);
}

TEST(ProtocolTest, StopEndsABlockedScan) {
  FakeScript script;
  script.blockUntilStopped = true;
  script.items = 0;
  script.result = 1;
  Harness h(script);
  TAGSTSCANCOMMAND r;
  h.StartScan(FIRST_SCAN_JUNK, "/Users/x");
  r = h.PollUntilRecord(-1);
  EXPECT_EQ(r.nCommand, SCAN_STATUS_BEGIN);
  h.Request(64, SCAN_CMD_STOP, 0, FIRST_SCAN_JUNK);
  // Answered like a poll: "have no data!" or already the end record.
  wire::Message m = h.Read(&r);
  if (m == wire::Message::NoData) r = h.PollUntilRecord(0);
  EXPECT_EQ(r.nCommand, SCAN_STATUS_END);
  EXPECT_EQ(r.nSeq, 1);
}

TEST(ProtocolTest, CleanRepliesWithSixtyFourBytesCarryingTheResult) {
  testenv::TempDir dir;
  FakeScript script;
  script.cleanResult = 13;
  Harness h(script);
  h.ScanToEnd(dir.path() + "/Caches");
  const std::string target = dir.path() + "/Caches/item-0";
  testenv::WriteFile(target, "x");
  h.Clean(target);
  char reply[64];
  ASSERT_TRUE(wire::ReadExact(h.client, reply, sizeof reply));
  int32_t size, seq;
  std::memcpy(&size, reply, 4);
  std::memcpy(&seq, reply + 4, 4);
  EXPECT_EQ(size, 64);
  EXPECT_EQ(seq, 13);
  ASSERT_EQ(h.manager.log.cleaned.size(), 1u);
  EXPECT_EQ(h.manager.log.cleaned[0], target);
}

TEST(ProtocolTest, UnknownCommandGetsNoReply) {
  Harness h;
  TAGSTSCANCOMMAND r;
  h.Request(16, 7, 0, 0);
  h.Poll(-1);  // the next reply answers this poll
  EXPECT_EQ(h.Read(&r), wire::Message::NoData);
}

// Sizes the protocol does not use end the connection without a reply.
TEST(ProtocolTest, MalformedSizesCloseTheConnection) {
  for (int32_t size : {0, 3, 17, 8033, -1, 511}) {
    Harness h;
    char buf[8100] = {};
    std::memcpy(buf, &size, 4);
    h.Send(buf, 64);
    TAGSTSCANCOMMAND r;
    EXPECT_EQ(h.Read(&r), wire::Message::Closed) << "size " << size;
  }
  // A command sent with another command's size is refused too.
  Harness h;
  h.Request(16, SCAN_CMD_CLEAN, 0, 0);
  TAGSTSCANCOMMAND r;
  EXPECT_EQ(h.Read(&r), wire::Message::Closed);
  EXPECT_TRUE(h.manager.log.cleaned.empty());
}

TEST(ProtocolTest, RandomRecordsNeverCrashTheServer) {
  std::mt19937 rng(1234);
  for (int round = 0; round < 40; ++round) {
    Harness h;
    const int sizes[] = {16, 64, 512, 8032};
    for (int i = 0; i < 20; ++i) {
      TAGSTSCANCOMMAND r;
      auto* bytes = reinterpret_cast<unsigned char*>(&r);
      for (size_t k = 0; k < sizeof r; ++k) bytes[k] = static_cast<unsigned char>(rng());
      r.nSize = sizes[rng() % 4];
      r.nCommand = static_cast<int>(rng() % 7) - 1;
      if (r.nCommand == SCAN_CMD_CLEAN) r.nFirstType = 5;  // never a kind cleaned as root
      if (!wire::WriteAll(h.client, &r, static_cast<size_t>(r.nSize))) break;
    }
    h.Hangup();
  }
  SUCCEED() << "every connection ended without bringing the process down";
}

TEST(ProtocolTest, SplitCleanIsActedOnOnceAndCutCleanNever) {
  testenv::TempDir dir;
  const std::string target = dir.path() + "/Caches/item-0";
  ST_ItemInfo item;
  ST_BaseData data;
  data.strPath = target;
  item.nFirstType = FIRST_SCAN_JUNK;
  item.nSecondType = SECOND_SCAN_SYSTEM_JUNK;
  item.nThirdType = THIRD_SCAN_SYSTEM_CACHE;
  item.pData = &data;
  TAGSTSCANCOMMAND r;
  ASSERT_TRUE(CTransformData::TransDataToDoNothing(&item, &r, SCAN_CMD_CLEAN));
  const char* bytes = reinterpret_cast<const char*>(&r);
  {
    Harness h;
    h.ScanToEnd(dir.path() + "/Caches");
    // In three parts, each read by the server before the next is sent.
    h.Send(bytes, 10);
    ASSERT_TRUE(h.WaitUntilServerRead());
    h.Send(bytes + 10, 3000);
    ASSERT_TRUE(h.WaitUntilServerRead());
    h.Send(bytes + 3010, sizeof r - 3010);
    char reply[64];
    ASSERT_TRUE(wire::ReadExact(h.client, reply, sizeof reply));
    h.Hangup();
    h.server.join();
    h.server = std::thread([] {});
    ASSERT_EQ(h.manager.log.cleaned.size(), 1u);
    EXPECT_EQ(h.manager.log.cleaned[0], target);
  }
  {
    Harness h;
    h.ScanToEnd(dir.path() + "/Caches");
    h.Send(bytes, 4000);
    h.Hangup();
    h.server.join();
    h.server = std::thread([] {});
    EXPECT_TRUE(h.manager.log.cleaned.empty()) << "a request cut short is never acted on";
  }
}

TEST(ProtocolTest, RefusedCleansTouchNothing) {
  testenv::TempDir dir;
  testenv::WriteFile(dir.path() + "/Precious/keep.txt", "keep");
  ASSERT_EQ(symlink((dir.path() + "/Precious").c_str(), (dir.path() + "/Link").c_str()), 0);
  struct Case {
    std::string path;
    int first, second;
  } cases[] = {
      {"/", 0, 1001},
      {"/etc", 0, 1001},
      {"/etc/passwd", 0, 1001},
      {dir.path() + "/Caches/../Precious/keep.txt", 0, 1001},
      {dir.path() + "/Link/keep.txt", 0, 1001},
      {"relative/path", 0, 1001},
      {dir.path() + "/Precious/keep.txt", 5, 1020},  // duplicates are never cleaned as root
      {dir.path() + "/Precious/keep.txt", 1, 1011},  // browser data is not Wi-Fi
  };
  for (const Case& c : cases) {
    Harness h;
    h.Clean(c.path, c.first, c.second);
    char reply[64];
    ASSERT_TRUE(wire::ReadExact(h.client, reply, sizeof reply)) << c.path;
    int32_t seq;
    std::memcpy(&seq, reply + 4, 4);
    EXPECT_NE(seq, 0) << c.path;
    EXPECT_TRUE(h.manager.log.cleaned.empty()) << c.path;
  }
  EXPECT_EQ(testenv::ReadFile(dir.path() + "/Precious/keep.txt"), "keep");
}

// A file in the peer's own home is deleted with the peer's identity.
TEST(ProtocolTest, CleansInThePeersHomeRunAsThePeer) {
  if (geteuid() != 0) GTEST_SKIP() << "only root can act as another user";
  testenv::TempDir dir;
  PeerInfo peer;
  peer.uid = 65534;
  peer.gid = 65534;
  peer.home = dir.path() + "/home/desk";
  const std::string target = peer.home + "/item-0";  // what the fake scan of the home reports
  testenv::WriteFile(target, "a");
  Harness h({}, peer);
  h.ScanToEnd("/ignored");  // a peer other than root always scans its own home
  h.Clean(target);
  char reply[64];
  ASSERT_TRUE(wire::ReadExact(h.client, reply, sizeof reply));
  h.Hangup();
  h.server.join();
  h.server = std::thread([] {});
  ASSERT_EQ(h.manager.log.cleanFsUids.size(), 1u);
  EXPECT_EQ(h.manager.log.cleanFsUids[0], 65534u);
}

TEST(ProtocolTest, NonRootPeerScansItsOwnHome) {
  PeerInfo peer;
  peer.uid = 4242;
  peer.home = "/home/desk";
  Harness h({}, peer);
  h.StartScan(FIRST_SCAN_JUNK, "/home/someone-else");
  ASSERT_TRUE(testwait::PollUntil([&] { return h.manager.log.scansFinished > 0; })) << "the scan never ended";
  ASSERT_EQ(h.manager.log.folders.size(), 1u);
  EXPECT_EQ(h.manager.log.folders[0], "/home/desk");
}

TEST(ProtocolTest, ClientThatHangsUpMidScanStopsItsScan) {
  FakeScript script;
  script.blockUntilStopped = true;
  Harness h(script);
  h.StartScan(FIRST_SCAN_JUNK, "/Users/x");
  h.Hangup();
  h.server.join();  // the connection thread stopped and joined the scan
  h.server = std::thread([] {});
  EXPECT_GE(h.manager.log.stops, 1);
  EXPECT_EQ(h.manager.log.destroyed, h.manager.log.created);
}

TEST(ProtocolTest, QueueIsBoundedAndASlowClientStillGetsEverything) {
  FakeScript script;
  script.items = 5000;  // more than the queue holds
  Harness h(script);
  TAGSTSCANCOMMAND r;
  h.StartScan(FIRST_SCAN_JUNK, "/q");
  r = h.PollUntilRecord(-1);
  int expected = 0;
  int items = 0;
  for (;;) {
    ASSERT_EQ(r.nSeq, expected);
    if (r.nCommand == SCAN_STATUS_ITEM) ++items;
    r = h.PollUntilRecord(expected++);  // acknowledges, then repeats until the next record
    if (r.nCommand == SCAN_STATUS_END) break;
  }
  EXPECT_EQ(items, 5000);
}

}  // namespace

namespace {

// A connection holds about one megabyte of records at most: a scan whose
// client does not poll waits instead of growing the root server.
TEST(ProtocolTest, AConnectionQueuesAboutOneMegabyteAtMost) {
  EXPECT_LE(kDefaultQueueRecords * static_cast<size_t>(kScanCommandSize), size_t{1} << 20);
  CMyTaskCallBack queue;
  std::atomic<int> queued{0};
  std::thread producer([&] {
    ST_BaseData data;
    data.strPath = "/q/item";
    ST_ItemInfo item;
    item.nSecondType = SECOND_SCAN_SYSTEM_JUNK;
    item.pData = &data;
    for (int i = 0; i < 1000; ++i) {
      queue.OnStateChange(CALLBACK_SCAN_ITEM, 0, 0, &item);
      ++queued;
    }
  });
  // The producer either waits for room or has queued everything.
  EXPECT_TRUE(testwait::PollUntil([&] { return queue.ProducersWaiting() == 1 || queued.load() == 1000; }));
  EXPECT_EQ(queue.Size(), kDefaultQueueRecords);
  EXPECT_LT(queued.load(), 1000) << "the producer waits for room";
  queue.Close();
  producer.join();
}

// What a user's junk scan reported decides what may be cleaned for them.
TEST(ReportedItemsTest, CleansAreCoveredByTheLastScanOnly) {
  CReportedItems reports(3);
  auto item = [](const std::string& path, bool dir, int third = THIRD_SCAN_SYSTEM_CACHE, ST_BaseData* data = nullptr) {
    static ST_BaseData store[8];
    static int next = 0;
    ST_BaseData* d = data ? data : &store[next++ % 8];
    d->strPath = path;
    d->bIsDir = dir;
    ST_ItemInfo i;
    i.nFirstType = FIRST_SCAN_JUNK;
    i.nSecondType = SECOND_SCAN_SYSTEM_JUNK;
    i.nThirdType = static_cast<ENThirdLevelScanType>(third);
    i.pData = d;
    return i;
  };
  // The scan read the home as the user and the system's folders as root.
  const CReportedItems::Identity asUser{1000, 1000}, asRoot{0, 0};
  const uint64_t first = reports.BeginScan(1000, "/home/u");
  reports.Record(1000, first, item("/home/u/Library/Caches/app", true), asUser);
  reports.Record(1000, first, item("/sys/Library/Logs/x.log", false, THIRD_SCAN_SYSTEM_CACHE), asRoot);
  struct Case {
    uid_t uid;
    std::string path;
    int third;
    bool covered;
  } cases[] = {
      {1000, "/home/u/Library/Caches/app", THIRD_SCAN_SYSTEM_CACHE, true},
      {1000, "/home/u/Library/Caches/app/deep/file", THIRD_SCAN_SYSTEM_CACHE, true},  // inside a reported folder
      {1000, "/home/u/Library/Caches/application", THIRD_SCAN_SYSTEM_CACHE, false},   // a name that only starts alike
      {1000, "/home/u/Library/Caches", THIRD_SCAN_SYSTEM_CACHE, false},                // the folder above
      {1000, "/sys/Library/Logs/x.log", THIRD_SCAN_SYSTEM_CACHE, true},
      {1000, "/sys/Library/Logs/x.log/y", THIRD_SCAN_SYSTEM_CACHE, false},             // below a file
      {1000, "/home/u/Library/Caches/app", THIRD_SCAN_DOCUMENTS, false},               // another kind of clean
      {1001, "/home/u/Library/Caches/app", THIRD_SCAN_SYSTEM_CACHE, false},            // another user
  };
  for (const Case& c : cases)
    EXPECT_EQ(reports.Find(c.uid, item(c.path, false, c.third)).has_value(), c.covered) << c.uid << " " << c.path;
  const auto match = reports.Find(1000, item("/home/u/Library/Caches/app/f", false));
  ASSERT_TRUE(match);
  EXPECT_EQ(match->home, "/home/u");
  EXPECT_EQ(match->foundBy.uid, 1000u) << "inside a folder the user's identity read";
  const auto system = reports.Find(1000, item("/sys/Library/Logs/x.log", false));
  ASSERT_TRUE(system);
  EXPECT_EQ(system->foundBy.uid, 0u) << "read as root";

  // A new scan replaces the report; items of the old one arriving late are ignored.
  const uint64_t second = reports.BeginScan(1000, "/home/u");
  reports.Record(1000, first, item("/home/u/late", false), asUser);
  EXPECT_FALSE(reports.Find(1000, item("/home/u/Library/Caches/app", true)));
  EXPECT_FALSE(reports.Find(1000, item("/home/u/late", false)));
  for (int i = 0; i < 5; ++i) reports.Record(1000, second, item("/home/u/n" + std::to_string(i), false), asUser);
  EXPECT_TRUE(reports.Find(1000, item("/home/u/n2", false)));
  EXPECT_FALSE(reports.Find(1000, item("/home/u/n3", false))) << "past the bound nothing more is recorded";
}

}  // namespace
