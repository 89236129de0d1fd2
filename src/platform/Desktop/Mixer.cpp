/*
 * Mixes up to MostVoices clips into one stream of floats, on SDL's audio thread through OnOutput
 * or on the caller's through Render. Play, Adjust and Stop change the shared slots under _lock.
 * Mix copies the slots under the lock, works on the copy without it, and then writes back how far
 * each voice got. The slots hold bare pointers to samples that _owners keeps alive. Released
 * samples wait in _retired until Update sees that no mix can still be reading them, so Update has
 * to be called regularly.
 */
#include "platform/Desktop/Mixer.h"

#include "engine/Audio/AudioClip.h"
#include "engine/Core/Console.h"

#include <SDL.h>
#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace quillrun {
namespace {

// Clips up to this length stay in memory once read; longer ones are read anew for each Play.
constexpr float LongestEffectSeconds = 5;
/// About 20 ms at the clips' rate: short enough for a tap to sound at once, long enough for a busy machine.
constexpr Uint16 OutputFrames = 512;

// Every setting passes through here before it reaches a slot, so the mix can rely on a gain and
// pitch within range and never steps backward through a clip.
VoiceSettings Held(const VoiceSettings& settings) {
    return {std::clamp(settings.gain, 0.0f, VoiceSettings::MaxGain),
            std::clamp(settings.pitch, 0.0f, Mixer::MaxPitch), settings.loop};
}

void IgnoreAlsa(const char*, int, const char*, int, const char*, ...) {}

/// ALSA writes each failure of its own to standard error, several lines for a machine without a sound card,
/// where the game says so in one line of its own. SDL loads the library itself when it tries ALSA, so this
/// loads the same one first and keeps it, with the handler, for as long as the process runs.
void SilenceAlsa() {
    // The initializer of a static runs once, so later calls do nothing.
    static const bool silenced = [] {
        void* library = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
        if (!library)
            return false;
        using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
        auto* setHandler = reinterpret_cast<int (*)(Handler)>(dlsym(library, "snd_lib_error_set_handler"));
        return setHandler && setHandler(IgnoreAlsa) == 0;
    }();
    static_cast<void>(silenced);
}

} // namespace

std::unique_ptr<Mixer> Mixer::OpenSpeakers() {
    SilenceAlsa();
    // The subsystem stays up once it is, for the window's SDL_Quit to end: quitting it from this thread could
    // race the game thread's own calls into SDL.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return nullptr;
    // The rate is only a first value: OpenOutput replaces it with the one that the device grants.
    auto mixer = std::make_unique<Mixer>(2, SoundFile::SampleRate);
    mixer->_speakers = true;
    if (!mixer->OpenOutput())
        return nullptr;
    return mixer;
}

std::unique_ptr<Mixer> Mixer::OpenLoopback(int channels, int rate) {
    return std::make_unique<Mixer>(channels, rate);
}

// A clip heard from two speakers at once is as loud as from one when each has half its power.
Mixer::Mixer(int channels, int rate)
    : _channels(channels), _rate(rate), _spread(channels > 1 ? std::numbers::sqrt2_v<float> / 2 : 1) {
    // A sample is one byte, so a table of all the values spares the mix a decoding step per
    // sample.
    for (std::size_t byte = 0; byte < _decoded.size(); ++byte)
        _decoded[byte] = SoundFile::DecodeSample(static_cast<char>(byte));
}

// Closing the device waits for a running callback, which would otherwise use the mixer after its
// members are gone.
Mixer::~Mixer() {
    CloseOutput();
}

