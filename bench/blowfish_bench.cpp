// Decryption throughput of the resource-file cipher against OpenSSL's
// Blowfish ECB, both over the same 1 MiB buffer with the same 15-byte key in
// the same run. Prints the ratio ours/OpenSSL throughput after the runs.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/blowfish.h>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

#include "bench/CapturingReporter.h"
#include "xmlui/CZelBlowFish.h"

namespace {

constexpr size_t kBufferSize = 1 << 20;
constexpr double kGoalRatio = 0.8;
constexpr char kOursName[] = "BM_DecryptCZelBlowFish";
constexpr char kReferenceName[] = "BM_DecryptOpenSsl";
const BYTE kKey[] = "KVXRT$$$MWPLQZ";  // 15 bytes with the terminating zero

std::vector<BYTE> MakeBuffer() {
    std::vector<BYTE> data(kBufferSize);
    for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<BYTE>(i * 167 + 13);
    return data;
}

void BM_DecryptCZelBlowFish(benchmark::State& state) {
    CZelBlowFish cipher(kKey, sizeof(kKey));
    std::vector<BYTE> data = MakeBuffer();
    for (auto _ : state) {
        cipher.Decrypt(data.data(), data.size());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(kBufferSize));
}

void BM_DecryptOpenSsl(benchmark::State& state) {
    BF_KEY key;
    BF_set_key(&key, static_cast<int>(sizeof(kKey)), kKey);
    std::vector<BYTE> data = MakeBuffer();
    for (auto _ : state) {
        for (size_t i = 0; i < data.size(); i += 8) BF_ecb_encrypt(&data[i], &data[i], &key, BF_DECRYPT);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(kBufferSize));
}

BENCHMARK(BM_DecryptCZelBlowFish)->Name(kOursName);
BENCHMARK(BM_DecryptOpenSsl)->Name(kReferenceName);

}  // namespace

int main(int argc, char** argv) {
    if (!CapturingReporter::Initialize(argc, argv)) return 1;

    // Throughput by wall-clock time per iteration.
    CapturingReporter reporter(CapturingReporter::Clock::Wall);
    reporter.RunSpecified();

    // Both process the same bytes, so the throughput ratio is the inverse
    // ratio of the times.
    double ours = 0, reference = 0;
    if (reporter.Times(kOursName, ours, kReferenceName, reference)) {
        double ratio = reference / ours;
        std::printf("ratio CZelBlowFish/OpenSSL decryption throughput = %.2fx (goal >= %.1fx)%s\n", ratio,
                    kGoalRatio, ratio >= kGoalRatio ? "" : "  BELOW GOAL");
    } else {
        std::printf("ratio CZelBlowFish/OpenSSL: not measured (run both benchmarks)\n");
    }
    return 0;
}
