#include "engine/Render/Rasterizer.h"

#include "engine/Render/DrawList.h"

#include <algorithm>
#include <cstring>

namespace quillrun {
namespace {

using FourPixels [[gnu::vector_size(16)]] = std::uint32_t;
using EightChannels [[gnu::vector_size(16)]] = std::uint16_t;

constexpr int BatchSize = 4;
/// Picks red and blue, each with a byte of room above it for a product.
constexpr std::uint32_t EvenBytes = 0x00FF00FF;
/// Shares are counted in 256ths, so that dividing is a shift.
constexpr std::uint32_t Whole = 256;
constexpr std::uint32_t BothHalves = 0x00010001;

/// A colour ready to be laid over another: result = color + behind * keep.
struct Layer {
    Pixel color = 0;
    /// The same share in each 16-bit half.
    std::uint32_t keep = Whole * BothHalves;
};

constexpr std::uint32_t ShareOf(std::uint32_t byte) {
    return byte + (byte >> 7);
}

/// Rounds up where blending rounds down: the sum never overflows, and a colour laid over itself stays the
/// same.
constexpr Layer LayerOf(Pixel color, std::uint32_t share) {
    const Pixel opaque = color | Bitmap::Black;
    const std::uint32_t even = ((opaque & EvenBytes) * share + EvenBytes) >> 8 & EvenBytes;
    const std::uint32_t odd = ((opaque >> 8 & EvenBytes) * share + EvenBytes) & ~EvenBytes;
    return {even | odd, (Whole - share) * BothHalves};
}

class InkShader {
public:
    explicit InkShader(const Quad& quad) {
        std::ranges::transform(quad.colors, _layers,
                               [](Pixel color) { return LayerOf(color, ShareOf(color >> 24)); });
    }
    Layer operator()(std::uint8_t ink) const { return _layers[ink]; }

private:
    Layer _layers[4];
};

class CoverageShader {
public:
    explicit CoverageShader(const Quad& quad) : _color(quad.colors[0]), _opacity(ShareOf(_color >> 24)) {}
    Layer operator()(std::uint8_t coverage) const {
        return LayerOf(_color, ShareOf(coverage) * _opacity / Whole);
    }

private:
    Pixel _color;
    std::uint32_t _opacity;
};

/// One axis of a quad's window into its grid.
struct GridAxis {
    double start;
    double length;
    int size;
    int stride;

    static GridAxis Across(const Quad& quad) {
        return {quad.window.x, quad.window.width, quad.gridSize.x, 1};
    }
    static GridAxis Up(const Quad& quad) {
        return {quad.window.y, quad.window.height, quad.gridSize.y, quad.stride};
    }