// A voice that already plays starts over in its own slot. A missing or unreadable clip stops the
// voice instead. The file is read before the lock is taken, so a slow disk does not hold up the
// mix. _effects and _retired are used without the lock, so Play, Stop and Update belong on one
// thread.
void Mixer::Play(Voice voice, const AudioClip& clip, float position, const VoiceSettings& settings) {
    Samples samples = clip ? SamplesFor(clip) : nullptr;
    if (!samples) {
        Stop(voice);
        return;
    }
    const auto length = static_cast<double>(samples->size());
    // Positions count samples of the clip, not frames of the output. A loop wraps a start beyond
    // its end; any other clip starts out as ended.
    double start = std::max(static_cast<double>(position), 0.0) * SoundFile::SampleRate;
    if (settings.loop)
        start = std::fmod(start, length);

    std::unique_lock lock(_lock);
    const int slot = SlotFor(voice);
    if (slot < 0) {
        // Unlocked first, so that the audio thread does not wait for the console. The message
        // appears once in the mixer's life.
        lock.unlock();
        if (!std::exchange(_toldFull, true))
            Console::Info(fmt::format("All {} voices are busy: a sound is left out", MostVoices));
        return;
    }
    std::optional<Retired> retired;
    if (_owners[slot].samples)
        retired = Release(slot);
    Slot& taken = _slots[slot];
    // A new serial tells a mix under way that its copy of this slot is out of date.
    ++taken.serial;
    taken.samples = samples.get();
    taken.position = start;
    taken.settings = Held(settings);
    // Starting from the target gain leaves nothing to ramp, so the sound sets in at full strength.
    taken.heardGain = taken.settings.gain;
    taken.ended = start >= length;
    _owners[slot] = {voice, std::move(samples)};
    lock.unlock();
    if (retired)
        _retired.push_back(std::move(*retired));
}

// Only the settings change. The mix glides from heardGain to the new gain, which avoids a click.
void Mixer::Adjust(Voice voice, const VoiceSettings& settings) {
    const std::lock_guard lock(_lock);
    if (const int slot = SlotOf(voice); slot >= 0)
        _slots[slot].settings = Held(settings);
}

void Mixer::Stop(Voice voice) {
    std::optional<Retired> retired;
    {
        const std::lock_guard lock(_lock);
        if (const int slot = SlotOf(voice); slot >= 0)
            retired = Release(slot);
    }
    if (retired)
        _retired.push_back(std::move(*retired));
}

void Mixer::Update() {
    std::uint64_t mixesEnded = 0;
    {
        const std::lock_guard lock(_lock);
        mixesEnded = _mixesEnded;
    }
    // Samples released during mix 7 carry 7 and stay while _mixesEnded is 6. Once it is 7 they are
    // freed, here and not on the audio thread.
    std::erase_if(_retired, [&](const Retired& retired) { return retired.lastMix <= mixesEnded; });
}

// No mix runs while suspended, so the voices keep their positions and go on from there. If the
// device cannot be reopened, the next attempt comes with the next resume.
void Mixer::SetSuspended(bool suspended) {
    if (suspended == std::exchange(_suspended, suspended))
        return;
    if (!_speakers)
        return;
    if (suspended)
        CloseOutput();
    else if (!OpenOutput())
        Console::Info("The sound device is gone: playing on without sound");
}

void Mixer::Render(std::span<float> samples) {
    if (_suspended)
        std::ranges::fill(samples, 0.0f);
    else
        Mix(samples);
}

void Mixer::OnOutput(void* mixer, std::uint8_t* stream, int length) {
    static_cast<Mixer*>(mixer)->Mix(
        {reinterpret_cast<float*>(stream), static_cast<std::size_t>(length) / sizeof(float)});
}

bool Mixer::OpenOutput() {
    SDL_AudioSpec wanted{};
    wanted.freq = SoundFile::SampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = static_cast<Uint8>(_channels);
    wanted.samples = OutputFrames;
    wanted.callback = OnOutput;
    wanted.userdata = this;
    SDL_AudioSpec obtained{};
    // SDL converts any other form or count of channels; a different rate costs nothing more, since every
    // voice is resampled anyway.
    _output = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (_output == 0)
        return false;
    // The device opens paused, so the rate is settled before the first callback reads it.
    _rate = obtained.freq;
    SDL_PauseAudioDevice(_output, 0);
    return true;
}

void Mixer::CloseOutput() {
    if (_output != 0)
        SDL_CloseAudioDevice(std::exchange(_output, 0));
}

// Short clips are cached by name, so two clips with one name would share samples. A failed read is
// cached as null too, and is reported only once.
Mixer::Samples Mixer::SamplesFor(const AudioClip& clip) {
    const auto read = [&]() -> Samples {
        std::string bytes = SoundFile::ReadSamples(clip.file());
        if (bytes.empty()) {
            Console::Error(fmt::format("Audio clip '{}' cannot be read", clip.name()));
            return nullptr;
        }
        return std::make_shared<const std::string>(std::move(bytes));
    };
    if (clip.length() > LongestEffectSeconds)
        return read();
    const auto [entry, isNew] = _effects.try_emplace(clip.name());
    if (isNew)
        entry->second = read();
    return entry->second;
}

