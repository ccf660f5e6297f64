/*
 * Starts an engine for a test, feeds it input and steps it frame by frame on a clock that moves
 * only when a frame runs. Log lines are gathered from construction on, and the errors left among
 * them are checked at the end. Loading, spawning and input all take effect through the frames run
 * here, so no real time has to pass.
 */
#include "support/EngineTest.h"

#include "app/types/Types.h"
#include "engine/input/Input.h"
#include "engine/scene/RectTransform.h"

EngineTest::EngineTest() {
    // An installer of an earlier test in the same process may have raised it.
    Log::SetLevel(LogLevel::Info);
    log = Log::Written().Subscribe([this](LogLevel level, std::string_view line) {
        logLines.emplace_back(line);
        if (level >= LogLevel::Error) {
            errors.emplace_back(line);
        }
    });
    Time::SetWallClock([this] { return wallClock; });
    Engine::Service<Input>();
    Engine::Provide(
        std::make_shared<Content>(std::vector<std::filesystem::path>{QUARNEL_SOURCE_DIR "/content"}, AllTypes()));
}

EngineTest::~EngineTest() {
    // The engine goes first, while the log is still being listened to, so that errors raised
    // during its shutdown count as well.
    engine.reset();
    EXPECT_THAT(errors, testing::IsEmpty());
}

SceneObject& EngineTest::Spawn(const std::string& yaml, Transform* parent) {
    const ObjectTemplate& source = Content::Get().LoadTemplate(AddNumberedFile("templates/", yaml));
    return source.Instantiate(parent != nullptr ? *parent : Project().Root());
}

Scene& EngineTest::LoadScene(const std::string& name) {
    // One frame is run after the flow starts, and the scene must be there by then, since it is
    // looked up straight away.
    owner.Start(SceneManager::Get().Load(name));
    RunFrames();
    return *Ref<Scene>(SceneManager::Get().Find(name));
}

void EngineTest::UnloadScene(const std::string& name) {
    owner.Start(SceneManager::Get().Unload(name));
    RunFrames();
}

void EngineTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        // Frames of 17, 17 and 16 ms keep the wall clock in step with the frame time.
        wallClock += TimeSpan(Time::Frame() % 3 == 2 ? 16 : 17);
        Engine::Current().RunFrame(FrameTime);
    }
}

void EngineTest::RunFor(float seconds) {
    // Rounds to whole frames: 0.7 seconds is 42 frames, and anything under half a frame runs none.
    RunFrames(Math::RoundToInt(seconds / FrameTime));
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before each frame and once more after the last. If it already holds,
    // no frame runs; 30 seconds allows up to 1800.
    for (int frames = Math::RoundToInt(seconds / FrameTime); !condition(); --frames) {
        if (frames == 0) {
            return false;
        }
        RunFrames();
    }
    return true;
}

void EngineTest::Tap(Vec2 point) {
    Input::Queue({.kind = PointerInput::Kind::Down, .position = point});
    Input::Queue({.kind = PointerInput::Kind::Up, .position = point});
    RunFrames(2);
}

void EngineTest::Tap(const Component& target) {
    const RectTransform& rect = target.GetRectTransform();
    // Uses the centre of the rectangle, not the pivot, which may lie at an edge.
    Tap(rect.TransformPoint(Vec3(rect.GetRect().Center(), 0)));
}

void EngineTest::Drag(Vec2 from, Vec2 to) {
    constexpr int Moves = 10;
    Input::Queue({.kind = PointerInput::Kind::Down, .position = from});
    // A frame runs before each move, so the press is handled before the pointer travels. From x =
    // 0 to 200 the moves land on 20, 40 and so on, the tenth exactly on the target, where the
    // release follows.
    for (int move = 1; move <= Moves; ++move) {
        RunFrames();
        Input::Queue({.position = Math::Lerp(from, to, static_cast<float>(move) / Moves)});
    }
    Input::Queue({.kind = PointerInput::Kind::Up, .position = to});
    RunFrames();
}

std::string EngineTest::AddNumberedFile(const std::string& folder, const std::string& yaml) {
    // One counter serves templates and data alike, so an id is not used twice:
    // templates/test-1.yaml may be followed by data/test-2.yaml. The id comes back without folder
    // or extension, the form the loaders take.
    std::string id = fmt::format("test-{}", ++fileCount);
    AddFile(folder + id + ".yaml", yaml);
    return id;
}
