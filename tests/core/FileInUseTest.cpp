// Whether a running program holds a file, as the engine decides before it
// deletes a file the user chose: by a write lease the kernel refuses while
// another descriptor is open, else (the kernel refuses leases to this
// caller) by the open files and mappings of the processes in /proc; and an
// SQLite database whose log lies beside it, whoever holds it.
#include <gtest/gtest.h>

#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <memory>
#include <optional>
#include <string>

#include <platform/PosixHandles.h>

#include "HoldingProcess.h"
#include "PlainUser.h"
#include "TestEnv.h"
#include "privacy/FixtureDatabases.h"
#include "util/FileInUse.h"

namespace {

// This thread's CAP_LEASE out of its effective set for the object's life
// (it stays permitted and comes back): the kernel then refuses a lease on a
// file the thread's file-system user does not own (EACCES), as an NFS mount
// refuses every lease (EINVAL), and the engine must ask /proc.
class WithoutLeaseRight {
 public:
  WithoutLeaseRight() { m_active = Set(false); }
  ~WithoutLeaseRight() {
    if (m_active) Set(true);
  }
  WithoutLeaseRight(const WithoutLeaseRight&) = delete;
  WithoutLeaseRight& operator=(const WithoutLeaseRight&) = delete;
  bool Active() const { return m_active; }

 private:
  static bool Set(bool on) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};  // pid 0: this thread
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
    if (::syscall(SYS_capget, &header, data) != 0) return false;
    __u32& word = data[CAP_TO_INDEX(CAP_LEASE)].effective;
    word = on ? (word | CAP_TO_MASK(CAP_LEASE)) : (word & ~CAP_TO_MASK(CAP_LEASE));
    return ::syscall(SYS_capset, &header, data) == 0;
  }
  bool m_active = false;
};

// Who asks: root (the program run as root, the task server's own thread),
// a root thread acting with the desktop user's file-system identity (the
// task server's clean of a download), and each of them without the right
// to take a lease on a file it does not own.
enum class Asker { kRoot, kUsersIdentity, kRootWithoutLeases, kUserWithoutLeases };
constexpr Asker kAskers[] = {Asker::kRoot, Asker::kUsersIdentity, Asker::kRootWithoutLeases,
                             Asker::kUserWithoutLeases};
const char* Name(Asker asker) {
  switch (asker) {
    case Asker::kRoot: return "root";
    case Asker::kUsersIdentity: return "the user's file-system identity";
    case Asker::kRootWithoutLeases: return "root without leases";
    case Asker::kUserWithoutLeases: return "the user's identity without leases";
  }
  return "";
}

class FileInUseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (::geteuid() != 0 || !testenv::AsPlainUser::Ids(&m_uid, &m_gid))
      GTEST_SKIP() << "needs root and useradd to ask as a plain user";
    // The plain user reaches the files by their paths.
    ASSERT_EQ(::chmod(m_env.root().c_str(), 0711), 0);
    m_dir = m_env.home() + "/held";
    testenv::MakeDirs(m_dir);
    testenv::AsPlainUser user;
    if (!user.Active() || ::access(m_dir.c_str(), X_OK) != 0)
      GTEST_SKIP() << "the plain user cannot reach " << m_dir << " (a temporary folder closed to others?)";
  }

  EFileUse Ask(Asker asker, const std::string& path) {
    std::optional<testenv::AsPlainUser> user;
    if (asker == Asker::kUsersIdentity || asker == Asker::kUserWithoutLeases) {
      user.emplace();
      EXPECT_TRUE(user->Active());
    }
    std::optional<WithoutLeaseRight> withoutLeases;
    if (asker == Asker::kRootWithoutLeases || asker == Asker::kUserWithoutLeases) {
      withoutLeases.emplace();
      EXPECT_TRUE(withoutLeases->Active());
    }
    return CFileInUse().Of(path);
  }

  testenv::FixtureEnv m_env;  // BREVOX_TEST_PROCESS_PARENT: the processes asked are this test's children
  uid_t m_uid = 0;
  gid_t m_gid = 0;
  std::string m_dir;
};

