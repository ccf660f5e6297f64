#include "engine/render/Renderer.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/content/Content.h"
#include "engine/core/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/ActiveList.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugLabel.h"
#include "engine/render/DebugLines.h"
#include "engine/render/Occluder.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Label.h"

namespace {

template <class T>
void KeepEachOnce(std::vector<T>& items) {
    std::ranges::sort(items);
    items.erase(std::ranges::unique(items).begin(), items.end());
}

} // namespace

Renderer::Renderer() {
    Listen(Engine::Phase(FramePhase::Draw), &Renderer::RunFrame);
    Listen(SceneManager::Get().onScenePreparing, [this](const std::string& scene) { PrepareAhead(scene, false); });
    Listen(SceneManager::Get().onSceneLoading, [this](const std::string& scene) {
        Fog::Current() = {};
        sceneIsArriving = SceneManager::Get().ActiveScene() != nullptr;
        PrepareAhead(scene, true);
    });
    Listen(SceneManager::Get().onSceneUnloaded, [this] { sceneWasUnloaded = true; });
}

Batcher* Renderer::DrawingBatcher() const {
    auto* window = Engine::Find<Window>();
    return window != nullptr && drawing ? &window->GetBatcher() : nullptr;
}

AtlasAhead* Renderer::Ahead() const {
    Batcher* batcher = DrawingBatcher();
    return batcher != nullptr ? &batcher->Ahead() : nullptr;
}

// What a scene may show or play is made ready on other threads, as it loads or sooner. The sprites of the scene before
// go from the atlas with it, and what was made ready for that one alone is dropped.
void Renderer::PrepareAhead(const std::string& scene, bool isArriving) {
    AtlasAhead* ahead = Ahead();
    AudioDevice* audio = Engine::Find<AudioDevice>();
    audio = audio != nullptr && !audio->IsSilent() ? audio : nullptr;
    if (ahead == nullptr && audio == nullptr) {
        return;
    }
    const std::array<const Named*, 2> roots{&NamedBy({}), &NamedBy(scene)};
    if (ahead != nullptr && isArriving) {
        std::vector<Atlas::Key> kept;
        for (const Named* named : roots) {
            std::ranges::transform(named->sprites, std::back_inserter(kept),
                                   [](const Sprite* sprite) { return reinterpret_cast<std::uintptr_t>(sprite); });
        }
        KeepEachOnce(kept);
        ahead->Forget(kept);
    }
    for (const Named* named : roots) {
        if (ahead != nullptr) {
            for (const Sprite* sprite : named->sprites) {
                ahead->Want(*sprite);
            }
        }
        if (audio != nullptr) {
            audio->Prepare(named->clips);
        }
    }
}

// The sprites that the arriving scene shows in the world are painted before all others, however large: the next
// frame draws them. The scene that leaves still shows its own, which are not drawn again.
void Renderer::WantWhatIsShown() {
    AtlasAhead* ahead = Ahead();
    const Scene* arriving = SceneManager::Get().ActiveScene();
    if (ahead == nullptr || arriving == nullptr) {
        return;
    }
    for (const Drawable* drawable : ActiveList<Drawable>::All()) {
        const auto* shown = dynamic_cast<const SpriteRenderer*>(drawable);
        if (shown != nullptr && shown->sprite != nullptr && &shown->Object().GetScene() == arriving) {
            ahead->Want(*shown->sprite, true);
        }
    }
    // Then its texts, hidden ones too, in the looks that they will have. The atlas lets go of everything as the scene
    // before goes, so what it holds now counts for nothing.
    WantedGlyphs glyphs;
    for (Label* label : arriving->Root().Object().GetComponentsInChildren<Label>(true)) {
        label->WantGlyphs(nullptr, glyphs);
    }
    ahead->Want(glyphs.pictures);
}

