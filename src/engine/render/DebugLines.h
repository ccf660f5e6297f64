#pragma once

#include "engine/core/Color.h"
#include "engine/core/Engine.h"

#include <span>
#include <string>

class Batcher;

// Lines and labels in the world, seen through the main camera and over everything else, for this frame only.
// While it is switched off, what is added is dropped.
class DebugLines {
public:
    struct Line {
        Vec3 from;
        Vec3 to;
        Color color;
    };

    struct Note {
        Vec3 position;
        std::string text;
        Color color;
        float size = 14;
    };

    DebugLines();

    static bool IsOn() { return Get().on; }
    static void SetOn(bool value) { Get().on = value; }

    static void AddLine(Line line);
    static void AddLabel(Note note);
    static std::span<const Line> Lines() { return Get().lines; }
    static std::span<const Note> Labels() { return Get().notes; }

    static void Draw(Batcher& batcher);

private:
    static DebugLines& Get() { return Engine::Service<DebugLines>(); }

    std::vector<Line> lines;
    std::vector<Note> notes;
    bool on = false;
    Subscription frame;
};
