/*
 * Draws clips on a page of eight columns, each with a caption, a waveform and a spectrogram. A
 * first pass synthesises each score and gives it a place; the page can be sized only after that,
 * and a second pass draws the stored samples. Long clips span all the columns, so they may leave
 * empty cells before them.
 */
#include "tools/baker/Sound/WaveSheet.h"

#include "engine/Audio/SoundFile.h"
#include "engine/Math/Scalar.h"
#include "tools/baker/Caption.h"
#include "tools/baker/Sound/Synthesiser.h"

#include <complex>
#include <numbers>

namespace quillrun {
namespace {

constexpr int Columns = 8;
constexpr int CellWidth = 200;
constexpr int Gap = 8;
constexpr int WaveHeight = 40;
/// A row for each semitone, from A1 up to the highest pitch that a clip can hold.
constexpr int Semitones = 93;
constexpr float LowestHertz = 55;
constexpr int CellHeight = CaptionHeight + WaveHeight + Semitones + Gap;
constexpr float FaintestDecibels = -66;
constexpr float MusicSeconds = 5;
/// Samples on either side of the moment whose spectrum is taken.
constexpr int Reach = 384;
constexpr Pixel PageColor = 0xFF202028;
constexpr Pixel WaveColor = 0xFF00FFAA;

using Samples = std::span<const float>;

/// The amplitude of one frequency around a moment, under a triangular window.
float Strength(Samples samples, int moment, float hertz) {
    // The loop multiplies the running sum by this turn instead of working out a sine for each
    // sample. That leaves the result with an arbitrary phase, which taking the absolute value
    // discards.
    const auto turn = std::polar(1.0f, 2 * std::numbers::pi_v<float> * hertz / SoundFile::SampleRate);
    std::complex<float> sum;
    // The bounds are cut to the clip, so near its ends the part of the window outside counts as
    // silence.
    for (int i = std::max(moment - Reach, 0); i < std::min<int>(moment + Reach, std::ssize(samples)); ++i)
        sum = sum * turn + samples[i] * static_cast<float>(Reach - std::abs(i - moment));
    // The window's weights add up to Reach * Reach and a sine puts half its amplitude into one
    // frequency, so this scale gives back the amplitude.
    return 2 * std::abs(sum) / (Reach * Reach);
}

Pixel Heat(float amplitude) {
    // Runs from 0 at -66 decibels to 3 at full scale, and the channels fill one after another: at
    // -33 it is 1.5, which makes {1.5, 0.5, -0.5}. The tiny addend keeps silence out of the
    // logarithm of 0.
    const float heat = 3 * (1 - 20 * std::log10(amplitude + 1e-9f) / FaintestDecibels);
    return ToPixel({heat, heat - 1, heat - 2, 1});
}

void DrawClip(Bitmap& page, Samples samples, Vec2i topLeft, int width) {
    const auto toRow = [](float sample) { return RoundToInt((1 - sample) * (WaveHeight - 1) / 2); };
    page.Fill(topLeft, {width, WaveHeight - 1}, Bitmap::Black);
    for (int x = 0; x < width; ++x) {
        const int first = static_cast<int>(std::ssize(samples) * x / width);
        // Each column shows the range of its samples, so short peaks survive the shrinking. A clip
        // with fewer samples than columns still needs one sample for each, hence the minimum of 1.
        const auto [low, high] =
            std::ranges::minmax(samples.subspan(first, std::max<std::size_t>(samples.size() / width, 1)));
        page.Fill(topLeft + Vec2i{x, toRow(high)}, {1, toRow(low) - toRow(high) + 1}, WaveColor);
        for (int semitone = 0; semitone < Semitones; ++semitone) {
            const float hertz = LowestHertz * std::exp2(static_cast<float>(semitone) / 12);
            // Rows count downwards, so the lowest semitone goes to the bottom row.
            page.Fill(topLeft + Vec2i{x, WaveHeight + Semitones - 1 - semitone}, {1, 1},
                      Heat(Strength(samples, first, hertz)));
        }
    }
}

} // namespace

Bitmap DrawWaveSheet(std::span<const Score> scores) {
    struct Cell {
        std::string caption;
        std::vector<float> samples;
        int place;
        int span;
    };
    std::vector<Cell> cells;
    int place = 0;
    for (const Score& score : scores) {
        std::vector<float> samples = Synthesise(score);
        const float seconds = static_cast<float>(samples.size()) / SoundFile::SampleRate;
        const int span = seconds > MusicSeconds ? Columns : 1;
        // Rounds up to a multiple of the span: a long clip due at place 3 moves to (3 + 7) / 8 * 8
        // = 8, the start of the next row. A span of 1 changes nothing.
        place = (place + span - 1) / span * span;
        cells.push_back({fmt::format("{} {:.2f} s", score.name, seconds), std::move(samples), place, span});
        place += span;
    }

    Bitmap page({Columns * CellWidth + Gap, (place + Columns - 1) / Columns * CellHeight + Gap}, PageColor);
    for (const Cell& cell : cells) {
        const Vec2i topLeft{Gap + cell.place % Columns * CellWidth, Gap + cell.place / Columns * CellHeight};
        DrawCaption(page, topLeft, cell.caption);
        DrawClip(page, cell.samples, topLeft + Vec2i{0, CaptionHeight}, cell.span * CellWidth - Gap);
    }
    return page;
}

} // namespace quillrun
