/*
 * Computes MD5 digests of files and byte buffers and writes each as a 32-character lowercase hex
 * string. A context goes through MD5Init, any number of MD5Update calls, then MD5Final. MD5Update
 * keeps a partial 64-byte block in the context and passes each full block to MD5Transform.
 * MD5Final adds the padding and the bit length, writes the digest and wipes the context.
 * Compute_File_MD5 feeds a file through that sequence in 64 KiB reads, and Compute_String_MD5
 * feeds one buffer.
 */
#include "MD5/md5.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr unsigned char kPadding[64] = {0x80};

// n must be 1 to 31, because a shift by 32 is undefined for uint32_t; every step below uses shifts
// between 4 and 23.
inline uint32_t RotateLeft(uint32_t x, int n) { return (x << n) | (x >> (32 - n)); }

// One step of the RFC's rounds: a = b + ((a + f(b, c, d) + x + ac) <<< s).
// The additions are ordered so that everything not depending on b - the
// step just finished - is done first: the chain from one step to the next
// is then only the part of f that needs b, the last addition, the rotation
// and the addition of b. The round functions are written in equivalent
// forms with that part last:
//   F = (b & c) | (~b & d)  = d ^ (b & (c ^ d))
//   G = (b & d) | (c & ~d)  = (c & ~d) + (b & d)   (disjoint bits)
//   H = b ^ c ^ d           = b ^ (c ^ d)
//   I = c ^ (b | ~d)
#define MD5_F(a, b, c, d, x, s, ac)                   \
  do {                                                \
    (a) += (x) + (ac);                                \
    (a) += (d) ^ ((b) & ((c) ^ (d)));                 \
    (a) = RotateLeft((a), (s)) + (b);                 \
  } while (0)
#define MD5_G(a, b, c, d, x, s, ac)                   \
  do {                                                \
    (a) += (x) + (ac) + ((c) & ~(d));                 \
    (a) += (b) & (d);                                 \
    (a) = RotateLeft((a), (s)) + (b);                 \
  } while (0)
#define MD5_H(a, b, c, d, x, s, ac)                   \
  do {                                                \
    (a) += (x) + (ac);                                \
    (a) += (b) ^ ((c) ^ (d));                         \
    (a) = RotateLeft((a), (s)) + (b);                 \
  } while (0)
#define MD5_I(a, b, c, d, x, s, ac)                   \
  do {                                                \
    (a) += (x) + (ac);                                \
    (a) += (c) ^ ((b) | ~(d));                        \
    (a) = RotateLeft((a), (s)) + (b);                 \
  } while (0)
// Pastes the round letter onto MD5_, so MD5_STEP(F, a, ...) becomes MD5_F(a, ...). The first
// argument is assigned, and the others are read more than once, so each argument must be a plain
// variable with no side effects.
#define MD5_STEP(f, a, b, c, d, x, s, ac) MD5_##f(a, b, c, d, x, s, ac)

// Owns a file descriptor.
class FileDescriptor {
 public:
  // Takes over the descriptor even when it is negative, as open returns on failure; in that case
  // the destructor closes nothing.
  explicit FileDescriptor(int fd) : m_fd(fd) {}
  ~FileDescriptor() {
    if (m_fd >= 0) ::close(m_fd);
  }
  // Copying is deleted, so only one object ever closes a given descriptor.
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int get() const { return m_fd; }

 private:
  int m_fd;
};

// Writes two digits per byte, high nibble first, then a terminator, so out needs 33 bytes; a byte
// 0xa5 becomes "a5".
void ToHex(const unsigned char digest[16], char* out) {
  static const char kHex[] = "0123456789abcdef";
  for (int i = 0; i < 16; ++i) {
    out[2 * i] = kHex[digest[i] >> 4];
    out[2 * i + 1] = kHex[digest[i] & 0x0f];
  }
  out[32] = '\0';
}

}  // namespace

