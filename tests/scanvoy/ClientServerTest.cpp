// The engine's client against the task server on a real Unix socket: many
// clients at once, each with its own ordered stream, and the client's own
// failure codes.
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

#include <atomic>
#include <functional>
#include <thread>

#include <platform/Settings.h>

#include "BrevoxCore/CleanOutcome.h"
#include "FakeEngine.h"
#include "FileScanner.h"
#include "ScanvoyServer.h"
#include "TestEnv.h"
#include "TestWait.h"
#include "util/ClientProcess.h"
#include "util/WireIO.h"

namespace {

// A scanner whose root scan goes through the client (its own DoScan is
// never used in these tests).
class RootOnlyScanner : public CFileScanner {
 public:
  int DoScan(std::string) override { return 0; }
};

class Recorder : public CCallBack {
 public:
  int OnStateChange(CallBackType type, unsigned long long a, unsigned long long b, void* data) override {
    if (type == CALLBACK_SCAN_ITEM && data) {
      auto* item = static_cast<ST_ItemInfo*>(data);
      paths.push_back(item->pData ? item->pData->strPath : "");
      seqs.push_back(static_cast<long long>(a));
      firstTypes.push_back(static_cast<long long>(b));
    } else {
      events.push_back(type);
      if (type == CALLBACK_SCAN_END) endResult = static_cast<long long>(a);
    }
    return 0;
  }
  std::vector<CallBackType> events;
  std::vector<std::string> paths;
  std::vector<long long> seqs, firstTypes;
  long long endResult = 12345;
};

ClientSettings FastClient() {
  ClientSettings s;
  s.connectTries = 2;
  s.connectPauseMs = 0;
  s.emptyReadPauseMs = 0;
  s.emptyReadLimit = 5;
  s.textReplyPauseMs = 0;
  s.receiveTimeoutMs = testwait::kHangMs;  // a reply that does not come is a hang
  s.serverUid = static_cast<long>(geteuid());
  return s;
}

class ClientServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_socket = m_env.root() + "/task.sock";
    platform::SetTaskSocketPath(m_socket);
    CClientProcess::SetSettings(FastClient());
  }
  void TearDown() override {
    StopServer();
    CClientProcess::ResetSettings();
  }
  void StartServer(FakeScript script, std::vector<int> servedTypes = {FIRST_SCAN_JUNK}) {
    m_manager = std::make_unique<FakeManager>(script);
    ServerSettings settings;
    settings.socketPath = m_socket;
    settings.userNamePlist = m_env.root() + "/no-such.plist";
    settings.rules.servedScanTypes = servedTypes;
    m_server = std::make_unique<CScanvoyServer>(settings, m_manager.get());
    ASSERT_EQ(m_server->CreateAndInitServerSocket() >= 0, true);
    ASSERT_EQ(m_server->LinstenServerSocket(), 0);
    m_thread = std::thread([this] { m_server->AcceptClientConnectRequest(); });
  }
  // A listening socket of our own at the task path, for servers that
  // misbehave on purpose; -1 on failure.
  int ListenOnTaskSocket() {
    int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    struct sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::strcpy(addr.sun_path, m_socket.c_str());
    if (bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || listen(fd, 4) != 0) {
      close(fd);
      return -1;
    }
    return fd;
  }
  void StopServer() {
    if (!m_server) return;
    m_server->Shutdown();
    m_thread.join();
    m_server.reset();
  }
  testenv::FixtureEnv m_env;
  std::string m_socket;
  std::unique_ptr<FakeManager> m_manager;
  std::unique_ptr<CScanvoyServer> m_server;
  std::thread m_thread;
};

TEST_F(ClientServerTest, RootScanIsRelayedInOrder) {
  FakeScript script;
  script.items = 4;
  script.result = 3;
  StartServer(script);
  Recorder rec;
  RootOnlyScanner scanner;
  scanner.SetCallback(&rec);
  scanner.SetScanFirstType(FIRST_SCAN_JUNK);
  scanner.SetScanUserDir("/Users/relay");
  scanner.Scan(true, "");
  ASSERT_EQ(rec.events.size(), 2u);
  EXPECT_EQ(rec.events[0], CALLBACK_SCAN_BEGIN);
  EXPECT_EQ(rec.events[1], CALLBACK_SCAN_END);
  EXPECT_EQ(rec.endResult, 3);
  ASSERT_EQ(rec.paths.size(), 4u);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(rec.paths[i], "/Users/relay/item-" + std::to_string(i));
    EXPECT_EQ(rec.seqs[i], i + 1) << "relayed items carry their sequence number";
    EXPECT_EQ(rec.firstTypes[i], FIRST_SCAN_JUNK);
  }
}

