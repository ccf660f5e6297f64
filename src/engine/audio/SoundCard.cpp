#include "engine/audio/SoundCard.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/platform/MutedErrorStream.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <utility>

namespace {

constexpr float LongestDecodedClip = 8;

// More copies of one effect add loudness and nothing else, and would crowd out other sounds.
constexpr int VoicesPerClip = 6;

// Short effects leave this many voices to music and loops.
constexpr int ReservedVoices = 4;

// The angle, in radians, of a sound that is panned all the way. The speakers stand at about twice that.
constexpr float WidestPan = 0.26F;

// A stream's full queue holds well over a second, and every question to the mixer takes its lock, so a stream whose
// queue is full, or nearly, is looked at only this often, in seconds: less than a piece lasts, so that one look seldom
// finds more than one piece spent.
constexpr double FeedInterval = 0.1;

bool IsLasting(const Playback& playback) {
    return playback.loop || playback.clip->Length() > LongestDecodedClip;
}

int SourceValue(ALuint source, ALenum name) {
    ALint value = 0;
    alGetSourcei(source, name, &value);
    return value;
}

void Fill(ALuint buffer, const AudioSamples& samples) {
    alBufferData(buffer, samples.channels == 1 ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32,
                 samples.values.data(), static_cast<ALsizei>(std::span(samples.values).size_bytes()),
                 samples.sampleRate);
}

} // namespace

// On a decoding thread: OpenAL takes calls from any. A sound that is kept whole is kept in 16 bits, which is all that
// the ear can tell and half the room.
SoundCard::Filled SoundCard::DecodeAndFill(const std::filesystem::path& path) {
    AudioFile file(path);
    AudioSamples whole;
    whole.Read(file, file.Frames() * file.Channels());
    std::vector<std::int16_t> kept(whole.values.size());
    std::ranges::transform(whole.values, kept.begin(), [](float value) {
        return static_cast<std::int16_t>(std::lround(std::clamp(value, -1.0F, 1.0F) * 32767));
    });
    Filled done;
    alGenBuffers(1, &done.buffer);
    alBufferData(done.buffer, whole.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, kept.data(),
                 static_cast<ALsizei>(std::span(kept).size_bytes()), whole.sampleRate);
    return done;
}

struct SoundCard::Output {
    std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> device{nullptr, alcCloseDevice};
    std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)> context{nullptr, alcDestroyContext};
};

SoundCard::SoundCard(std::optional<int> loopbackRate)
    : waitsForDecoding(loopbackRate.has_value()), loopbackRate(loopbackRate), output(std::make_unique<Output>()) {
    const MutedErrorStream muted;
    output->device.reset(loopbackRate ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr));
    if (!output->device) {
        throw std::runtime_error("there is no sound device");
    }
    // The limiter keeps a pile of sounds from clipping.
    std::vector<ALCint> attributes{ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE};
    if (loopbackRate) {
        attributes.insert(attributes.end(), {ALC_FREQUENCY, *loopbackRate, ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
                                             ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT});
    }
    attributes.push_back(0);
    output->context.reset(alcCreateContext(output->device.get(), attributes.data()));
    if (!output->context || alcMakeContextCurrent(output->context.get()) == ALC_FALSE) {
        throw std::runtime_error("the sound device cannot be set up");
    }
    alDistanceModel(AL_NONE);
    for (Voice& voice : voices) {
        alGenSources(1, &voice.source);
        alGenBuffers(static_cast<ALsizei>(voice.streamBuffers.size()), voice.streamBuffers.data());
        alSourcei(voice.source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    }
}

SoundCard::~SoundCard() {
    batches.clear();
    for (Voice& voice : voices) {
        voice.stream.reset();
    }
    for (const Voice& voice : voices) {
        alDeleteSources(1, &voice.source);
        alDeleteBuffers(static_cast<ALsizei>(voice.streamBuffers.size()), voice.streamBuffers.data());
    }
    for (auto& [clip, sound] : decoded) {
        if (sound.filled.valid()) {
            Log::Guard([&] { sound.buffer = sound.filled.get().buffer; });
        }
        alDeleteBuffers(1, &sound.buffer);
    }
    alcMakeContextCurrent(nullptr);
}

bool SoundCard::MayHear(const Playback& playback, bool begins) {
    // Music and loops join in as soon as there is room; an effect that comes late is worse than none.
    return VoiceOf(playback) != nullptr || ((begins || IsLasting(playback)) && playback.clip->Length() > 0);
}

