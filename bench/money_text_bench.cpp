// ParseMoneyText over a mix of money texts as the lobby shows them (Korean
// number words in code page 949), against std::strtoll of the same amounts
// written in plain digits. Both sides parse every text of their set once
// per iteration; after the runs the time per text and the ratio are printed.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/CapturingReporter.h"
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

}  // namespace

int main(int argc, char** argv) {
    if (!CapturingReporter::Initialize(argc, argv)) return 1;

    CapturingReporter reporter;
    reporter.RunSpecified();

    double parse = 0, baseline = 0;
    if (reporter.Times(kParseName, parse, kBaselineName, baseline)) {
        // CPU times per iteration in nanoseconds; one iteration parses every text.
        std::printf("ParseMoneyText %.1f ns per text, strtoll %.1f ns per text, ratio %.1fx\n",
                    parse / kTextCount, baseline / kTextCount, parse / baseline);
    } else {
        std::printf("ratio ParseMoneyText/strtoll: not measured (run both benchmarks)\n");
    }
    return 0;
}
