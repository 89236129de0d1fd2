/*
 * Sizes, paints and saves pixels that lie row after row in one vector. The constructor and Reset
 * set the size through Resize and then paint through Fill, which keeps `_pixels` as long as
 * `_size` asks for. WritePng unpacks the pixels into bytes, encodes them and streams the result to
 * a file.
 */
#include "engine/Render/Bitmap.h"

#include <stb_image_write.h>

#include <fstream>

namespace quillrun {

Bitmap::Bitmap(Vec2i size, Pixel fill) {
    Reset(size, fill);
}

void Bitmap::Reset(Vec2i size, Pixel fill) {
    Resize(size);
    Fill({}, _size, fill);
}

void Bitmap::Resize(Vec2i size) {
    _size = {std::max(size.x, 0), std::max(size.y, 0)};
    _pixels.resize(static_cast<std::size_t>(_size.x) * _size.y);
}

void Bitmap::Fill(Vec2i topLeft, Vec2i size, Pixel pixel) {
    const int left = std::max(topLeft.x, 0);
    const int top = std::max(topLeft.y, 0);
    // Measured from the clamped edge: a box at x = -3 that is 5 wide paints columns 0 and 1.
    const int width = std::min(topLeft.x + size.x, _size.x) - left;
    const int bottom = std::min(topLeft.y + size.y, _size.y);
    if (width <= 0 || bottom <= top)
        return;
    // Copying a finished row is several times quicker than storing its pixels one by one.
    std::fill_n(Row(top) + left, width, pixel);
    for (int y = top + 1; y < bottom; ++y)
        std::copy_n(Row(top) + left, width, Row(y) + left);
}

bool Bitmap::WritePng(const std::filesystem::path& file, bool withAlpha) const {
    if (_pixels.empty())
        return false;
    const int channels = withAlpha ? 4 : 3;
    std::vector<std::uint8_t> bytes;
    bytes.reserve(_pixels.size() * channels);
    for (const Pixel pixel : _pixels) {
        for (const int shift : {16, 8, 0})
            bytes.push_back(static_cast<std::uint8_t>(pixel >> shift));
        if (withAlpha)
            bytes.push_back(static_cast<std::uint8_t>(pixel >> 24));
    }

    std::ofstream out(file, std::ios::binary);
    const auto write = [](void* stream, void* data, int size) {
        static_cast<std::ofstream*>(stream)->write(static_cast<const char*>(data), size);
    };
    const bool encoded = stbi_write_png_to_func(write, &out, _size.x, _size.y, channels, bytes.data(), 0);
    // Closing flushes what is still buffered and sets the fail bit on an error, so good() has to
    // be asked afterwards.
    out.close();
    return encoded && out.good();
}

} // namespace quillrun
