#include "platform/shared_library_modules.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <openssl/sha.h>
#include <sys/mman.h>

#include "platform/descriptor.h"
#include "platform/library_check.h"

namespace vorrand {

std::unique_ptr<Download> SharedLibraryModules::fetch(const std::string& address) {
    return std::make_unique<HttpsDownload>(address, rules_, log_);
}

std::string SharedLibraryModules::sha256(const std::string& bytes) const {
    unsigned char digest[SHA256_DIGEST_LENGTH];
    if (!SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest))
        return {};
    std::string hex;
    for (const unsigned char byte : digest) {
        hex += "0123456789abcdef"[byte >> 4];
        hex += "0123456789abcdef"[byte & 15];
    }
    return hex;
}

std::optional<LevelKit> SharedLibraryModules::load(const std::string& bytes) {
    try {
        const std::string digest = sha256(bytes);
        if (!loaded_.contains(digest)) loaded_.emplace(digest, open(bytes));
        const Loaded& loaded = loaded_.at(digest);
        return LevelKit{&loaded.art->library(), loaded.module->create};
    } catch (const std::runtime_error& error) {
        log_ << "module: cannot be loaded: " << error.what() << std::endl;
        return std::nullopt;
    }
}

SharedLibraryModules::Loaded SharedLibraryModules::open(const std::string& bytes) const {
    // The digest says only that these are the bytes that were published, not that they are whole.
    if (const auto flaw = flawAsLibrary(bytes)) throw std::runtime_error(*flaw);
    Descriptor file(::memfd_create("vorrand-level", MFD_CLOEXEC | MFD_ALLOW_SEALING));
    file.write(bytes);
    if (::fcntl(file.number(), F_ADD_SEALS,
                F_SEAL_WRITE | F_SEAL_GROW | F_SEAL_SHRINK | F_SEAL_SEAL)) {
        throw std::system_error(errno, std::generic_category());
    }
    void* library = ::dlopen(("/proc/self/fd/" + std::to_string(file.number())).c_str(), RTLD_NOW);
    if (!library) throw std::runtime_error(::dlerror());
    // The loader knows the library by that path, so no other file may ever get its number.
    file.keepOpen();

    const auto entry = reinterpret_cast<decltype(&vorrand_level_module_v1)>(
        ::dlsym(library, "vorrand_level_module_v1"));
    if (!entry) throw std::runtime_error("it is not a level for this version of the game");
    const LevelModule* module = entry();
    std::vector<Folder::File> files;
    for (const auto& [name, text] : module->art)
        files.push_back({std::string(name), std::string(text)});
    return {module, std::make_unique<Folder>(files, &commonArt_)};
}

}  // namespace vorrand
