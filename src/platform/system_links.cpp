#include "platform/system_links.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

namespace vorrand {

void SystemLinks::open(const std::string& address) {
    // An opener may live as long as the browser, so the game never waits for one.
    std::erase_if(children_, [](pid_t child) { return ::waitpid(child, nullptr, WNOHANG) != 0; });

    if (address.empty() || address.starts_with('-')) {
        log_ << "link: '" << address << "' is not an address" << std::endl;
        return;
    }
    std::string argument = address;
    char* const arguments[] = {opener_.data(), argument.data(), nullptr};
    pid_t child = 0;
    if (const int error =
            ::posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments, environ)) {
        log_ << "link: cannot run " << opener_ << ": " << std::strerror(error) << std::endl;
        return;
    }
    children_.push_back(child);
}

}  // namespace vorrand
