#pragma once

#include <sys/types.h>

#include <ostream>
#include <vector>

#include "shell/services.h"

namespace vorrand {

/// Hands addresses to the desktop's opener, as one argument and without a shell.
class SystemLinks final : public Links {
public:
    explicit SystemLinks(std::ostream& log, std::string opener = "xdg-open")
        : log_(log), opener_(std::move(opener)) {}

    void open(const std::string& address) override;

private:
    std::ostream& log_;
    std::string opener_;
    std::vector<pid_t> children_;
};

}  // namespace vorrand
