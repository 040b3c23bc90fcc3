#pragma once

#include <unistd.h>

#include <cerrno>
#include <string_view>
#include <system_error>
#include <utility>

namespace vorrand {

/// An open file of the operating system. Every failure throws std::system_error.
class Descriptor {
public:
    /// Takes what open() or the like has just returned.
    explicit Descriptor(int number) : number_(number) { check(number); }
    Descriptor(Descriptor&& other) noexcept : number_(std::exchange(other.number_, -1)) {}
    ~Descriptor() {
        if (number_ >= 0) ::close(number_);
    }

    int number() const { return number_; }
    /// Leaves the file open for the rest of the run.
    void keepOpen() { number_ = -1; }
    void sync() const { check(::fsync(number_)); }

    void write(std::string_view bytes) const {
        while (!bytes.empty()) {
            const auto written = ::write(number_, bytes.data(), bytes.size());
            if (written < 0 && errno == EINTR) continue;
            check(written);
            bytes.remove_prefix(static_cast<std::size_t>(written));
        }
    }

private:
    static void check(long result) {
        if (result < 0) throw std::system_error(errno, std::generic_category());
    }

    int number_;
};

}  // namespace vorrand
