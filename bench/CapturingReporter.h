// A console reporter that also keeps each benchmark's CPU time per iteration
// (the median when repetitions are asked for), in the benchmark's own time
// unit, so that a program can print ratios after the runs. CPU time, not
// wall time: the benchmarks are single-threaded, and CPU time stays
// meaningful when other work shares the machine.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

#include <unistd.h>

class CapturingReporter : public benchmark::ConsoleReporter {
public:
    CapturingReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.error_occurred) continue;
            bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            std::string name = run.run_name.str();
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
