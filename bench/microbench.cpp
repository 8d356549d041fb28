// Micro-benchmarks of the engine's hot loops.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "MD5/md5.h"

// Each iteration hashes a whole buffer of state.range(0) bytes of 0x5a, from init to final, so the
// setup and final steps of every call are timed along with the update.
static void BM_Md5Update(benchmark::State& state) {
  std::vector<unsigned char> data(static_cast<size_t>(state.range(0)), 0x5a);
  for (auto _ : state) {
    MD5_CTX ctx;
    MD5Init(&ctx);
    MD5Update(&ctx, data.data(), static_cast<unsigned>(data.size()));
    unsigned char digest[16];
    MD5Final(digest, &ctx);
    benchmark::DoNotOptimize(digest);
  }
  // Gives throughput: iterations times buffer size, so 1000 iterations of 1 MiB count as
  // 1,048,576,000 bytes.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_Md5Update)->Arg(1024)->Arg(64 * 1024)->Arg(1 << 20);
