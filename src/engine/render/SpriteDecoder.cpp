/*
 * Decodes wanted sprites on one worker thread, with one mutex over all shared state. Want adds an
 * entry and queues it, Run decodes the front of the queue with the mutex released, and Take hands
 * the picture over and erases the entry. The entry's state tells Take when to wait, and Run
 * whether its result still has a place.
 */
#include "engine/render/SpriteDecoder.h"

namespace {

std::size_t BytesOf(const AtlasPicture& picture) {
    return (picture.padded.pixels.size() + picture.halved.pixels.size()) * sizeof(Color32);
}

} // namespace

SpriteDecoder::SpriteDecoder() : worker([this](const std::stop_token& stop) { Run(stop); }) {}

SpriteDecoder::~SpriteDecoder() {
    worker.request_stop();
}

void SpriteDecoder::Want(const Sprite& sprite) {
    // A large picture is nearly always a backdrop, which is drawn as its scene starts.
    if (sprite.bakedFile.empty() || sprite.size.x * sprite.size.y > LargestArea) {
        return;
    }
    {
        const std::scoped_lock lock(mutex);
        if (taken.contains(&sprite) || !entries.try_emplace(&sprite).second) {
            return;
        }
        queue.push_back(&sprite);
    }
    changed.notify_all();
}

std::optional<AtlasPicture> SpriteDecoder::Take(const Sprite& sprite) {
    std::unique_lock lock(mutex);
    const auto found = entries.find(&sprite);
    if (found == entries.end()) {
        return std::nullopt;
    }
    taken.insert(&sprite);
    changed.wait(lock, [&] { return found->second.state != State::Decoding; });
    std::optional<AtlasPicture> picture = std::move(found->second.picture);
    bytes -= found->second.bytes;
    entries.erase(found);
    // If its turn had not come, the sprite is still queued. It must leave the queue along with its
    // entry, because Run looks the entry up with at(), which throws when there is none.
    if (!picture) {
        std::erase(queue, &sprite);
    }
    return picture;
}

void SpriteDecoder::Forget() {
    const std::scoped_lock lock(mutex);
    // One under way is dropped once it is done.
    entries.clear();
    queue.clear();
    taken.clear();
    bytes = 0;
}

std::size_t SpriteDecoder::Bytes() {
    const std::scoped_lock lock(mutex);
    return bytes;
}

void SpriteDecoder::Run(const std::stop_token& stop) {
    std::unique_lock lock(mutex);
    while (changed.wait(lock, stop, [this] { return !queue.empty(); })) {
        const Sprite* sprite = queue.front();
        queue.pop_front();
        entries.at(sprite).state = State::Decoding;
        lock.unlock();
        std::optional<AtlasPicture> picture;
        try {
            picture.emplace(Picture::LoadQoi(sprite->bakedFile));
        } catch (const std::exception&) {
            // The drawer tries again, and says what was wrong.
        }
        lock.lock();
        const auto found = entries.find(sprite);
        // While the mutex was free, Forget may have dropped the entry and Want may have added it
        // anew. The new one is Queued and has its own turn coming, so this result is let go.
        if (found == entries.end() || found->second.state != State::Decoding) {
            continue;
        }
        Entry& entry = found->second;
        // Set even if decoding failed or the picture does not fit, since Take waits for the state
        // to leave Decoding.
        entry.state = State::Ready;
        const std::size_t size = picture ? BytesOf(*picture) : 0;
        // With 30 MiB kept, a picture of 2 MiB still fits and one of 3 MiB is dropped.
        if (bytes + size <= MostBytes) {
            entry.picture = std::move(picture);
            entry.bytes = size;
            bytes += size;
        }
        lock.unlock();
        changed.notify_all();
        lock.lock();
    }
}
