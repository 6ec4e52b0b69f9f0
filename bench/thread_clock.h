#pragma once
// This thread's processor time, for benchmarks that time one piece of work at a time: it is
// not inflated when the machine is busy with other work.
#include <algorithm>
#include <ctime>
#include <vector>

namespace bench {

inline double ThreadMilliseconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// The median and the worst of a set of times.
struct Spread {
    double median = 0, worst = 0;
};
inline Spread SpreadOf(std::vector<double> ms) {
    if (ms.empty()) return {};
    std::sort(ms.begin(), ms.end());
    const std::size_t n = ms.size();
    return {n % 2 ? ms[n / 2] : (ms[n / 2 - 1] + ms[n / 2]) / 2, ms.back()};
}

}  // namespace bench
