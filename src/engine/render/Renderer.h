#pragma once

#include "engine/async/Owner.h"
#include "engine/render/Batcher.h"

#include <map>
#include <unordered_set>

class AudioClip;
class Camera;

// Draws each frame into the engine's window, if it has one: the cameras, then the interface, then the debug views.
class Renderer : public Owner {
public:
    Renderer();

    static Renderer& Get() { return Engine::Service<Renderer>(); }

    // While drawing is off, frames run but nothing is shown.
    void SetDrawing(bool value) { drawing = value; }

    // Draws things as they stand, even while drawing is off, and returns the picture. Throws without a window.
    Picture Capture();

    // What frames are drawn with, while they are drawn; or null.
    Batcher* DrawingBatcher() const;
    // Whether a scene is arriving whose texts are all wanted ahead at once, when it is first drawn.
    bool IsSceneArriving() const { return sceneIsArriving; }

    // Of the last frame; all zero if it was not drawn. The driver's time includes showing the frame.
    const DrawStatistics& Statistics() const { return statistics; }

    // Raised once the cameras have drawn, with the batcher in screen space.
    Event<Batcher&> onDrawOverlay;

private:
    struct Queued {
        auto operator<=>(const Queued&) const = default;

        int order = 0;
        float nearness = 0;
        std::size_t index = 0;
    };

    // The sprites and sounds that the content names, from a scene or from the project.
    struct Named {
        std::vector<const Sprite*> sprites;
        std::vector<const AudioClip*> clips;
    };

    AtlasAhead* Ahead() const;
    void PrepareAhead(const std::string& scene, bool isArriving);
    void WantWhatIsShown();
    const Named& NamedBy(const std::string& scene);
    void RunFrame();
    void Draw(Batcher& batcher, const std::function<void()>& present = {});
    void DrawCamera(Batcher& batcher, const Camera& camera);

    std::vector<Camera*> cameras;
    std::vector<Queued> queue;
    // Where the interface hides the world in this frame.
    std::vector<Rect> occluders;
    DrawStatistics statistics;
    bool drawing = true;
    std::optional<std::unordered_set<std::string>> clipIds;
    std::map<std::string, Named> namedByScene;
    bool sceneIsArriving = false;
    bool sceneWasUnloaded = false;
};
