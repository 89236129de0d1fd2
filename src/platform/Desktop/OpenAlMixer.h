#pragma once

#include "engine/Device/AudioDevice.h"

#include <AL/alc.h>

#include <map>
#include <memory>
#include <span>
#include <string>

namespace quillrun {

/// An open OpenAL device with a source for each voice. Effects are loaded when first played and then kept;
/// music is kept only while a voice has it. A process has one mixer at a time.
class OpenAlMixer final : public AudioDevice {
public:
    /// The default output; null when there is none. A slow sound server can make this take seconds.
    static std::unique_ptr<OpenAlMixer> OpenSpeakers();
    /// An output that plays only into Render, in mono at the rate of the baked clips.
    static std::unique_ptr<OpenAlMixer> OpenLoopback();

    /// Takes over a device and its current context.
    OpenAlMixer(ALCdevice* device, ALCcontext* context) : _device(device), _context(context) {}
    ~OpenAlMixer() override;
    OpenAlMixer(const OpenAlMixer&) = delete;
    OpenAlMixer& operator=(const OpenAlMixer&) = delete;

    void Play(Voice voice, const AudioClip& clip, float position, const VoiceSettings& settings) override;
    void Adjust(Voice voice, const VoiceSettings& settings) override;
    void Stop(Voice voice) override;

    /// A suspended mixer holds every voice where it is and uses no processor time.
    void SetSuspended(bool suspended);
    /// Mixes the next samples of a loopback output.
    void Render(std::span<float> samples);

private:
    struct Channel {
        unsigned source = 0;
        /// The buffer of a long clip, which goes when the voice stops.
        unsigned ownBuffer = 0;
    };

    unsigned BufferFor(const AudioClip& clip, Channel& channel);

    ALCdevice* _device;
    ALCcontext* _context;
    std::map<Voice, Channel> _channels;
    std::map<std::string, unsigned> _effects;
};

} // namespace quillrun
