#pragma once

#include <algorithm>
#include <cstddef>
#include <list>

namespace vorrand {

/// Things kept latest first, for least recently used eviction: what is used moves to the front,
/// and what is dropped goes from the back. Items stay where they are in memory until erased.
template <typename T>
class RecentList {
public:
    using iterator = typename std::list<T>::iterator;
    using const_iterator = typename std::list<T>::const_iterator;

    iterator begin() { return items_.begin(); }
    iterator end() { return items_.end(); }
    const_iterator begin() const { return items_.begin(); }
    const_iterator end() const { return items_.end(); }
    bool empty() const { return items_.empty(); }
    std::size_t size() const { return items_.size(); }
    T& front() { return items_.front(); }
    void clear() { items_.clear(); }

    /// Adds an item as the latest.
    T& add(T item) {
        items_.push_front(std::move(item));
        return items_.front();
    }
    /// Counts an item as the latest.
    T& use(iterator item) {
        items_.splice(items_.begin(), items_, item);
        return items_.front();
    }
    /// The latest item that `matches`, or null. Looking does not count as using.
    template <typename Match>
    T* find(const Match& matches) {
        const auto found = std::ranges::find_if(items_, matches);
        return found == items_.end() ? nullptr : &*found;
    }
    template <typename Match>
    const T* find(const Match& matches) const {
        const auto found = std::ranges::find_if(items_, matches);
        return found == items_.end() ? nullptr : &*found;
    }
    /// The latest item that `matches`, counted as the latest, or null.
    template <typename Match>
    T* use(const Match& matches) {
        const auto found = std::ranges::find_if(items_, matches);
        return found == items_.end() ? nullptr : &use(found);
    }
    iterator erase(iterator item) { return items_.erase(item); }
    template <typename Match>
    void eraseIf(const Match& matches) {
        std::erase_if(items_, matches);
    }
    /// Drops the oldest items for as long as all of them take more than `bound`, as `sizeOf`
    /// tells; the latest always stays.
    template <typename Size>
    void keepWithin(double bound, const Size& sizeOf) {
        double total = 0;
        for (auto item = items_.begin(); item != items_.end(); ++item) {
            total += static_cast<double>(sizeOf(*item));
            if (total > bound && item != items_.begin()) {
                items_.erase(item, items_.end());
                return;
            }
        }
    }

private:
    std::list<T> items_;
};

}  // namespace vorrand
