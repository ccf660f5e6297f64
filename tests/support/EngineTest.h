#pragma once

#include "engine/content/Content.h"
#include "engine/content/Fields.h"
#include "engine/scene/SceneManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

// Runs each test in an engine of its own, with no window and on a simulated clock. It knows the game's types and
// content, and whatever the test adds to them. An error in the log that the test does not take fails it.
class EngineTest : public testing::Test {
public:
    static constexpr float FrameTime = 1.0F / 60;

    EngineTest();
    ~EngineTest() override;

    // Lets content name types that only the test has.
    template <class... Types>
    static void AddTypes() {
        Content::Get().Types().Add<Types...>();
    }

    static void AddFile(const std::string& path, std::string text) { Content::Get().AddFile(path, std::move(text)); }

    // The project's scope.
    static Container& Project() { return SceneManager::Get().Persistent().GetContainer(); }

    // Makes an object from its authored form, in the project's scope unless a parent is given.
    SceneObject& Spawn(const std::string& yaml, Transform* parent = nullptr);

    template <class T>
    T& Spawn(const std::string& yaml, Transform* parent = nullptr) {
        return Get<T>(Spawn(yaml, parent), ".");
    }

    // Makes a data asset from its authored form.
    template <class T>
    T& Asset(const std::string& yaml) {
        return Content::Get().Load<T>(AddNumberedFile("data/", yaml));
    }

    // The component at a path below an object. Throws if there is none.
    template <class T>
    static T& Get(SceneObject& top, std::string_view path) {
        return *Ref<T>(Ref<Transform>(top.GetTransform().Find(path))->GetComponent<T>());
    }

    // Runs the frame in which the scene appears.
    Scene& LoadScene(const std::string& name);
    void UnloadScene(const std::string& name);

    void RunFrames(int count = 1);
    void RunFor(float seconds);

    // False if the condition still does not hold after that many seconds.
    bool RunUntil(const std::function<bool()>& condition, float seconds = 30);

    // Pointer input, which needs an EventSystem to reach anything.
    void Tap(Vec2 point);
    void Tap(const Component& target);
    void Drag(Vec2 from, Vec2 to);

    // The errors logged so far, which then no longer fail the test.
    std::vector<std::string> TakeErrors() { return std::exchange(errors, {}); }

    // Every line logged so far, errors included.
    std::vector<std::string> logLines;

    DateTime wallClock = DateTime(std::chrono::seconds(1'700'000'000));

private:
    std::string AddNumberedFile(const std::string& folder, const std::string& yaml);

    std::vector<std::string> errors;
    Subscription log;
    int fileCount = 0;

protected:
    std::optional<Engine> engine{std::in_place};

    // Holds the flows and subscriptions of the test itself.
    Owner owner;
};
