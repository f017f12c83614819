// A console reporter that also keeps each benchmark's time per iteration
// (the median when repetitions are asked for), under the benchmark's name, in the benchmark's own time
// unit, so that a program can print ratios after the runs. CPU time unless
// asked otherwise: the benchmarks are single-threaded, and CPU time stays
// meaningful when other work shares the machine.
//
//     int main(int argc, char** argv) {
//         if (!CapturingReporter::Initialize(argc, argv)) return 1;
//         CapturingReporter reporter;
//         reporter.RunSpecified();
//         double ours = 0, reference = 0;
//         if (reporter.Times(kOurs, ours, kReference, reference)) ...
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

#include <unistd.h>

class CapturingReporter : public benchmark::ConsoleReporter {
public:
    // The time a run is kept by: CPU time, or wall-clock time.
    enum class Clock { Cpu, Wall };

    explicit CapturingReporter(Clock clock = Clock::Cpu)
        : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular), m_clock(clock) {}

    // Reads the library's options from the command line; false (after
    // saying so) when words are left that it does not know.
    static bool Initialize(int& argc, char** argv) {
        benchmark::Initialize(&argc, argv);
        return !benchmark::ReportUnrecognizedArguments(argc, argv);
    }

    // Runs the benchmarks the command line selects, reporting through this.
    void RunSpecified() {
        benchmark::RunSpecifiedBenchmarks(this);
        benchmark::Shutdown();
    }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.error_occurred) continue;
            bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            std::string name = KeyOf(run);
            if (run.run_type == Run::RT_Iteration && m_fromMedian.count(name) == 0) {
                m_times[name] = TimeOf(run);
            } else if (median) {
                m_times[name] = TimeOf(run);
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

    // Both benchmarks' times, or false when either has none.
    bool Times(const std::string& first, double& firstTime, const std::string& second, double& secondTime) const {
        return Time(first, firstTime) && Time(second, secondTime);
    }

private:
    // The run's name without "/repeats:N", so a benchmark is found by the
    // name it was given whether or not it repeats.
    static std::string KeyOf(const Run& run) {
        benchmark::BenchmarkName name = run.run_name;
        name.repetitions.clear();
        return name.str();
    }

    double TimeOf(const Run& run) const {
        return m_clock == Clock::Cpu ? run.GetAdjustedCPUTime() : run.GetAdjustedRealTime();
    }

    Clock m_clock;
    std::map<std::string, double> m_times;
    std::map<std::string, bool> m_fromMedian;
};
