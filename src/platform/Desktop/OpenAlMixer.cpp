/*
 * Plays voices through OpenAL, with one source for each voice. Open makes a device's context
 * current and hands both to the mixer, whose later calls rely on that context. Play builds a
 * source, takes its buffer from BufferFor and sets it up through Adjust before starting it. Short
 * clips share buffers kept in _effects, while a long clip's buffer belongs to its channel and goes
 * with it in Stop.
 */
#include "platform/Desktop/OpenAlMixer.h"

#include "engine/Audio/AudioClip.h"
#include "engine/Audio/SoundFile.h"
#include "engine/Core/Console.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

namespace quillrun {
namespace {

constexpr float LongestEffectSeconds = 5;
constexpr ALCint MostVoices = 32;

std::unique_ptr<OpenAlMixer> Open(ALCdevice* device, std::vector<ALCint> attributes) {
    if (!device)
        return nullptr;
    // Nothing is placed in space, and the limiter keeps a pile of loud effects from clipping.
    attributes.insert(attributes.end(),
                      {ALC_MONO_SOURCES, MostVoices, ALC_STEREO_SOURCES, 0, ALC_HRTF_SOFT, ALC_FALSE,
                       ALC_MAX_AUXILIARY_SENDS, 0, ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0});
    // The attributes are pairs of key and value, ended by the single 0. The caller's pairs come
    // first.
    ALCcontext* context = alcCreateContext(device, attributes.data());
    if (!context) {
        alcCloseDevice(device);
        return nullptr;
    }
    // Every al call acts on the current context, so this comes before any source or buffer is
    // made.
    alcMakeContextCurrent(context);
    return std::make_unique<OpenAlMixer>(device, context);
}

/// 0, which plays nothing, when the file can no longer be read.
ALuint Load(const AudioClip& clip) {
    const std::string samples = SoundFile::ReadSamples(clip.file());
    if (samples.empty()) {
        Console::Error(fmt::format("Audio clip '{}' cannot be read", clip.name()));
        return 0;
    }
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    // OpenAL copies the samples, so the string may go on return. Mu-law takes one byte a sample,
    // so the byte count is also the length in samples.
    alBufferData(buffer, AL_FORMAT_MONO_MULAW_EXT, samples.data(), static_cast<ALsizei>(samples.size()),
                 SoundFile::SampleRate);
    return buffer;
}

} // namespace

std::unique_ptr<OpenAlMixer> OpenAlMixer::OpenSpeakers() {
    return Open(alcOpenDevice(nullptr), {});
}

std::unique_ptr<OpenAlMixer> OpenAlMixer::OpenLoopback() {
    return Open(alcLoopbackOpenDeviceSOFT(nullptr),
                {ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY,
                 SoundFile::SampleRate});
}

OpenAlMixer::~OpenAlMixer() {
    // Sources go before the buffers, since a buffer still attached to a source cannot be deleted.
    // The context must then be released before it is destroyed, and destroyed before its device
    // closes.
    for (const auto& [voice, channel] : _channels) {
        alDeleteSources(1, &channel.source);
        alDeleteBuffers(1, &channel.ownBuffer);
    }
    for (const auto& [name, buffer] : _effects)
        alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(_context);
    alcCloseDevice(_device);
}

void OpenAlMixer::Play(Voice voice, const AudioClip& clip, float position, const VoiceSettings& settings) {
    // A voice that is already playing starts afresh, and its old source and buffer are freed.
    Stop(voice);
    Channel& channel = _channels[voice];
    alGenSources(1, &channel.source);
    // OpenAL holds a source's gain to this maximum, which is 1 unless set.
    alSourcef(channel.source, AL_MAX_GAIN, VoiceSettings::MaxGain);
    alSourcei(channel.source, AL_BUFFER, static_cast<ALint>(BufferFor(clip, channel)));
    alSourcef(channel.source, AL_SEC_OFFSET, position);
    // Finds the channel because its entry is already in the map.
    Adjust(voice, settings);
    alSourcePlay(channel.source);
}

void OpenAlMixer::Adjust(Voice voice, const VoiceSettings& settings) {
    const auto found = _channels.find(voice);
    if (found == _channels.end())
        return;
    alSourcef(found->second.source, AL_GAIN, settings.gain);
    alSourcef(found->second.source, AL_PITCH, settings.pitch);
    alSourcei(found->second.source, AL_LOOPING, settings.loop);
}

void OpenAlMixer::Stop(Voice voice) {
    if (const auto entry = _channels.extract(voice)) {
        alDeleteSources(1, &entry.mapped().source);
        // This is 0 for a shared effect, and OpenAL ignores the deletion of buffer 0.
        alDeleteBuffers(1, &entry.mapped().ownBuffer);
    }
}

void OpenAlMixer::SetSuspended(bool suspended) {
    if (suspended)
        alcDevicePauseSOFT(_device);
    else
        alcDeviceResumeSOFT(_device);
}

void OpenAlMixer::Render(std::span<float> samples) {
    // The count is in frames, which equals the number of floats because the loopback is mono.
    alcRenderSamplesSOFT(_device, samples.data(), static_cast<ALCsizei>(samples.size()));
}

unsigned OpenAlMixer::BufferFor(const AudioClip& clip, Channel& channel) {
    // A clip of exactly 5 seconds is still a shared effect; one of 5.1 seconds gets its own
    // buffer.
    if (clip.length() > LongestEffectSeconds)
        return channel.ownBuffer = Load(clip);
    // A failed load is kept as 0 too, so an unreadable effect is reported once and then stays
    // silent.
    const auto [entry, isNew] = _effects.try_emplace(clip.name());
    if (isNew)
        entry->second = Load(clip);
    return entry->second;
}

} // namespace quillrun
