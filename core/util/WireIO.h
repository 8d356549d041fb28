// Framing of the task-server exchange over a stream socket. Each message is
// read whole, by the length its first bytes announce: a record's nSize, or
// the fixed length of one of the two text replies. A partial or malformed
// message is reported, never handed on.
#pragma once

#include <cstddef>

#include "util/ScanCommand.h"

namespace wire {

// Writes every byte (loops over partial writes and EINTR; no SIGPIPE).
bool WriteAll(int fd, const void* data, size_t length);

// Reads exactly length bytes; false on end of stream, error or time-out.
bool ReadExact(int fd, void* data, size_t length);

enum class Message {
  Record,     // a whole record of one of the protocol's sizes is in *out (rest zeroed)
  NoData,     // "have no data!"
  StartScan,  // "start scan"
  Closed,     // end of stream, error or time-out before a whole message
  Invalid,    // a length or text the protocol does not use: the peer is not to be trusted
};

// A request from a client: nSize 16, 64, 512 or 8032.
Message ReadRequest(int fd, TAGSTSCANCOMMAND* out);

// A reply from the server: a record of 64 or 8032 bytes, or one of the texts.
Message ReadReply(int fd, TAGSTSCANCOMMAND* out);

// The server's fixed replies.
bool SendNoData(int fd);
bool SendStartScan(int fd);

}  // namespace wire
