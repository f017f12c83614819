// The cost of a call by name from the host into a loaded module, against the
// plainest way to call a function by name: a hash map of std::function.
//
// Both sides do the same work per call: lower-case the names, find the
// target, read the children "a" and "b" of the input and set "sum" in the
// output. Prints the ratio call/baseline after the runs.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "action/CallElement.h"
#include "bench/CapturingReporter.h"
#include "host/ModuleHost.h"

namespace {

constexpr double kGoalRatio = 3.0;
const char* const kCallName = "CallElement_HostToModule";
const char* const kBaselineName = "Baseline_FunctionMap";

void FillInput(CZelVariant& in) {
    in.Child("a")->SetNumber(40);
    in.Child("b")->SetNumber(2);
}

void BM_CallElement(benchmark::State& state) {
    CZelVariant in, out;
    FillInput(in);
    for (auto _ : state) {
        LONG result = CallElement("ContainerEcho", "Sum", &in, &out);
        benchmark::DoNotOptimize(result);
    }
    if (out.Child("sum")->GetInt() != 42) state.SkipWithError("ContainerEcho/Sum did not answer 42");
}

using Function = std::function<LONG(CZelVariant*, CZelVariant*)>;

LONG BaselineSum(CZelVariant* in, CZelVariant* out) {
    if (in == nullptr || out == nullptr) return E_FAIL;
    out->Child("sum")->SetNumber(in->Child("a")->GetInt() + in->Child("b")->GetInt());
    return 0;
}

std::string LowerKey(const char* element, const char* method) {
    std::string key = std::string(element) + "/" + method;
    std::transform(key.begin(), key.end(), key.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return key;
}

void BM_Baseline(benchmark::State& state) {
    std::unordered_map<std::string, Function> functions{{"containerecho/sum", &BaselineSum}};
    CZelVariant in, out;
    FillInput(in);
    for (auto _ : state) {
        LONG result = E_NOTIMPL;
        auto found = functions.find(LowerKey("ContainerEcho", "Sum"));
        if (found != functions.end()) result = found->second(&in, &out);
        benchmark::DoNotOptimize(result);
    }
    if (out.Child("sum")->GetInt() != 42) state.SkipWithError("baseline did not answer 42");
}

BENCHMARK(BM_CallElement)->Name(kCallName);
BENCHMARK(BM_Baseline)->Name(kBaselineName);

bool LoadTestModule(ModuleHost& host) {
    std::string error;
    if (!host.LoadModule(std::string(TETRAD_TEST_MODULE_DIR) + "/TestModuleA.so", error)) {
        std::fprintf(stderr, "callelement_bench: %s\n", error.c_str());
        return false;
    }
    // Connect the module and create its element instance before timing.
    CZelVariant in, out;
    FillInput(in);
    if (CallElement("ContainerEcho", "Sum", &in, &out) != 0 || out.Child("sum")->GetInt() != 42) {
        std::fprintf(stderr, "callelement_bench: ContainerEcho/Sum is not answering through the host\n");
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (!CapturingReporter::Initialize(argc, argv)) return 1;

    auto host = std::make_unique<ModuleHost>();
    host->EnterHostElements();
    if (!LoadTestModule(*host)) return 1;

    CapturingReporter reporter;
    reporter.RunSpecified();

    double call = 0, baseline = 0;
    if (reporter.Times(kCallName, call, kBaselineName, baseline)) {
        double ratio = call / baseline;
        std::printf("ratio CallElement/baseline = %.1fx (goal <= %.0fx)%s\n", ratio, kGoalRatio,
                    ratio <= kGoalRatio ? "" : "  ABOVE GOAL");
    } else {
        std::printf("ratio CallElement/baseline: not measured (run both benchmarks)\n");
    }
    host->UnloadAll();
    return 0;
}
