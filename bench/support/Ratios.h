#pragma once
// A console reporter that keeps each benchmark's median real time (or its one run), and the spread
// of its repetitions, to print ratios of ours to the peer or floor measured in the same run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace bench {

class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter() : ConsoleReporter(OO_Tabular) {}
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            const std::string name =
                run.run_name.function_name + (run.run_name.args.empty() ? "" : "/" + run.run_name.args);
            if (run.run_type == Run::RT_Iteration) {
                samples[name].push_back(run.GetAdjustedRealTime());
                for (const auto& [counter, value] : run.counters)
                    counters[name][counter].push_back(value);
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    static double Median(std::vector<double> v) {
        if (v.empty())
            return 0;
        std::sort(v.begin(), v.end());
        return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
    }
    double Time(const std::string& name) const {
        auto it = samples.find(name);
        return it == samples.end() ? 0 : Median(it->second);
    }
    double Counter(const std::string& name, const std::string& counter) const {
        auto it = counters.find(name);
        if (it == counters.end() || !it->second.count(counter))
            return 0;
        return Median(it->second.at(counter));
    }
    // "name: median (min .. max) unit" for the time of every repetition.
    void PrintSpread(const std::string& name) const {
        auto it = samples.find(name);
        if (it == samples.end())
            return;
        auto [lo, hi] = std::minmax_element(it->second.begin(), it->second.end());
        std::printf("  %-44s median %9.3f  (%.3f .. %.3f) over %zu runs\n", name.c_str(), Median(it->second),
                    *lo, *hi, it->second.size());
    }
    // Every benchmark's spread under a heading, then the heading of the ratios that follow.
    void PrintSpreadsThenRatios() const {
        std::printf("\nmedians and spreads (ms):\n");
        for (const auto& [name, runs] : samples)
            PrintSpread(name);
        std::printf("\nratios of medians:\n");
    }
    void PrintRatio(const std::string& ours, double peerTime, const std::string& peer) const {
        const double a = Time(ours);
        if (a > 0 && peerTime > 0)
            std::printf("  %-44s / %-40s = %.2f\n", ours.c_str(), peer.c_str(), a / peerTime);
    }
    void PrintRatio(const std::string& ours, const std::string& peer) const {
        PrintRatio(ours, Time(peer), peer);
    }

    std::map<std::string, std::vector<double>> samples;
    std::map<std::string, std::map<std::string, std::vector<double>>> counters;
};

} // namespace bench
