#pragma once

#include <curl/curl.h>

#include <ostream>

#include "shell/services.h"

namespace vorrand {

struct DownloadRules {
    std::size_t mostBytes = 32 * 1024 * 1024;
    Millis longest = 120s;
    std::string authorities;  ///< A file of certificates to trust in place of the system's.
};

/// One file over HTTPS, redirects included, from a server whose certificate checks out. All the
/// work is done inside poll().
class HttpsDownload final : public Download {
public:
    HttpsDownload(const std::string& address, const DownloadRules& rules, std::ostream& log);
    ~HttpsDownload() override;

    State poll() override;
    const std::string& bytes() const override { return bytes_; }

private:
    static std::size_t receive(char* data, std::size_t size, std::size_t count, void* download);
    State fail(const std::string& reason);

    std::size_t mostBytes_;
    std::ostream& log_;
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi_;
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy_;
    State state_ = State::running;
    std::string bytes_;
};

}  // namespace vorrand