// A file belongs to a third user (so neither asker owns it) and may be read
// by all. Held by a process in any way, it is in use for whoever asks with
// the right to a lease; without that right, /proc answers: every process
// for root, the user's own for the user (another user's program is not
// seen: a plain user cannot read its /proc entries). The asking process's
// own descriptor is refused a lease like any other, while /proc leaves this
// process out.
TEST_F(FileInUseTest, AFileIsInUseWhileAnotherProcessHoldsIt) {
  using Hold = testenv::HoldingProcess::Hold;
  constexpr EFileUse kFree = EFileUse::kFree, kHeld = EFileUse::kHeldOpen;
  enum class Holder { kNone, kUsersReader, kRootsWriter, kRootsMapping, kThisProcess };
  struct Case {
    const char* what;
    Holder holder;
    EFileUse expected[4];  // by Asker
  } cases[] = {
      {"no program holds it", Holder::kNone, {kFree, kFree, kFree, kFree}},
      {"the user's program reads it", Holder::kUsersReader, {kHeld, kHeld, kHeld, kHeld}},
      {"root's program writes it", Holder::kRootsWriter, {kHeld, kHeld, kHeld, kFree}},
      {"root's program maps it, its descriptor closed", Holder::kRootsMapping, {kHeld, kHeld, kHeld, kFree}},
      {"this process has it open", Holder::kThisProcess, {kHeld, kHeld, kFree, kFree}},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string path = m_dir + "/file-" + std::to_string(n++) + ".bin";
    testenv::WriteFile(path, std::string(8192, 'h'));
    ASSERT_EQ(::chown(path.c_str(), 54321, 54321), 0);
    ASSERT_EQ(::chmod(path.c_str(), 0644), 0);
    std::unique_ptr<testenv::HoldingProcess> holder;
    UniqueFd own;
    switch (c.holder) {
      case Holder::kNone: break;
      case Holder::kUsersReader:
        holder = std::make_unique<testenv::HoldingProcess>(Hold::kReading, path, static_cast<int>(m_uid),
                                                           static_cast<int>(m_gid));
        break;
      case Holder::kRootsWriter: holder = std::make_unique<testenv::HoldingProcess>(Hold::kWriting, path); break;
      case Holder::kRootsMapping:
        holder = std::make_unique<testenv::HoldingProcess>(Hold::kMappedOnly, path);
        break;
      case Holder::kThisProcess: own.reset(::open(path.c_str(), O_RDONLY | O_CLOEXEC)); break;
    }
    if (holder) {
      ASSERT_TRUE(holder->ready());
    }
    for (Asker asker : kAskers) {
      EXPECT_EQ(Ask(asker, path), c.expected[static_cast<int>(asker)]) << "asked by " << Name(asker);
    }
    // Once the program has ended, nothing holds the file.
    if (holder) {
      holder->Stop();
      for (Asker asker : kAskers) {
        EXPECT_EQ(Ask(asker, path), kFree) << "asked by " << Name(asker) << " after its end";
      }
    }
  }
  // Nothing, a link and a folder at the path are nothing a program holds
  // under that name (the deletions refuse those for their own reasons).
  const std::string target = m_dir + "/target.bin";
  testenv::WriteFile(target, "held");
  testenv::HoldingProcess reader(Hold::kReading, target, static_cast<int>(m_uid), static_cast<int>(m_gid));
  ASSERT_TRUE(reader.ready());
  ASSERT_EQ(::symlink(target.c_str(), (m_dir + "/link.bin").c_str()), 0);
  for (Asker asker : kAskers) {
    SCOPED_TRACE(Name(asker));
    EXPECT_EQ(Ask(asker, m_dir + "/missing.bin"), kFree);
    EXPECT_EQ(Ask(asker, m_dir + "/link.bin"), kFree);
    EXPECT_EQ(Ask(asker, m_dir), kFree);
    EXPECT_EQ(Ask(asker, target), kHeld);
  }
}

