// ParseMoneyText over a mix of money texts as the lobby shows them (Korean
// number words in code page 949), against std::strtoll of the same amounts
// written in plain digits. Both sides parse every text of their set once
// per iteration; after the runs the time per text and the ratio are printed.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include <unistd.h>

#include "net/ParseMoneyText.h"

namespace {

const char* const kParseName = "ParseMoneyText";
const char* const kBaselineName = "Baseline_strtoll";

// The words in code page 949.
#define WON "\xBF\xF8"    // 원
#define MAN "\xB8\xB8"    // 만
#define EOK "\xBE\xEF"    // 억
#define JO "\xC1\xB6"     // 조
#define BAEK "\xB9\xE9"   // 백
#define CHEON "\xC3\xB5"  // 천

struct MoneyText {
    const char* words;
    ULONGLONG amount;
};

// Entry limits, bets, user money and room totals in the forms they appear in.
const MoneyText kTexts[] = {
    {"1" EOK "5" CHEON MAN WON, 150000000ULL},
    {"500" MAN, 5000000ULL},
    {BAEK MAN, 1000000ULL},
    {CHEON MAN, 10000000ULL},
    {"2" JO, 2000000000000ULL},
    {"3" CHEON "5" MAN, 30050000ULL},
    {"5000" WON, 5000ULL},
    {"12" MAN "3456" WON, 123456ULL},
    {"9876" EOK "5432" MAN "1000" WON, 987654321000ULL},
    {"3" JO "2" CHEON EOK, 3200000000000ULL},
    {"1" EOK, 100000000ULL},
    {"50" MAN WON, 500000ULL},
    {"7" CHEON "2" BAEK MAN, 72000000ULL},
    {"10" JO "5" CHEON "2" BAEK EOK, 10520000000000ULL},
    {"300" WON, 300ULL},
    {"25" EOK "7" CHEON MAN WON, 2570000000ULL},
};
constexpr size_t kTextCount = sizeof(kTexts) / sizeof(kTexts[0]);

void BM_ParseMoneyText(benchmark::State& state) {
    ULONGLONG sum = 0;
    for (auto _ : state) {
        for (const MoneyText& text : kTexts) sum += ParseMoneyText(text.words);
        benchmark::DoNotOptimize(sum);
    }
    for (const MoneyText& text : kTexts) {
        if (ParseMoneyText(text.words) != text.amount) state.SkipWithError("ParseMoneyText gave a wrong amount");
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * kTextCount));
}

void BM_Baseline(benchmark::State& state) {
    std::vector<std::string> digits;
    for (const MoneyText& text : kTexts) digits.push_back(std::to_string(text.amount));
    long long sum = 0;
    for (auto _ : state) {
        for (const std::string& text : digits) sum += std::strtoll(text.c_str(), nullptr, 10);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * kTextCount));
}

BENCHMARK(BM_ParseMoneyText)->Name(kParseName);
BENCHMARK(BM_Baseline)->Name(kBaselineName);

// Shows the runs as usual and keeps each benchmark's CPU time per iteration
// (the median when repetitions are asked for): on a busy machine it varies
// less than the wall time.
class CapturingReporter : public benchmark::ConsoleReporter {
public:
    CapturingReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.error_occurred) continue;
            bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            std::string name = run.run_name.function_name;
            if (run.run_type == Run::RT_Iteration && m_fromMedian.count(name) == 0) {
                m_times[name] = run.GetAdjustedCPUTime();
            } else if (median) {
                m_times[name] = run.GetAdjustedCPUTime();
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

    double parse = 0, baseline = 0;
    if (reporter.Time(kParseName, parse) && reporter.Time(kBaselineName, baseline)) {
        // CPU times per iteration in nanoseconds; one iteration parses every text.
        std::printf("ParseMoneyText %.1f ns per text, strtoll %.1f ns per text, ratio %.1fx\n",
                    parse / kTextCount, baseline / kTextCount, parse / baseline);
    } else {
        std::printf("ratio ParseMoneyText/strtoll: not measured (run both benchmarks)\n");
    }
    return 0;
}