TEST_F(ClientServerTest, FiftyClientsEachGetTheirOwnOrderedStream) {
  FakeScript script;
  script.items = 40;
  StartServer(script);
  constexpr int kClients = 50;
  std::vector<Recorder> recorders(kClients);
  std::vector<std::thread> threads;
  for (int c = 0; c < kClients; ++c) {
    threads.emplace_back([&, c] {
      RootOnlyScanner scanner;
      scanner.SetCallback(&recorders[c]);
      scanner.SetScanUserDir("/client/" + std::to_string(c));
      scanner.Scan(true, "");
    });
  }
  for (auto& t : threads) t.join();
  for (int c = 0; c < kClients; ++c) {
    const Recorder& rec = recorders[c];
    ASSERT_EQ(rec.paths.size(), 40u) << "client " << c;
    EXPECT_EQ(rec.endResult, 0) << "client " << c;
    for (int i = 0; i < 40; ++i) EXPECT_EQ(rec.paths[i], "/client/" + std::to_string(c) + "/item-" + std::to_string(i));
  }
}

TEST_F(ClientServerTest, CleanReturnsTheServersResult) {
  FakeScript script;
  script.cleanResult = 0;
  script.items = 1;
  StartServer(script);
  // Only what a junk scan of this user reported is cleaned.
  Recorder rec;
  RootOnlyScanner scanner;
  scanner.SetCallback(&rec);
  scanner.SetScanUserDir(m_env.home() + "/Library/Caches");
  scanner.Scan(true, "");
  ASSERT_EQ(rec.paths.size(), 1u);
  const std::string target = rec.paths[0];
  testenv::WriteFile(target, "x");
  ST_ItemInfo item;
  ST_BaseData data;
  data.strPath = target;
  item.nFirstType = FIRST_SCAN_JUNK;
  item.nSecondType = SECOND_SCAN_SYSTEM_JUNK;
  item.nThirdType = THIRD_SCAN_SYSTEM_CACHE;
  item.pData = &data;
  EXPECT_EQ(CClientProcess::GetInstance().ExcuteCleanTask(&item), 0);
  ASSERT_EQ(m_manager->log.cleaned.size(), 1u);
  EXPECT_EQ(m_manager->log.cleaned[0], target);
  data.strPath = "/etc/passwd";
  EXPECT_EQ(CClientProcess::GetInstance().ExcuteCleanTask(&item), CLEAN_RESULT_OUTSIDE_ROOT_FOLDERS);
  EXPECT_EQ(m_manager->log.cleaned.size(), 1u);
}

TEST_F(ClientServerTest, StopRequestedDuringTheTaskReachesTheServer) {
  FakeScript script;
  script.blockUntilStopped = true;
  script.items = 1;
  script.result = 9;
  StartServer(script);
  Recorder rec;
  RootOnlyScanner scanner;
  scanner.SetCallback(&rec);
  scanner.SetScanFirstType(FIRST_SCAN_JUNK);
  std::thread scan([&] { scanner.Scan(true, ""); });
  ASSERT_TRUE(testwait::PollUntil([&] { return m_manager->log.created > 0; })) << "no scanner was created";
  // Keep asking until the server has seen it: the client sends it in place
  // of its next poll.
  EXPECT_TRUE(testwait::PollUntil([&] {
    if (m_manager->log.stops > 0) return true;
    scanner.Stop(true);
    return false;
  }));
  scan.join();
  EXPECT_EQ(rec.endResult, 9);
}

TEST_F(ClientServerTest, AStopReachesOnlyTheScanOfItsFeature) {
  FakeScript script;
  script.blockUntilStopped = true;
  script.items = 0;
  // Root scans of two features at once (the server here also serves the
  // large-file scan, which the product's server never runs).
  StartServer(script, {FIRST_SCAN_JUNK, FIRST_SCAN_LARGE_FILES});
  Recorder junkRec, largeRec;
  RootOnlyScanner junk, large;
  junk.SetCallback(&junkRec);
  junk.SetScanFirstType(FIRST_SCAN_JUNK);
  large.SetCallback(&largeRec);
  large.SetScanFirstType(FIRST_SCAN_LARGE_FILES);
  std::atomic<bool> junkDone{false}, largeDone{false};
  std::thread t1([&] {
    junk.Scan(true, "");
    junkDone = true;
  });
  std::thread t2([&] {
    large.Scan(true, "");
    largeDone = true;
  });
  ASSERT_TRUE(testwait::PollUntil([&] { return m_manager->log.created >= 2; })) << "the scanners were not created";
  // Each stop is asked until its scan has ended.
  auto stopUntilDone = [](RootOnlyScanner& scanner, const std::atomic<bool>& done) {
    return testwait::PollUntil([&] {
      if (done.load()) return true;
      scanner.Stop(true);
      return false;
    });
  };
  EXPECT_TRUE(stopUntilDone(large, largeDone));
  t2.join();
  EXPECT_FALSE(junkDone.load()) << "the junk scan was not asked to stop";
  EXPECT_TRUE(stopUntilDone(junk, junkDone));
  t1.join();
  EXPECT_EQ(largeRec.endResult, 0);
  EXPECT_EQ(junkRec.endResult, 0);
}

