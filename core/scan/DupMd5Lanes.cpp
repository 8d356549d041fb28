#include "scan/DupMd5Lanes.h"

#include <immintrin.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>

#include "MD5/md5.h"

namespace {

// Bytes read per lane and refill; a multiple of the 64-byte block.
constexpr size_t kChunk = 64 * 1024;
// With this many busy lanes or fewer, the plain transform, lane by lane,
// beats the wide one: a 16-lane step costs about two plain ones.
constexpr size_t kPlainUpTo = 1;
constexpr uint32_t kInit[4] = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};

// ---- The 64 steps of the block transform, written once -----------------------
// Each entry: round function, the four registers in their rotation, message
// word, shift, additive constant (RFC 1321, 3.4).
#define DUP_MD5_STEPS(F, G, H, I)                                                                          \
  F(a, b, c, d, 0, 7, 0xd76aa478) F(d, a, b, c, 1, 12, 0xe8c7b756) F(c, d, a, b, 2, 17, 0x242070db)       \
  F(b, c, d, a, 3, 22, 0xc1bdceee) F(a, b, c, d, 4, 7, 0xf57c0faf) F(d, a, b, c, 5, 12, 0x4787c62a)       \
  F(c, d, a, b, 6, 17, 0xa8304613) F(b, c, d, a, 7, 22, 0xfd469501) F(a, b, c, d, 8, 7, 0x698098d8)       \
  F(d, a, b, c, 9, 12, 0x8b44f7af) F(c, d, a, b, 10, 17, 0xffff5bb1) F(b, c, d, a, 11, 22, 0x895cd7be)    \
  F(a, b, c, d, 12, 7, 0x6b901122) F(d, a, b, c, 13, 12, 0xfd987193) F(c, d, a, b, 14, 17, 0xa679438e)    \
  F(b, c, d, a, 15, 22, 0x49b40821)                                                                        \
  G(a, b, c, d, 1, 5, 0xf61e2562) G(d, a, b, c, 6, 9, 0xc040b340) G(c, d, a, b, 11, 14, 0x265e5a51)       \
  G(b, c, d, a, 0, 20, 0xe9b6c7aa) G(a, b, c, d, 5, 5, 0xd62f105d) G(d, a, b, c, 10, 9, 0x02441453)       \
  G(c, d, a, b, 15, 14, 0xd8a1e681) G(b, c, d, a, 4, 20, 0xe7d3fbc8) G(a, b, c, d, 9, 5, 0x21e1cde6)      \
  G(d, a, b, c, 14, 9, 0xc33707d6) G(c, d, a, b, 3, 14, 0xf4d50d87) G(b, c, d, a, 8, 20, 0x455a14ed)      \
  G(a, b, c, d, 13, 5, 0xa9e3e905) G(d, a, b, c, 2, 9, 0xfcefa3f8) G(c, d, a, b, 7, 14, 0x676f02d9)       \
  G(b, c, d, a, 12, 20, 0x8d2a4c8a)                                                                        \
  H(a, b, c, d, 5, 4, 0xfffa3942) H(d, a, b, c, 8, 11, 0x8771f681) H(c, d, a, b, 11, 16, 0x6d9d6122)      \
  H(b, c, d, a, 14, 23, 0xfde5380c) H(a, b, c, d, 1, 4, 0xa4beea44) H(d, a, b, c, 4, 11, 0x4bdecfa9)      \
  H(c, d, a, b, 7, 16, 0xf6bb4b60) H(b, c, d, a, 10, 23, 0xbebfbc70) H(a, b, c, d, 13, 4, 0x289b7ec6)     \
  H(d, a, b, c, 0, 11, 0xeaa127fa) H(c, d, a, b, 3, 16, 0xd4ef3085) H(b, c, d, a, 6, 23, 0x04881d05)      \
  H(a, b, c, d, 9, 4, 0xd9d4d039) H(d, a, b, c, 12, 11, 0xe6db99e5) H(c, d, a, b, 15, 16, 0x1fa27cf8)     \
  H(b, c, d, a, 2, 23, 0xc4ac5665)                                                                         \
  I(a, b, c, d, 0, 6, 0xf4292244) I(d, a, b, c, 7, 10, 0x432aff97) I(c, d, a, b, 14, 15, 0xab9423a7)      \
  I(b, c, d, a, 5, 21, 0xfc93a039) I(a, b, c, d, 12, 6, 0x655b59c3) I(d, a, b, c, 3, 10, 0x8f0ccc92)      \
  I(c, d, a, b, 10, 15, 0xffeff47d) I(b, c, d, a, 1, 21, 0x85845dd1) I(a, b, c, d, 8, 6, 0x6fa87e4f)      \
  I(d, a, b, c, 15, 10, 0xfe2ce6e0) I(c, d, a, b, 6, 15, 0xa3014314) I(b, c, d, a, 13, 21, 0x4e0811a1)    \
  I(a, b, c, d, 4, 6, 0xf7537e82) I(d, a, b, c, 11, 10, 0xbd3af235) I(c, d, a, b, 2, 15, 0x2ad7d2bb)      \
  I(b, c, d, a, 9, 21, 0xeb86d391)

