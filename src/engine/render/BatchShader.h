#pragma once

#include "engine/render/Fog.h"

#include <map>
#include <tuple>

// The batcher's shader programs. Software GL pays for every instruction of every pixel, so each mix of features is a
// program of its own, compiled when it is first needed.
class BatchShader {
public:
    static constexpr int MaxTextures = 8;

    BatchShader() = default;
    ~BatchShader();
    BatchShader(const BatchShader&) = delete;
    BatchShader& operator=(const BatchShader&) = delete;

    // Returns how many textures the chosen program reads, which may be more than were asked for.
    int Use(int textures, const Fog& fog, bool cutOut);

private:
    struct Program {
        unsigned id = 0;
        int fogColor = -1;
        int fogShape = -1;
    };

    static Program Link(int textures, bool fog, bool cutOut);

    std::map<std::tuple<int, bool, bool>, Program> programs;
};
