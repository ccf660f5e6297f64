#pragma once

#include <cstdint>
#include <utility>
#include <vector>

// An item's place in a PassList, kept by the item itself.
struct ListPlace {
    static constexpr std::uint32_t None = ~0U;
    std::uint32_t index = None;
};

// Items walked once a pass, in the order they were added. Removing one leaves a hole, so that it is safe during a
// pass, and the next pass closes it; one added during a pass waits for the next.
template <class Item, class Place = ListPlace>
class PassList {
public:
    explicit PassList(Place Item::* place) : place(place) {}
    PassList(const PassList&) = delete;
    PassList& operator=(const PassList&) = delete;

    // Items may outlive the list, and be taken by another one made after it: none keeps a place here.
    ~PassList() {
        for (Item* item : items) {
            if (item != nullptr) {
                (item->*place).index = ListPlace::None;
            }
        }
    }

    bool Has(const Item& item) const { return (item.*place).index != ListPlace::None; }

    void Add(Item& item) {
        (item.*place).index = static_cast<std::uint32_t>(items.size());
        items.push_back(&item);
    }

    void Remove(Item& item) {
        if (const std::uint32_t index = std::exchange((item.*place).index, ListPlace::None); index != ListPlace::None) {
            items[index] = nullptr;
        }
    }

    template <class Hook>
    void Run(Hook hook) {
        const std::size_t count = items.size();
        std::uint32_t kept = 0;
        for (std::size_t i = 0; i < items.size(); ++i) {
            Item* item = std::exchange(items[i], nullptr);
            if (item == nullptr) {
                continue;
            }
            (item->*place).index = kept;
            items[kept++] = item;
            if (i < count) {
                hook(*item);
            }
        }
        items.resize(kept);
    }

private:
    Place Item::* place;
    std::vector<Item*> items;
};
