/*
 * Moves whole protocol messages over a file descriptor. The write and read loops retry on EINTR
 * and short transfers. ReadRequest and ReadReply read the first four bytes, decide from them which
 * message and length follow, and then read exactly the rest. Records land in a zeroed
 * TAGSTSCANCOMMAND. Text replies must match their text exactly and be zero-padded to their fixed
 * length.
 */
#include "util/WireIO.h"

#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <unistd.h>

namespace wire {

bool WriteAll(int fd, const void* data, size_t length) {
  const char* p = static_cast<const char*>(data);
  while (length > 0) {
    // MSG_NOSIGNAL stops a closed peer from raising SIGPIPE. On a non-socket descriptor, send
    // fails with ENOTSOCK and write is used instead.
    ssize_t n = ::send(fd, p, length, MSG_NOSIGNAL);
    if (n < 0 && errno == ENOTSOCK) n = ::write(fd, p, length);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    // A call that moves no bytes is treated as failure, so the loop cannot spin forever.
    if (n == 0) return false;
    p += n;
    length -= static_cast<size_t>(n);
  }
  return true;
}

bool ReadExact(int fd, void* data, size_t length) {
  char* p = static_cast<char*>(data);
  while (length > 0) {
    ssize_t n = ::read(fd, p, length);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    // End of stream before the full length counts as failure, so a half message is never reported
    // as read.
    if (n == 0) return false;
    p += n;
    length -= static_cast<size_t>(n);
  }
  return true;
}

namespace {

Message ReadRecordRest(int fd, int32_t size, TAGSTSCANCOMMAND* out) {
  std::memset(out, 0, sizeof *out);
  out->nSize = size;
  // nSize is already known, so only the bytes after its four are read. Callers pass only the
  // protocol sizes they have just checked.
  if (!ReadExact(fd, reinterpret_cast<char*>(out) + 4, static_cast<size_t>(size) - 4)) return Message::Closed;
  return Message::Record;
}

// Reads the rest of a text message whose first four bytes are known.
Message ReadText(int fd, const char head[4], const char* text, size_t total, Message kind) {
  char buf[kReplyStartScanSize];
  std::memcpy(buf, head, 4);
  if (!ReadExact(fd, buf + 4, total - 4)) return Message::Closed;
  const size_t textLen = std::strlen(text);
  if (std::memcmp(buf, text, textLen) != 0) return Message::Invalid;
  // Every byte after the text must be zero; any other padding makes the message Invalid.
  for (size_t i = textLen; i < total; ++i)
    if (buf[i] != '\0') return Message::Invalid;
  return kind;
}

}  // namespace

Message ReadRequest(int fd, TAGSTSCANCOMMAND* out) {
  int32_t size;
  if (!ReadExact(fd, &size, sizeof size)) return Message::Closed;
  if (size != kScanPollSize && size != kScanStopSize && size != kScanStartSize && size != kScanCommandSize)
    return Message::Invalid;
  return ReadRecordRest(fd, size, out);
}

Message ReadReply(int fd, TAGSTSCANCOMMAND* out) {
  char head[4];
  if (!ReadExact(fd, head, sizeof head)) return Message::Closed;
  int32_t size;
  std::memcpy(&size, head, sizeof size);
  // Record sizes are tested before the texts; only the two record sizes a server sends are
  // accepted here.
  if (size == kScanStopSize || size == kScanCommandSize) return ReadRecordRest(fd, size, out);
  if (std::memcmp(head, kReplyNoData, 4) == 0) return ReadText(fd, head, kReplyNoData, kReplyNoDataSize, Message::NoData);
  if (std::memcmp(head, kReplyStartScan, 4) == 0)
    return ReadText(fd, head, kReplyStartScan, kReplyStartScanSize, Message::StartScan);
  return Message::Invalid;
}

bool SendNoData(int fd) { return WriteAll(fd, kReplyNoData, kReplyNoDataSize); }

bool SendStartScan(int fd) {
  // Zero-initialised so the bytes after the text are zero, as ReadText on the other side requires.
  char buf[kReplyStartScanSize] = {};
  std::memcpy(buf, kReplyStartScan, sizeof kReplyStartScan);
  return WriteAll(fd, buf, sizeof buf);
}

}  // namespace wire
