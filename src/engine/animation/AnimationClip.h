#pragma once

#include "engine/animation/AnimatedProperty.h"
#include "engine/animation/Curve.h"
#include "engine/content/DataAsset.h"

// Keyframed movement for an object and its descendants. It finds them by path, so one clip serves every object that
// is built alike.
class AnimationClip : public DataAsset {
public:
    // One number of one property. For a sprite, the number picks one of `sprites`.
    struct Track {
        std::string path;
        AnimatedProperty property = AnimatedProperty::Position;
        int part = 0;
        // The values are added to the rest value; those of a scale multiply it.
        bool offset = false;
        Curve curve;
        std::vector<const Sprite*> sprites;
    };

    struct TimedEvent {
        float time = 0;
        std::string name;
    };

    // The event that switches off the object that plays the clip.
    static constexpr std::string_view Deactivate = "deactivate";

    void Describe(Fields& fields) override;

    std::vector<Track> tracks;
    std::vector<TimedEvent> events;
    float length = 0;
    bool loop = false;
    bool skipMissing = false;
};
