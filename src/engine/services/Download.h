#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>

// One http(s) request that never blocks: it moves on a little each time it is polled.
class Download {
public:
    Download(const std::string& url, std::chrono::milliseconds timeLimit, std::size_t sizeLimit);
    ~Download();

    // True once the request is over, for better or worse.
    bool Poll();

    // Empty if all went well.
    const std::string& Failure() const { return failure; }
    const std::string& Body() const { return body; }

private:
    struct Handles;

    static std::size_t Receive(char* bytes, std::size_t size, std::size_t count, void* download);

    std::size_t sizeLimit;
    std::string body;
    std::string failure;
    std::unique_ptr<Handles> handles;
};