void MD5Init(MD5_CTX* context) {
  // count holds the message length in bits as a 64-bit value split over two words, with the low
  // word in count[0].
  context->count[0] = context->count[1] = 0;
  context->state[0] = 0x67452301;
  context->state[1] = 0xefcdab89;
  context->state[2] = 0x98badcfe;
  context->state[3] = 0x10325476;
}

void MD5Update(MD5_CTX* context, const unsigned char* input, unsigned int inputLen) {
  // index is the number of bytes already buffered, which is the byte count modulo 64; after 70
  // bytes, count[0] is 560, and 560 >> 3 = 70, 70 & 63 = 6.
  unsigned int index = (context->count[0] >> 3) & 0x3F;
  // If the low word wraps below the bits just added, the carry goes to the high word; the three
  // top bits that inputLen << 3 drops are added to it by inputLen >> 29.
  if ((context->count[0] += (inputLen << 3)) < (inputLen << 3)) context->count[1]++;
  context->count[1] += (inputLen >> 29);
  unsigned int partLen = 64 - index;
  unsigned int i = 0;
  // Completes the buffered block, then hashes whole blocks directly from input. With index 6 and
  // inputLen 200, partLen is 58, blocks start at 58 and 122, i ends at 186, and 14 bytes are
  // buffered at index 0.
  if (inputLen >= partLen) {
    std::memcpy(&context->buffer[index], input, partLen);
    MD5Transform(context->state, context->buffer);
    for (i = partLen; i + 63 < inputLen; i += 64) MD5Transform(context->state, &input[i]);
    index = 0;
  }
  // When the input does not fill the block, i is still 0 and all of it is appended at index.
  std::memcpy(&context->buffer[index], &input[i], inputLen - i);
}

void MD5Final(unsigned char digest[16], MD5_CTX* context) {
  unsigned char bits[8];
  // The length is captured before padding, because the padding's own MD5Update calls advance
  // count.
  MD5Encode(bits, context->count, 8);
  unsigned int index = (context->count[0] >> 3) & 0x3f;
  // Pads so the data ends 8 bytes before a block boundary. Index 10 gives 46 bytes, and index 56
  // gives 64, so at least one byte, the leading 0x80, is always added.
  unsigned int padLen = (index < 56) ? (56 - index) : (120 - index);
  MD5Update(context, kPadding, padLen);
  MD5Update(context, bits, 8);
  MD5Encode(digest, context->state, 16);
  // Wipes the buffered data too, so the context must go through MD5Init again before reuse.
  std::memset(context, 0, sizeof(*context));
}

