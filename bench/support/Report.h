#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

/// Prints a benchmark's figures beside their aims, in the form that bench/run collects.
class KReport {
public:
    void AtMost(const char* what, double measured, double aim) { Add(what, measured, "at most", aim, measured <= aim); }
    void AtLeast(const char* what, double measured, double aim)
    {
        Add(what, measured, "at least", aim, measured >= aim);
    }

    int ExitCode() const { return mAllMet ? 0 : 1; }

private:
    void Add(const char* what, double measured, const char* relation, double aim, bool met)
    {
        std::printf("%-7s %s: %.3g (aim: %s %g)\n", met ? "met" : "MISSED", what, measured, relation, aim);
        mAllMet = mAllMet && met;
    }

    bool mAllMet = true;
};

/// The median time of one call, in milliseconds.
template <class Action>
double MedianMilliseconds(size_t runs, Action&& action)
{
    std::vector<double> times(runs);
    for (double& time : times) {
        const auto start = std::chrono::steady_clock::now();
        action();
        time = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    std::sort(times.begin(), times.end());
    return times[runs / 2];
}
