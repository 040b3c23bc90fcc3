#pragma once

#include <openssl/ssl.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <thread>

#include "platform/descriptor.h"

namespace vorrand {

/// A server on the loopback address, with a certificate that it has made for itself.
class HttpsServer {
public:
    /// The whole response to a request for a path. It is called on the server's thread.
    using Respond = std::function<std::string(const std::string& path)>;

    /// Writes the certificate, which is for 127.0.0.1 alone, to `certificateFile`.
    HttpsServer(const std::filesystem::path& certificateFile, Respond respond);
    ~HttpsServer();

    int port() const { return port_; }
    int connections() const { return connections_; }

private:
    void serve();

    Respond respond_;
    std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> tls_;
    Descriptor listener_;
    int port_ = 0;
    std::atomic<int> connections_ = 0;
    std::thread thread_;
};

}  // namespace vorrand
