#pragma once

#include "engine/services/Analytics.h"

#include <filesystem>

// Analytics that never leave the machine: one line of JSON an event. A full file loses its older half.
class FileAnalytics : public Analytics {
public:
    explicit FileAnalytics(std::filesystem::path path, std::size_t sizeLimit = 1'000'000)
        : path(std::move(path)), sizeLimit(sizeLimit) {}

private:
    void Record(std::string_view name, const Parameters& parameters) override;
    void KeepLast(std::size_t bytes) const;

    std::filesystem::path path;
    std::size_t sizeLimit;
};
