#pragma once

#include "tools/baker/Sound/Patch.h"

#include <string>
#include <vector>

namespace quillrun {

/// One sounded note. Places and lengths are in steps of its score.
struct Note {
    int start = 0;
    int length = 1;
    /// Several keys are played as an arpeggio; none stands for the patch's own key.
    std::vector<float> keys;
    /// Semitones that the pitch travels while the note lasts.
    float glide = 0;
    float velocity = 1;
};

/// A run of notes and rests.
struct Phrase {
    std::vector<Note> notes;
    int length = 0;
};

struct Track {
    Patch patch;
    Phrase phrase;
};

/// Everything that the synthesiser needs to make one clip: a short effect and a piece of music alike.
struct Score {
    std::string name;
    float stepSeconds = 0.05f;
    /// The clip is scaled until its loudest moment has this level, in decibels below full scale.
    float level = -18;
    bool loop = false;
    std::vector<Track> tracks;

    /// Where the clip was declared, for errors that only show once it is rendered.
    std::string file;
    int line = 0;
};

} // namespace quillrun