    /// The offset of the texel that lies this far into the window.
    int OffsetAt(double distance) const {
        const double place = start + distance;
        if (place >= 0 && place < size)
            return static_cast<int>(place) * stride;
        const auto wrapped = static_cast<int>(static_cast<std::int64_t>(std::floor(place)) % size);
        return (wrapped < 0 ? wrapped + size : wrapped) * stride;
    }
};

/// Lays a grid axis along a screen axis. Distances count from the quad's own origin, whichever way it faces,
/// so a mirrored quad is the exact mirror image at any scale.
class AxisSampler {
public:
    AxisSampler(GridAxis axis, float origin, float extent)
        : _axis(axis), _origin(origin - 0.5), _texelsPerPixel(axis.length / extent) {}
    int OffsetAt(int pixel) const { return _axis.OffsetAt((pixel - _origin) * _texelsPerPixel); }

private:
    GridAxis _axis;
    double _origin;
    double _texelsPerPixel;
};

Pixel* RowStart(const PixelBox& box, int y, Bitmap& target) {
    return target.Row(target.height() - 1 - y) + box.left;
}

const Pixel* RowStart(const PixelBox& box, int y, const Bitmap& target) {
    return target.Row(target.height() - 1 - y) + box.left;
}

/// What is left of four pixels behind a layer: each channel times its keep, in 256ths.
FourPixels Kept(FourPixels behind, EightChannels keep) {
    const EightChannels channels = reinterpret_cast<EightChannels>(behind);
    return reinterpret_cast<FourPixels>((channels & 0xFF) * keep >> 8 | ((channels >> 8) * keep & 0xFF00));
}

Pixel Kept(Pixel behind, std::uint32_t keep) {
    const std::uint32_t share = keep >> 16;
    return ((behind & EvenBytes) * share >> 8 & EvenBytes) | ((behind >> 8 & EvenBytes) * share & ~EvenBytes);
}

/// Lays a row of layers over the pixels behind, into the target, which may be the same row.
void BlendRow(Pixel* target, const Pixel* behind, const Pixel* colors, const std::uint32_t* keeps,
              int count) {
    int i = 0;
    for (; i + BatchSize <= count; i += BatchSize) {
        FourPixels under, color;
        EightChannels keep;
        std::memcpy(&under, behind + i, sizeof under);
        std::memcpy(&color, colors + i, sizeof color);
        std::memcpy(&keep, keeps + i, sizeof keep);
        const FourPixels blended = Kept(under, keep) + color;
        std::memcpy(target + i, &blended, sizeof blended);
    }
    for (; i < count; ++i)
        target[i] = Kept(behind[i], keeps[i]) + colors[i];
}

/// Lays one layer over a row: a veil of one colour over the screen is mostly such rows.
void BlendRow(Pixel* target, const Pixel* behind, Layer layer, int count) {
    const FourPixels color = FourPixels{} + layer.color;
    const EightChannels keep = reinterpret_cast<EightChannels>(FourPixels{} + layer.keep);
    int i = 0;
    for (; i + BatchSize <= count; i += BatchSize) {
        FourPixels under;
        std::memcpy(&under, behind + i, sizeof under);
        const FourPixels blended = Kept(under, keep) + color;
        std::memcpy(target + i, &blended, sizeof blended);
    }
    for (; i < count; ++i)
        target[i] = Kept(behind[i], layer.keep) + layer.color;
}

/// A row of a quad shaded into one of the row buffers.
struct ShadedRow {
    /// The row of texels that it shows, or none while the buffer holds nothing.
    const std::uint8_t* texels = nullptr;
    /// The part of it that shows anything: a clear texel has no colour, and leaves what is behind as it is.
    /// Sprites are mostly framed by such texels.
    int first = 0;
    int last = 0;
    /// Zero when the row hides all behind it.
    std::uint32_t anyKeep = 0;
};

/// Upright quads keep this many shaded rows at once.
constexpr int RowSlots = 2;

/// The room for one row in the row buffers: the row, and a batch past its end.
int RowRoom(int width) {
    return width + BatchSize;
}

/// The largest grid of coverage that is searched for a gap before a quad is taken to hide all behind it.
constexpr int MostTexelsSearched = 4096;

/// Whether the quad paints every pixel of the screen with a colour that lets nothing through.
bool HidesScreen(const Quad& quad, Vec2i screen) {
    if (!IsUpright(quad.shape) || quad.bounds != PixelBox{0, 0, screen.x, screen.y})
        return false;
    const auto opaque = [](Pixel color) { return color >> 24 == 0xFF; };
    if (quad.kind == Quad::Kind::Inks)
        return std::ranges::all_of(quad.colors, opaque);
    if (!opaque(quad.colors[0]) || quad.gridSize.x * quad.gridSize.y > MostTexelsSearched)
        return false;
    for (int y = 0; y < quad.gridSize.y; ++y) {
        const std::uint8_t* row = quad.texels + y * quad.stride;
        if (!std::all_of(row, row + quad.gridSize.x, [](std::uint8_t coverage) { return coverage == 0xFF; }))
            return false;
    }
    return true;
}

} // namespace

void Rasterizer::Draw(const DrawList& list, Bitmap& target) {
    const Vec2i screen = list.screenSize();
    // Clearing a screen that the first quad paints over anyway would cost as much as painting it.
    const bool covered = !list.quads().empty() && HidesScreen(list.quads().front(), screen);
    if (covered)
        target.Resize(screen);
    else
        target.Reset(screen, list.background());
    DrawArea(list.quads(), list.background(), {0, 0, screen.x, screen.y}, true, target);
}

void Rasterizer::Draw(const DrawList& list, std::span<const PixelBox> areas, Bitmap& target) {
    if (target.size() != list.screenSize())
        return Draw(list, target);
    const bool covered = !list.quads().empty() && HidesScreen(list.quads().front(), list.screenSize());
    for (const PixelBox& area : areas)
        DrawArea(list.quads(), list.background(), area.Intersection({0, 0, target.width(), target.height()}),
                 covered, target);
}

void Rasterizer::DrawOver(std::span<const Quad> quads, const Bitmap& beneath, Bitmap& target) {
    const PixelBox whole{0, 0, beneath.width(), beneath.height()};
    if (quads.empty() || !IsUpright(quads.front().shape) || quads.front().bounds != whole) {
        target = beneath;
        DrawArea(quads, 0, whole, true, target);
        return;
    }
    target.Resize(beneath.size());
    DrawQuads(quads.first(1), whole, beneath, target);
    DrawArea(quads.subspan(1), 0, whole, true, target);
}

/// Paints the area afresh, from the background up, unless it is `covered` already.
void Rasterizer::DrawArea(std::span<const Quad> quads, Pixel background, const PixelBox& area, bool covered,
                          Bitmap& target) {
    if (area.empty())
        return;
    if (!covered)
        target.Fill({area.left, target.height() - area.top}, {area.width(), area.top - area.bottom},
                    background);
    DrawQuads(quads, area, target, target);
}

void Rasterizer::DrawQuads(std::span<const Quad> quads, const PixelBox& area, const Bitmap& behind,
                           Bitmap& target) {
    _colors.resize(RowSlots * RowRoom(target.width()));
    _keeps.resize(RowSlots * RowRoom(target.width()));
    for (const Quad& quad : quads) {
        const PixelBox box = quad.bounds.Intersection(area);
        if (!box.empty())
            DrawQuad(quad, box, behind, target);
    }
}

void Rasterizer::DrawQuad(const Quad& quad, const PixelBox& box, const Bitmap& behind, Bitmap& target) {
    const auto draw = [&](auto shade) {
        if (IsUpright(quad.shape))
            DrawUpright(quad, shade, box, behind, target);
        else
            DrawTurned(quad, shade, box, target);
    };
    if (quad.kind == Quad::Kind::Inks)
        draw(InkShader(quad));
    else
        draw(CoverageShader(quad));
}

template <class Shader>
void Rasterizer::DrawUpright(const Quad& quad, Shader shade, const PixelBox& box, const Bitmap& behind,
                             Bitmap& target) {
    const Affine& shape = quad.shape;
    const bool onItsSide = shape.xAxis.x == 0;
    const Vec2 extent = shape.xAxis + shape.yAxis;
    const AxisSampler columns(onItsSide ? GridAxis::Up(quad) : GridAxis::Across(quad), shape.origin.x,
                              extent.x);
    const AxisSampler rows(onItsSide ? GridAxis::Across(quad) : GridAxis::Up(quad), shape.origin.y, extent.y);

    const int width = box.width();
    // Art is shown enlarged, so each texel is shaded once for the run of pixels that it covers.
    _runs.clear();
    for (int i = 0; i < width; ++i) {
        const int offset = columns.OffsetAt(box.left + i);
        if (_runs.empty() || _runs.back().offset != offset)
            _runs.push_back({offset, i});
    }
    _runs.push_back({0, width});

    // The rows of a small grid that repeats, such as a shade pattern, come back in turn, so the last two
    // shaded are kept.
    ShadedRow shaded[RowSlots];
    const int rowRoom = RowRoom(target.width());
    int older = 0;
    // A quad that shows one texel across, such as a fill, gives rows of one layer.
    const bool oneTexel = _runs.size() == 2;
    const bool inPlace = &behind == &target;
    for (int y = box.top - 1; y >= box.bottom; --y) {
        const std::uint8_t* texels = quad.texels + rows.OffsetAt(y);
        const int slot = shaded[0].texels == texels ? 0 : shaded[1].texels == texels ? 1 : older;
        older = 1 - slot;
        Pixel* colors = _colors.data() + slot * rowRoom;
        std::uint32_t* keeps = _keeps.data() + slot * rowRoom;
        ShadedRow& cached = shaded[slot];
        if (cached.texels != texels) {
            cached = {texels, width, width, 0};
            for (auto run = _runs.begin(); run + 1 != _runs.end(); ++run) {
                const int end = run[1].start;
                const Layer layer = shade(texels[run->offset]);
                cached.anyKeep |= layer.keep;
                // Whole batches, each run from its start: what spills past its end, the next run writes over.
                const FourPixels color = FourPixels{} + layer.color;
                const FourPixels keep = FourPixels{} + layer.keep;
                for (int i = run->start; i < end; i += BatchSize) {
                    std::memcpy(colors + i, &color, sizeof color);
                    std::memcpy(keeps + i, &keep, sizeof keep);
                }
                if (layer.color != 0) {
                    cached.first = std::min(cached.first, run->start);
                    cached.last = end;
                }
            }
        }
        const int first = cached.first;
        const int last = cached.last;
        Pixel* row = RowStart(box, y, target);
        // A row that hides all behind it is its own colours: backdrops and tiles are mostly such rows.
        if (cached.anyKeep == 0) {
            std::memcpy(row, colors, width * sizeof(Pixel));
            continue;
        }
        const Pixel* under = inPlace ? row : RowStart(box, y, behind);
        if (!inPlace) {
            std::memcpy(row, under, first * sizeof(Pixel));
            std::memcpy(row + last, under + last, (width - last) * sizeof(Pixel));
        }
        if (first == last)
            continue;
        if (oneTexel)
            BlendRow(row + first, under + first, {colors[first], keeps[first]}, last - first);
        else
            BlendRow(row + first, under + first, colors + first, keeps + first, last - first);
    }
}

template <class Shader>
void Rasterizer::DrawTurned(const Quad& quad, Shader shade, const PixelBox& box, Bitmap& target) {
    const Affine& shape = quad.shape;
    const GridAxis across = GridAxis::Across(quad);
    const GridAxis up = GridAxis::Up(quad);
    const double uScale = across.length / shape.determinant();
    const double vScale = up.length / shape.determinant();
    const double uStep = shape.yAxis.y * uScale;
    const double vStep = -shape.xAxis.y * vScale;

    // Each row is walked from the quad's own left edge, whatever part of it is drawn, so that the sums that
    // step along it come out the same.
    const int left = quad.bounds.left;
    const int skipped = box.left - left;
    const int width = box.right - left;
    Pixel* colors = _colors.data();
    std::uint32_t* keeps = _keeps.data();
    for (int y = box.top - 1; y >= box.bottom; --y) {
        const double dx = left + 0.5 - shape.origin.x;
        const double dy = y + 0.5 - shape.origin.y;
        double u = (dx * shape.yAxis.y - dy * shape.yAxis.x) * uScale;
        double v = (dy * shape.xAxis.x - dx * shape.xAxis.y) * vScale;
        for (int i = 0; i < width; ++i, u += uStep, v += vStep) {
            if (i < skipped)
                continue;
            const bool inside = u >= 0 && u < across.length && v >= 0 && v < up.length;
            const Layer layer = inside ? shade(quad.texels[across.OffsetAt(u) + up.OffsetAt(v)]) : Layer{};
            colors[i] = layer.color;
            keeps[i] = layer.keep;
        }
        Pixel* row = RowStart(box, y, target);
        BlendRow(row, row, colors + skipped, keeps + skipped, width - skipped);
    }
}

} // namespace quillrun
