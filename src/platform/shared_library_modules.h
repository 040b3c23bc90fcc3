#pragma once

#include <map>

#include "package/folder.h"
#include "platform/https_download.h"
#include "shell/level_module.h"

namespace vorrand {

/// Level modules as shared libraries. One is loaded from a sealed file in memory, so that what runs
/// is the very bytes that were verified, and it stays loaded for the run.
class SharedLibraryModules final : public Modules {
public:
    SharedLibraryModules(const Folder& commonArt, DownloadRules rules, std::ostream& log)
        : commonArt_(commonArt), rules_(std::move(rules)), log_(log) {}

    std::unique_ptr<Download> fetch(const std::string& address) override;
    std::string sha256(const std::string& bytes) const override;
    std::optional<LevelKit> load(const std::string& bytes) override;

private:
    struct Loaded {
        const LevelModule* module;
        std::unique_ptr<Folder> art;
    };

    Loaded open(const std::string& bytes) const;

    const Folder& commonArt_;
    DownloadRules rules_;
    std::ostream& log_;
    std::map<std::string, Loaded> loaded_;  ///< By digest: a second visit takes no more memory.
};

}  // namespace vorrand
