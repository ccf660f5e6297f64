/*
 * Keeps a single pointer to the current store as an engine service, through which the static reads
 * and writes of InventoryFetcher pass.
 */
#include "foundation/data/inventory/InventoryFetcher.h"

#include "engine/core/Engine.h"

#include <stdexcept>

namespace Data::Inventory {

namespace {

struct GlobalStore {
    IInventoryDataFetcher* store = nullptr;
};

} // namespace

IInventoryDataFetcher& InventoryFetcher::DataFetcher() {
    IInventoryDataFetcher* store = Engine::Service<GlobalStore>().store;
    if (store == nullptr) {
        throw std::logic_error("The inventory was used before a store was initialised");
    }
    return *store;
}

void InventoryFetcher::SetDataFetcher(IInventoryDataFetcher& store) {
    // Only the address is kept, so the store must outlive its use here. A later call replaces it.
    Engine::Service<GlobalStore>().store = &store;
}

} // namespace Data::Inventory
