/*
 * Packs sprite art into one string of bytes and reads it back. Both directions walk the header
 * through the same visitor, so their field order cannot drift apart. Decoding runs on a reader
 * that never fails at once but remembers that it ran short, so the checks for truncated input can
 * wait until a sprite or the whole file has been read.
 */
#include "engine/Render/SpriteArt.h"

#include <bit>

namespace quillrun {
namespace {

// After the signature and a count, each sprite is its name, its header as little-endian 32-bit words, and a
// byte for each pixel.
constexpr std::string_view Signature = "QATLAS1\n";
constexpr int WordSize = 4;

// The order of the fields here is the file format: changing it makes existing atlas files
// unreadable. `Art` is const when encoding and mutable when decoding.
template <class Art, class Visit>
void VisitHeader(Art& art, Visit visit) {
    const auto visitAll = [&](auto&... fields) { (visit(fields), ...); };
    visitAll(art.size.x, art.size.y, art.pivot.x, art.pivot.y, art.border.left, art.border.bottom,
             art.border.right, art.border.top, art.firstInk, art.secondInk);
}

// Lowest byte first, whatever the machine's own order: 258 becomes 2, 1, 0, 0. Bits above the 32nd
// are dropped.
void AppendWord(std::string& bytes, std::size_t word) {
    for (int i = 0; i < WordSize; ++i)
        bytes += static_cast<char>(word >> 8 * i);
}

/// Reads from the front of a text. Reading beyond its end gives zeros and marks it as cut short.
struct Reader {
    std::string_view rest;
    bool cutShort = false;

    // The shortage is noted before the text is cut, since substr quietly gives less when less is
    // left.
    std::string_view Take(std::size_t count) {
        cutShort |= count > rest.size();
        const std::string_view taken = rest.substr(0, count);
        rest.remove_prefix(taken.size());
        return taken;
    }

    std::uint32_t Word() {
        std::uint32_t word = 0;
        // Bytes that are missing at the end count as zero.
        for (int shift = 0; const unsigned char byte : Take(WordSize))
            word |= std::uint32_t{byte} << std::exchange(shift, shift + 8);
        return word;
    }
};

bool ReadSprite(Reader& reader, SpriteArt& art) {
    art.name = reader.Take(reader.Word());
    // bit_cast needs fields of exactly 32 bits, and carries floats over bit for bit.
    VisitHeader(art, [&]<class T>(T& field) { field = std::bit_cast<T>(reader.Word()); });
    // Checked before the sizes are multiplied, as a negative one would turn into a huge count.
    if (art.size.x <= 0 || art.size.y <= 0)
        return false;
    // Stopping once the text runs short keeps a corrupt count from adding billions of frames.
    for (std::uint32_t left = reader.Word(); left > 0 && !reader.cutShort; --left) {
        const std::string_view bytes = reader.Take(static_cast<std::size_t>(art.size.x) * art.size.y);
        // A byte beyond the last ink would be no valid Ink.
        if (std::ranges::any_of(bytes, [](unsigned char byte) { return Ink{byte} > Ink::Black; }))
            return false;
        std::ranges::transform(bytes, art.frames.emplace_back(bytes.size()).begin(),
                               [](unsigned char byte) { return Ink{byte}; });
    }
    // Every decoded picture has at least one frame, so frame 0 can be relied on.
    return !reader.cutShort && !art.frames.empty();
}

} // namespace

std::string EncodeAtlas(const std::vector<SpriteArt>& sprites) {
    std::string bytes(Signature);
    AppendWord(bytes, sprites.size());
    for (const SpriteArt& art : sprites) {
        AppendWord(bytes, art.name.size());
        bytes += art.name;
        VisitHeader(art, [&](auto field) { AppendWord(bytes, std::bit_cast<std::uint32_t>(field)); });
        AppendWord(bytes, art.frames.size());
        for (const std::vector<Ink>& frame : art.frames)
            bytes.append(reinterpret_cast<const char*>(frame.data()), frame.size());
    }
    return bytes;
}

std::optional<std::vector<SpriteArt>> DecodeAtlas(std::string_view bytes) {
    Reader reader{bytes};
    if (reader.Take(Signature.size()) != Signature)
        return std::nullopt;
    std::vector<SpriteArt> sprites;
    for (std::uint32_t left = reader.Word(); left > 0; --left)
        if (!ReadSprite(reader, sprites.emplace_back()))
            return std::nullopt;
    // Bytes left over after the last sprite also mean a broken file.
    if (reader.cutShort || !reader.rest.empty())
        return std::nullopt;
    return sprites;
}

} // namespace quillrun
