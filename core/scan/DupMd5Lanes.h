// MD5 (RFC 1321) of many files at once. One MD5 is a strictly serial chain
// of additions and rotations, so one file is hashed at about 600 MB/s
// however fast the disk is; sixteen independent files fill the 32-bit lanes
// of one AVX-512 register (or two AVX2 registers) and are hashed together
// for little more than the cost of one. Without either, and whenever a
// single lane is busy (the wide step would cost about two plain ones), the
// same loop runs the plain transform lane by lane.
//
// Runs on the caller's thread; keeps at most kDupMd5Lanes files open.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include <platform/PosixHandles.h>

constexpr size_t kDupMd5Lanes = 16;

// Which block transform runs; kAuto takes the widest the processor has.
enum class EDupMd5Isa { kAuto, kScalar, kAvx2, kAvx512 };
bool DupMd5IsaSupported(EDupMd5Isa isa);

struct DupMd5Callbacks {
  // Opens job `job` for reading and tells how many bytes to digest; an
  // invalid descriptor when it cannot be opened (the job then ends with an
  // empty digest).
  std::function<UniqueFd(size_t job, uint64_t* length)> open;
  // Job `job` is finished: 32 lower-case hex digits, or empty when a read
  // failed or the file ended early.
  std::function<void(size_t job, const std::string& digest)> done;
  // Polled between rounds; true ends the batch early (unfinished jobs get
  // no call to done).
  std::function<bool()> cancelled;
};

// Digests jobs 0 .. count-1 (in no particular order of completion). isa
// other than kAuto is for tests, and must be supported. False when
// cancelled.
bool DupMd5Files(size_t count, const DupMd5Callbacks& callbacks, EDupMd5Isa isa = EDupMd5Isa::kAuto);

// One 64-byte block per lane through the MD5 block transform; a null block
// leaves its lane's state unspecified. state[w][lane] is word w (A, B, C,
// D) of lane `lane`. Exposed for tests.
void DupMd5TransformLanes(uint32_t state[4][kDupMd5Lanes], const unsigned char* const blocks[kDupMd5Lanes],
                          EDupMd5Isa isa = EDupMd5Isa::kAuto);