TEST_F(ClientServerTest, AReplyOutOfStepEndsTheTask) {
  StartServer({});
  StopServer();
  // A "server" that answers the start with bytes the protocol never uses.
  const int fd = ListenOnTaskSocket();
  ASSERT_GE(fd, 0);
  std::thread liar([fd] {
    int c = accept(fd, nullptr, nullptr);
    if (c < 0) return;
    char request[512];
    (void)!read(c, request, sizeof request);
    const char garbage[] = "garbage that is no record";
    (void)!write(c, garbage, sizeof garbage);
    char more[64];
    while (read(c, more, sizeof more) > 0) {
    }
    close(c);
  });
  Recorder rec;
  RootOnlyScanner scanner;
  scanner.SetCallback(&rec);
  scanner.Scan(true, "");
  liar.join();
  close(fd);
  EXPECT_EQ(rec.endResult, CLIENT_ERR_NO_REPLY);
}

TEST_F(ClientServerTest, NoServerMeansMinusTenThousand) {
  Recorder rec;
  RootOnlyScanner scanner;
  scanner.SetCallback(&rec);
  scanner.Scan(true, "");
  ASSERT_EQ(rec.events.size(), 1u);
  EXPECT_EQ(rec.events[0], CALLBACK_SCAN_END);
  EXPECT_EQ(rec.endResult, CLIENT_ERR_NO_SERVER);
  ST_ItemInfo item;
  ST_BaseData data;
  data.strPath = "/x/y";
  item.pData = &data;
  EXPECT_EQ(CClientProcess::GetInstance().ExcuteCleanTask(&item), CLIENT_ERR_NO_SERVER);
}

TEST_F(ClientServerTest, ServerOfAnotherUserIsNoServer) {
  StartServer({});
  ClientSettings s = FastClient();
  s.serverUid = static_cast<long>(geteuid()) + 1;  // expects someone else
  CClientProcess::SetSettings(s);
  Recorder rec;
  RootOnlyScanner scanner;
  scanner.SetCallback(&rec);
  scanner.Scan(true, "");
  EXPECT_EQ(rec.endResult, CLIENT_ERR_NO_SERVER);
  EXPECT_EQ(m_manager->log.created, 0);
}

TEST_F(ClientServerTest, ServerThatHangsUpEndsTheTaskWithNoReply) {
  // A "server" that accepts and closes at once, every connection: a client
  // that connects again after the hang-up meets the same (and never waits
  // out its receive time-out on a connection nobody accepted).
  FakeScript script;
  StartServer(script);
  StopServer();
  // The receive time-out, shortened through its setting: a read that the
  // hang-up does not end (however the closing thread is scheduled) ends with
  // it, and the task ends all the same, with no reply.
  ClientSettings s = FastClient();
  s.receiveTimeoutMs = 200;
  CClientProcess::SetSettings(s);
  const int fd = ListenOnTaskSocket();
  ASSERT_GE(fd, 0);
  std::atomic<bool> done{false};
  std::thread closer([fd, &done] {
    while (!done.load()) {
      const int c = accept(fd, nullptr, nullptr);
      if (c >= 0) close(c);
    }
  });
  Recorder rec;
  RootOnlyScanner scanner;
  scanner.SetCallback(&rec);
  scanner.Scan(true, "");
  done = true;
  testwait::SocketAccepts(m_socket);  // lets the accept loop see it is done
  closer.join();
  close(fd);
  // The start request may or may not have gone out before the hang-up;
  // either way the task fails and reports exactly one end.
  EXPECT_TRUE(rec.endResult == CLIENT_ERR_NO_REPLY || rec.endResult == CLIENT_ERR_SEND_FAILED ||
              rec.endResult == CLIENT_ERR_NO_SERVER)
      << rec.endResult;
  EXPECT_EQ(rec.events.size(), 1u);
}

