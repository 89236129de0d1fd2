#pragma once

#include "engine/Audio/AudioClip.h"

namespace quillrun {

/// The sound effects that a run is given by its host. Each operation ignores a clip that is none.
class ISoundController {
public:
    virtual ~ISoundController() = default;

    /// Asking for a loop that is already playing changes its gain and pitch without restarting it.
    virtual void PlayAudioClip(const AudioClip& aClip, float gain = 1, float pitch = 1,
                               bool loop = false) = 0;
    /// These two reach only one of the sources that play the clip.
    virtual void StopAudioClip(const AudioClip& aClip) = 0;
    virtual void UpdateAudioClipVolume(const AudioClip& aClip, float gain) = 0;
};

} // namespace quillrun
