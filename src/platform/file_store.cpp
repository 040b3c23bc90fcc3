#include "platform/file_store.h"

#include <fcntl.h>

#include <charconv>
#include <cstdlib>
#include <fstream>

#include "platform/descriptor.h"

namespace vorrand {
namespace fs = std::filesystem;
namespace {

constexpr std::size_t largestFile = 64 * 1024;  // A full store is under one kilobyte.

}  // namespace

std::optional<int> MemoryStore::read(const std::string& key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? std::nullopt : std::optional(found->second);
}

FileStore::FileStore(fs::path file, std::ostream& log) : file_(fs::absolute(file)), log_(log) {
    std::error_code unknown;
    damaged_ = fs::exists(file_, unknown) && !readFile();
    if (damaged_) flush();
}

bool FileStore::readFile() {
    std::error_code unknown;
    if (!fs::is_regular_file(file_, unknown)) return false;  // Opening a pipe would hang.
    std::ifstream in(file_, std::ios::binary);
    if (!in) return false;
    std::string bytes(largestFile, '\0');
    in.read(bytes.data(), std::ssize(bytes));

    bool whole = in.eof();  // Past the limit, the last line read may have lost digits.
    std::string_view rest(bytes.data(), static_cast<std::size_t>(in.gcount()));
    for (auto end = rest.find('\n'); end != std::string_view::npos; end = rest.find('\n')) {
        whole &= readLine(rest.substr(0, end));
        rest.remove_prefix(end + 1);
    }
    // A file edited by hand often ends without a newline, and its last line is as good as any.
    if (!rest.empty()) whole = whole && readLine(rest);
    return whole;
}

bool FileStore::readLine(std::string_view line) {
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (line.empty()) return true;
    const auto equals =
        line.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789");
    if (equals == 0 || equals == std::string_view::npos || line[equals] != '=') return false;

    int value = 0;
    const char* end = line.data() + line.size();
    const auto [stop, error] = std::from_chars(line.data() + equals + 1, end, value);
    if (error != std::errc() || stop != end) return false;
    write(std::string(line.substr(0, equals)), value);
    return true;
}

void FileStore::setDamagedFileAside() {
    for (int number = 1; damaged_; ++number) {
        const fs::path aside = file_.string() + ".damaged-" + std::to_string(number);
        if (fs::exists(aside)) continue;
        // A second name, not a move: the store keeps its own name until the new one replaces it.
        std::error_code noLinks;
        if (fs::exists(file_)) fs::create_hard_link(file_, aside, noLinks);
        if (noLinks) fs::copy_file(file_, aside);
        log_ << "store: part of the saved progress could not be read; it is kept as "
             << aside.string() << std::endl;
        damaged_ = false;
    }
}

void FileStore::flush() {
    std::string text;
    for (const auto& [key, value] : values_) text += key + "=" + std::to_string(value) + "\n";

    const fs::path draft = file_.string() + ".new";
    try {
        fs::create_directories(file_.parent_path());
        const Descriptor out(::open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
        out.write(text);
        out.sync();
        setDamagedFileAside();
        fs::rename(draft, file_);
        Descriptor(::open(file_.parent_path().c_str(), O_RDONLY | O_CLOEXEC)).sync();
    } catch (const std::system_error& error) {
        log_ << "store: cannot save " << file_.string() << ": " << error.code().message()
             << std::endl;
    }
}

fs::path userDataDirectory() {
    const char* data = std::getenv("XDG_DATA_HOME");
    if (data && *data == '/') return fs::path(data) / "vorrand";
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local/share/vorrand";
}

}  // namespace vorrand