void MD5Transform(uint32_t state[4], const unsigned char block[64]) {
  // The rounds work on copies, and state changes only through the additions at the end.
  uint32_t a = state[0], b = state[1], c = state[2], d = state[3], x[16];
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
  // On little-endian machines, the copy yields the same words as MD5Decode.
  std::memcpy(x, block, 64);  // the words are little-endian already
#else
  MD5Decode(x, block, 64);
#endif

  // The variable roles rotate by one place per step, so each of a, b, c and d is updated every
  // fourth step.
  MD5_STEP(F, a, b, c, d, x[0], 7, 0xd76aa478);
  MD5_STEP(F, d, a, b, c, x[1], 12, 0xe8c7b756);
  MD5_STEP(F, c, d, a, b, x[2], 17, 0x242070db);
  MD5_STEP(F, b, c, d, a, x[3], 22, 0xc1bdceee);
  MD5_STEP(F, a, b, c, d, x[4], 7, 0xf57c0faf);
  MD5_STEP(F, d, a, b, c, x[5], 12, 0x4787c62a);
  MD5_STEP(F, c, d, a, b, x[6], 17, 0xa8304613);
  MD5_STEP(F, b, c, d, a, x[7], 22, 0xfd469501);
  MD5_STEP(F, a, b, c, d, x[8], 7, 0x698098d8);
  MD5_STEP(F, d, a, b, c, x[9], 12, 0x8b44f7af);
  MD5_STEP(F, c, d, a, b, x[10], 17, 0xffff5bb1);
  MD5_STEP(F, b, c, d, a, x[11], 22, 0x895cd7be);
  MD5_STEP(F, a, b, c, d, x[12], 7, 0x6b901122);
  MD5_STEP(F, d, a, b, c, x[13], 12, 0xfd987193);
  MD5_STEP(F, c, d, a, b, x[14], 17, 0xa679438e);
  MD5_STEP(F, b, c, d, a, x[15], 22, 0x49b40821);

  MD5_STEP(G, a, b, c, d, x[1], 5, 0xf61e2562);
  MD5_STEP(G, d, a, b, c, x[6], 9, 0xc040b340);
  MD5_STEP(G, c, d, a, b, x[11], 14, 0x265e5a51);
  MD5_STEP(G, b, c, d, a, x[0], 20, 0xe9b6c7aa);
  MD5_STEP(G, a, b, c, d, x[5], 5, 0xd62f105d);
  MD5_STEP(G, d, a, b, c, x[10], 9, 0x02441453);
  MD5_STEP(G, c, d, a, b, x[15], 14, 0xd8a1e681);
  MD5_STEP(G, b, c, d, a, x[4], 20, 0xe7d3fbc8);
  MD5_STEP(G, a, b, c, d, x[9], 5, 0x21e1cde6);
  MD5_STEP(G, d, a, b, c, x[14], 9, 0xc33707d6);
  MD5_STEP(G, c, d, a, b, x[3], 14, 0xf4d50d87);
  MD5_STEP(G, b, c, d, a, x[8], 20, 0x455a14ed);
  MD5_STEP(G, a, b, c, d, x[13], 5, 0xa9e3e905);
  MD5_STEP(G, d, a, b, c, x[2], 9, 0xfcefa3f8);
  MD5_STEP(G, c, d, a, b, x[7], 14, 0x676f02d9);
  MD5_STEP(G, b, c, d, a, x[12], 20, 0x8d2a4c8a);

  MD5_STEP(H, a, b, c, d, x[5], 4, 0xfffa3942);
  MD5_STEP(H, d, a, b, c, x[8], 11, 0x8771f681);
  MD5_STEP(H, c, d, a, b, x[11], 16, 0x6d9d6122);
  MD5_STEP(H, b, c, d, a, x[14], 23, 0xfde5380c);
  MD5_STEP(H, a, b, c, d, x[1], 4, 0xa4beea44);
  MD5_STEP(H, d, a, b, c, x[4], 11, 0x4bdecfa9);
  MD5_STEP(H, c, d, a, b, x[7], 16, 0xf6bb4b60);
  MD5_STEP(H, b, c, d, a, x[10], 23, 0xbebfbc70);
  MD5_STEP(H, a, b, c, d, x[13], 4, 0x289b7ec6);
  MD5_STEP(H, d, a, b, c, x[0], 11, 0xeaa127fa);
  MD5_STEP(H, c, d, a, b, x[3], 16, 0xd4ef3085);
  MD5_STEP(H, b, c, d, a, x[6], 23, 0x04881d05);
  MD5_STEP(H, a, b, c, d, x[9], 4, 0xd9d4d039);
  MD5_STEP(H, d, a, b, c, x[12], 11, 0xe6db99e5);
  MD5_STEP(H, c, d, a, b, x[15], 16, 0x1fa27cf8);
  MD5_STEP(H, b, c, d, a, x[2], 23, 0xc4ac5665);

  MD5_STEP(I, a, b, c, d, x[0], 6, 0xf4292244);
  MD5_STEP(I, d, a, b, c, x[7], 10, 0x432aff97);
  MD5_STEP(I, c, d, a, b, x[14], 15, 0xab9423a7);
  MD5_STEP(I, b, c, d, a, x[5], 21, 0xfc93a039);
  MD5_STEP(I, a, b, c, d, x[12], 6, 0x655b59c3);
  MD5_STEP(I, d, a, b, c, x[3], 10, 0x8f0ccc92);
  MD5_STEP(I, c, d, a, b, x[10], 15, 0xffeff47d);
  MD5_STEP(I, b, c, d, a, x[1], 21, 0x85845dd1);
  MD5_STEP(I, a, b, c, d, x[8], 6, 0x6fa87e4f);
  MD5_STEP(I, d, a, b, c, x[15], 10, 0xfe2ce6e0);
  MD5_STEP(I, c, d, a, b, x[6], 15, 0xa3014314);
  MD5_STEP(I, b, c, d, a, x[13], 21, 0x4e0811a1);
  MD5_STEP(I, a, b, c, d, x[4], 6, 0xf7537e82);
  MD5_STEP(I, d, a, b, c, x[11], 10, 0xbd3af235);
  MD5_STEP(I, c, d, a, b, x[2], 15, 0x2ad7d2bb);
  MD5_STEP(I, b, c, d, a, x[9], 21, 0xeb86d391);

  // Adding into the chaining state makes each block's result depend on every earlier block.
  state[0] += a;
  state[1] += b;
  state[2] += c;
  state[3] += d;
}

