#pragma once

#include "engine/Audio/SoundFile.h"
#include "engine/Device/AudioDevice.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

namespace quillrun {

/// Mixes every voice into one float stream, in mono or stereo at the output's rate, resampling each clip by
/// linear interpolation. The game thread and the output's thread share the voices under a lock that each
/// holds only to copy a few figures: the output mixes from its own copy, and never allocates or frees.
/// Effects are loaded when first played and then kept; music is kept only while a voice has it.
class Mixer final : public AudioDevice {
public:
    /// Voices that play at once; a further one is left out.
    static constexpr int MostVoices = 32;
    /// The pitch of a voice is held at or below this.
    static constexpr float MaxPitch = 16;

    /// The default output; null when there is none. A slow sound server can make this take seconds.
    static std::unique_ptr<Mixer> OpenSpeakers();
    /// An output that plays only into Render; by default in mono at the rate of the baked clips.
    static std::unique_ptr<Mixer> OpenLoopback(int channels = 1, int rate = SoundFile::SampleRate);

    /// A loopback output; OpenSpeakers gives it the speakers.
    Mixer(int channels, int rate);
    ~Mixer() override;
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    void Play(Voice voice, const AudioClip& clip, float position, const VoiceSettings& settings) override;
    void Adjust(Voice voice, const VoiceSettings& settings) override;
    void Stop(Voice voice) override;

    /// Lets go of the clips that the output has finished with. Called every frame.
    void Update();
    /// A suspended mixer holds every voice where it is. The speakers are closed meanwhile, so that they use
    /// no processor time, and opened again on resuming.
    void SetSuspended(bool suspended);
    /// Mixes the next frames of a loopback output: a sample for each channel in turn.
    void Render(std::span<float> samples);

private:
    using Samples = std::shared_ptr<const std::string>;

    /// What the output needs of a voice. Shared under the lock, and copied by the output for each mix.
    struct Slot {
        /// Mu-law bytes; null for a free slot.
        const std::string* samples = nullptr;
        /// Counts the clips that the slot has started, so that a mix that began before the latest does not
        /// write back where the earlier one had come.
        unsigned serial = 0;
        /// In samples of the clip.
        double position = 0;
        VoiceSettings settings;
        /// The gain at the end of the last mix; a change of gain glides from it across the next mix.
        float heardGain = 0;
        bool ended = false;
    };

    /// The game thread's side of a slot.
    struct Owner {
        Voice voice = 0;
        Samples samples;
    };

    struct Retired {
        Samples samples;
        /// The mix that may still read them.
        std::uint64_t lastMix;
    };

    static void OnOutput(void* mixer, std::uint8_t* stream, int length);
    bool OpenOutput();
    void CloseOutput();
    Samples SamplesFor(const AudioClip& clip);
    int SlotOf(Voice voice) const;
    /// The voice's slot, or else a free one; -1 when there is none. Called under the lock.
    int SlotFor(Voice voice) const;
    /// Frees a slot, under the lock. Its samples are to be freed once the output has finished with them.
    Retired Release(int slot);
    void Mix(std::span<float> samples);
    void MixVoice(Slot& slot, std::span<float> samples) const;

    int _channels;
    int _rate;
    /// What each channel takes of a clip, which is mono.
    float _spread;
    /// The open output, or 0 for loopback and while suspended.
    std::uint32_t _output = 0;
    bool _speakers = false;
    bool _suspended = false;
    std::array<float, 256> _decoded{};

    std::mutex _lock;
    std::array<Slot, MostVoices> _slots;
    std::uint64_t _mixesBegun = 0;
    std::uint64_t _mixesEnded = 0;

    /// The output's own, touched by no other thread.
    std::array<Slot, MostVoices> _mixing;

    std::array<Owner, MostVoices> _owners;
    std::vector<Retired> _retired;
    std::map<std::string, Samples> _effects;
    bool _toldFull = false;
};

} // namespace quillrun