void SoundCard::Sound(const Playback& playback, float gain, bool begins) {
    Voice* voice = VoiceOf(playback);
    const bool joins = voice == nullptr && (begins || IsLasting(playback)) && playback.clip->Length() > 0;
    if (joins) {
        voice = FreeVoice(playback);
    }
    if (voice == nullptr) {
        return;
    }
    if (joins) {
        Load(*voice, playback);
        lookedFor = &playback;
        lookedUp = voice;
    }

    // Every call takes the mixer's lock, and most frames change nothing.
    if (const float angle = std::clamp(playback.pan, -1.0F, 1.0F) * WidestPan; joins || angle != voice->angle) {
        voice->angle = angle;
        alSource3f(voice->source, AL_POSITION, std::sin(angle), 0, -std::cos(angle));
    }
    if (joins || gain != voice->gain) {
        voice->gain = gain;
        alSourcef(voice->source, AL_GAIN, gain);
    }

    if (voice->stream) {
        Feed(*voice);
    }
}

void SoundCard::StartWaiting() {
    Harvest();
    for (Voice& voice : voices) {
        // Cleared first, so that a clip that fails does not keep its voice.
        if (!std::exchange(voice.awaitsClip, false)) {
            continue;
        }
        if (const ALuint buffer = Decoded(*voice.clip); buffer != 0) {
            alSourcei(voice.source, AL_BUFFER, static_cast<ALint>(buffer));
            alSourcef(voice.source, AL_SEC_OFFSET, voice.startSeconds);
            Start(voice);
        } else {
            voice.awaitsClip = true;
        }
    }
}

void SoundCard::Release(const Playback& playback) {
    if (Voice* voice = VoiceOf(playback)) {
        if (playback.stopped) {
            alSourceStop(voice->source);
            voice->awaitsClip = false;
            voice->mayPlay = false;
        }
        voice->playback = nullptr;
        voice->stream.reset();
    }
}

void SoundCard::Render(std::span<float> samples) {
    if (!samples.empty()) {
        alcRenderSamplesSOFT(output->device.get(), samples.data(), static_cast<ALCsizei>(samples.size() / 2));
        framesMixed += static_cast<std::int64_t>(samples.size() / 2);
    }
}

