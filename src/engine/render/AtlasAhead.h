#pragma once

#include "engine/render/Atlas.h"
#include "engine/render/Sprite.h"

#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <thread>

// Makes pictures ready for the atlas on a thread of its own before they are first drawn: the sprites that a scene may
// show, decoded while it loads, and glyphs that are likely to follow those already shown. Each is kept until it is
// drawn. One that is drawn before its turn is painted by the drawer.
class AtlasAhead {
public:
    // What is kept at most, give or take a picture; beyond it, the rest waits for room, or for the drawer.
    static constexpr std::size_t MostBytes = std::size_t{24} << 20;
    // In pixels at full size; a larger sprite is left to the drawer.
    static constexpr float LargestArea = 500'000;

    AtlasAhead();
    ~AtlasAhead();
    AtlasAhead(const AtlasAhead&) = delete;
    AtlasAhead& operator=(const AtlasAhead&) = delete;

    // Queues a picture under its key in the atlas, unless it is queued or has been taken since the last Forget.
    // Smaller ones go first: they are the many that are shown later, while a large one tends to be drawn as its
    // scene starts. `paint` runs on the other thread and may throw.
    void Want(Atlas::Key key, float area, std::function<Picture()> paint);
    void Want(const Sprite& sprite);

    // The picture made ready, if it was wanted and painted. Waits for it if its painting is under way; one whose turn
    // has not come is left to the caller.
    std::optional<AtlasPicture> Take(Atlas::Key key);

    // Drops what is queued or kept: for when the atlas is emptied and another scene comes.
    void Forget();

    // What is kept now.
    std::size_t Bytes();
    // Whether nothing is queued or being painted.
    bool IsIdle();

private:
    enum class State { Queued, Painting, Ready };

    struct Entry {
        State state = State::Queued;
        float area = 0;
        std::function<Picture()> paint;
        std::optional<AtlasPicture> picture;
        std::size_t bytes = 0;
    };

    void Run(const std::stop_token& stop);

    std::mutex mutex;
    std::condition_variable_any changed;
    std::map<Atlas::Key, Entry> entries;
    std::set<std::pair<float, Atlas::Key>> queue;
    std::set<Atlas::Key> taken;
    std::size_t bytes = 0;
    bool isPainting = false;
    // Last, so that it is stopped and joined before what it uses goes.
    std::jthread worker;
};
