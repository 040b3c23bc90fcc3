#include "platform/library_check.h"

#include <elf.h>
#include <link.h>

#include <cstdint>
#include <cstring>
#include <vector>

/// The game's own header, which the linker places at the start of the program.
extern "C" [[gnu::visibility("hidden")]] const ElfW(Ehdr) __ehdr_start;

namespace vorrand {
namespace {

using Header = ElfW(Ehdr);
using Segment = ElfW(Phdr);
using Entry = ElfW(Dyn);

/// Whether [start, start + size) lies inside [0, total), where the sum may not fit.
bool within(std::uint64_t start, std::uint64_t size, std::uint64_t total) {
    return start <= total && size <= total - start;
}

template <class Value>
Value readAt(std::string_view bytes, std::uint64_t offset) {
    Value value;
    std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
}

struct Layout {
    std::vector<Segment> loads;

    /// The load whose bytes from the file hold all of [address, address + size), if one does.
    const Segment* fileBacked(std::uint64_t address, std::uint64_t size) const {
        for (const Segment& load : loads) {
            if (address >= load.p_vaddr && within(address - load.p_vaddr, size, load.p_filesz))
                return &load;
        }
        return nullptr;
    }
    /// Whether the library's memory, once loaded, holds all of [address, address + size).
    bool mapped(std::uint64_t address, std::uint64_t size) const {
        for (const Segment& load : loads) {
            if (address >= load.p_vaddr && within(address - load.p_vaddr, size, load.p_memsz))
                return true;
        }
        return false;
    }
};

/// The tables that the loader reads as it loads, each with the entry that gives its size in bytes,
/// or with the smallest size that it can have.
struct Table {
    std::int64_t address;
    std::int64_t size;
    std::uint64_t leastSize;
};
constexpr Table tables[] = {
    {DT_STRTAB, DT_STRSZ, 1},
    {DT_SYMTAB, DT_NULL, sizeof(ElfW(Sym))},
    {DT_HASH, DT_NULL, 8},
    {DT_GNU_HASH, DT_NULL, 16},
    {DT_RELA, DT_RELASZ, 0},
    {DT_REL, DT_RELSZ, 0},
    {DT_JMPREL, DT_PLTRELSZ, 0},
    {DT_INIT_ARRAY, DT_INIT_ARRAYSZ, 0},
    {DT_FINI_ARRAY, DT_FINI_ARRAYSZ, 0},
    {DT_PREINIT_ARRAY, DT_PREINIT_ARRAYSZ, 0},
    {DT_INIT, DT_NULL, 1},
    {DT_FINI, DT_NULL, 1},
    {DT_PLTGOT, DT_NULL, sizeof(ElfW(Addr))},
    {DT_VERSYM, DT_NULL, 2},
    {DT_VERNEED, DT_NULL, sizeof(ElfW(Verneed))},
    {DT_VERDEF, DT_NULL, sizeof(ElfW(Verdef))},
};
/// Entries that are places in the table of strings.
constexpr std::int64_t names[] = {DT_NEEDED, DT_SONAME, DT_RPATH, DT_RUNPATH};

std::optional<std::string> flawOfDynamicSection(std::string_view bytes, const Layout& layout,
                                                const Segment& dynamic) {
    const Segment* load = layout.fileBacked(dynamic.p_vaddr, dynamic.p_filesz);
    if (!load) return "its dynamic section lies outside what it loads";
    const std::uint64_t start = load->p_offset + (dynamic.p_vaddr - load->p_vaddr);
    std::vector<Entry> entries;
    for (std::uint64_t at = start; at + sizeof(Entry) <= start + dynamic.p_filesz;
         at += sizeof(Entry)) {
        entries.push_back(readAt<Entry>(bytes, at));
        if (entries.back().d_tag == DT_NULL) break;
    }
    if (entries.empty() || entries.back().d_tag != DT_NULL) return "its dynamic section has no end";

    const auto value = [&](std::int64_t tag) -> std::optional<std::uint64_t> {
        for (const Entry& entry : entries) {
            if (entry.d_tag == tag) return entry.d_un.d_val;
        }
        return std::nullopt;
    };
    for (const auto& [address, size, leastSize] : tables) {
        const auto at = value(address);
        const std::uint64_t bytesOfTable = size == DT_NULL ? leastSize : value(size).value_or(0);
        if (at && !layout.mapped(*at, bytesOfTable))
            return "its dynamic section points outside the library";
    }
    const std::uint64_t strings = value(DT_STRSZ).value_or(0);
    for (const Entry& entry : entries) {
        for (const std::int64_t name : names) {
            if (entry.d_tag == name && entry.d_un.d_val >= strings)
                return "its dynamic section names what is not there";
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> flawAsLibrary(std::string_view bytes) {
    if (bytes.size() < sizeof(Header) || std::memcmp(bytes.data(), ELFMAG, SELFMAG) != 0)
        return "it is not a library";
    const auto header = readAt<Header>(bytes, 0);
    const Header& own = __ehdr_start;
    if (header.e_ident[EI_CLASS] != own.e_ident[EI_CLASS] ||
        header.e_ident[EI_DATA] != own.e_ident[EI_DATA] || header.e_machine != own.e_machine)
        return "it is made for another kind of machine";
    if (header.e_type != ET_DYN) return "it is not a shared library";
    if (header.e_phentsize != sizeof(Segment) || header.e_phnum == 0 ||
        !within(header.e_phoff, std::uint64_t{header.e_phnum} * sizeof(Segment), bytes.size()))
        return "its table of segments is damaged or cut off";

    Layout layout;
    std::optional<Segment> dynamic;
    for (int index = 0; index < header.e_phnum; ++index) {
        const auto segment = readAt<Segment>(bytes, header.e_phoff + index * sizeof(Segment));
        if (segment.p_type == PT_DYNAMIC) dynamic = segment;
        if (segment.p_type != PT_LOAD) continue;
        if (!within(segment.p_offset, segment.p_filesz, bytes.size()) ||
            segment.p_filesz > segment.p_memsz)
            return "a segment reaches past its end, so it is cut short or damaged";
        layout.loads.push_back(segment);
    }
    if (layout.loads.empty() || !dynamic) return "it is not a shared library";
    return flawOfDynamicSection(bytes, layout, *dynamic);
}

}  // namespace vorrand