// The caller holds _lock. A voice that has ended is still found until its slot is stopped or taken
// over.
int Mixer::SlotOf(Voice voice) const {
    for (int slot = 0; slot < MostVoices; ++slot)
        if (_owners[slot].samples && _owners[slot].voice == voice)
            return slot;
    return -1;
}

int Mixer::SlotFor(Voice voice) const {
    if (const int slot = SlotOf(voice); slot >= 0)
        return slot;
    // An ended slot counts as free, so a sound that has played out needs no Stop.
    const auto free =
        std::ranges::find_if(_slots, [](const Slot& slot) { return !slot.samples || slot.ended; });
    return free == _slots.end() ? -1 : static_cast<int>(free - _slots.begin());
}

Mixer::Retired Mixer::Release(int slot) {
    // A mix that is under way may still read the samples: the one that began last.
    Retired retired{std::move(_owners[slot].samples), _mixesBegun};
    _owners[slot] = {};
    // The serial goes on counting through the reset; starting again from zero could let an old mix
    // match a new voice.
    _slots[slot] = {.serial = _slots[slot].serial + 1};
    return retired;
}

void Mixer::Mix(std::span<float> samples) {
    std::uint64_t mix = 0;
    {
        const std::lock_guard lock(_lock);
        mix = ++_mixesBegun;
        _mixing = _slots;
    }
    std::ranges::fill(samples, 0.0f);
    for (Slot& slot : _mixing)
        if (slot.samples && !slot.ended)
            MixVoice(slot, samples);
    for (float& sample : samples)
        sample = std::clamp(sample, -1.0f, 1.0f);

    // Only progress is written back, so an Adjust made meanwhile survives. A slot that was
    // replaced or stopped has another serial and is left alone.
    const std::lock_guard lock(_lock);
    for (int slot = 0; slot < MostVoices; ++slot) {
        Slot& shared = _slots[slot];
        const Slot& mixed = _mixing[slot];
        if (shared.samples && shared.serial == mixed.serial) {
            shared.position = mixed.position;
            shared.heardGain = mixed.heardGain;
            shared.ended = mixed.ended;
        }
    }
    _mixesEnded = mix;
}

// Adds one voice to the mix, reading between samples to suit pitch and rate. With the output at
// the clips' rate, pitch 1.5 reads positions 0, 1.5 and 3, the second halfway between samples 1
// and 2. At pitch 0 the position stands still and the voice does not end.
void Mixer::MixVoice(Slot& slot, std::span<float> samples) const {
    const std::string& bytes = *slot.samples;
    const std::size_t length = bytes.size();
    const double step = static_cast<double>(slot.settings.pitch) * SoundFile::SampleRate / _rate;
    const std::size_t frames = samples.size() / static_cast<std::size_t>(_channels);
    const float fromGain = slot.heardGain;
    const float gainStep =
        (slot.settings.gain - fromGain) / static_cast<float>(std::max<std::size_t>(frames, 1));
    const bool loop = slot.settings.loop;
    double position = slot.position;
    for (std::size_t frame = 0; frame < frames; ++frame, position += step) {
        if (position >= static_cast<double>(length)) {
            if (!loop) {
                slot.ended = true;
                break;
            }
            position = std::fmod(position, static_cast<double>(length));
        }
        const auto index = static_cast<std::size_t>(position);
        const auto along = static_cast<float>(position - static_cast<double>(index));
        const float here = _decoded[static_cast<std::uint8_t>(bytes[index])];
        // After the last sample a loop blends into its first, and any other clip into silence.
        const std::size_t nextIndex = index + 1 < length ? index + 1 : 0;
        const float next =
            index + 1 < length || loop ? _decoded[static_cast<std::uint8_t>(bytes[nextIndex])] : 0.0f;
        // Counting from frame + 1 makes the last frame reach the target: from 0 to 1 over 512
        // frames, the gain runs from 1/512 to 1.
        const float gain = fromGain + gainStep * static_cast<float>(frame + 1);
        const float sample = (here + (next - here) * along) * gain * _spread;
        for (int channel = 0; channel < _channels; ++channel)
            samples[frame * static_cast<std::size_t>(_channels) + static_cast<std::size_t>(channel)] +=
                sample;
    }
    slot.position = position;
    slot.heardGain = slot.settings.gain;
}

} // namespace quillrun