// What the content names stays as it is, so each scene is looked through once.
const Renderer::Named& Renderer::NamedBy(const std::string& scene) {
    auto [found, isNew] = namedByScene.try_emplace(scene);
    Named& named = found->second;
    if (!isNew) {
        return named;
    }
    Content& content = Content::Get();
    if (!clipIds) {
        const std::set<std::string> ids = content.ListIds("audio", ".ogg");
        clipIds.emplace(ids.begin(), ids.end());
    }
    const auto& sprites = Engine::Service<SpriteLibrary>();
    Log::Guard([&] {
        content.ForEachText(scene, [&](const std::string& text) {
            if (const Sprite* sprite = sprites.Find(text)) {
                named.sprites.push_back(sprite);
            } else if (const AudioClip* clip = clipIds->contains(text) ? AudioClip::Find(text) : nullptr) {
                named.clips.push_back(clip);
            }
        });
    });
    KeepEachOnce(named.sprites);
    KeepEachOnce(named.clips);
    return named;
}

void Renderer::RunFrame() {
    statistics = {};
    auto* window = Engine::Find<Window>();
    // The old scene leaves as the frame that brings the new one ends. A picture of both would be loaded for nothing.
    if (std::exchange(sceneIsArriving, false)) {
        WantWhatIsShown();
        return;
    }
    if (window == nullptr || !drawing || window->IsMinimized()) {
        return;
    }
    const bool isNewScene = sceneWasUnloaded;
    Draw(window->GetBatcher(), [window] { window->Present(); });
    if (isNewScene) {
        // Or the heap would hold on to the room in which the pictures were decoded.
        window->GetBatcher().Ahead().TrimWhenIdle();
    }
    statistics = window->GetBatcher().Statistics();
}

Picture Renderer::Capture() {
    Batcher& batcher = Engine::Service<Window>().GetBatcher();
    Draw(batcher);
    return batcher.ReadPixels();
}

void Renderer::Draw(Batcher& batcher, const std::function<void()>& present) {
    cameras.clear();
    for (Camera* camera : ActiveList<Camera>::All()) {
        cameras.insert(std::ranges::upper_bound(cameras, camera->depth, {}, &Camera::depth), camera);
    }
    // What belongs to a sorting group changes only with the groups and the hierarchy below them.
    if (SortingGroup::AnyChanged()) {
        for (Drawable* drawable : ActiveList<Drawable>::All()) {
            drawable->isGrouped = false;
        }
        for (SortingGroup* group : ActiveList<SortingGroup>::All()) {
            group->Gather();
        }
    }
    occluders.clear();
    for (const ScreenOccluder* occluder : ActiveList<ScreenOccluder>::All()) {
        if (const std::optional<Rect> hidden = occluder->HiddenRect()) {
            occluders.push_back(*hidden);
        }
    }

    batcher.BeginFrame(Screen::Size());
    if (std::exchange(sceneWasUnloaded, false)) {
        batcher.ReleaseTextures();
    }
    batcher.Clear(cameras.empty() ? Color::Black() : cameras.front()->clearColor);
    for (const Camera* camera : cameras) {
        Log::Guard([&] { DrawCamera(batcher, *camera); });
    }
    batcher.SetScreenSpace();
    Log::Guard([&] { onDrawOverlay.Raise(batcher); });
    DebugLines::Draw(batcher);
    DebugLabel::Draw(batcher);
    batcher.EndFrame(present);
}

void Renderer::DrawCamera(Batcher& batcher, const Camera& camera) {
    const auto drawables = ActiveList<Drawable>::All();
    const Vec3 forward = camera.GetTransform().Forward();
    queue.clear();
    for (std::size_t i = 0; i < drawables.size(); ++i) {
        const Drawable& drawable = *drawables[i];
        if (!drawable.isGrouped && camera.cullingMask.Contains(drawable.Object().Layer())) {
            const float depth = glm::dot(drawable.GetTransform().Position(), forward);
            queue.push_back({drawable.order, std::isnan(depth) ? 0 : -depth, i});
        }
    }
    std::sort(queue.begin(), queue.end());

    batcher.SetView(camera.Projection() * camera.View(), camera.fog ? Fog::Current() : Fog());
    batcher.SetDepthMode(DepthMode::Test);
    batcher.SetOccluders(occluders);
    for (const Queued& queued : queue) {
        drawables[queued.index]->Draw({batcher, camera, Color::White()});
    }
}
