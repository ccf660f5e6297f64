#pragma once

#include "engine/platform/ThreadClock.h"

// Adds the processor time until it ends to an account of the time spent in GL calls, if there is one.
class DriverTime {
public:
    explicit DriverTime(double* account) : account(account) {}
    ~DriverTime() {
        if (account != nullptr) {
            *account += ThreadSeconds() - start;
        }
    }
    DriverTime(const DriverTime&) = delete;
    DriverTime& operator=(const DriverTime&) = delete;

private:
    double* account;
    double start = ThreadSeconds();
};