// len must be a multiple of 4; each word goes out least significant byte first, so the 8-byte
// length starts with the low word count[0].
void MD5Encode(unsigned char* output, const uint32_t* input, unsigned int len) {
  for (unsigned int i = 0, j = 0; j < len; i++, j += 4) {
    output[j] = static_cast<unsigned char>(input[i] & 0xff);
    output[j + 1] = static_cast<unsigned char>((input[i] >> 8) & 0xff);
    output[j + 2] = static_cast<unsigned char>((input[i] >> 16) & 0xff);
    output[j + 3] = static_cast<unsigned char>((input[i] >> 24) & 0xff);
  }
}

// len must be a multiple of 4, and output gets len / 4 words.
void MD5Decode(uint32_t* output, const unsigned char* input, unsigned int len) {
  // Words are little-endian; the compiler turns this into plain loads on
  // little-endian machines.
  for (unsigned int i = 0, j = 0; j < len; i++, j += 4)
    output[i] = static_cast<uint32_t>(input[j]) | (static_cast<uint32_t>(input[j + 1]) << 8) |
                (static_cast<uint32_t>(input[j + 2]) << 16) | (static_cast<uint32_t>(input[j + 3]) << 24);
}

int Compute_File_MD5(const char* path, char* out) {
  // O_CLOEXEC keeps the descriptor out of any program started by exec.
  FileDescriptor fd(::open(path, O_RDONLY | O_CLOEXEC));
  if (fd.get() < 0) {
    perror("open");
    return -1;
  }
  // A read-ahead hint for the whole file, length 0 meaning to its end; its result is ignored.
  posix_fadvise(fd.get(), 0, 0, POSIX_FADV_SEQUENTIAL);
  MD5_CTX ctx;
  MD5Init(&ctx);
  // Larger reads than the classic 1024-byte block give the same digest with
  // far fewer system calls.
  unsigned char block[64 * 1024];
  // Reads until end of file and retries on EINTR; any other read error prints and returns -1 with
  // out left unwritten.
  for (;;) {
    ssize_t n = ::read(fd.get(), block, sizeof block);
    if (n < 0) {
      if (errno == EINTR) continue;
      perror("read");
      return -1;
    }
    if (n == 0) break;
    MD5Update(&ctx, block, static_cast<unsigned int>(n));
  }
  unsigned char digest[16];
  MD5Final(digest, &ctx);
  ToHex(digest, out);
  return 0;
}

// Reads data without changing it and always returns 0; a length of 0 still goes through padding
// and yields a digest, and out needs 33 bytes.
int Compute_String_MD5(unsigned char* data, unsigned int length, char* out) {
  MD5_CTX ctx;
  MD5Init(&ctx);
  MD5Update(&ctx, data, length);
  unsigned char digest[16];
  MD5Final(digest, &ctx);
  ToHex(digest, out);
  return 0;
}
