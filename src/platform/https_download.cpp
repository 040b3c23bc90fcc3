#include "platform/https_download.h"

namespace vorrand {
namespace {

CURLM* newMulti() {
    static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    return initialised == CURLE_OK ? curl_multi_init() : nullptr;
}

}  // namespace

HttpsDownload::HttpsDownload(const std::string& address, const DownloadRules& rules,
                             std::ostream& log)
    : mostBytes_(rules.mostBytes),
      log_(log),
      multi_(newMulti(), curl_multi_cleanup),
      easy_(curl_easy_init(), curl_easy_cleanup) {
    bool ready = multi_ && easy_;
    const auto set = [&](CURLoption option, auto value) {
        ready = ready && curl_easy_setopt(easy_.get(), option, value) == CURLE_OK;
    };
    set(CURLOPT_URL, address.c_str());
    set(CURLOPT_PROTOCOLS_STR, "https");
    set(CURLOPT_REDIR_PROTOCOLS_STR, "https");
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, 5L);
    set(CURLOPT_SSL_VERIFYPEER, 1L);
    set(CURLOPT_SSL_VERIFYHOST, 2L);
    set(CURLOPT_FAILONERROR, 1L);
    set(CURLOPT_TIMEOUT_MS, static_cast<long>(rules.longest.count()));
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_QUICK_EXIT, 1L);  // Giving up must not wait for a name lookup.
    set(CURLOPT_WRITEFUNCTION, &HttpsDownload::receive);
    set(CURLOPT_WRITEDATA, this);
    if (!rules.authorities.empty()) set(CURLOPT_CAINFO, rules.authorities.c_str());
    if (!ready || curl_multi_add_handle(multi_.get(), easy_.get()) != CURLM_OK) {
        fail("it cannot be started");
    }
}

HttpsDownload::~HttpsDownload() {
    if (multi_ && easy_) curl_multi_remove_handle(multi_.get(), easy_.get());
}

std::size_t HttpsDownload::receive(char* data, std::size_t size, std::size_t count,
                                   void* download) {
    auto& self = *static_cast<HttpsDownload*>(download);
    if (self.bytes_.size() + size * count > self.mostBytes_) return 0;
    self.bytes_.append(data, size * count);
    return size * count;
}

Download::State HttpsDownload::poll() {
    if (state_ != State::running) return state_;
    int ignored = 0;
    if (const CURLMcode error = curl_multi_perform(multi_.get(), &ignored)) {
        return fail(curl_multi_strerror(error));
    }
    const CURLMsg* end = curl_multi_info_read(multi_.get(), &ignored);
    if (!end) return state_;
    if (end->data.result == CURLE_WRITE_ERROR) return fail("the file is too large");
    if (end->data.result != CURLE_OK) return fail(curl_easy_strerror(end->data.result));
    return state_ = State::complete;
}

Download::State HttpsDownload::fail(const std::string& reason) {
    log_ << "module: download failed: " << reason << std::endl;
    return state_ = State::failed;
}

}  // namespace vorrand
