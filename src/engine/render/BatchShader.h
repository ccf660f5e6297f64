#pragma once

#include "engine/render/Fog.h"

#include <map>

// The batcher's shader programs. Software GL pays for every instruction of every pixel, so each mix of features is a
// program of its own, compiled when it is first needed.
class BatchShader {
public:
    BatchShader() = default;
    ~BatchShader();
    BatchShader(const BatchShader&) = delete;
    BatchShader& operator=(const BatchShader&) = delete;

    void Use(const Fog& fog, bool cutOut);

private:
    struct Program {
        unsigned id = 0;
        int fogColor = -1;
        int fogShape = -1;
    };

    static Program Link(bool fog, bool cutOut);

    std::map<std::pair<bool, bool>, Program> programs;
};
