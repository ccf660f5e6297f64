#include "app/Application.h"

#include "app/types/Types.h"
#include "engine/content/Content.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/DefaultServices.h"

#include <malloc.h>

#include <random>

std::vector<std::filesystem::path> LaunchOptions::ContentFolders() const {
    if (!content.empty()) {
        return content;
    }
    return {std::filesystem::read_symlink("/proc/self/exe").parent_path() / "content"};
}

namespace {

constexpr int LargestHeapBlock = 256 << 10;

} // namespace

Application::Application(const LaunchOptions& options, AudioOutput audio) {
    // Pictures are decoded on one thread and freed on another, a few at a time and large. Taken from a heap, the room
    // that they leave would stay with the process, so they are mapped from the system and given back when freed.
    mallopt(M_MMAP_THRESHOLD, LargestHeapBlock);
    Engine::Service<LogOverrides>() = options.log;
    Log::SetLevel(options.log.level.value_or(LogLevel::Info));
    if (options.log.console) {
        earlyConsole = LogWriter::Console().Attach();
    }
    earlyRecorder = Log::Written().Subscribe(
        [this](LogLevel level, std::string_view line) { earlyLines.emplace_back(level, line); });
    Random::Seed(options.seed ? *options.seed : std::random_device()());
    Screen::Resize(options.size);
    Engine::Service<Input>();

    auto content = std::make_shared<Content>(options.ContentFolders(), AllTypes());
    ProvideDefaultServices(options.saveDir, options.remoteSettings.empty()
                                                ? content->FindFile("remote-settings.json").string()
                                                : options.remoteSettings);
    Engine::Provide(std::make_shared<AudioDevice>(audio));
    Engine::Provide(std::move(content));
    Renderer::Get();
}

void Application::Begin() {
    earlyRecorder.End();
    Content::Get().LoadProject();
    earlyConsole.End();
    SceneManager::Get().StartProject();

    // The project's appenders hear what was said before they were there, such as that the game has no sound. The
    // console has shown it already.
    LogOverrides& overrides = Engine::Service<LogOverrides>();
    const bool console = std::exchange(overrides.console, false);
    for (const auto& [level, line] : std::exchange(earlyLines, {})) {
        if (level >= Log::Level()) {
            Log::Written().Raise(level, line);
        }
    }
    overrides.console = console;
    engine.onFocusChanged.Raise(true);
}
