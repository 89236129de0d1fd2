/*
 * Writes and reads clips as a fixed 44-byte header followed by one byte for each sample. The
 * header depends on nothing but the sample count, so Encode builds it and CountSamples checks a
 * file by building it again and comparing. ReadSamples relies on that check before it reads past
 * the header.
 */
#include "engine/Audio/SoundFile.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <fstream>

namespace quillrun {
namespace {

// The constants of mu-law (ITU-T G.711), on a 16-bit scale.
constexpr float FullScale = 32768;
constexpr unsigned Bias = 0x84;
constexpr unsigned Loudest = 0x7FFF;
constexpr unsigned SignBit = 0x80;

// The bias makes the magnitude at least 132, which is 8 bits wide, and the cap keeps it to 15
// bits, so the exponent lies between 0 and 7. For 0.5 the magnitude is 16384 + 132 = 16516, the
// exponent 7 and the mantissa 0; inverting 0x70 gives the byte 0x8F.
char EncodeSample(float sample) {
    const unsigned magnitude = std::min(static_cast<unsigned>(std::abs(sample) * FullScale) + Bias, Loudest);
    const unsigned exponent = std::bit_width(magnitude) - 8;
    const unsigned mantissa = magnitude >> (exponent + 3) & 0xF;
    return static_cast<char>(~((sample < 0 ? SignBit : 0) | exponent << 4 | mantissa));
}

std::string LittleEndian(std::size_t value, int byteCount) {
    std::string bytes;
    for (int i = 0; i < byteCount; ++i)
        bytes += static_cast<char>(value >> 8 * i);
    return bytes;
}

std::string Header(std::size_t sampleCount) {
    constexpr int FormatSize = 16, MuLaw = 7, Channels = 1, BytesPerSample = 1;
    const std::string format = LittleEndian(MuLaw, 2) + LittleEndian(Channels, 2) +
                               LittleEndian(SoundFile::SampleRate, 4) +
                               LittleEndian(SoundFile::SampleRate * BytesPerSample, 4) +
                               LittleEndian(BytesPerSample, 2) + LittleEndian(8 * BytesPerSample, 2);
    const std::string chunks =
        "WAVEfmt " + LittleEndian(FormatSize, 4) + format + "data" + LittleEndian(sampleCount, 4);
    // The RIFF size leaves out its own tag and size field: chunks has 36 bytes, so 100 samples
    // give 136.
    return "RIFF" + LittleEndian(chunks.size() + sampleCount, 4) + chunks;
}

std::string ReadBytes(const std::filesystem::path& file, std::size_t offset, std::size_t count) {
    std::string bytes(count, '\0');
    std::ifstream in(file, std::ios::binary);
    in.seekg(static_cast<std::streamoff>(offset));
    // A short read gives an empty string, never part of the bytes.
    return in.read(bytes.data(), std::ssize(bytes)) ? std::move(bytes) : std::string();
}

} // namespace

std::string SoundFile::Encode(std::span<const float> samples) {
    std::string bytes = Header(samples.size());
    std::ranges::transform(samples, std::back_inserter(bytes), EncodeSample);
    return bytes;
}

// The byte 0x8F inverts to 0x70, which gives (132 << 7) - 132 = 16764, or about 0.512. Bits above
// the low eight, set when a negative char is widened, are masked away.
float SoundFile::DecodeSample(char byte) {
    const unsigned bits = ~static_cast<unsigned>(byte);
    const unsigned magnitude = ((((bits & 0xF) << 3) + Bias) << (bits >> 4 & 7)) - Bias;
    return static_cast<float>(magnitude) / (bits & SignBit ? -FullScale : FullScale);
}

std::optional<std::size_t> SoundFile::CountSamples(const std::filesystem::path& file) {
    std::error_code error;
    const std::size_t size = std::filesystem::file_size(file, error);
    // The size test comes before the subtraction, which would otherwise wrap round.
    if (error || size <= HeaderSize || ReadBytes(file, 0, HeaderSize) != Header(size - HeaderSize))
        return std::nullopt;
    return size - HeaderSize;
}

std::string SoundFile::ReadSamples(const std::filesystem::path& file) {
    return ReadBytes(file, HeaderSize, CountSamples(file).value_or(0));
}

} // namespace quillrun
