// Group keys come from the multi-lane MD5: any slip in a lane, the padding
// or the hand-over between files gives groups a wrong key, and a clean that
// checks the key would then refuse (or accept) the wrong file.
#include <gtest/gtest.h>

#include <fcntl.h>

#include <map>

#include "FilesFixture.h"
#include "TestEnv.h"
#include "scan/DupMd5Lanes.h"

namespace {

using namespace files_test;

TEST(DupMd5LanesTest, EveryLaneMatchesThePlainDigestOnEveryInstructionSet) {
  testenv::TempDir dir;
  // Lengths around the padding edges (55/56/64 bytes) and the read chunk
  // (64 KiB), more jobs than lanes, so lanes change files at different times.
  std::vector<size_t> lengths = {0, 1, 3, 55, 56, 57, 63, 64, 65, 119, 120, 127, 128, 129, 1000, 4096};
  for (size_t n : {65535, 65536, 65537, 65536 + 55, 131072, 300001}) lengths.push_back(n);
  for (unsigned i = 0; i < 30; ++i) lengths.push_back(i * 997 % 5000);
  std::vector<std::string> paths;
  for (size_t i = 0; i < lengths.size(); ++i) {
    paths.push_back(dir.path() + "/f" + std::to_string(i));
    testenv::WriteFile(paths.back(), Bytes(lengths[i], static_cast<unsigned>(i)));
  }
  // A job that cannot be opened and one whose file is shorter than said.
  const size_t missing = paths.size(), shrunk = paths.size() + 1;
  testenv::WriteFile(dir.path() + "/short", "abc");

  for (EDupMd5Isa isa : {EDupMd5Isa::kScalar, EDupMd5Isa::kAvx2, EDupMd5Isa::kAvx512, EDupMd5Isa::kAuto}) {
    if (!DupMd5IsaSupported(isa)) continue;
    SCOPED_TRACE(static_cast<int>(isa));
    std::map<size_t, std::string> digests;
    DupMd5Callbacks cb;
    cb.open = [&](size_t job, uint64_t* length) {
      if (job == missing) return UniqueFd();
      if (job == shrunk) {
        *length = 100;
        return UniqueFd(::open((dir.path() + "/short").c_str(), O_RDONLY | O_CLOEXEC));
      }
      *length = lengths[job];
      return UniqueFd(::open(paths[job].c_str(), O_RDONLY | O_CLOEXEC));
    };
    cb.done = [&](size_t job, const std::string& digest) {
      EXPECT_EQ(digests.count(job), 0u) << "job " << job << " finished twice";
      digests[job] = digest;
    };
    ASSERT_TRUE(DupMd5Files(paths.size() + 2, cb, isa));
    ASSERT_EQ(digests.size(), paths.size() + 2);
    for (size_t i = 0; i < paths.size(); ++i) EXPECT_EQ(digests[i], Md5Of(paths[i])) << "length " << lengths[i];
    EXPECT_EQ(digests[missing], "");
    EXPECT_EQ(digests[shrunk], "");
  }
}

TEST(DupMd5LanesTest, CancelEndsTheBatchWithoutFinishingJobs) {
  testenv::TempDir dir;
  testenv::WriteFile(dir.path() + "/f", Bytes(1 << 20, 1));
  int done = 0;
  DupMd5Callbacks cb;
  cb.open = [&](size_t, uint64_t* length) {
    *length = 1 << 20;
    return UniqueFd(::open((dir.path() + "/f").c_str(), O_RDONLY | O_CLOEXEC));
  };
  cb.done = [&](size_t, const std::string&) { ++done; };
  cb.cancelled = [] { return true; };
  EXPECT_FALSE(DupMd5Files(4, cb));
  EXPECT_EQ(done, 0);
}

}  // namespace
