#pragma once

#include "app/Application.h"
#include "app/types/Types.h"
#include "engine/content/Content.h"

// An engine that knows the game's types and content, and nothing else.
struct FuzzEngine {
    Engine engine;
    Content& content = Engine::Provide(std::make_shared<Content>(LaunchOptions().ContentFolders(), AllTypes()));
};

// Each fuzzer defines this.
void Fuzz(std::string_view input);

extern "C" [[gnu::used]] inline int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    Fuzz({data, size});
    return 0;
}
