#pragma once

// What every benchmark program shares: the time each benchmark took per operation, kept as it
// runs, and the summary of the goals printed at the end, each goal a ratio of two benchmarks
// measured in the same run (or one benchmark against a fixed time).

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace trelvane::bench {

inline std::map<std::string, double>& measuredMs() {
    static std::map<std::string, double> times;
    return times;
}

// Times the operations of a benchmark one by one (manual time, so a benchmark can prepare each
// operation untimed) and keeps their mean under `key`.
class OperationClock {
public:
    OperationClock(benchmark::State& state, std::string key)
        : m_state(state), m_key(std::move(key)) {}
    ~OperationClock() {
        if (m_count > 0) {
            measuredMs()[m_key] = m_totalMs / static_cast<double>(m_count);
        }
    }
    void start() { m_start = std::chrono::steady_clock::now(); }
    void stop() {
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - m_start).count();
        m_state.SetIterationTime(seconds);
        m_totalMs += seconds * 1000.0;
        ++m_count;
    }

private:
    benchmark::State& m_state;
    std::string m_key;
    std::chrono::steady_clock::time_point m_start;
    double m_totalMs = 0;
    int m_count = 0;
};

// A goal: `measured` at most `limit` times `base`, or, with no base, at most `limit` ms.
struct Goal {
    const char* what;
    std::string measured;
    std::string base;
    double limit;
};

// Prints each goal's ratio and whether it holds; returns the number of goals missed.
inline int printGoals(const std::vector<Goal>& goals) {
    int missed = 0;
    std::printf("\n%-72s %10s %8s  %s\n", "goal", "measured", "limit", "");
    for (const Goal& g : goals) {
        const auto m = measuredMs().find(g.measured);
        const auto b = g.base.empty() ? measuredMs().end() : measuredMs().find(g.base);
        if (m == measuredMs().end() || (!g.base.empty() && b == measuredMs().end())) {
            std::printf("%-72s %10s %8s  %s\n", g.what, "-", "-", "NOT RUN");
            continue;
        }
        const bool ratio = !g.base.empty();
        const double value = ratio ? m->second / b->second : m->second;
        const bool ok = value <= g.limit;
        missed += ok ? 0 : 1;
        std::printf("%-72s %9.2f%s %7.2f%s  %s\n", g.what, value, ratio ? "x" : "ms", g.limit,
                    ratio ? "x" : "ms", ok ? "ok" : "MISSED");
    }
    std::fflush(stdout);
    return missed;
}

} // namespace trelvane::bench
