/*
 * Turns the words of a sound source into numbers, patches and phrases. ReadNotes splits a repeat
 * count off each word, gets a phrase from ReadNote or ReadPatternUse, and appends it that many
 * times. Places are counted in steps from the start of their own phrase, and Append shifts them
 * when phrases are joined. Limits are checked as the words are read.
 */
#include "tools/baker/Sound/Notation.h"

#include "tools/baker/Sources.h"

#include <fmt/format.h>

#include <stdexcept>

namespace quillrun::notation {
namespace {

constexpr int StepsPerBar = 16;
// Bounds the length of a note, a repeat count and the total of a phrase, so sums of two lengths
// stay far from overflow.
constexpr int MostSteps = 4096;
constexpr int Octave = 12;
constexpr float SoftHit = 0.45f;

/// One of the comma-separated values of an option, with its bounds.
struct Argument {
    // A pointer to member lets one loop in ReadOption fill whichever fields an option has.
    float Patch::*field;
    float least;
    float most;
};

// The order within an entry is the order of the values in the word: env=0.01,0.2,0.5,0.1 sets
// attack, decay, sustain and release.
const std::map<std::string_view, std::vector<Argument>> Options = {
    {"duty", {{&Patch::duty, 0.05f, 0.95f}}},
    {"gain", {{&Patch::gain, 0, 8}}},
    {"env",
     {{&Patch::attack, 0.001f, 4},
      {&Patch::decay, 0.001f, 4},
      {&Patch::sustain, 0, 1},
      {&Patch::release, 0.001f, 4}}},
    {"slide", {{&Patch::slide, -60, 60}, {&Patch::slideTime, 0.001f, 4}}},
    {"vibrato", {{&Patch::vibratoDepth, 0, 24}, {&Patch::vibratoHertz, 0, 100}}},
    {"arpeggio", {{&Patch::arpeggioTime, 0.005f, 1}}},
    {"lowpass", {{&Patch::lowPass, 0, 12000}}},
    {"highpass", {{&Patch::highPass, 0, 12000}}},
    {"echo", {{&Patch::echoTime, 0, 1}, {&Patch::echoFeedback, 0, 0.8f}}},
};

[[noreturn]] void Reject(std::string_view word, std::string_view expected) {
    throw std::invalid_argument(fmt::format("'{}' is not {}", word, expected));
}

// ReadNumber checks the range first, so the cast fits. Whole numbers of this size are exact in a
// float.
int ReadInteger(std::string_view word, int least, int most) {
    const float value = ReadNumber(word, static_cast<float>(least), static_cast<float>(most));
    if (value != std::floor(value))
        Reject(word, "a whole number");
    return static_cast<int>(value);
}

float ReadKey(std::string_view word) {
    // The position of a letter is its distance from c in semitones, with spaces for the altered
    // keys: e is at 4, f at 5.
    constexpr std::string_view Scale = "c d ef g a b";
    const bool altered = word.size() == 3 && (word[1] == '#' || word[1] == 'b');
    // The length is tested first, so an empty word is refused before its characters are read.
    if ((word.size() != 2 && !altered) || Scale.find(word[0]) == Scale.npos || word.back() < '0' ||
        word.back() > '8')
        Reject(word, "a key such as c4, f#5 or bb3");
    const int accidental = !altered ? 0 : word[1] == '#' ? 1 : -1;
    const int degree = static_cast<int>(Scale.find(word[0]));
    // c4 gives (4 + 1) * 12 + 0 = 60, f#5 gives 72 + 5 + 1 = 78, and bb3 gives 48 + 11 - 1 = 58.
    return static_cast<float>((word.back() - '0' + 1) * Octave + degree + accidental);
}

Phrase ReadNote(std::string_view word) {
    const auto [pitch, steps] = Cut(word, ':');
    // When there is no ':' the pitch is the whole word and lasts one step. "c4:" differs from its
    // pitch, so its empty length is refused.
    Note note{.length = pitch == word ? 1 : ReadInteger(steps, 1, MostSteps)};
    // A rest is a phrase with a length but no notes.
    if (pitch == ".")
        return {.length = note.length};
    // "o" and "x" leave the keys empty, which selects the patch's own key; "x" keeps full
    // velocity.
    if (pitch == "o") {
        note.velocity = SoftHit;
    } else if (pitch != "x") {
        auto [chord, target] = Cut(pitch, '>');
        // The body runs at least once, so an empty pitch, as in ":4", reaches ReadKey and is
        // refused instead of becoming a drum hit.
        do {
            const auto [key, others] = Cut(chord, '+');
            note.keys.push_back(ReadKey(key));
            chord = others;
        } while (!chord.empty());
        if (!target.empty())
            note.glide = ReadKey(target) - note.keys.front();
    }
    return {{note}, note.length};
}

Phrase ReadPatternUse(std::string_view word, const Patterns& patterns) {
    // Pattern names hold no '+' or '-', so the first sign ends the name.
    const std::size_t sign = word.find_first_of("+-");
    const auto pattern = patterns.find(word.substr(0, sign));
    if (pattern == patterns.end())
        Reject(word.substr(0, sign), "a pattern defined above");
    // Transposing works on a copy, and the stored pattern keeps its keys. Hits without keys are
    // not moved, and a glide, being relative, needs no change.
    Phrase phrase = pattern->second;
    if (sign != word.npos) {
        const int interval = ReadInteger(word.substr(sign + 1), 0, 3 * Octave) * (word[sign] == '-' ? -1 : 1);
        for (Note& note : phrase.notes)
            for (float& key : note.keys)
                key += static_cast<float>(interval);
    }
    return phrase;
}

// The two phrases must be different objects, because adding to the vector being walked would
// invalidate the loop.
void Append(Phrase& phrase, const Phrase& more) {
    if (phrase.length + more.length > MostSteps)
        throw std::invalid_argument(fmt::format("more than {} steps", MostSteps));
    for (Note note : more.notes) {
        // The length must still be the old one here: a note at step 2, added to a phrase of 4
        // steps, starts at 6.
        note.start += phrase.length;
        phrase.notes.push_back(std::move(note));
    }
    phrase.length += more.length;
}

} // namespace

// A missing separator and one at the very end both give an empty second part. Callers tell them
// apart by comparing the first part with the whole text.
std::pair<std::string_view, std::string_view> Cut(std::string_view text, char separator) {
    const std::size_t at = text.find(separator);
    return {text.substr(0, at), at == text.npos ? std::string_view() : text.substr(at + 1)};
}

float ReadNumber(std::string_view word, float least, float most) {
    const std::optional<float> value = ParseNumber<float>(word);
    // Written as a negated range test so that NaN, for which comparisons are false, is refused
    // too.
    if (!value || !(*value >= least && *value <= most))
        Reject(word, fmt::format("a number from {} to {}", least, most));
    return *value;
}

Wave ReadWave(std::string_view word) {
    static const std::map<std::string_view, Wave> Waves = {{"pulse", Wave::Pulse},
                                                           {"triangle", Wave::Triangle},
                                                           {"saw", Wave::Saw},
                                                           {"noise", Wave::Noise},
                                                           {"metal", Wave::Metal}};
    if (!Waves.contains(word))
        Reject(word, "a wave: pulse, triangle, saw, noise or metal");
    return Waves.at(word);
}

void ReadOption(std::string_view word, Patch& patch) {
    auto [name, values] = Cut(word, '=');
    // The key is handled apart because its value is a key name, not a number.
    if (name == "key") {
        patch.key = ReadKey(values);
        return;
    }
    if (!Options.contains(name))
        Reject(name, "an option of a voice");
    const std::vector<Argument>& arguments = Options.at(name);
    // Counted before the loop, so a wrong number of values leaves the patch untouched.
    if (std::ranges::count(values, ',') + 1 != std::ssize(arguments))
        throw std::invalid_argument(fmt::format("'{}' takes {} value(s)", name, arguments.size()));
    for (const Argument& argument : arguments) {
        const auto [value, others] = Cut(values, ',');
        patch.*argument.field = ReadNumber(value, argument.least, argument.most);
        values = others;
    }
}

void ReadNotes(std::span<const std::string_view> words, const Patterns& patterns, Phrase& phrase) {
    for (const std::string_view word : words) {
        if (word == "|") {
            // The length includes notes from earlier lines of the same phrase. At 18 steps the
            // message says 2 steps into bar 2.
            if (const int over = phrase.length % StepsPerBar; over != 0)
                throw std::invalid_argument(fmt::format("a bar line falls {} step(s) into bar {}", over,
                                                        phrase.length / StepsPerBar + 1));
            continue;
        }
        const auto [item, times] = Cut(word, '*');
        const Phrase more = item.starts_with('$') ? ReadPatternUse(item.substr(1), patterns) : ReadNote(item);
        // The phrase is built once and repeated whole: c4:2*3 adds three notes of two steps, 6 in
        // all.
        for (int left = item == word ? 1 : ReadInteger(times, 1, MostSteps); left > 0; --left)
            Append(phrase, more);
    }
}

} // namespace quillrun::notation