// ---- AVX2: eight lanes per register -----------------------------------------

#define DUP_AVX2 __attribute__((target("avx2")))

// Rows r[0..7] (one lane's eight words each) become columns (one word of
// every lane each).
DUP_AVX2 inline void Transpose8x8(__m256i r[8]) {
  __m256i t[8], u[8];
  for (int i = 0; i < 4; ++i) {
    t[2 * i] = _mm256_unpacklo_epi32(r[2 * i], r[2 * i + 1]);
    t[2 * i + 1] = _mm256_unpackhi_epi32(r[2 * i], r[2 * i + 1]);
  }
  for (int i = 0; i < 2; ++i) {
    u[4 * i + 0] = _mm256_unpacklo_epi64(t[4 * i + 0], t[4 * i + 2]);
    u[4 * i + 1] = _mm256_unpackhi_epi64(t[4 * i + 0], t[4 * i + 2]);
    u[4 * i + 2] = _mm256_unpacklo_epi64(t[4 * i + 1], t[4 * i + 3]);
    u[4 * i + 3] = _mm256_unpackhi_epi64(t[4 * i + 1], t[4 * i + 3]);
  }
  for (int i = 0; i < 4; ++i) {
    r[i] = _mm256_permute2x128_si256(u[i], u[i + 4], 0x20);
    r[i + 4] = _mm256_permute2x128_si256(u[i], u[i + 4], 0x31);
  }
}

// The sixteen message words of eight blocks, word w of every lane in w[w].
DUP_AVX2 inline void LoadWords8(const unsigned char* const blocks[8], __m256i w[16]) {
  for (size_t l = 0; l < 8; ++l) {
    w[l] = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(blocks[l]));
    w[l + 8] = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(blocks[l] + 32));
  }
  Transpose8x8(w);
  Transpose8x8(w + 8);
}

#define DUP_A2_STEP(fn, a, b, c, d, k, s, t)                                                               \
  {                                                                                                         \
    const __m256i sum = _mm256_add_epi32(_mm256_add_epi32(a, fn),                                           \
                                         _mm256_add_epi32(w[k], _mm256_set1_epi32(static_cast<int>(t))));  \
    a = _mm256_add_epi32(b, _mm256_or_si256(_mm256_slli_epi32(sum, s), _mm256_srli_epi32(sum, 32 - s))); \
  }
#define DUP_A2_F(a, b, c, d, k, s, t) \
  DUP_A2_STEP(_mm256_xor_si256(d, _mm256_and_si256(b, _mm256_xor_si256(c, d))), a, b, c, d, k, s, t)
#define DUP_A2_G(a, b, c, d, k, s, t) \
  DUP_A2_STEP(_mm256_xor_si256(c, _mm256_and_si256(d, _mm256_xor_si256(b, c))), a, b, c, d, k, s, t)
