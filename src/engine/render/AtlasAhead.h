#pragma once

#include "engine/render/Atlas.h"
#include "engine/render/Sprite.h"

#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <span>
#include <thread>
#include <tuple>

// Makes pictures ready for the atlas on a thread of its own before they are first drawn: the sprites that a scene may
// show, decoded while it loads, and glyphs that are likely to follow those already shown. Each is kept until it is
// drawn. One that is drawn before its turn is painted by the drawer.
class AtlasAhead {
public:
    // What is kept at most, give or take a picture; beyond it, the rest waits for room, or for the drawer.
    static constexpr std::size_t MostBytes = std::size_t{24} << 20;
    // Small pictures, glyphs above all, may go this far beyond it: a scene's sprites can fill it for as long as the
    // scene lasts, while each text that first shows wants its glyphs soon after they are wanted.
    static constexpr std::size_t SmallBytes = std::size_t{8} << 20;
    static constexpr float SmallArea = 128 * 128;
    // In pixels at full size; a larger sprite is left to the drawer, unless it is due.
    static constexpr float LargestArea = 500'000;

    AtlasAhead();
    ~AtlasAhead();
    AtlasAhead(const AtlasAhead&) = delete;
    AtlasAhead& operator=(const AtlasAhead&) = delete;

    // Queues a picture under its key in the atlas, unless it is queued or has been taken since the last Forget.
    // Smaller ones go first: they are the many that are shown later. One that is due, as it is about to be drawn,
    // goes before all of those, larger ones first, whatever is kept already; the drawer waits for it. `paint` runs on
    // the other thread and may throw.
    void Want(Atlas::Key key, float area, std::function<Picture()> paint, bool isDue = false);
    void Want(const Sprite& sprite, bool isDue = false);

    // A picture that is not due yet.
    struct Wanted {
        Atlas::Key key = 0;
        float area = 0;
        std::function<Picture()> paint;
    };
    // Many at once, as Want queues each: the glyphs of whole texts, say.
    void Want(std::span<Wanted> pictures);

    // The picture made ready, if it was wanted and painted. Waits for it if its painting is under way or it is due;
    // one whose turn has not come is left to the caller.
    std::optional<AtlasPicture> Take(Atlas::Key key);

    // For when the atlas is emptied and another scene comes: drops what is queued or kept but for these keys, which
    // are in order, and lets whatever was taken be wanted again.
    void Forget(std::span<const Atlas::Key> kept = {});

    // Gives the heap's free room back to the system once nothing is left to paint for now: decoding leaves much.
    void TrimWhenIdle();

    // What is kept now.
    std::size_t Bytes();
    // Whether nothing is queued or being painted.
    bool IsIdle();

private:
    enum class State { Queued, Painting, Ready };

    struct Entry {
        State state = State::Queued;
        bool isDue = false;
        float area = 0;
        std::function<Picture()> paint;
        std::optional<AtlasPicture> picture;
        std::size_t bytes = 0;
    };

    // Due ones first, and among them the larger; then the smaller first.
    using Turn = std::tuple<bool, float, Atlas::Key>;
    static Turn TurnOf(Atlas::Key key, const Entry& entry) {
        return {!entry.isDue, entry.isDue ? -entry.area : entry.area, key};
    }

    // Under the lock; whether the picture is new to the queue.
    bool Queue(Atlas::Key key, float area, std::function<Picture()>& paint, bool isDue);
    bool CanPaint() const;
    void Run(const std::stop_token& stop);

    std::mutex mutex;
    std::condition_variable_any changed;
    std::map<Atlas::Key, Entry> entries;
    std::set<Turn> queue;
    std::set<Atlas::Key> taken;
    std::size_t bytes = 0;
    bool isPainting = false;
    bool isTrimWanted = false;
    // Last, so that it is stopped and joined before what it uses goes.
    std::jthread worker;
};
