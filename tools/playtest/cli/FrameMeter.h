#pragma once

#include "playtest/cli/Commands.h"

// The value that this share of the values does not exceed, to three decimals.
double Percentile(std::vector<double> values, double share);

// Milliseconds on the wall clock since it was made.
class Stopwatch {
public:
    double Milliseconds() const { return std::chrono::duration<double, std::milli>(Now() - start).count(); }

private:
    static std::chrono::steady_clock::time_point Now() { return std::chrono::steady_clock::now(); }

    std::chrono::steady_clock::time_point start = Now();
};

// Measures the frames that begin while a condition holds, until it has enough of them.
class FrameMeter {
public:
    FrameMeter(Playtest& game, std::function<bool()> counts);

    bool IsDone() const;
    Report Summary() const;

private:
    void Begin();
    void End();

    std::function<bool()> counts;
    Subscription before;
    Subscription after;
    bool measuring = false;
    Stopwatch stopwatch;
    double cpuAtStart = 0;
    std::uint64_t allocationsAtStart = 0;
    std::uint64_t allocations = 0;
    std::vector<double> cpu;
    std::vector<double> whole;
    std::vector<double> floor;
    int drawCalls = 0;
};