#define DUP_A2_H(a, b, c, d, k, s, t) \
  DUP_A2_STEP(_mm256_xor_si256(_mm256_xor_si256(b, c), d), a, b, c, d, k, s, t)
#define DUP_A2_I(a, b, c, d, k, s, t) \
  DUP_A2_STEP(_mm256_xor_si256(c, _mm256_or_si256(b, _mm256_xor_si256(d, ones))), a, b, c, d, k, s, t)

// Lanes first .. first+7.
DUP_AVX2 void TransformAvx2(uint32_t state[4][kDupMd5Lanes], const unsigned char* const blocks[], size_t first) {
  __m256i w[16];
  LoadWords8(blocks + first, w);
  const __m256i ones = _mm256_set1_epi32(-1);
  __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(state[0] + first));
  __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(state[1] + first));
  __m256i c = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(state[2] + first));
  __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(state[3] + first));
  const __m256i a0 = a, b0 = b, c0 = c, d0 = d;
  DUP_MD5_STEPS(DUP_A2_F, DUP_A2_G, DUP_A2_H, DUP_A2_I)
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(state[0] + first), _mm256_add_epi32(a, a0));
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(state[1] + first), _mm256_add_epi32(b, b0));
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(state[2] + first), _mm256_add_epi32(c, c0));
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(state[3] + first), _mm256_add_epi32(d, d0));
}

// ---- AVX-512: sixteen lanes, native rotation and three-input logic -----------

#define DUP_AVX512 __attribute__((target("avx512f")))

// Three-input truth tables (bit 4a+2b+c) of the round functions.
#define DUP_A5_STEP(imm, a, b, c, d, k, s, t)                                                       \
  {                                                                                                  \
    const __m512i sum = _mm512_add_epi32(_mm512_add_epi32(a, _mm512_ternarylogic_epi32(b, c, d, imm)), \
                                         _mm512_add_epi32(w[k], _mm512_set1_epi32(static_cast<int>(t)))); \
    a = _mm512_add_epi32(b, _mm512_mask_rol_epi32(sum, 0xffff, sum, s));                             \
  }
#define DUP_A5_F(a, b, c, d, k, s, t) DUP_A5_STEP(0xca, a, b, c, d, k, s, t)  // b ? c : d
#define DUP_A5_G(a, b, c, d, k, s, t) DUP_A5_STEP(0xe4, a, b, c, d, k, s, t)  // d ? b : c
#define DUP_A5_H(a, b, c, d, k, s, t) DUP_A5_STEP(0x96, a, b, c, d, k, s, t)  // b ^ c ^ d
#define DUP_A5_I(a, b, c, d, k, s, t) DUP_A5_STEP(0x39, a, b, c, d, k, s, t)  // c ^ (b | ~d)

DUP_AVX512 void TransformAvx512(uint32_t state[4][kDupMd5Lanes], const unsigned char* const blocks[]) {
  __m256i low[16], high[16];
  LoadWords8(blocks, low);
  LoadWords8(blocks + 8, high);
  __m512i w[16];
  // The masked forms with every lane selected: the plain ones start from an
  // undefined register, which GCC 12 reports as uninitialised.
  const __m512i zero = _mm512_setzero_si512();
  for (int k = 0; k < 16; ++k)
    w[k] = _mm512_mask_inserti64x4(zero, 0xff, _mm512_mask_inserti64x4(zero, 0xff, zero, low[k], 0), high[k], 1);
  __m512i a = _mm512_loadu_si512(state[0]);
  __m512i b = _mm512_loadu_si512(state[1]);
  __m512i c = _mm512_loadu_si512(state[2]);
  __m512i d = _mm512_loadu_si512(state[3]);
  const __m512i a0 = a, b0 = b, c0 = c, d0 = d;
  DUP_MD5_STEPS(DUP_A5_F, DUP_A5_G, DUP_A5_H, DUP_A5_I)
  _mm512_storeu_si512(state[0], _mm512_add_epi32(a, a0));
  _mm512_storeu_si512(state[1], _mm512_add_epi32(b, b0));
  _mm512_storeu_si512(state[2], _mm512_add_epi32(c, c0));
  _mm512_storeu_si512(state[3], _mm512_add_epi32(d, d0));
}

