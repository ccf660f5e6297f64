/*
 * Fetches settings from a one-shot local HTTP server or from a file and checks which values a
 * client then reports. The server answers from its own thread, while completion is announced on
 * the test's thread as frames run, so fetching means running frames until the event arrives. The
 * cache file stays in the folder while the client is replaced, which is how values outlive a
 * restart.
 */
#include "engine/core/Engine.h"
#include "engine/services/JsonRemoteSettings.h"
#include "support/TemporaryFolder.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

namespace {

using namespace std::chrono_literals;

// Gives its first caller a fixed answer, then keeps the line open until the caller hangs up.
class HttpServer {
public:
    explicit HttpServer(std::string answer) {
        // Keeps the request from being sent through a proxy set in the environment.
        setenv("no_proxy", "127.0.0.1", 1);
        // The port is left at zero, so the system picks a free one, which getsockname reads back
        // for the address. Listening starts before the thread does, so a client can connect as
        // soon as the constructor returns.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof(address);
        EXPECT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), size), 0);
        listen(listener, 1);
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
        url = fmt::format("http://127.0.0.1:{}/settings.json", ntohs(address.sin_port));
        thread = std::thread([this, answer = std::move(answer)] {
            const int caller = accept(listener, nullptr, nullptr);
            std::array<char, 4096> request{};
            recv(caller, request.data(), request.size(), 0);
            // Without MSG_NOSIGNAL, a caller that has already hung up would end the test process
            // with SIGPIPE.
            send(caller, answer.data(), answer.size(), MSG_NOSIGNAL);
            // Closing here instead would show a short answer as a broken connection, where the
            // test wants one that stalls.
            while (recv(caller, request.data(), request.size(), 0) > 0) {
            }
            close(caller);
        });
    }
    ~HttpServer() {
        // Wakes the thread if it is still waiting for a caller, since the join would otherwise
        // hang. The socket is closed only once the thread has finished with it.
        shutdown(listener, SHUT_RDWR);
        thread.join();
        close(listener);
    }

    std::string url;

private:
    int listener = socket(AF_INET, SOCK_STREAM, 0);
    std::thread thread;
};

std::string Answer(const std::string& body, int status = 200) {
    return fmt::format("HTTP/1.1 {} Status\r\nContent-Length: {}\r\n\r\n{}", status, body.size(), body);
}

class RemoteSettingsTest : public testing::Test {
protected:
    // A new client each time, as after a restart.
    void FetchFrom(const std::string& address, std::chrono::milliseconds timeLimit = JsonRemoteSettings::TimeLimit) {
        settings.emplace(address, folder.Path() / "cache.json", timeLimit);
        int completions = 0;
        const Subscription subscription = settings->onFetched.Subscribe([&completions] { ++completions; });
        settings->Fetch();
        // A second fetch while the first is under way must not lead to a second completion.
        settings->Fetch();
        // Completion is not announced from within Fetch, only by a frame.
        EXPECT_EQ(completions, 0);
        const auto deadline = std::chrono::steady_clock::now() + timeLimit + 2s;
        while (completions == 0 && std::chrono::steady_clock::now() < deadline) {
            engine.RunFrame(0.001F);
            std::this_thread::sleep_for(1ms);
        }
        // One more frame, to catch a completion that is announced twice.
        engine.RunFrame(0.001F);
        EXPECT_EQ(completions, 1);
    }

    TemporaryFolder folder;
    Engine engine;
    std::optional<JsonRemoteSettings> settings;
};

TEST_F(RemoteSettingsTest, ABadAnswerLeavesTheLastGoodValues) {
    // The temporary server lives until the end of the statement, and so throughout the fetch.
    FetchFrom(HttpServer(Answer(R"({"open": true, "minutes": 5, "page": "a"})")).url);

    // Differs from the good answer in all three values, so taking over even one of them would
    // show.
    const std::string other = R"({"open": false, "minutes": 9, "page": "b"})";
    const std::string elsewhere = folder.Write("elsewhere.json", other);
    const std::map<std::string, std::string> answers = {
        {"silent", ""},
        {"stalls", Answer(other).substr(0, 50)},
        {"huge", Answer(other + std::string(2 * JsonRemoteSettings::SizeLimit, ' '))},
        {"malformed", Answer(other.substr(0, 20))},
        {"no object", Answer(std::string(20'000, '[') + std::string(20'000, ']'))},
        {"wrong types", Answer(R"({"open": "no", "minutes": 4294967297, "page": {}})")},
        {"server error", Answer(other, 500)},
        {"leads to a file", "HTTP/1.1 302 Found\r\nContent-Length: 0\r\nLocation: file://" + elsewhere + "\r\n\r\n"},
    };
    // The stalled answer has 43 characters of header and only 7 of the 42 promised in the body.
    // The huge one is valid but for its size. 4294967297 is 2^32 + 1 and would turn into 1 if cut
    // to 32 bits. The redirect leads to a file with good settings, which must not be followed.
    for (const auto& [name, answer] : answers) {
        SCOPED_TRACE(name);
        FetchFrom(HttpServer(answer).url, 100ms);
        EXPECT_TRUE(settings->GetBool("open"));
        EXPECT_EQ(settings->GetInt("minutes"), 5);
        EXPECT_EQ(settings->GetString("page"), "a");
    }
}

TEST_F(RemoteSettingsTest, AFileReplacesTheValuesAndTheRestFallBack) {
    FetchFrom(folder.Path() / "missing.json");
    EXPECT_EQ(settings->GetInt("minutes", 3), 3);

    // The text for minutes is no number, and no earlier value exists, so the fallback holds.
    FetchFrom(folder.Write("settings.json", R"({"open": true, "minutes": "five", "page": "a"})"));
    EXPECT_EQ(settings->GetInt("minutes", 3), 3);

    // The new file replaces the old values as a whole: it has no page, so the earlier "a" is gone.
    FetchFrom(folder.Write("settings.json", R"({"open": false, "minutes": -2})"));
    EXPECT_FALSE(settings->GetBool("open", true));
    EXPECT_EQ(settings->GetInt("minutes"), -2);
    EXPECT_EQ(settings->GetString("page", "none"), "none");
}

} // namespace
