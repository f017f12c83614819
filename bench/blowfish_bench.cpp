// Decryption throughput of the resource-file cipher against OpenSSL's
// Blowfish ECB, both over the same 1 MiB buffer with the same 15-byte key in
// the same run. Prints the ratio ours/OpenSSL throughput after the runs.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/blowfish.h>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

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

// Shows the runs as usual and keeps each benchmark's time per iteration (the
// median when repetitions are asked for).
class CapturingReporter : public benchmark::ConsoleReporter {
public:
    CapturingReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.error_occurred) continue;
            std::string name = run.run_name.function_name;
            bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (run.run_type == Run::RT_Iteration && m_fromMedian.count(name) == 0) {
                m_times[name] = run.GetAdjustedRealTime();
            } else if (median) {
                m_times[name] = run.GetAdjustedRealTime();
                m_fromMedian[name] = true;
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    bool Time(const std::string& name, double& time) const {
        auto found = m_times.find(name);
        if (found == m_times.end() || found->second <= 0) return false;
        time = found->second;
        return true;
    }

private:
    std::map<std::string, double> m_times;
    std::map<std::string, bool> m_fromMedian;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

    CapturingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    // Both process the same bytes, so the throughput ratio is the inverse
    // ratio of the times.
    double ours = 0, reference = 0;
    if (reporter.Time(kOursName, ours) && reporter.Time(kReferenceName, reference)) {
        double ratio = reference / ours;
        std::printf("ratio CZelBlowFish/OpenSSL decryption throughput = %.2fx (goal >= %.1fx)%s\n", ratio,
                    kGoalRatio, ratio >= kGoalRatio ? "" : "  BELOW GOAL");
    } else {
        std::printf("ratio CZelBlowFish/OpenSSL: not measured (run both benchmarks)\n");
    }
    return 0;
}
