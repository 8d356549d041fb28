// MD5 message digest (RFC 1321): context, initialisation, update,
// finalisation and the 64-byte block transform, plus the engine's file and
// buffer digests. Not a security primitive: the engine uses it as a content
// key for duplicate groups, always confirmed by comparing the bytes.
#pragma once

#include <cstdint>

struct MD5_CTX {
  uint32_t state[4];   // A, B, C, D
  uint32_t count[2];   // number of bits, modulo 2^64 (low word first)
  unsigned char buffer[64];
};

void MD5Init(MD5_CTX* context);
void MD5Update(MD5_CTX* context, const unsigned char* input, unsigned int inputLen);
void MD5Final(unsigned char digest[16], MD5_CTX* context);
void MD5Transform(uint32_t state[4], const unsigned char block[64]);
void MD5Encode(unsigned char* output, const uint32_t* input, unsigned int len);
void MD5Decode(uint32_t* output, const unsigned char* input, unsigned int len);

// Digest of a whole file as 32 lower-case hex digits and a zero byte in out
// (at least 33 bytes). 0 on success; -1 when the file cannot be opened or a
// read fails (reported on standard error with perror; out is not written).
int Compute_File_MD5(const char* path, char* out);

// Digest of a buffer, same text form; always 0.
int Compute_String_MD5(unsigned char* data, unsigned int length, char* out);