EDupMd5Isa Widest() {
  static const EDupMd5Isa widest = __builtin_cpu_supports("avx512f") ? EDupMd5Isa::kAvx512
                                   : __builtin_cpu_supports("avx2")  ? EDupMd5Isa::kAvx2
                                                                      : EDupMd5Isa::kScalar;
  return widest;
}

// ---- One lane: a file streamed in chunks of whole blocks ---------------------

struct Lane {
  bool active = false;
  size_t job = 0;
  UniqueFd fd;
  uint64_t length = 0;  // bytes to digest
  uint64_t offset = 0;  // bytes read so far
  std::unique_ptr<unsigned char[]> buffer{new unsigned char[kChunk + 128]};
  size_t filled = 0;  // buffer bytes holding whole blocks (a multiple of 64)
  size_t pos = 0;     // next block in the buffer
  bool last = false;  // the buffer ends with the padding: no more refills

  // Reads the next chunk; at the end of the file appends the MD5 padding
  // (0x80, zeros, the length in bits) so that only whole blocks remain.
  bool Refill() {
    const uint64_t remaining = length - offset;
    const size_t want = remaining > kChunk ? kChunk : static_cast<size_t>(remaining);
    for (size_t done = 0; done < want;) {
      const ssize_t n = ::pread(fd.get(), buffer.get() + done, want - done, static_cast<off_t>(offset + done));
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return false;  // an error, or the file shrank
      done += static_cast<size_t>(n);
    }
    offset += want;
    pos = 0;
    filled = want;
    if (offset < length) return true;
    const size_t padded = (want + 8) / 64 * 64 + 64;
    buffer[want] = 0x80;
    std::memset(buffer.get() + want + 1, 0, padded - want - 1);
    const uint64_t bits = length * 8;
    for (int i = 0; i < 8; ++i) buffer[padded - 8 + static_cast<size_t>(i)] = static_cast<unsigned char>(bits >> (8 * i));
    filled = padded;
    last = true;
    fd.reset();  // everything is read
    return true;
  }
};

std::string Hex(const uint32_t state[4][kDupMd5Lanes], size_t lane) {
  static const char kHex[] = "0123456789abcdef";
  std::string text(32, '0');
  for (int w = 0; w < 4; ++w)
    for (int byte = 0; byte < 4; ++byte) {
      const unsigned v = (state[w][lane] >> (8 * byte)) & 0xff;
      text[static_cast<size_t>(8 * w + 2 * byte)] = kHex[v >> 4];
      text[static_cast<size_t>(8 * w + 2 * byte + 1)] = kHex[v & 0x0f];
    }
  return text;
}

}  // namespace

bool DupMd5IsaSupported(EDupMd5Isa isa) {
  switch (isa) {
    case EDupMd5Isa::kAuto:
    case EDupMd5Isa::kScalar:
      return true;
    case EDupMd5Isa::kAvx2:
      return Widest() != EDupMd5Isa::kScalar;
    case EDupMd5Isa::kAvx512:
      return Widest() == EDupMd5Isa::kAvx512;
  }
  return false;
}