double SoundCard::Heard() const {
    if (loopbackRate) {
        return static_cast<double>(framesMixed) / *loopbackRate;
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

SoundCard::Voice* SoundCard::VoiceOf(const Playback& playback) {
    // A playback is looked for twice in a row each frame, first to know whether it may be heard, then to sound it. The
    // answer holds until a voice is given to it or taken from it, which either makes the voice say so.
    if (lookedFor == &playback && (lookedUp == nullptr || lookedUp->playback == &playback)) {
        return lookedUp;
    }
    const auto found = std::ranges::find(voices, &playback, &Voice::playback);
    lookedFor = &playback;
    lookedUp = found != voices.end() ? &*found : nullptr;
    return lookedUp;
}

SoundCard::Voice* SoundCard::FreeVoice(const Playback& playback) {
    // The mixer is asked about the voices that may still ring out only when the others leave the outcome open: whether
    // there is room, and whether the clip has copies enough. Any silent voice serves as well as another, so one that is
    // known to be silent is taken before one that had to be asked about.
    Voice* free = nullptr;
    int freeCount = 0;
    int copies = 0;
    std::array<Voice*, std::tuple_size_v<decltype(voices)>> ringing{};
    std::size_t ringingCount = 0;
    int ringingCopies = 0;
    for (Voice& voice : voices) {
        if (voice.playback != nullptr || voice.awaitsClip) {
            copies += voice.clip == playback.clip ? 1 : 0;
        } else if (voice.mayPlay) {
            ringing.at(ringingCount++) = &voice;
            ringingCopies += voice.clip == playback.clip ? 1 : 0;
        } else {
            free = &voice;
            ++freeCount;
        }
    }
    const int roomNeeded = IsLasting(playback) ? 1 : ReservedVoices + 1;
    const bool undecided = copies + ringingCopies >= VoicesPerClip || freeCount < roomNeeded;
    if (copies < VoicesPerClip && undecided) {
        for (Voice* voice : std::span(ringing).first(ringingCount)) {
            if (StillSounds(*voice)) {
                copies += voice->clip == playback.clip ? 1 : 0;
            } else {
                free = free != nullptr ? free : voice;
                ++freeCount;
            }
        }
    }
    return copies < VoicesPerClip && freeCount >= roomNeeded ? free : nullptr;
}

bool SoundCard::StillSounds(Voice& voice) {
    if (voice.mayPlay) {
        voice.mayPlay = SourceValue(voice.source, AL_SOURCE_STATE) == AL_PLAYING;
    }
    return voice.mayPlay;
}

void SoundCard::Start(Voice& voice) {
    alSourcePlay(voice.source);
    voice.mayPlay = true;
}

void SoundCard::Load(Voice& voice, const Playback& playback) {
    const AudioClip& clip = *playback.clip;
    const bool streamed = clip.Length() > LongestDecodedClip;
    voice.playback = &playback;
    voice.clip = &clip;
    alSourceRewind(voice.source);
    voice.mayPlay = false;
    alSourcei(voice.source, AL_BUFFER, 0);
    alSourcei(voice.source, AL_LOOPING, playback.loop && !streamed ? AL_TRUE : AL_FALSE);
    voice.awaitsClip = !streamed;
    voice.startSeconds = playback.Position();
    voice.feedDue = 0;
    if (streamed) {
        // The stream's thread fills the buffers, each while none of the source's queue holds it.
        voice.stream.emplace(clip.Path(), voice.startSeconds, playback.loop,
                             [buffers = voice.streamBuffers](std::size_t slot, const AudioSamples& piece) {
                                 Fill(buffers.at(slot), piece);
                             });
    }
}

void SoundCard::Prepare(std::span<const AudioClip* const> clips) {
    std::vector<std::pair<std::filesystem::path, std::promise<Filled>>> work;
    for (const AudioClip* clip : clips) {
        auto& [filled, buffer] = decoded[clip];
        if (buffer == 0 && !filled.valid()) {
            filled = work.emplace_back(clip->Path(), std::promise<Filled>()).second.get_future();
            preparing.push_back(clip);
        }
    }
    if (work.empty()) {
        return;
    }
    // One after the other, so that a scene does not start a thread for each of its sounds.
    batches.push_back(std::async(std::launch::async, [work = std::move(work)]() mutable {
        for (auto& [path, promise] : work) {
            try {
                Filled done{.length = AudioFile::QuickLength(path)};
                if (done.length && *done.length <= LongestDecodedClip) {
                    done.buffer = DecodeAndFill(path).buffer;
                }
                promise.set_value(done);
            } catch (...) {
                promise.set_exception(std::current_exception());
            }
        }
    }));
}

void SoundCard::Harvest() {
    std::erase_if(batches, [](const std::future<void>& batch) {
        return batch.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    std::erase_if(preparing, [this](const AudioClip* clip) {
        auto& [filled, buffer] = decoded.at(clip);
        if (!filled.valid()) {
            return true;
        }
        if (filled.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            return false;
        }
        try {
            const Filled done = filled.get();
            buffer = done.buffer;
            if (done.length) {
                clip->KnowLength(*done.length);
            }
        } catch (const std::exception&) {
            // Playing the clip tries again, and says what was wrong.
        }
        return true;
    });
}

unsigned SoundCard::Decoded(const AudioClip& clip) {
    auto& [filled, buffer] = decoded[&clip];
    if (buffer != 0) {
        return buffer;
    }
    if (!filled.valid()) {
        filled = std::async(std::launch::async, [path = clip.Path()] { return DecodeAndFill(path); });
    }
    if (waitsForDecoding || filled.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        buffer = filled.get().buffer;
    }
    return buffer;
}

void SoundCard::Feed(Voice& voice) const {
    if (Heard() < voice.feedDue) {
        return;
    }
    AudioStream& stream = voice.stream.value();
    const bool silent = !StillSounds(voice);
    // Buffers come back in the order in which they went, which is the order of the stream's slots.
    for (int spent = SourceValue(voice.source, AL_BUFFERS_PROCESSED); spent > 0; --spent) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(voice.source, 1, &buffer);
        stream.Release();
    }
    int queued = SourceValue(voice.source, AL_BUFFERS_QUEUED);
    for (; queued < std::ssize(voice.streamBuffers); ++queued) {
        const std::optional<std::size_t> slot = stream.Next(waitsForDecoding);
        if (!slot) {
            break;
        }
        const ALuint buffer = voice.streamBuffers.at(*slot);
        alSourceQueueBuffers(voice.source, 1, &buffer);
    }
    if (silent && queued > 0) {
        Start(voice);
    }
    // A queue short of the two pieces that the decoder may be working on still lasts for over a second. One that is
    // starting, waits for its decoder or has run dry is looked at again in the next frame.
    const bool full = queued + 2 >= std::ssize(voice.streamBuffers);
    voice.feedDue = voice.mayPlay && full ? Heard() + FeedInterval : 0;
}
