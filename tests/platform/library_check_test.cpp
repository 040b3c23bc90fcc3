// Libraries that match their digest but would crash the loader: each is refused with one line.
#include <elf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "support/playing.h"
#include "support/scratch.h"

namespace vorrand {
namespace {

// One way to spoil the library: `change` edits a copy of its bytes in place, and `damage` names
// the case in the trace of a failed check.
struct Damaged {
    const char* damage;
    std::function<void(std::string&)> change;
};

// The reference points into the string's own buffer, so writing through it alters the bytes, and
// anything that reallocates the string leaves it dangling.
Elf64_Ehdr& header(std::string& bytes) {
    return *reinterpret_cast<Elf64_Ehdr*>(bytes.data());
}

// Counts from zero among segments of the given type. `nth--` runs only when the type matches: with
// `nth` 1, the first match lowers it to 0 and the second is returned.
Elf64_Phdr& segment(std::string& bytes, unsigned type, int nth = 0) {
    auto* table = reinterpret_cast<Elf64_Phdr*>(bytes.data() + header(bytes).e_phoff);
    for (int index = 0; index < header(bytes).e_phnum; ++index) {
        if (table[index].p_type == type && nth-- == 0) return table[index];
    }
    throw std::logic_error("the example has no such segment");
}

// Walks the dynamic section at its offset in the file, up to the entry whose tag is zero, so it
// needs a section that still has its end.
Elf64_Dyn& entry(std::string& bytes, long tag) {
    const Elf64_Phdr& dynamic = segment(bytes, PT_DYNAMIC);
    for (auto* at = reinterpret_cast<Elf64_Dyn*>(bytes.data() + dynamic.p_offset); at->d_tag;
         ++at) {
        if (at->d_tag == tag) return *at;
    }
    throw std::logic_error("the example has no such entry");
}

TEST(LibraryCheck, RefusesWhatTheLoaderWouldTripOverAndLoadsTheWholeLibrary) {
    const std::string whole = contentsOf(EXAMPLE_LEVEL);
    std::string scratch = whole;
    const std::size_t lastLoad = segment(scratch, PT_LOAD, 3).p_offset;
    const auto cut = [](std::size_t size) { return [size](std::string& b) { b.resize(size); }; };
    const Damaged cases[] = {
        {"cut to 600 bytes", cut(600)},
        {"cut to 5000 bytes", cut(5000)},
        {"cut inside its last segment", cut(lastLoad + 8)},
        {"another machine's", [](std::string& b) { header(b).e_machine = EM_AARCH64; }},
        {"32-bit", [](std::string& b) { b[EI_CLASS] = ELFCLASS32; }},
        {"a program", [](std::string& b) { header(b).e_type = ET_EXEC; }},
        {"its segment table far off", [](std::string& b) { header(b).e_phoff = 1 << 30; }},
        {"a segment past the end",
         [](std::string& b) { segment(b, PT_LOAD, 1).p_filesz += b.size(); }},
        {"its dynamic section outside what it loads",
         [](std::string& b) { segment(b, PT_DYNAMIC).p_vaddr = 1 << 30; }},
        {"its dynamic section without an end",
         [](std::string& b) {
             const Elf64_Phdr& dynamic = segment(b, PT_DYNAMIC);
             // With every byte 0xff no tag is zero, so nothing ends the table. The length stays
             // the same, which keeps all later offsets right.
             b.replace(dynamic.p_offset, dynamic.p_filesz, dynamic.p_filesz, '\xff');
         }},
        {"its strings far off", [](std::string& b) { entry(b, DT_STRTAB).d_un.d_ptr += 1 << 30; }},
        {"its relocations too many",
         [](std::string& b) { entry(b, DT_RELASZ).d_un.d_val += 1 << 30; }},
        {"a needed library's name far off",
         [](std::string& b) { entry(b, DT_NEEDED).d_un.d_val += 1 << 30; }},
    };
    std::ostringstream log;
    SharedLibraryModules modules(realPackage().common(), {}, log);
    for (const auto& [damage, change] : cases) {
        SCOPED_TRACE(damage);
        // A fresh copy for each case, so that damage does not add up.
        std::string bytes = whole;
        change(bytes);
        log.str("");
        EXPECT_FALSE(modules.load(bytes));
        EXPECT_EQ(log.str().rfind("module: cannot be loaded: ", 0), 0u) << log.str();
        EXPECT_EQ(std::ranges::count(log.str(), '\n'), 1) << log.str();
    }
    // The same object that refused every damaged copy still takes the whole one, so the refusals
    // came from the damage.
    EXPECT_TRUE(modules.load(whole)) << log.str();
}

}  // namespace
}  // namespace vorrand
