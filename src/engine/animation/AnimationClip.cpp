/*
 * Turns a clip's content fields into flat tracks, one curve for each number of a property, and
 * into timed events. Describe hands `tracks` to a TrackReader, which tries the known spellings on
 * an object's fields, makes a track per part and spreads the keys over their curves. Events go
 * through the same ReadKeys, with names in place of numbers. The length is worked out last, from
 * what was read.
 */
#include "engine/animation/AnimationClip.h"

#include "engine/content/Fields.h"
#include "engine/render/SpriteField.h"

namespace {

// How content files spell a property, or some of its parts.
struct Spelling {
    std::string_view name;
    AnimatedProperty property;
    // Covers the parts from firstPart to firstPart + partCount - 1, so `scaleY` is part 1 alone.
    int firstPart = 0;
    int partCount = 1;
};

using enum AnimatedProperty;

constexpr auto Spellings = std::to_array<Spelling>({
    {"position", Position, 0, 3},
    {"x", Position, 0},
    {"y", Position, 1},
    {"z", Position, 2},
    {"rotation", Rotation, 0, 3},
    {"rotationX", Rotation, 0},
    {"rotationY", Rotation, 1},
    {"rotationZ", Rotation, 2},
    {"scale", Scale, 0, 3},
    {"scaleX", Scale, 0},
    {"scaleY", Scale, 1},
    {"scaleZ", Scale, 2},
    {"size", Size, 0, 2},
    {"width", Size, 0},
    {"height", Size, 1},
    {"color", AnimatedProperty::Color, 0, 4},
    {"alpha", Alpha},
    {"fill", Fill},
    {"active", Active},
    {"sprite", AnimatedProperty::Sprite},
});

// The caller uses the first partCount numbers of the result, so a lone `scaleY` comes back in the
// first of them, not in the second.
Vec4 ReadNumbers(const FieldSource& source, const Spelling& spelling) {
    if (spelling.property == AnimatedProperty::Color) {
        ::Color color;
        ReadField(source, color);
        return {color.r, color.g, color.b, color.a};
    }
    if (spelling.property == Active) {
        bool active = false;
        ReadField(source, active);
        return Vec4(active ? 1 : 0);
    }
    if (spelling.partCount == 1) {
        float number = 0;
        ReadField(source, number);
        return Vec4(number);
    }
    // Two numbers are enough for a property of three parts: a scale of [2, 3] becomes 2, 3, 1,
    // while a position gets 0 as its third.
    if (spelling.partCount == 2 || source.node.items.size() == 2) {
        Vec2 flat{0};
        ReadField(source, flat);
        return {flat, spelling.property == Scale ? 1 : 0, 0};
    }
    Vec3 vector{0};
    ReadField(source, vector);
    return {vector, 0};
}

// The `tracks` field: for each path, the keys of each property.
struct TrackReader {
    void ReadObject(const FieldSource& source) const {
        Fields fields(source);
        bool offset = offsetByDefault;
        fields.Optional("offset", offset);
        for (const Spelling& spelling : Spellings) {
            if (const ContentNode* keys = fields.Take(spelling.name, false)) {
                // This relies on the order of the enum: Position to Size are its first four, and
                // nothing after them can be an offset.
                ReadProperty(source.At(*keys), spelling, source.node.key, offset && spelling.property <= Size);
            }
        }
        fields.ReportUnknown();
    }

    void ReadProperty(const FieldSource& source, const Spelling& spelling, const std::string& path, bool offset) const {
        if (spelling.property == Active && path == ".") {
            source.Fail("an object cannot animate its own 'active'; use 'deactivate'");
            return;
        }
        // An index rather than a reference, since push_back may move the tracks.
        const std::size_t first = tracks.size();
        for (int i = 0; i < spelling.partCount; ++i) {
            tracks.push_back(
                {.path = path, .property = spelling.property, .part = spelling.firstPart + i, .offset = offset});
        }
        ReadKeys(source, [&](Curve::Key key, const FieldSource& value) {
            Vec4 numbers{0};
            if (spelling.property == AnimatedProperty::Sprite) {
                // Taken before the sprite is added, so it is that sprite's index: 0 for the first
                // key, 1 for the second.
                numbers.x = static_cast<float>(tracks[first].sprites.size());
                ReadField(value, tracks[first].sprites.emplace_back());
            } else {
                numbers = ReadNumbers(value, spelling);
            }
            // Active and Sprite are the last two of the enum. Nothing lies between two of their
            // values, so they jump, whatever ease the key names.
            key.approach = spelling.property >= Active ? Curve::Approach::Step : key.approach;
            for (int i = 0; i < spelling.partCount; ++i) {
                key.value = numbers[i];
                tracks[first + i].curve.Add(key);
            }
        });
    }

    std::vector<AnimationClip::Track>& tracks;
    bool offsetByDefault = false;
};

void ReadField(const FieldSource& source, TrackReader& reader) {
    if (source.Expect(source.node.IsMap(), "a map of object paths")) {
        for (const ContentNode& entry : source.node.items) {
            if (source.At(entry).Expect(entry.IsMap(), "a map of properties")) {
                reader.ReadObject(source.At(entry));
            }
        }
    }
}

struct EventReader {
    std::vector<AnimationClip::TimedEvent>& events;
};

void ReadField(const FieldSource& source, EventReader& reader) {
    ReadKeys(source, [&reader](const Curve::Key& key, const FieldSource& name) {
        ReadField(name, reader.events.emplace_back(key.time).name);
    });
}

} // namespace

void AnimationClip::Describe(Fields& fields) {
    TrackReader trackReader{tracks};
    EventReader eventReader{events};
    bool deactivate = false;
    // Has to be read before `tracks`, whose reader uses it as the default of each object.
    fields.Optional("offset", trackReader.offsetByDefault);
    fields.Optional("tracks", trackReader);
    fields.Optional("events", eventReader);
    fields.Optional("loop", loop);
    fields.Optional("skipMissing", skipMissing);
    fields.Optional("deactivate", deactivate);

    // ReadKeys passes on keys in order of time, so the last event is the latest. With that at 0.5
    // and the longest curve ending at 1.2, the length is 1.2.
    length = events.empty() ? 0 : events.back().time;
    for (const Track& track : tracks) {
        length = std::max(length, track.curve.EndTime());
    }
    fields.Optional("length", length);
    if (deactivate) {
        // Added once the length is final, since that is the event's time.
        events.push_back({length, std::string(Deactivate)});
    }
}
