#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

namespace quillrun {

/// The form in which clips are baked: a mono WAV file of mu-law bytes. That is half the size of 16-bit sound,
/// on disk and in memory, and the sound device plays it as it is.
struct SoundFile {
    static constexpr int SampleRate = 24000;
    static constexpr std::size_t HeaderSize = 44;

    /// The bytes of a file that holds these samples, which lie between -1 and 1.
    static std::string Encode(std::span<const float> samples);
    static float DecodeSample(char byte);

    /// Reads only the header. None for a file that is missing, empty, cut short or of another form.
    static std::optional<std::size_t> CountSamples(const std::filesystem::path& file);
    /// A byte for each sample; empty where CountSamples answers none.
    static std::string ReadSamples(const std::filesystem::path& file);
};

} // namespace quillrun
