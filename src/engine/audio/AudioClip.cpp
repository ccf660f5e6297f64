/*
 * Registers clips by id and learns about their files only on demand, keeping each answer in the
 * clip. A length comes from the cheap look at the Ogg pages first and from the decoder second.
 * Content loading goes through the same registry, and decodes a whole clip only while content is
 * checked in full.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/AudioFile.h"
#include "engine/content/Content.h"
#include "engine/core/Log.h"

namespace {

struct KnownClips {
    // Callers keep pointers into this map, whose entries stay where they are as others are added.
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
        // Set before the attempt, so that a file that throws keeps the length 0 and is neither
        // opened nor logged again.
        length = 0;
        Log::Guard([this] { length = AudioFile(path).Length(); });
    }
    return length.value_or(0);
}

const std::string& AudioClip::Fault() const {
    constexpr std::size_t Piece = 16384;

    if (!fault) {
        try {
            AudioFile file(path);
            std::vector<float> samples(Piece * static_cast<std::size_t>(file.Channels()));
            std::size_t frames = 0;
            // The 1 only lets the loop begin: it is overwritten before it could be added to
            // `frames`.
            for (std::size_t read = 1; read > 0; frames += read) {
                read = file.Read(samples).size() / static_cast<std::size_t>(file.Channels());
            }
            fault = frames == file.Frames() ? ""
                                            : fmt::format("{} is damaged: only {} of its {} frames decode",
                                                          path.string(), frames, file.Frames());
        } catch (const std::exception& error) {
            fault = error.what();
        }
    }
    return *fault;
}

void ReadField(const FieldSource& source, const AudioClip*& clip) {
    const AudioClip* found = AudioClip::Find(source.node.text);
    if (!source.Expect(found != nullptr, "a clip in audio/")) {
        return;
    }
    if (Content::Get().IsCheckingInFull() && !found->Fault().empty()) {
        source.Fail(found->Fault());
        return;
    }
    clip = found;
}
