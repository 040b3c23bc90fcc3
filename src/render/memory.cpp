#include "render/memory.h"

#include <malloc.h>
#include <sys/mman.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>

namespace vorrand {
namespace {

// Large images are asked of the system directly, starting on a boundary of 2 MB and marked for
// pages of that size (huge pages). Fresh pages come cleared, and the system hands out a huge page
// in one go where it would take 512 small ones.
constexpr std::size_t hugePage = std::size_t{2} << 20;
constexpr std::size_t smallPage = 4096;

std::size_t mappedLength(std::size_t bytes) {
    return (bytes + smallPage - 1) / smallPage * smallPage;
}

unsigned char* mapped(std::size_t bytes) {
    const std::size_t length = mappedLength(bytes);
    void* const raw = mmap(nullptr, length + hugePage, PROT_READ | PROT_WRITE,
                           MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED) return nullptr;
    auto* const first = static_cast<unsigned char*>(raw);
    const auto address = reinterpret_cast<std::uintptr_t>(first);
    auto* const start = first + ((hugePage - address % hugePage) % hugePage);
    // What lies outside the image on either side goes back at once.
    if (start > first) munmap(first, static_cast<std::size_t>(start - first));
    unsigned char* const end = start + length;
    munmap(end, static_cast<std::size_t>(first + length + hugePage - end));
#ifdef MADV_HUGEPAGE
    madvise(start, length, MADV_HUGEPAGE);
#endif
    return start;
}

void unmap(unsigned char* data, std::size_t bytes) {
    munmap(data, mappedLength(bytes));
}

// The pixels of a large image come fresh from the system, and the first write to each page costs
// more than the drawing or unpacking that fills it. So the memory of large images that are done
// with is kept for the next ones, up to a bound: enough for the pictures of a view, while the
// screen's own image is rarely made again. The workers make the first writes, so the bound is kept
// low, for the sake of memory over a long game.
class Pool {
public:
    Pool() {
#ifdef __GLIBC__
        // Large blocks come and go outside the pool all the time: packed bands, and the scratch
        // images that librsvg and Cairo make as they draw. glibc would keep the memory of those
        // freed, a little in each thread's heap, for the process's whole life; from this size it
        // gives it back at once instead.
        mallopt(M_MMAP_THRESHOLD, static_cast<int>(budget.largeImage));
#endif
    }

    PixelBlock take(std::size_t bytes, Pixels pixels) {
        {
            const std::scoped_lock lock(mutex_);
            // One a little larger will do; one far larger would be wasted.
            const auto found = free_.lower_bound(bytes);
            if (found != free_.end() && found->first <= bytes + bytes / 4) {
                const PixelBlock block{found->second, found->first};
                free_.erase(found);
                pooled_ -= block.bytes;
                if (pixels == Pixels::cleared) std::memset(block.data, 0, bytes);
                return block;
            }
        }
        return {mapped(bytes), bytes};
    }

    void give(const PixelBlock& block) {
        {
            const std::scoped_lock lock(mutex_);
            if (pooled_ + block.bytes <= budget.pooledPixels) {
                free_.emplace(block.bytes, block.data);
                pooled_ += block.bytes;
                return;
            }
        }
        unmap(block.data, block.bytes);
    }

private:
    std::mutex mutex_;
    std::multimap<std::size_t, unsigned char*> free_;  ///< By size.
    std::size_t pooled_ = 0;
};

// Never destroyed: images may outlive every static object.
Pool& pool() {
    static Pool* const pool = new Pool;
    return *pool;
}

}  // namespace

PixelBlock takePixels(std::size_t bytes, Pixels pixels) {
    if (bytes >= budget.largeImage) return pool().take(bytes, pixels);
    if (pixels == Pixels::unset && bytes > 0) {
        return {static_cast<unsigned char*>(std::malloc(bytes)), bytes};
    }
    return {nullptr, bytes};
}

void givePixels(const PixelBlock& block) {
    if (block.bytes >= budget.largeImage) {
        pool().give(block);
    } else {
        std::free(block.data);
    }
}

void returnFreePages() {
#ifdef __GLIBC__
    // The small blocks that librsvg and Cairo free while drawing leave whole pages unused inside
    // the heaps, which glibc does not give back by itself.
    malloc_trim(0);
#endif
}

}  // namespace vorrand