void DupMd5TransformLanes(uint32_t state[4][kDupMd5Lanes], const unsigned char* const blocks[kDupMd5Lanes],
                          EDupMd5Isa isa) {
  if (isa == EDupMd5Isa::kAuto) isa = Widest();
  if (isa != EDupMd5Isa::kScalar) {
    // Idle lanes (null) hash a block of zeros; their state is never read.
    static const unsigned char kIdle[64] = {};
    const unsigned char* lanes[kDupMd5Lanes];
    for (size_t l = 0; l < kDupMd5Lanes; ++l) lanes[l] = blocks[l] ? blocks[l] : kIdle;
    if (isa == EDupMd5Isa::kAvx512) {
      TransformAvx512(state, lanes);
    } else {
      TransformAvx2(state, lanes, 0);
      TransformAvx2(state, lanes, 8);
    }
    return;
  }
  for (size_t l = 0; l < kDupMd5Lanes; ++l) {
    if (!blocks[l]) continue;
    uint32_t s[4] = {state[0][l], state[1][l], state[2][l], state[3][l]};
    MD5Transform(s, blocks[l]);
    for (int w = 0; w < 4; ++w) state[w][l] = s[w];
  }
}

bool DupMd5Files(size_t count, const DupMd5Callbacks& callbacks, EDupMd5Isa isa) {
  Lane lanes[kDupMd5Lanes];
  uint32_t state[4][kDupMd5Lanes] = {};
  size_t next = 0;
  const bool automatic = isa == EDupMd5Isa::kAuto;
  if (automatic) isa = Widest();
  auto finish = [&](Lane& lane, const std::string& digest) {
    callbacks.done(lane.job, digest);
    lane.active = false;
    lane.fd.reset();
  };
  for (;;) {
    if (callbacks.cancelled && callbacks.cancelled()) return false;
    // Give every idle lane the next job that can be opened and read.
    for (size_t l = 0; l < kDupMd5Lanes; ++l) {
      Lane& lane = lanes[l];
      while (!lane.active && next < count) {
        lane.job = next++;
        lane.fd = callbacks.open(lane.job, &lane.length);
        lane.offset = 0;
        lane.last = false;
        lane.active = true;
        for (int w = 0; w < 4; ++w) state[w][l] = kInit[w];
        if (!lane.fd.valid() || !lane.Refill()) finish(lane, std::string());
      }
    }
    size_t blocks = SIZE_MAX;
    size_t busy = 0;
    for (const Lane& lane : lanes)
      if (lane.active) {
        blocks = std::min(blocks, (lane.filled - lane.pos) / 64);
        ++busy;
      }
    if (blocks == SIZE_MAX) return true;  // no lane is busy and no job is left
    // The widest transform unless it would mostly hash idle lanes (the last
    // large file of a batch, a batch of one). An instruction set the caller
    // asked for by name is kept, for tests.
    const EDupMd5Isa roundIsa = automatic && busy <= kPlainUpTo ? EDupMd5Isa::kScalar : isa;

    if (roundIsa == EDupMd5Isa::kScalar) {
      // Lane by lane, each through all its blocks of this round.
      for (size_t l = 0; l < kDupMd5Lanes; ++l) {
        if (!lanes[l].active) continue;
        uint32_t s[4] = {state[0][l], state[1][l], state[2][l], state[3][l]};
        const unsigned char* block = lanes[l].buffer.get() + lanes[l].pos;
        for (size_t k = 0; k < blocks; ++k, block += 64) MD5Transform(s, block);
        for (int w = 0; w < 4; ++w) state[w][l] = s[w];
      }
    } else {
      const unsigned char* at[kDupMd5Lanes];
      for (size_t l = 0; l < kDupMd5Lanes; ++l)
        at[l] = lanes[l].active ? lanes[l].buffer.get() + lanes[l].pos : nullptr;
      for (size_t k = 0; k < blocks; ++k) {
        DupMd5TransformLanes(state, at, roundIsa);
        for (size_t l = 0; l < kDupMd5Lanes; ++l)
          if (at[l]) at[l] += 64;
      }
    }
    for (size_t l = 0; l < kDupMd5Lanes; ++l) {
      Lane& lane = lanes[l];
      if (!lane.active) continue;
      lane.pos += blocks * 64;
      if (lane.pos < lane.filled) continue;
      if (lane.last)
        finish(lane, Hex(state, l));
      else if (!lane.Refill())
        finish(lane, std::string());
    }
  }
}
