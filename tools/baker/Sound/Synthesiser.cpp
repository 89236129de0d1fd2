/*
 * Turns a score into samples: each note is an oscillator run through filters and an envelope,
 * added into its track's buffer. A track gets its echo before it joins the mix, because the echo
 * settings belong to its patch. The finished mix loses its rumble, a loop has its tail folded
 * back, and only then is loudness measured and the level applied. That order matters: the folded
 * tail adds to the loudness, and the peak check has to see the final scale.
 */
#include "tools/baker/Sound/Synthesiser.h"

#include "engine/Audio/SoundFile.h"
#include "engine/Math/Scalar.h"
#include "tools/baker/Sound/Oscillator.h"
#include "tools/baker/Sources.h"

#include <numbers>

namespace quillrun {
namespace {

using Samples = std::vector<float>;

constexpr float Rate = SoundFile::SampleRate;
constexpr float Turn = 2 * std::numbers::pi_v<float>;
constexpr float ConcertKey = 69;
constexpr float ConcertHertz = 440;
/// Pitch moves slowly enough to be worked out once in this many samples.
constexpr std::size_t PitchInterval = 8;
/// Echoes and tails are followed down to this share of their first strength.
constexpr float Inaudible = 0.004f;
/// One decibel below full scale.
constexpr float HighestPeak = 0.89f;
constexpr float LoudnessWindow = 0.05f;
constexpr float BassHertz = 110;
/// Below any note in use: takes out the offset that slow noise leaves.
constexpr float RumbleHertz = 25;

std::size_t ToSamples(float seconds) {
    return static_cast<std::size_t>(std::lround(seconds * Rate));
}

/// A one-pole filter; what it holds back is the matching high pass.
class LowPass {
public:
    // At 0 hertz the share is 0, so the filter's value stays 0 and the matching high pass lets the
    // sound through unchanged.
    explicit LowPass(float hertz) : _share(1 - std::exp(-Turn * hertz / Rate)) {}
    float operator()(float sample) { return _value += (sample - _value) * _share; }

private:
    float _share;
    float _value = 0;
};

void CutBelow(float hertz, Samples& samples) {
    LowPass below(hertz);
    for (float& sample : samples)
        sample -= below(sample);
}

// A straight rise over the attack, a squared fall to the sustain level, and a squared release once
// `held` is over. With attack 0.01, decay 0.1 and sustain 0.5, time 0.06 is halfway down the
// decay: 0.5 squared is 0.25, which gives 0.5 + 0.5 * 0.25 = 0.625.
float EnvelopeAt(const Patch& patch, float time, float held) {
    const float decaying = 1 - Clamp01((time - patch.attack) / patch.decay);
    const float releasing = 1 - Clamp01((time - held) / patch.release);
    return Clamp01(time / patch.attack) * Lerp(patch.sustain, 1.0f, decaying * decaying) * releasing *
           releasing;
}

/// In cycles a sample.
float PitchAt(const Patch& patch, const Note& note, float time, float held) {
    // The arpeggio steps through the note's keys and starts over after the last; a note without
    // keys sounds the patch's own key.
    const auto turn = static_cast<std::size_t>(time / patch.arpeggioTime);
    float key = note.keys.empty() ? patch.key : note.keys[turn % note.keys.size()];
    key += note.glide * Clamp01(time / held);
    key += patch.vibratoDepth * std::sin(Turn * patch.vibratoHertz * time);
    // The slide starts `slide` semitones off and eases to nothing: a slide of 12 is down to 3 at
    // half its time. A slide time of 0 never gets to the division.
    if (time < patch.slideTime) {
        const float left = 1 - time / patch.slideTime;
        key += patch.slide * left * left;
    }
    // Twelve keys double the frequency, so key 81 gives 440 * 2 = 880 hertz. Dividing by the rate
    // gives the cycles a sample that the oscillator is fed.
    return ConcertHertz * std::exp2((key - ConcertKey) / 12) / Rate;
}

void AddNote(Samples& samples, const Patch& patch, const Note& note, float stepSeconds) {
    const float held = static_cast<float>(note.length) * stepSeconds;
    const float ringing = held + patch.release;
    // Without a sustain level the sound is over once the decay ends, so nothing is worked out for
    // the rest of a long note.
    const std::size_t count =
        ToSamples(patch.sustain > 0 ? ringing : std::min(ringing, patch.attack + patch.decay));
    const std::size_t start = ToSamples(static_cast<float>(note.start) * stepSeconds);
    // The buffer only grows here, and new samples are zero, so notes may overlap or come in any
    // order.
    samples.resize(std::max(samples.size(), start + count));

    Oscillator oscillator(patch.wave, patch.duty);
    LowPass dull(patch.lowPass);
    LowPass body(patch.highPass);
    float pitch = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const float time = static_cast<float>(i) / Rate;
        if (i % PitchInterval == 0)
            pitch = PitchAt(patch, note, time, held);
        float sample = oscillator.Next(pitch);
        // Unlike the high pass, a low pass of 0 hertz would silence the note, so 0 has to skip it.
        if (patch.lowPass > 0)
            sample = dull(sample);
        sample -= body(sample);
        samples[start + i] += sample * EnvelopeAt(patch, time, held) * patch.gain * note.velocity;
    }
}

void AddEcho(Samples& samples, const Patch& patch) {
    const std::size_t delay = ToSamples(patch.echoTime);
    if (delay == 0 || patch.echoFeedback == 0)
        return;
    // The number of echoes until the strength falls to Inaudible: a feedback of 0.5 gives 5.52 /
    // 0.69, cut to 7 repeats. The test above keeps a feedback of 0 out of the logarithm.
    const auto repeats = static_cast<std::size_t>(std::log(Inaudible) / std::log(patch.echoFeedback));
    samples.resize(samples.size() + repeats * delay);
    // Going forwards in place, each step reads samples that already hold their echoes, so one pass
    // makes the whole chain of repeats.
    for (std::size_t i = delay; i < samples.size(); ++i)
        samples[i] += samples[i - delay] * patch.echoFeedback;
}

Samples Mix(const Score& score) {
    Samples mix;
    for (const Track& track : score.tracks) {
        Samples samples;
        for (const Note& note : track.phrase.notes)
            AddNote(samples, track.patch, note, score.stepSeconds);
        AddEcho(samples, track.patch);
        mix.resize(std::max(mix.size(), samples.size()));
        std::ranges::transform(samples, mix, mix.begin(), std::plus());
    }
    // Room for the filter to come to rest.
    mix.resize(mix.size() + ToSamples(1 / RumbleHertz));
    CutBelow(RumbleHertz, mix);
    return mix;
}

// The remainder lets a tail longer than the loop wrap round more than once: with a length of 100,
// sample 250 lands on 50. A clip shorter than `length` is filled up with silence.
void Fold(Samples& samples, std::size_t length) {
    for (std::size_t i = length; i < samples.size(); ++i)
        samples[i % length] += samples[i];
    samples.resize(length);
}

/// The root mean square of the loudest window, with the bass counted for as little as it is heard.
float Loudness(Samples samples) {
    CutBelow(BassHertz, samples);
    const std::size_t window = ToSamples(LoudnessWindow);
    double energy = 0;
    double most = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // A sliding sum: the new square comes in and the one that leaves the window goes out, so
        // the cost does not depend on the window's size. A clip shorter than the window is still
        // divided by the whole window, and so counts as quieter.
        energy += samples[i] * samples[i] - (i < window ? 0 : samples[i - window] * samples[i - window]);
        most = std::max(most, energy);
    }
    return static_cast<float>(std::sqrt(most / static_cast<double>(window)));
}

} // namespace

std::vector<float> Synthesise(const Score& score) {
    Samples samples = Mix(score);
    // The first track's phrase sets the length of the loop.
    if (score.loop)
        Fold(samples, ToSamples(static_cast<float>(score.tracks.front().phrase.length) * score.stepSeconds));
    const float loudness = Loudness(samples);
    if (loudness == 0)
        throw BakeError(score.file, score.line, "the clip is silent");
    // A loop must keep its exact length, so only other clips lose their quiet end.
    while (!score.loop && std::abs(samples.back()) < loudness * Inaudible)
        samples.pop_back();
    // The level is in decibels: -20 asks for a loudness of 0.1, so a clip measured at 0.25 is
    // scaled by 0.4.
    const float scale = std::pow(10.0f, score.level / 20) / loudness;
    for (float& sample : samples)
        sample *= scale;
    if (std::ranges::any_of(samples, [](float sample) { return std::abs(sample) > HighestPeak; }))
        throw BakeError(score.file, score.line, "the clip's peaks are too high: lower its level");
    return samples;
}

} // namespace quillrun
