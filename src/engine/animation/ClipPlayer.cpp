/*
 * Plays a single clip by moving a playhead and writing its pose each frame; Advance follows the
 * playhead's clip, so SetClip shows only after the next Play or Rewind.
 */
#include "engine/animation/ClipPlayer.h"

#include "engine/content/Fields.h"

void ClipPlayer::Describe(Fields& fields) {
    Animated::Describe(fields);
    fields.Optional("clip", clip);
    fields.Optional("playOnEnable", playOnEnable);
}

void ClipPlayer::OnValidate(Validation& validation) {
    Pose::Validate(clip, GetTransform(), validation);
}

void ClipPlayer::Play() {
    playing = clip != nullptr;
    Rewind();
}

void ClipPlayer::Rewind() {
    playhead = {.clip = clip};
    pose.Bind(clip, GetTransform());
    pose.Show(clip, 0);
}

void ClipPlayer::OnEnable() {
    Animated::OnEnable();
    if (playOnEnable) {
        Play();
    }
}

void ClipPlayer::OnDisable() {
    Animated::OnDisable();
    Stop();
}

void ClipPlayer::Advance(float seconds) {
    if (playing) {
        playhead.time += seconds;
        // Settled before the events are raised, so that a Play() called from one of them is not
        // undone.
        playing = !playhead.IsOver();
        pose.Show(playhead.clip, playhead.ClipTime());
        RaiseEvents(playhead);
    }
}
