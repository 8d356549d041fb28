/*
 * Google Test cases for the ZxLib file helpers, run against real files in a fresh testenv::TempDir
 * per test. The helpers covered are whole-file reads into heap buffers, size queries, copy, write,
 * delete, folder creation, recursive listing and size, and tree copy, rename and delete. Each test
 * builds its files with the testenv helpers, calls ZxLib, then checks both the return value and
 * what is left on disk. Failure cases also check that nothing was created, emptied or truncated.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "TestEnv.h"
#include "ZxLib.h"

namespace fs = std::filesystem;

namespace {

// The tests release FileReadBufA's result with std::free through Buffer, so the buffer is freed at
// scope end even when an ASSERT returns early.
struct FreeDeleter {
  void operator()(void* p) const { std::free(p); }
};
using Buffer = std::unique_ptr<void, FreeDeleter>;

// A file of `size` bytes that takes no disk space (a hole).
void MakeSparseFile(const std::string& path, unsigned long long size) {
  // resize_file needs an existing file, so an empty one is written first; growing it then leaves a
  // zero-filled hole instead of written data.
  testenv::WriteFile(path, "");
  fs::resize_file(path, size);
}

// The bytes vary with position, so a shifted, repeated or truncated copy shows up: byte 0 is 7,
// byte 1 is 38, byte 9 is 286 & 0xFF = 30.
std::string PatternBytes(size_t size) {
  std::string bytes(size, '\0');
  for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 31 + 7) & 0xFF);
  return bytes;
}

TEST(FileReadBuf, EmptyOrMissingGivesNullAndKeepsSize) {
  testenv::TempDir tmp;
  testenv::WriteFile(tmp.path() + "/empty", "");
  for (const std::string name : {"empty", "missing"}) {
    SCOPED_TRACE(name);
    // The sentinel -7 shows whether a failed read wrote to the size at all.
    int size = -7;
    Buffer data(ZxLib::FileReadBufA(tmp.path() + "/" + name, &size));
    EXPECT_EQ(data, nullptr);
    EXPECT_EQ(size, -7);
  }
  int size = -7;
  // A folder path must fail the same way as a missing file, with the size untouched.
  EXPECT_EQ(Buffer(ZxLib::FileReadBufA(tmp.path(), &size)), nullptr) << "a folder is not a file";
  EXPECT_EQ(size, -7);
}

TEST(FileReadBuf, ReturnsExactBytesAndLength) {
  testenv::TempDir tmp;
  // The literal is split after \0 so that the 5 is not read into the escape, and the explicit
  // length 10 keeps the embedded NUL.
  const std::string content("0123\0" "5678\xFF", 10);
  testenv::WriteFile(tmp.path() + "/ten.bin", content);
  int size = 0;
  // The doubled separator must not stop the read.
  Buffer data(ZxLib::FileReadBufA(tmp.path() + "//ten.bin", &size));
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(size, 10);
  EXPECT_EQ(std::string(static_cast<const char*>(data.get()), 10), content);

  Buffer again(ZxLib::FileReadBufA(tmp.path() + "/ten.bin", nullptr));
  EXPECT_NE(again, nullptr) << "the size pointer is optional";
}

TEST(FileSize, LargeFilesAreMeasuredInFull) {
  testenv::TempDir tmp;
  // 2 GiB is 2147483648, one past the largest 32-bit int, and 3 GiB is well beyond it; both files
  // are sparse, so they cost no disk space.
  const unsigned long long threeGiB = 3ULL << 30;
  const unsigned long long twoGiB = 2ULL << 30;
  MakeSparseFile(tmp.path() + "/three", threeGiB);
  MakeSparseFile(tmp.path() + "/two", twoGiB);

  EXPECT_EQ(ZxLib::FileGetFileSizeA(tmp.path() + "/three"), static_cast<long long>(threeGiB));
  EXPECT_EQ(ZxLib::FileGetFileSizeA(tmp.path() + "/two"), static_cast<long long>(twoGiB));
  // A missing file measures 0, the same as an empty one.
  EXPECT_EQ(ZxLib::FileGetFileSizeA(tmp.path() + "/missing"), 0);

  // Beyond what an int length can report: refused, not cut.
  for (const char* name : {"/three", "/two"}) {
    SCOPED_TRACE(name);
    int size = -7;
    // Both sizes overflow FileReadBufA's int length, so the read must return null and leave size
    // at -7.
    EXPECT_EQ(Buffer(ZxLib::FileReadBufA(tmp.path() + name, &size)), nullptr);
    EXPECT_EQ(size, -7);
  }
}

TEST(FileCopy, MissingSourceCreatesNoDestination) {
  testenv::TempDir tmp;
  const std::string destination = tmp.path() + "/dest";
  // The copy must fail before the destination is opened, since no file may appear.
  EXPECT_FALSE(ZxLib::FileCopyFileA(tmp.path() + "/missing", destination));
  EXPECT_FALSE(testenv::Exists(destination));

  // An existing destination is not emptied either.
  testenv::WriteFile(destination, "keep me");
  EXPECT_FALSE(ZxLib::FileCopyFileA(tmp.path() + "/missing", destination));
  EXPECT_EQ(testenv::ReadFile(destination), "keep me");
}

TEST(FileCopy, CopyEqualsSourceForSeveralSizes) {
  testenv::TempDir tmp;
  // The sizes cover an empty file, one byte, each side of 4096, and several 4096-byte blocks plus
  // a 123-byte remainder.
  for (size_t size : {size_t{0}, size_t{1}, size_t{4095}, size_t{4096}, size_t{4097}, size_t{3 * 4096 + 123}}) {
    SCOPED_TRACE(size);
    const std::string source = tmp.path() + "/src" + std::to_string(size);
    const std::string destination = tmp.path() + "/dst" + std::to_string(size);
    testenv::WriteFile(source, PatternBytes(size));
    // For the largest size, 12411 bytes, the old 9000-byte content is shorter, so that case checks
    // overwriting past the old end.
    testenv::WriteFile(destination, std::string(9000, 'o'));  // longer: must be truncated
    EXPECT_TRUE(ZxLib::FileCopyFileA(source, destination));
    EXPECT_EQ(testenv::ReadFile(destination), PatternBytes(size));
  }
}

TEST(FileCopy, FailuresLoseNoData) {
  testenv::TempDir tmp;
  const std::string source = tmp.path() + "/src";
  testenv::WriteFile(source, "precious");

  // A destination whose parent folder is missing must fail.
  EXPECT_FALSE(ZxLib::FileCopyFileA(source, tmp.path() + "/no/such/folder/dst"));
  // "//src" names the source itself; the copy must refuse rather than truncate it, as the check
  // below proves.
  EXPECT_FALSE(ZxLib::FileCopyFileA(source, tmp.path() + "//src")) << "onto itself";
  EXPECT_EQ(testenv::ReadFile(source), "precious");
}

TEST(FileEnsureDirExist, Cases) {
  testenv::TempDir tmp;
  // An empty path is refused rather than treated as the current folder.
  EXPECT_FALSE(ZxLib::FileEnsureDirExistA(""));

  // Existing folder: true, nothing created.
  EXPECT_TRUE(ZxLib::FileEnsureDirExistA(tmp.path()));
  // The temp folder is still empty, so nothing was made inside it.
  EXPECT_TRUE(fs::is_empty(tmp.path()));

  // Three nested levels are made in one call, and the trailing slash is accepted.
  EXPECT_TRUE(ZxLib::FileEnsureDirExistA(tmp.path() + "/a/b/c/"));
  for (const char* folder : {"/a", "/a/b", "/a/b/c"}) EXPECT_TRUE(fs::is_directory(tmp.path() + folder)) << folder;

  // A file in the way of a parent: the folder cannot exist.
  testenv::WriteFile(tmp.path() + "/file", "x");
  // The parent "file" is a regular file, so the call fails.
  EXPECT_FALSE(ZxLib::FileEnsureDirExistA(tmp.path() + "/file/sub"));
}

TEST(FileDeleteFile, Cases) {
  testenv::TempDir tmp;
  // A missing file counts as deleted, so true means the path is gone afterwards.
  EXPECT_TRUE(ZxLib::FileDeleteFileA(tmp.path() + "/missing"));

  testenv::WriteFile(tmp.path() + "/gone.txt", "x");
  EXPECT_TRUE(ZxLib::FileDeleteFileA(tmp.path() + "//gone.txt"));
  EXPECT_FALSE(testenv::Exists(tmp.path() + "/gone.txt"));

  // The link's target never exists; the link itself must still be removed.
  fs::create_symlink(tmp.path() + "/nowhere", tmp.path() + "/dangling");
  EXPECT_TRUE(ZxLib::FileDeleteFileA(tmp.path() + "/dangling"));
  EXPECT_FALSE(testenv::Exists(tmp.path() + "/dangling"));

  testenv::WriteFile(tmp.path() + "/full/inner.txt", "x");
  // A non-empty folder is not a file to delete: the call fails and its contents stay.
  EXPECT_FALSE(ZxLib::FileDeleteFileA(tmp.path() + "/full"));
  EXPECT_TRUE(testenv::Exists(tmp.path() + "/full/inner.txt"));
}

TEST(FileWriteBuf, CreatesOrTruncates) {
  testenv::TempDir tmp;
  const std::string path = tmp.path() + "/out.bin";
  testenv::WriteFile(path, "much longer old content");
  // Shorter data over longer content must leave exactly 3 bytes.
  EXPECT_TRUE(ZxLib::FileWriteBufA(path, "new", 3));
  EXPECT_EQ(testenv::ReadFile(path), "new");
  EXPECT_FALSE(ZxLib::FileWriteBufA(tmp.path() + "/no/such/out.bin", "x", 1));
}

TEST(FileDirListing, SizeFilesAndEmptiness) {
  testenv::TempDir tmp;
  const std::string root = tmp.path() + "/tree";
  testenv::WriteFile(root + "/a.txt", std::string(100, 'a'));
  testenv::WriteFile(root + "/sub/b.txt", std::string(20, 'b'));
  testenv::WriteFile(root + "/sub/deeper/c.txt", std::string(3, 'c'));
  testenv::MakeDirs(root + "/emptyfolder");

  // 100 + 20 + 3 = 123: files in every subfolder are summed, the empty folder adds nothing, and
  // the trailing slash is accepted.
  EXPECT_EQ(ZxLib::FileGetDirSizeA(root + "/"), 123);
  EXPECT_EQ(ZxLib::FileGetDirSizeA(tmp.path() + "/missing"), 0);

  // The vector starts non-empty to show that results are appended.
  std::vector<std::string> files = {"kept"};
  ASSERT_TRUE(ZxLib::FileGetDirFileListA(root, files));
  ASSERT_FALSE(files.empty());
  EXPECT_EQ(files.front(), "kept") << "appended, not replaced";
  // Listing order is not part of the contract, so only the appended part is sorted; entries are
  // full paths of files only.
  std::sort(files.begin() + 1, files.end());
  EXPECT_EQ(files, (std::vector<std::string>{"kept", root + "/a.txt", root + "/sub/b.txt", root + "/sub/deeper/c.txt"}));
  EXPECT_FALSE(ZxLib::FileGetDirFileListA(tmp.path() + "/missing", files));

  EXPECT_FALSE(ZxLib::FileIsDirEmptyA(root));
  EXPECT_FALSE(ZxLib::FileIsDirEmptyA(root + "/sub/deeper"));
  EXPECT_TRUE(ZxLib::FileIsDirEmptyA(root + "/emptyfolder"));
  EXPECT_TRUE(ZxLib::FileIsDirEmptyA(tmp.path() + "/missing"));
}

TEST(FileDirTree, CopyRenameDelete) {
  testenv::TempDir tmp;
  testenv::WriteFile(tmp.path() + "/src/x/y.txt", "y");
  testenv::WriteFile(tmp.path() + "/dst/x/y.txt", "old");

  // The copy's result is not checked here; the existing dst/x/y.txt must end up with the source's
  // content.
  ZxLib::FileCopyDirA(tmp.path() + "/src/", tmp.path() + "/dst/");
  EXPECT_EQ(testenv::ReadFile(tmp.path() + "/dst/x/y.txt"), "y");

  EXPECT_TRUE(ZxLib::FileRenameDirA(tmp.path() + "/dst/", tmp.path() + "/moved"));
  EXPECT_FALSE(testenv::Exists(tmp.path() + "/dst"));

  EXPECT_TRUE(ZxLib::FileDeleteDirA(tmp.path() + "/moved"));
  EXPECT_FALSE(testenv::Exists(tmp.path() + "/moved"));
  // A folder that is already missing counts as deleted.
  EXPECT_TRUE(ZxLib::FileDeleteDirA(tmp.path() + "/moved")) << "already gone";
}

}  // namespace
