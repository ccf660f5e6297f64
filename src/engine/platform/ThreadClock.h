#pragma once

#include <ctime>

// The processor time that the calling thread has used. Unlike the wall clock, it stands still while others run.
inline double ThreadSeconds() {
    timespec used{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &used);
    return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) / 1e9;
}
