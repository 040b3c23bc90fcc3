/*
 * Answers HTTPS requests on the loopback address from one background thread, one connection at a
 * time. The constructor puts a fresh certificate in the TLS context and on disk, then binds and
 * listens before it starts the thread, so a client can connect as soon as the constructor returns.
 * The thread stays in serve() until the destructor shuts the listener down and joins it.
 */
#include "support/https_server.h"

#include <netinet/in.h>
#include <openssl/x509v3.h>
#include <sys/socket.h>

#include <csignal>
#include <sstream>

namespace vorrand {
namespace {

void certify(SSL_CTX* tls, const std::filesystem::path& certificateFile) {
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* certificate = X509_new();
    X509_set_version(certificate, X509_VERSION_3);
    X509_gmtime_adj(X509_getm_notBefore(certificate), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("test"), -1, -1, 0);
    X509_set_issuer_name(certificate, name);
    // A client that connects by IP address checks it against this extension, not against the
    // common name.
    X509_EXTENSION* address =
        X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1");
    X509_add_ext(certificate, address, -1);
    X509_set_pubkey(certificate, key);
    X509_sign(certificate, key, EVP_sha256());

    BIO* file = BIO_new_file(certificateFile.c_str(), "w");
    PEM_write_bio_X509(file, certificate);
    SSL_CTX_use_certificate(tls, certificate);
    SSL_CTX_use_PrivateKey(tls, key);

    BIO_free(file);
    X509_EXTENSION_free(address);
    X509_free(certificate);
    EVP_PKEY_free(key);
}

}  // namespace

HttpsServer::HttpsServer(const std::filesystem::path& certificateFile, Respond respond)
    : respond_(std::move(respond)),
      tls_(SSL_CTX_new(TLS_server_method()), SSL_CTX_free),
      listener_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    // Writing to a client that has hung up would otherwise kill the process; the setting holds
    // process-wide.
    std::signal(SIGPIPE, SIG_IGN);
    certify(tls_.get(), certificateFile);

    // The port stays 0, so the kernel picks a free one and getsockname() reads it back.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if (::bind(listener_.number(), generic, size) || ::listen(listener_.number(), 4) ||
        ::getsockname(listener_.number(), generic, &size)) {
        throw std::system_error(errno, std::generic_category());
    }
    port_ = ntohs(address.sin_port);
    thread_ = std::thread(&HttpsServer::serve, this);
}

HttpsServer::~HttpsServer() {
    ::shutdown(listener_.number(), SHUT_RDWR);
    thread_.join();
}

void HttpsServer::serve() {
    for (int accepted; (accepted = ::accept(listener_.number(), nullptr, nullptr)) >= 0;) {
        ++connections_;
        const Descriptor socket(accepted);
        const std::unique_ptr<SSL, decltype(&SSL_free)> peer(SSL_new(tls_.get()), SSL_free);
        SSL_set_fd(peer.get(), socket.number());
        // Zero-filled and read one byte short, so the text is always terminated.
        char request[4096] = {};
        if (SSL_accept(peer.get()) <= 0 || SSL_read(peer.get(), request, sizeof request - 1) <= 0)
            continue;

        std::string method, path;
        std::istringstream(request) >> method >> path;
        const std::string response = respond_(path);
        SSL_write(peer.get(), response.data(), static_cast<int>(response.size()));
    }
}

}  // namespace vorrand
