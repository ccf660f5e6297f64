/*
 * Paints pictures on a worker thread and hands them to the drawer under one mutex and one
 * condition. Want puts an entry in the map and its turn in the queue; Run takes the first turn,
 * paints with the lock released and marks the entry Ready; Take moves the picture out. CanPaint
 * weighs the bytes of what is Ready against the limits, so Take and Forget subtract what they
 * remove and wake the worker when that may let it go on.
 */
#include "engine/render/AtlasAhead.h"

#include <malloc.h>

#include <algorithm>

namespace {

std::size_t BytesOf(const AtlasPicture& picture) {
    return (picture.padded.pixels.size() + picture.halved.pixels.size()) * sizeof(Color32);
}

} // namespace

AtlasAhead::AtlasAhead() : worker([this](const std::stop_token& stop) { Run(stop); }) {}

AtlasAhead::~AtlasAhead() {
    worker.request_stop();
}

void AtlasAhead::Want(Atlas::Key key, float area, std::function<Picture()> paint, bool isDue) {
    {
        const std::scoped_lock lock(mutex);
        // A due picture wakes the worker even if it was queued before: moved to the front, it may
        // now be painted despite the limit.
        if (!Queue(key, area, paint, isDue) && !isDue) {
            return;
        }
    }
    changed.notify_all();
}

void AtlasAhead::Want(std::span<Wanted> pictures) {
    bool isAnyNew = false;
    {
        const std::scoped_lock lock(mutex);
        for (Wanted& picture : pictures) {
            isAnyNew = Queue(picture.key, picture.area, picture.paint, false) || isAnyNew;
        }
    }
    if (isAnyNew) {
        changed.notify_all();
    }
}

bool AtlasAhead::Queue(Atlas::Key key, float area, std::function<Picture()>& paint, bool isDue) {
    if (taken.contains(key)) {
        return false;
    }
    const auto [found, isNew] = entries.try_emplace(key);
    Entry& entry = found->second;
    if (!isNew) {
        if (isDue && !entry.isDue && entry.state == State::Queued) {
            // The turn is worked out from isDue, so the old one has to be erased before the flag
            // changes.
            queue.erase(TurnOf(key, entry));
            entry.isDue = true;
            queue.insert(TurnOf(key, entry));
        }
        entry.isDue = entry.isDue || isDue;
        return false;
    }
    entry.isDue = isDue;
    entry.area = area;
    entry.paint = std::move(paint);
    queue.insert(TurnOf(key, entry));
    return true;
}

void AtlasAhead::Want(const Sprite& sprite, bool isDue) {
    // A large picture is nearly always a backdrop, which is drawn as its scene starts, if at all.
    if (sprite.bakedFile.empty() || (!isDue && sprite.size.x * sprite.size.y > LargestArea)) {
        return;
    }
    // The address is the key, so the sprite has to stay where it is between this and Take. The
    // lambda captures bakedFile and not the sprite, which the worker never touches.
    Want(
        reinterpret_cast<std::uintptr_t>(&sprite), sprite.size.x * sprite.size.y,
        [file = sprite.bakedFile] { return Picture::LoadQoi(file); }, isDue);
}

std::optional<AtlasPicture> AtlasAhead::Take(Atlas::Key key) {
    std::unique_lock lock(mutex);
    const auto found = entries.find(key);
    if (found == entries.end()) {
        return std::nullopt;
    }
    taken.insert(key);
    Entry& entry = found->second;
    // The entry is used across the wait, so Forget must not run on another thread meanwhile. After
    // a failed painting the entry is Ready without a picture, and the caller gets the same nullopt
    // as for an unknown key.
    changed.wait(lock, [&] { return entry.state == State::Ready || (entry.state == State::Queued && !entry.isDue); });
    const bool couldPaint = CanPaint();
    std::optional<AtlasPicture> picture = std::move(entry.picture);
    bytes -= entry.bytes;
    if (entry.state == State::Queued) {
        queue.erase(TurnOf(key, entry));
    }
    entries.erase(found);
    // The thread is woken only when it waits for the room that this leaves: a text takes many glyphs at once.
    if (!couldPaint && CanPaint()) {
        lock.unlock();
        changed.notify_all();
    }
    return picture;
}

void AtlasAhead::Forget(std::span<const Atlas::Key> kept) {
    {
        const std::scoped_lock lock(mutex);
        // One under way is dropped once it is done.
        std::erase_if(entries, [&](const auto& pair) {
            const auto& [key, entry] = pair;
            if (std::ranges::binary_search(kept, key)) {
                return false;
            }
            bytes -= entry.bytes;
            if (entry.state == State::Queued) {
                queue.erase(TurnOf(key, entry));
            }
            return true;
        });
        taken.clear();
    }
    changed.notify_all();
}

void AtlasAhead::TrimWhenIdle() {
    {
        const std::scoped_lock lock(mutex);
        isTrimWanted = true;
    }
    changed.notify_all();
}

std::size_t AtlasAhead::Bytes() {
    const std::scoped_lock lock(mutex);
    return bytes;
}

bool AtlasAhead::IsIdle() {
    const std::scoped_lock lock(mutex);
    return queue.empty() && !isPainting && !isTrimWanted;
}

// Once it keeps its most, it waits until some is drawn, unless the next is due or small.
bool AtlasAhead::CanPaint() const {
    if (queue.empty()) {
        return false;
    }
    // A look at the first turn is enough: due ones lead, then the smallest, so if it may not go,
    // none may. With 30 MiB kept, a picture of 64 by 64 still goes and one of 200 by 200 waits.
    const auto& [isNotDue, area, key] = *queue.begin();
    return !isNotDue || bytes < MostBytes || (area <= SmallArea && bytes < MostBytes + SmallBytes);
}

void AtlasAhead::Run(const std::stop_token& stop) {
    std::unique_lock lock(mutex);
    // After a stop request the wait returns what the condition says, so the loop goes on while
    // something can be painted.
    while (changed.wait(lock, stop, [this] { return CanPaint() || isTrimWanted; })) {
        if (!CanPaint()) {
            isTrimWanted = false;
            isPainting = true;
            lock.unlock();
            malloc_trim(0);
            lock.lock();
            isPainting = false;
            continue;
        }
        const Atlas::Key key = std::get<2>(*queue.begin());
        queue.erase(queue.begin());
        Entry& started = entries.at(key);
        started.state = State::Painting;
        // Moved out, since Forget may erase the entry while the lock is released; for the same
        // reason the entry is looked up again below.
        const std::function<Picture()> paint = std::move(started.paint);
        isPainting = true;
        lock.unlock();
        std::optional<AtlasPicture> picture;
        try {
            picture.emplace(paint());
        } catch (const std::exception&) {
            // The drawer tries again, and says what was wrong.
        }
        lock.lock();
        isPainting = false;
        const auto found = entries.find(key);
        // A key forgotten and wanted again meanwhile is back in Queued; this result is dropped and
        // its new turn stands.
        if (found == entries.end() || found->second.state != State::Painting) {
            continue;
        }
        Entry& entry = found->second;
        entry.state = State::Ready;
        // A failed painting also becomes Ready, with no bytes, or Take would go on waiting for it.
        entry.bytes = picture ? BytesOf(*picture) : 0;
        entry.picture = std::move(picture);
        bytes += entry.bytes;
        changed.notify_all();
    }
}
