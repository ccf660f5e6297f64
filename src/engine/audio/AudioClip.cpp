#include "engine/audio/AudioClip.h"

#include "engine/audio/AudioFile.h"
#include "engine/content/Content.h"
#include "engine/core/Log.h"

namespace {

struct KnownClips {
    std::map<std::string, AudioClip> byId;
};

} // namespace

const AudioClip* AudioClip::Find(const std::string& id) {
    auto& clips = Engine::Service<KnownClips>().byId;
    if (const auto found = clips.find(id); found != clips.end()) {
        return &found->second;
    }
    const std::filesystem::path path = Content::Get().FindFile("audio/" + id + ".ogg");
    return path.empty() ? nullptr : &clips.try_emplace(id, path).first->second;
}

float AudioClip::Length() const {
    if (!length) {
        // Asked for in the frame that a sound begins.
        length = AudioFile::QuickLength(path);
    }
    if (!length) {
        length = 0;
        Log::Guard([this] { length = AudioFile(path).Length(); });
    }
    return length.value_or(0);
}

void ReadField(const FieldSource& source, const AudioClip*& clip) {
    if (const AudioClip* found = AudioClip::Find(source.node.text);
        source.Expect(found != nullptr, "a clip in audio/")) {
        clip = found;
    }
}
