/*
 * Carries out one transfer through libcurl's multi interface, so that the work is spread over
 * calls of Poll. The constructor sets the options and queues the request; during Poll libcurl
 * calls Receive, which gathers the body. Destroying the object drops a transfer still under way.
 */
#include "engine/services/Download.h"

#include <curl/curl.h>

struct Download::Handles {
    Handles() {
        // libcurl counts these calls, so downloads may overlap as long as each one is matched by a
        // cleanup.
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi = curl_multi_init();
        easy = curl_easy_init();
    }

    ~Handles() {
        // The easy handle has to leave the multi handle before either is cleaned up.
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        curl_multi_cleanup(multi);
        curl_global_cleanup();
    }

    CURLM* multi;
    CURL* easy;
};

Download::Download(const std::string& url, std::chrono::milliseconds timeLimit, std::size_t sizeLimit)
    : sizeLimit(sizeLimit), handles(std::make_unique<Handles>()) {
    CURL* easy = handles->easy;
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 4L);
    // Makes a status of 400 or above a failure instead of delivering the error page as the body.
    curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(timeLimit.count()));
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Otherwise giving up would wait for a name look-up that hangs.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Download::Receive);
    // libcurl keeps this pointer, so the object must stay at the same address for as long as the
    // handles exist.
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    curl_multi_add_handle(handles->multi, easy);
}

Download::~Download() = default;

bool Download::Poll() {
    int running = 0;
    if (const CURLMcode code = curl_multi_perform(handles->multi, &running); code != CURLM_OK) {
        failure = curl_multi_strerror(code);
        return true;
    }
    int queued = 0;
    const CURLMsg* message = curl_multi_info_read(handles->multi, &queued);
    // A reason already set by Receive is kept, as libcurl would only report a general write error.
    if (message != nullptr && message->data.result != CURLE_OK && failure.empty()) {
        failure = curl_easy_strerror(message->data.result);
    }
    return running == 0;
}

std::size_t Download::Receive(char* bytes, std::size_t size, std::size_t count, void* download) {
    auto& self = *static_cast<Download*>(download);
    // With a limit of 100 and 90 bytes held, a piece of 10 still fits and one of 11 does not.
    // Returning 0 for a piece that has bytes makes libcurl abort the transfer.
    if (self.body.size() + size * count > self.sizeLimit) {
        self.failure = "the answer is too large";
        return 0;
    }
    self.body.append(bytes, size * count);
    return size * count;
}
