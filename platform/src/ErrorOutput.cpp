/*
 * Sends error text to a replaceable writer and falls back to stderr when none is set. OneLine
 * folds multi-line text into one line.
 */
#include "platform/ErrorOutput.h"

#include "SwappableFunction.h"

#include <cstdio>

namespace platform {
namespace {

SwappableFunction<ErrorOutputWriter>& ErrorOutputSlot() {
  static auto* slot = new SwappableFunction<ErrorOutputWriter>();  // never freed: reports may come at exit
  return *slot;
}

}  // namespace

void WriteErrorOutput(const std::string& text) {
  // The writer is taken by value, so an Exchange running during the call does not affect this
  // write.
  const ErrorOutputWriter writer = ErrorOutputSlot().Get();
  if (writer) {
    writer(text);
    return;
  }
  std::fprintf(stderr, "%s\n", text.c_str());
  std::fflush(stderr);
}

// Returns the previous writer, so the caller can put it back.
ErrorOutputWriter SetErrorOutputWriter(ErrorOutputWriter writer) { return ErrorOutputSlot().Exchange(std::move(writer)); }

std::string OneLine(const std::string& text) {
  std::string line;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    // Blank lines are dropped, and the other lines are trimmed and joined with " | ". For example,
    // " a \n\n b\r\n" gives "a | b".
    const size_t first = text.find_first_not_of(" \t\r", start);
    if (first != std::string::npos && first < end) {
      const size_t last = text.find_last_not_of(" \t\r", end - 1);
      if (!line.empty()) line += " | ";
      line.append(text, first, last + 1 - first);
    }
    start = end + 1;
  }
  return line;
}

}  // namespace platform
