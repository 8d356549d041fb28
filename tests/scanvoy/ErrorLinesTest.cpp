// The server's error lines: a flood of refused requests must not flood
// root's error output, and what was left out is counted.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "ErrorLines.h"

namespace {

class ErrorLinesTest : public ::testing::Test {
 protected:
  void SetUp() override { m_out = open_memstream(&m_buffer, &m_size); }
  void TearDown() override {
    if (m_out) std::fclose(m_out);
    std::free(m_buffer);
  }
  std::string Written() {
    std::fflush(m_out);
    return std::string(m_buffer, m_size);
  }
  std::FILE* m_out = nullptr;
  char* m_buffer = nullptr;
  size_t m_size = 0;
  long long m_now = 5000;  // the test's clock, in milliseconds
};

TEST_F(ErrorLinesTest, AtMostTheLimitASecondAndACountOfTheRest) {
  CErrorLines lines(m_out, 3, [this] { return m_now; });
  for (int i = 0; i < 1000; ++i) lines.Line("refused %d", i);
  EXPECT_EQ(Written(), "Scanvoy: refused 0\nScanvoy: refused 1\nScanvoy: refused 2\n");
  m_now += 999;  // the same second
  lines.Line("refused late");
  EXPECT_EQ(Written(), "Scanvoy: refused 0\nScanvoy: refused 1\nScanvoy: refused 2\n");
  m_now += 1;  // the next second: the count, then the line
  lines.Line("next %s", "second");
  EXPECT_EQ(Written(),
            "Scanvoy: refused 0\nScanvoy: refused 1\nScanvoy: refused 2\n"
            "Scanvoy: 998 lines suppressed\nScanvoy: next second\n");
  const std::string before = Written();
  lines.Flush();  // nothing left out since
  EXPECT_EQ(Written(), before);
}

TEST_F(ErrorLinesTest, FlushWritesTheCountOnce) {
  CErrorLines lines(m_out, 1, [this] { return m_now; });
  lines.Line("a");
  lines.Line("b");
  lines.Line("c");
  lines.Flush();
  lines.Flush();
  EXPECT_EQ(Written(), "Scanvoy: a\nScanvoy: 2 lines suppressed\n");
}

}  // namespace
