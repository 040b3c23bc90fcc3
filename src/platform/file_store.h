#pragma once

#include <filesystem>
#include <map>
#include <ostream>

#include "shell/services.h"

namespace vorrand {

/// A store that forgets everything when the game ends.
class MemoryStore : public Store {
public:
    std::optional<int> read(const std::string& key) const override;
    void write(const std::string& key, int value) override { values_[key] = value; }
    void flush() override {}

protected:
    std::map<std::string, int> values_;
};

/// A text file of `key=number` lines. A flush replaces it whole or not at all. Lines that cannot be
/// read count as absent, and a file that has any is kept beside the new one as `NAME.damaged-N`.
class FileStore final : public MemoryStore {
public:
    FileStore(std::filesystem::path file, std::ostream& log);

    void flush() override;

private:
    bool readFile();
    bool readLine(std::string_view line);
    void setDamagedFileAside();

    std::filesystem::path file_;
    std::ostream& log_;
    bool damaged_ = false;
};

/// Where this user's progress is kept.
std::filesystem::path userDataDirectory();

}  // namespace vorrand
