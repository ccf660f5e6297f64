#pragma once

#include "engine/render/Atlas.h"
#include "engine/render/Sprite.h"

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <set>
#include <thread>

// Decodes the sprites that a scene may show on a thread of its own, while the scene loads and plays, and keeps each
// one ready for the atlas until it is first drawn. A sprite that is drawn before its turn is decoded by the drawer.
class SpriteDecoder {
public:
    // What is kept at most; beyond it, sprites are left to be decoded as they are drawn.
    static constexpr std::size_t MostBytes = std::size_t{32} << 20;
    // In pixels at full size; a larger sprite is left to the drawer.
    static constexpr float LargestArea = 500'000;

    SpriteDecoder();
    ~SpriteDecoder();
    SpriteDecoder(const SpriteDecoder&) = delete;
    SpriteDecoder& operator=(const SpriteDecoder&) = delete;

    // Queues a sprite, unless it is queued or has been taken since the last Forget.
    void Want(const Sprite& sprite);

    // The sprite made ready, if it was wanted and decoded. Waits for it if its decoding is under way; one whose turn
    // has not come is left to the caller.
    std::optional<AtlasPicture> Take(const Sprite& sprite);

    // Drops what is queued or kept: for when the atlas is emptied and another scene comes.
    void Forget();

    // What is kept now, for the tests.
    std::size_t Bytes();

private:
    enum class State { Queued, Decoding, Ready };

    struct Entry {
        State state = State::Queued;
        std::optional<AtlasPicture> picture;
        std::size_t bytes = 0;
    };

    void Run(const std::stop_token& stop);

    std::mutex mutex;
    std::condition_variable_any changed;
    std::map<const Sprite*, Entry> entries;
    std::deque<const Sprite*> queue;
    std::set<const Sprite*> taken;
    std::size_t bytes = 0;
    // Last, so that it is stopped and joined before what it uses goes.
    std::jthread worker;
};