// One object answers for a whole clean, and /proc is read again once its
// reading is older than a second: a program that opens a file of the clean
// after the first question is seen by a later one, and one that has ended
// holds nothing any more.
TEST_F(FileInUseTest, OneCleansObjectSeesProgramsThatStartAndEndDuringTheClean) {
  const std::string path = m_dir + "/opened-later.bin";
  testenv::WriteFile(path, std::string(4096, 'l'));
  ASSERT_EQ(::chown(path.c_str(), 54321, 54321), 0);
  WithoutLeaseRight withoutLeases;  // /proc decides
  ASSERT_TRUE(withoutLeases.Active());
  CFileInUse clean;
  EXPECT_EQ(clean.Of(path), EFileUse::kFree);
  auto holder = std::make_unique<testenv::HoldingProcess>(testenv::HoldingProcess::Hold::kReading, path);
  ASSERT_TRUE(holder->ready());
  EXPECT_TRUE(testwait::PollUntil([&] { return clean.Of(path) == EFileUse::kHeldOpen; }))
      << "a program that opened the file during the clean is never seen";
  holder->Stop();
  EXPECT_TRUE(testwait::PollUntil([&] { return clean.Of(path) == EFileUse::kFree; }))
      << "a program that has ended still holds the file";
}

// SQLite keeps committed rows in "<db>-wal" until a checkpoint, and the
// pages that undo a transaction cut short in a hot "<db>-journal": a
// database with either beside it is in use though no program holds it (its
// writer crashed or was killed), and its main file alone is not its
// content. A log beside a file that is no database changes nothing.
TEST_F(FileInUseTest, ADatabaseWithItsLogBesideItIsInUse) {
  using privacytest::MakeDatabase;
  const char* const kSchema = "CREATE TABLE entries(note TEXT); INSERT INTO entries VALUES ('first');";
  const std::string plain = m_dir + "/plain.db";
  MakeDatabase(plain, kSchema, true);
  const std::string killedWriter = m_dir + "/ledger.db";
  MakeDatabase(killedWriter, kSchema, true);
  {
    privacytest::OtherProcessConnection writer(
        killedWriter, privacytest::OtherProcessConnection::Hold::kNone,
        "PRAGMA wal_autocheckpoint=0; INSERT INTO entries VALUES ('only in the log');");
    ASSERT_TRUE(writer.Ready());
    EXPECT_EQ(Ask(Asker::kRoot, killedWriter), EFileUse::kHeldOpen) << "while its writer runs";
    writer.Kill();
  }
  ASSERT_TRUE(testenv::Exists(killedWriter + "-wal"));
  const std::string hotJournal = m_dir + "/journal.db";
  MakeDatabase(hotJournal, kSchema);
  privacytest::LeaveHotJournal(hotJournal, "INSERT INTO entries VALUES ('cut short');");
  const std::string notADatabase = m_dir + "/notes.txt";
  testenv::WriteFile(notADatabase, "SQLite is not here");
  testenv::WriteFile(notADatabase + "-wal", "x");
  testenv::WriteFile(notADatabase + "-journal", "x");

  const struct {
    const std::string& path;
    EFileUse expected;
  } cases[] = {
      {plain, EFileUse::kFree},
      {killedWriter, EFileUse::kDatabaseWithLog},
      {hotJournal, EFileUse::kDatabaseWithLog},
      {notADatabase, EFileUse::kFree},
  };
  for (const auto& c : cases) {
    for (Asker asker : {Asker::kRoot, Asker::kUsersIdentity, Asker::kUserWithoutLeases}) {
      EXPECT_EQ(Ask(asker, c.path), c.expected) << c.path << " asked by " << Name(asker);
    }
  }
  // A database the asker cannot read, with a log beside it, is taken for
  // one in use: its header cannot tell otherwise.
  ASSERT_EQ(::chmod(killedWriter.c_str(), 0600), 0);
  EXPECT_EQ(Ask(Asker::kUserWithoutLeases, killedWriter), EFileUse::kDatabaseWithLog);
  EXPECT_EQ(privacytest::CountRows(killedWriter, "entries"), 2) << "the log's row is the database's";
}

}  // namespace
