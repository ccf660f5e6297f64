#include "engine/audio/AudioClip.h"

#include "engine/audio/AudioFile.h"
#include "engine/core/Log.h"

float AudioClip::Length() const {
    if (!length) {
        length = 0;
        Log::Guard([this] { length = AudioFile(path).Length(); });
    }
    return length.value_or(0);
}
