#pragma once

namespace quillrun {

enum class Wave { Pulse, Triangle, Saw, Noise, Metal };

/// The timbre of one voice of the synthesiser. Times are in seconds and intervals in semitones.
struct Patch {
    Wave wave = Wave::Pulse;
    float duty = 0.5f;
    float gain = 1;
    /// The key that a drum hit sounds; 60 is middle C.
    float key = 60;

    float attack = 0.002f;
    float decay = 0.1f;
    float sustain = 1;
    float release = 0.02f;

    /// A note starts this far from its key and reaches the key after `slideTime`.
    float slide = 0;
    float slideTime = 0;
    float vibratoDepth = 0;
    float vibratoHertz = 0;
    /// How long each key of a chord sounds before the next takes its turn.
    float arpeggioTime = 0.04f;

    /// Corner frequencies in hertz; 0 leaves the filter out.
    float lowPass = 0;
    float highPass = 0;
    float echoTime = 0;
    float echoFeedback = 0;
};

} // namespace quillrun
