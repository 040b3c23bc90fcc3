#include "render/surface.h"

#include <sys/mman.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>

namespace vorrand {
namespace {

// Pixels of a megabyte or more come straight from the system, as fresh pages, and the first write
// to each page costs more than the drawing or unpacking that fills it. So the memory of images that
// are done with is kept for the next ones, up to a bound: enough for the pictures of a view, while
// the screen's own image is rarely made again. Since the workers make the first writes, and the
// pages are large ones where they can be, the bound is kept low, for the sake of memory over a long
// game.
constexpr std::size_t pooledFrom = 1 << 20;
constexpr std::size_t mostPooled = 4'500'000;

struct Block {
    unsigned char* data;
    std::size_t bytes;
};

Block fresh(std::size_t bytes, Pixels pixels) {
    void* data = pixels == Pixels::cleared ? std::calloc(bytes, 1) : std::malloc(bytes);
    return {static_cast<unsigned char*>(data), bytes};
}

// The memory of a large image is asked of the system directly, starting on a boundary of 2 MB and
// marked for pages of that size. Fresh pages come cleared, and the system hands out a large page in
// one go where it would take 512 small ones: writing the first time into an image of a few
// megabytes takes a tenth of the time that it does in small pages.
constexpr std::size_t largePage = std::size_t{2} << 20;
constexpr std::size_t smallPage = 4096;

std::size_t mappedLength(std::size_t bytes) {
    return (bytes + smallPage - 1) / smallPage * smallPage;
}

Block mapped(std::size_t bytes) {
    const std::size_t length = mappedLength(bytes);
    void* const raw = mmap(nullptr, length + largePage, PROT_READ | PROT_WRITE,
                           MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED) return {nullptr, bytes};
    auto* const first = static_cast<unsigned char*>(raw);
    const auto address = reinterpret_cast<std::uintptr_t>(first);
    auto* const start = first + ((largePage - address % largePage) % largePage);
    // What lies outside the image on either side goes back at once.
    if (start > first) munmap(first, static_cast<std::size_t>(start - first));
    unsigned char* const end = start + length;
    munmap(end, static_cast<std::size_t>(first + length + largePage - end));
#ifdef MADV_HUGEPAGE
    madvise(start, length, MADV_HUGEPAGE);
#endif
    return {start, bytes};
}

void unmap(const Block& block) {
    munmap(block.data, mappedLength(block.bytes));
}

class Pool {
public:
    /// A block of at least `bytes`, cleared if asked.
    Block take(std::size_t bytes, Pixels pixels) {
        {
            const std::scoped_lock lock(mutex_);
            // One a little larger will do; one far larger would be wasted.
            const auto found = free_.lower_bound(bytes);
            if (found != free_.end() && found->first <= bytes + bytes / 4) {
                const Block block{found->second, found->first};
                free_.erase(found);
                pooled_ -= block.bytes;
                if (pixels == Pixels::cleared) std::memset(block.data, 0, bytes);
                return block;
            }
        }
        return mapped(bytes);
    }

    void give(const Block& block) {
        {
            const std::scoped_lock lock(mutex_);
            if (pooled_ + block.bytes <= mostPooled) {
                free_.emplace(block.bytes, block.data);
                pooled_ += block.bytes;
                return;
            }
        }
        unmap(block);
    }

private:
    std::mutex mutex_;
    std::multimap<std::size_t, unsigned char*> free_;
    std::size_t pooled_ = 0;
};

// Never destroyed: images may outlive every static object.
Pool& pool() {
    static Pool* const pool = new Pool;
    return *pool;
}

const cairo_user_data_key_t blockKey{};

}  // namespace

Surface makeSurface(cairo_format_t format, const Rect& box, Pixels pixels) {
    const int width = static_cast<int>(box.w);
    const int height = static_cast<int>(box.h);
    const int stride = cairo_format_stride_for_width(format, width);
    const std::size_t bytes = static_cast<std::size_t>(stride) * static_cast<std::size_t>(height);
    const bool pooled = bytes >= pooledFrom;
    Block block{};
    if (pooled) {
        block = pool().take(bytes, pixels);
    } else if (pixels == Pixels::unset && bytes > 0) {
        block = fresh(bytes, pixels);
    }
    cairo_surface_t* image = nullptr;
    if (!block.data) {
        // Small and cleared, or no memory to be had: then Cairo's own image, which tells of a
        // failure itself.
        image = cairo_image_surface_create(format, width, height);
    } else {
        image = cairo_image_surface_create_for_data(block.data, format, width, height, stride);
        cairo_surface_set_user_data(image, &blockKey, new Block(block), [](void* given) {
            const auto* block = static_cast<Block*>(given);
            if (block->bytes >= pooledFrom) {
                pool().give(*block);
            } else {
                std::free(block->data);
            }
            delete block;
        });
    }
    Surface surface(image, cairo_surface_destroy);
    cairo_surface_set_device_offset(surface.get(), -box.x, -box.y);
    return surface;
}

void clear(const Surface& surface) {
    cairo_surface_t* image = surface.get();
    cairo_surface_flush(image);
    std::memset(cairo_image_surface_get_data(image), 0, bytesOf(surface));
    cairo_surface_mark_dirty(image);
}

}  // namespace vorrand
