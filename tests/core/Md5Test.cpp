// The MD5 keys duplicate groups: it must match the reference tool byte for
// byte at every block boundary.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>

#include "MD5/md5.h"
#include "TestEnv.h"

namespace {

// Runs the system md5sum on the path inside single quotes; its output starts with the 32 hex
// digits of the digest and then the file name, so only the first 32 characters are kept.
std::string Md5sum(const std::string& path) {
  int status = -1;
  std::string out = testenv::RunCommand("md5sum '" + path + "'", &status);
  EXPECT_EQ(status, 0);
  return out.substr(0, 32);
}

TEST(Md5Test, FileDigestMatchesMd5sumAcrossBlockBoundaries) {
  testenv::TempDir dir;
  // Each size sits on, just below or just above 64, 1024 or 65536 bytes. 0 covers the empty file,
  // and the last size, three megabytes plus 7, is a multiple of none of them.
  const size_t sizes[] = {0, 1, 63, 64, 65, 1023, 1024, 1025, 65535, 65536, 65537, 3 * 1024 * 1024 + 7};
  for (size_t size : sizes) {
    std::string path = dir.path() + "/f" + std::to_string(size);
    std::string content(size, '\0');
    // Bytes vary with their position, so a misplaced block changes the digest: for i = 1,
    // 2654435761 >> 13 is 324027, and its low byte, 187, is stored.
    for (size_t i = 0; i < size; ++i) content[i] = static_cast<char>((i * 2654435761u) >> 13);
    testenv::WriteFile(path, content);
    char out[33];
    ASSERT_EQ(Compute_File_MD5(path.c_str(), out), 0) << size;
    EXPECT_EQ(std::string(out), Md5sum(path)) << "size " << size;
  }
}

TEST(Md5Test, RfcTestSuite) {
  struct Case {
    const char* text;
    const char* digest;
  } cases[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"a", "0cc175b9c0f1b6a831c399e269772661"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
      {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
      {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
       "57edf4a22be3c955ac49da2e2107b67a"},
  };
  for (const Case& c : cases) {
    char out[33];
    std::string text = c.text;
    // The text is copied into a std::string because the function takes a non-const unsigned char
    // pointer.
    EXPECT_EQ(Compute_String_MD5(reinterpret_cast<unsigned char*>(text.data()), static_cast<unsigned>(text.size()), out), 0);
    EXPECT_STREQ(out, c.digest) << c.text;
  }
}

TEST(Md5Test, UnreadableFileFailsAndWritesNothing) {
  testenv::TempDir dir;
  char out[33];
  // Filled with 'z' so that any write to the buffer by a failing call shows in the first byte.
  std::memset(out, 'z', sizeof out);
  testing::internal::CaptureStderr();
  EXPECT_EQ(Compute_File_MD5((dir.path() + "/missing").c_str(), out), -1);
  EXPECT_EQ(Compute_File_MD5(dir.path().c_str(), out), -1) << "a folder cannot be read";
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("open"), std::string::npos);
  EXPECT_EQ(out[0], 'z');
}

}  // namespace