// Whatever another user leaves at the socket's name must not keep the server
// from starting, and nothing it points at is touched; a folder with content
// is never emptied.
TEST_F(ClientServerTest, WhatIsPlantedAtTheSocketNameIsReplacedNeverFollowed) {
  const std::string elsewhere = m_env.root() + "/elsewhere";
  testenv::WriteFile(elsewhere, "keep");
  ASSERT_EQ(chmod(elsewhere.c_str(), 0644), 0);
  ServerSettings settings;
  settings.socketPath = m_socket;
  FakeManager manager;
  struct Case {
    const char* what;
    std::function<void()> plant;
    bool starts;
  } cases[] = {
      {"empty folder", [&] { testenv::MakeDirs(m_socket); }, true},
      {"link to a file", [&] { ASSERT_EQ(symlink(elsewhere.c_str(), m_socket.c_str()), 0); }, true},
      {"dangling link", [&] { ASSERT_EQ(symlink((m_env.root() + "/none").c_str(), m_socket.c_str()), 0); }, true},
      {"plain file", [&] { testenv::WriteFile(m_socket, "x"); }, true},
      {"folder with content", [&] { testenv::WriteFile(m_socket + "/inside", "keep"); }, false},
  };
  for (const Case& c : cases) {
    c.plant();
    CScanvoyServer server(settings, &manager);
    testing::internal::CaptureStderr();
    const int fd = server.CreateAndInitServerSocket();
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(fd >= 0, c.starts) << c.what;
    struct stat st;
    if (c.starts) {
      ASSERT_EQ(lstat(m_socket.c_str(), &st), 0) << c.what;
      EXPECT_TRUE(S_ISSOCK(st.st_mode)) << c.what;
      EXPECT_EQ(st.st_mode & 0777, 0600u) << c.what;
      server.CloseServerScoket();
    } else {
      EXPECT_EQ(testenv::ReadFile(m_socket + "/inside"), "keep");
      testenv::RemoveTree(m_socket);
    }
    EXPECT_EQ(testenv::ReadFile(elsewhere), "keep") << c.what;
    ASSERT_EQ(stat(elsewhere.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0644u) << c.what << ": the link's target kept its mode";
  }
}

// The socket's folder is made when missing (0755), and one that other users
// may write to (not sticky) is refused.
TEST_F(ClientServerTest, SocketFolderIsMadeAndMustBeTheServersAlone) {
  FakeManager manager;
  ServerSettings settings;
  settings.socketPath = m_env.root() + "/run/Ostrel/task.sock";
  testenv::MakeDirs(m_env.root() + "/run");
  {
    CScanvoyServer server(settings, &manager);
    ASSERT_GE(server.CreateAndInitServerSocket(), 0);
    struct stat st;
    ASSERT_EQ(lstat((m_env.root() + "/run/Ostrel").c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_EQ(st.st_mode & 07777, 0755u);
    EXPECT_EQ(st.st_uid, geteuid());
    server.CloseServerScoket();
  }
  ASSERT_EQ(chmod((m_env.root() + "/run/Ostrel").c_str(), 0777), 0);
  CScanvoyServer server(settings, &manager);
  testing::internal::CaptureStderr();
  EXPECT_EQ(server.CreateAndInitServerSocket(), -1);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("writable by other users"), std::string::npos);
}

}  // namespace

namespace {

// A scripted "server" on the task socket for the client's edge cases: it
// answers the start, then runs the given exchange on the connection.
class ScriptedServer {
 public:
  ScriptedServer(int listenFd, std::function<void(int)> exchange)
      : m_thread([listenFd, exchange] {
          int c = accept(listenFd, nullptr, nullptr);
          if (c < 0) return;
          char start[512];
          if (wire::ReadExact(c, start, sizeof start)) exchange(c);
          close(c);
        }) {}
  ~ScriptedServer() { m_thread.join(); }

 private:
  std::thread m_thread;
};

TAGSTSCANCOMMAND Record(int command, int seq, int firstType) {
  TAGSTSCANCOMMAND r;
  std::memset(&r, 0, sizeof r);
  r.nSize = kScanCommandSize;
  r.nCommand = command;
  r.nSeq = seq;
  r.nFirstType = firstType;
  return r;
}

// A stop pending while the client waits out a "have no data!" pause goes
// out as the next request: the 64-byte stop record carrying the last acknowledged
// number and the feature; the answer to it is handled like a poll's.
TEST_F(ClientServerTest, StopDuringTheEmptyReplyWaitIsTheNextRequest) {
  ClientSettings s = FastClient();
  s.textReplyPauseMs = 300;  // the client waits this out before its next request
  CClientProcess::SetSettings(s);
  const int fd = ListenOnTaskSocket();
  ASSERT_GE(fd, 0);
  TAGSTSCANCOMMAND afterBegin, afterNoData;
  std::memset(&afterBegin, 0, sizeof afterBegin);
  std::memset(&afterNoData, 0, sizeof afterNoData);
  int afterNoDataSize = 0;
  {
    ScriptedServer server(fd, [&](int c) {
      wire::SendStartScan(c);
      TAGSTSCANCOMMAND r = Record(SCAN_STATUS_BEGIN, 0, FIRST_SCAN_JUNK);
      if (wire::ReadRequest(c, &afterBegin) != wire::Message::Record) return;  // the poll after "start scan"
      wire::WriteAll(c, &r, sizeof r);
      if (wire::ReadRequest(c, &afterBegin) != wire::Message::Record) return;  // acknowledges 0
      // Asked before the client has the "have no data!" reply, so it is
      // pending through the pause that follows, whatever the pause's length.
      CClientProcess::GetInstance().ExcuteStopTask(FIRST_SCAN_JUNK);
      wire::SendNoData(c);
      if (wire::ReadRequest(c, &afterNoData) != wire::Message::Record) return;
      afterNoDataSize = afterNoData.nSize;
      r = Record(SCAN_STATUS_END, 4, FIRST_SCAN_JUNK);
      wire::WriteAll(c, &r, sizeof r);
    });
    Recorder rec;
    RootOnlyScanner scanner;
    scanner.SetCallback(&rec);
    scanner.SetScanFirstType(FIRST_SCAN_JUNK);
    scanner.Scan(true, "");
    EXPECT_EQ(rec.endResult, 4);
  }
  close(fd);
  EXPECT_EQ(afterBegin.nSize, kScanPollSize);
  EXPECT_EQ(afterBegin.nCommand, SCAN_CMD_GET_DATA);
  EXPECT_EQ(afterBegin.nSeq, 0);
  EXPECT_EQ(afterNoDataSize, kScanStopSize);
  EXPECT_EQ(afterNoData.nCommand, SCAN_CMD_STOP);
  EXPECT_EQ(afterNoData.nSeq, 0) << "repeats the last acknowledged number";
  EXPECT_EQ(afterNoData.nFirstType, FIRST_SCAN_JUNK);
}

// A stop asked before a task begins belongs to no running scan: the task
// drops it, and its first request after the start is a plain poll.
TEST_F(ClientServerTest, StopAskedBeforeTheTaskIsDropped) {
  const int fd = ListenOnTaskSocket();
  ASSERT_GE(fd, 0);
  TAGSTSCANCOMMAND first;
  std::memset(&first, 0, sizeof first);
  Recorder rec;
  {
    ScriptedServer server(fd, [&](int c) {
      wire::SendStartScan(c);
      if (wire::ReadRequest(c, &first) != wire::Message::Record) return;
      TAGSTSCANCOMMAND r = Record(SCAN_STATUS_END, 6, FIRST_SCAN_JUNK);
      wire::WriteAll(c, &r, sizeof r);
    });
    RootOnlyScanner scanner;
    scanner.SetCallback(&rec);
    scanner.SetScanFirstType(FIRST_SCAN_JUNK);
    scanner.Stop(true);
    scanner.Scan(true, "");
  }
  close(fd);
  EXPECT_EQ(first.nSize, kScanPollSize);
  EXPECT_EQ(first.nCommand, SCAN_CMD_GET_DATA);
  EXPECT_EQ(first.nSeq, -1);
  EXPECT_EQ(rec.endResult, 6);
}

// A server that goes silent after the start: the hundredth empty read ends
// the task with exactly -10002, reported once as the scan's end.
TEST_F(ClientServerTest, HundredEmptyReadsEndTheTaskWithNoReply) {
  ClientSettings s = FastClient();
  s.emptyReadLimit = 100;  // the product's count
  CClientProcess::SetSettings(s);
  const int fd = ListenOnTaskSocket();
  ASSERT_GE(fd, 0);
  Recorder rec;
  {
    ScriptedServer server(fd, [](int) {});  // reads the start, then hangs up
    RootOnlyScanner scanner;
    scanner.SetCallback(&rec);
    scanner.Scan(true, "");
  }
  close(fd);
  ASSERT_EQ(rec.events.size(), 1u);
  EXPECT_EQ(rec.events[0], CALLBACK_SCAN_END);
  EXPECT_EQ(rec.endResult, CLIENT_ERR_NO_REPLY);
}

}  // namespace
