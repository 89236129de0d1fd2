#pragma once

#include "engine/Render/Bitmap.h"
#include "tools/baker/Sound/Score.h"

namespace quillrun {

/// A page on which each clip has its waveform above its spectrogram, whose pitch axis runs in semitones like
/// a piano roll. Music takes a whole row.
Bitmap DrawWaveSheet(std::span<const Score> scores);

} // namespace quillrun
