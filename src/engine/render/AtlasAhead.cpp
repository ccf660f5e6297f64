#include "engine/render/AtlasAhead.h"

namespace {

std::size_t BytesOf(const AtlasPicture& picture) {
    return (picture.padded.pixels.size() + picture.halved.pixels.size()) * sizeof(Color32);
}

} // namespace

AtlasAhead::AtlasAhead() : worker([this](const std::stop_token& stop) { Run(stop); }) {}

AtlasAhead::~AtlasAhead() {
    worker.request_stop();
}

void AtlasAhead::Want(Atlas::Key key, float area, std::function<Picture()> paint) {
    {
        const std::scoped_lock lock(mutex);
        if (taken.contains(key)) {
            return;
        }
        const auto [entry, isNew] = entries.try_emplace(key);
        if (!isNew) {
            return;
        }
        entry->second.area = area;
        entry->second.paint = std::move(paint);
        queue.emplace(area, key);
    }
    changed.notify_all();
}

void AtlasAhead::Want(const Sprite& sprite) {
    // A large picture is nearly always a backdrop, which is drawn as its scene starts.
    if (sprite.bakedFile.empty() || sprite.size.x * sprite.size.y > LargestArea) {
        return;
    }
    Want(reinterpret_cast<std::uintptr_t>(&sprite), sprite.size.x * sprite.size.y,
         [file = sprite.bakedFile] { return Picture::LoadQoi(file); });
}

std::optional<AtlasPicture> AtlasAhead::Take(Atlas::Key key) {
    std::unique_lock lock(mutex);
    const auto found = entries.find(key);
    if (found == entries.end()) {
        return std::nullopt;
    }
    taken.insert(key);
    changed.wait(lock, [&] { return found->second.state != State::Painting; });
    std::optional<AtlasPicture> picture = std::move(found->second.picture);
    bytes -= found->second.bytes;
    if (!picture) {
        queue.erase({found->second.area, key});
    }
    entries.erase(found);
    changed.notify_all();
    return picture;
}

void AtlasAhead::Forget() {
    {
        const std::scoped_lock lock(mutex);
        // One under way is dropped once it is done.
        entries.clear();
        queue.clear();
        taken.clear();
        bytes = 0;
    }
    changed.notify_all();
}

std::size_t AtlasAhead::Bytes() {
    const std::scoped_lock lock(mutex);
    return bytes;
}

bool AtlasAhead::IsIdle() {
    const std::scoped_lock lock(mutex);
    return queue.empty() && !isPainting;
}

void AtlasAhead::Run(const std::stop_token& stop) {
    std::unique_lock lock(mutex);
    // Once it keeps its most, it waits until some is drawn.
    while (changed.wait(lock, stop, [this] { return !queue.empty() && bytes < MostBytes; })) {
        const Atlas::Key key = queue.begin()->second;
        queue.erase(queue.begin());
        Entry& started = entries.at(key);
        started.state = State::Painting;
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
        if (found == entries.end() || found->second.state != State::Painting) {
            continue;
        }
        Entry& entry = found->second;
        entry.state = State::Ready;
        entry.bytes = picture ? BytesOf(*picture) : 0;
        entry.picture = std::move(picture);
        bytes += entry.bytes;
        changed.notify_all();
    }
}
