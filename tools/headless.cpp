/*
 * Wires the real game to services that need no window; the object itself acts as its sound, links
 * and application.
 */
#include "headless.h"

#include "app/build_settings.h"
#include "platform/file_store.h"

namespace vorrand {
namespace {

std::unique_ptr<Store> openStore(const std::optional<std::filesystem::path>& data,
                                 std::ostream& log) {
    if (!data) return std::make_unique<MemoryStore>();
    return std::make_unique<FileStore>(*data / "Vorrand", log);
}

}  // namespace

// store_, adverts_ and modules_ must stay declared before game_, because its constructor is handed
// them.
Headless::Headless(Package& package, const Options& options, std::ostream& log)
    : log_(log),
      store_(openStore(options.data, log)),
      adverts_(log),
      modules_(package.common(), options.downloads, log),
      game_(package,
            {*store_, *this, *this, adverts_, modules_, *this, seededChance(options.seed), log},
            options.settings.value_or(buildSettings(package.root()))) {}

}  // namespace vorrand
