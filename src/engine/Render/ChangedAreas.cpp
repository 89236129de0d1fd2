#include "engine/Render/ChangedAreas.h"

#include "engine/Render/DrawList.h"

#include <algorithm>

namespace quillrun {
namespace {

/// Beyond this many quads added or taken away, the search for the fewest changes gives up: it costs about the
/// square of their count. Snow at a large scale moves hundreds of small flakes each frame.
constexpr int MostEdits = 128;
/// How many quads of either list the walk may pass over to get back into step.
constexpr int MostSkipped = 4;

std::int64_t Area(const PixelBox& box) {
    return box.empty() ? 0 : static_cast<std::int64_t>(box.width()) * (box.top - box.bottom);
}

PixelBox Union(const PixelBox& a, const PixelBox& b) {
    return {std::min(a.left, b.left), std::min(a.bottom, b.bottom), std::max(a.right, b.right),
            std::max(a.top, b.top)};
}

/// Mixes some of a quad's whole-number fields, so that equal quads always share a key. Two that differ may
/// share one too.
std::uint64_t KeyOf(const Quad& quad) {
    std::uint64_t key = reinterpret_cast<std::uintptr_t>(quad.texels);
    const auto mix = [&](std::uint32_t value) { key = (key ^ value) * 0x9E3779B97F4A7C15; };
    mix(static_cast<std::uint32_t>(quad.bounds.left));
    mix(static_cast<std::uint32_t>(quad.bounds.bottom));
    mix(static_cast<std::uint32_t>(quad.bounds.right));
    mix(static_cast<std::uint32_t>(quad.bounds.top));
    mix(quad.colors[0] ^ quad.colors[1]);
    return key ^ key >> 29;
}

/// Walks both lists side by side and takes any two quads that differ as changed, unless passing over a few
/// quads of either list finds the two in step again. Linear in the length of the lists, and seldom much worse
/// than the search where many quads change in place. Calls `changed` with each quad taken as changed.
template <class Changed>
void Walk(std::span<const Quad> before, std::span<const Quad> after, Changed changed) {
    const auto inStep = [&](std::size_t x, std::size_t y) {
        return x < before.size() && y < after.size() && before[x] == after[y];
    };
    std::size_t x = 0;
    std::size_t y = 0;
    while (x < before.size() && y < after.size()) {
        if (before[x] == after[y]) {
            ++x;
            ++y;
            continue;
        }
        // With no way back into step, the two quads are both changed.
        std::size_t skipBefore = 1;
        std::size_t skipAfter = 1;
        bool found = false;
        for (std::size_t skipped = 1; skipped <= MostSkipped && !found; ++skipped) {
            for (std::size_t fromBefore = 0; fromBefore <= skipped && !found; ++fromBefore) {
                found = inStep(x + fromBefore, y + skipped - fromBefore);
                if (found) {
                    skipBefore = fromBefore;
                    skipAfter = skipped - fromBefore;
                }
            }
        }
        for (const std::size_t end = x + skipBefore; x < end; ++x)
            changed(before[x]);
        for (const std::size_t end = y + skipAfter; y < end; ++y)
            changed(after[y]);
    }
    for (; x < before.size(); ++x)
        changed(before[x]);
    for (; y < after.size(); ++y)
        changed(after[y]);
}

} // namespace

/// Pairs off the quads of the two lists that share a key, one for one, and counts those left over. Each of
/// them is added or taken away by any way from one list to the other, so there are at least that many edits.
int ChangedAreas::EditsAtLeast(std::span<const Quad> before, std::span<const Quad> after) {
    const auto keys = [](std::span<const Quad> quads, std::vector<std::uint64_t>& out) {
        out.resize(quads.size());
        std::ranges::transform(quads, out.begin(), KeyOf);
        std::ranges::sort(out);
    };
    keys(before, _keysBefore);
    keys(after, _keysAfter);
    int unmatched = 0;
    auto x = _keysBefore.begin();
    auto y = _keysAfter.begin();
    while (x != _keysBefore.end() && y != _keysAfter.end()) {
        if (*x == *y) {
            ++x;
            ++y;
        } else {
            ++unmatched;
            ++(*x < *y ? x : y);
        }
    }
    return unmatched + static_cast<int>((_keysBefore.end() - x) + (_keysAfter.end() - y));
}

bool ChangedAreas::Find(const DrawList& shown, const DrawList& next) {
    _boxes.clear();
    if (shown.screenSize() != next.screenSize() || shown.background() != next.background())
        return false;
    std::span<const Quad> before = shown.quads();
    std::span<const Quad> after = next.quads();
    // Most frames change a few things in the middle of a long list.
    const auto [firstBefore, firstAfter] = std::ranges::mismatch(before, after);
    const auto same = firstBefore - before.begin();
    before = before.subspan(same);
    after = after.subspan(same);
    const auto [lastBefore, lastAfter] =
        std::ranges::mismatch(before.rbegin(), before.rend(), after.rbegin(), after.rend());
    const auto sameAtEnd = lastBefore - before.rbegin();
    before = before.first(before.size() - sameAtEnd);
    after = after.first(after.size() - sameAtEnd);
    // Where quads change in place, as falling snow does, the walk needs no more edits than there must be, and
    // the search would cost the square of their count, or run to its end and fail.
    const int fewest = EditsAtLeast(before, after);
    int walked = 0;
    Walk(before, after, [&](const Quad&) { ++walked; });
    const bool search = walked > fewest && fewest <= MostEdits;
    if (!search || !Match(before, after)) {
        _boxes.clear();
        Walk(before, after, [this](const Quad& quad) { Add(quad.bounds); });
    }
    std::int64_t changed = 0;
    for (const PixelBox& box : _boxes)
        changed += Area(box);
    const Vec2i screen = next.screenSize();
    if (2 * changed > static_cast<std::int64_t>(screen.x) * screen.y) {
        _boxes.clear();
        return false;
    }
    return true;
}

/// Finds the longest run of quads that both lists share in the same order, and adds the bounds of all the
/// others. A pixel that none of those touch is painted by the same quads in the same order in both frames.
/// The search is the usual one for the shortest edit script, given up after MostEdits steps.
bool ChangedAreas::Match(std::span<const Quad> before, std::span<const Quad> after) {
    const int n = static_cast<int>(before.size());
    const int m = static_cast<int>(after.size());
    const int most = std::min(n + m, MostEdits);
    // Diagonal k, from -most - 1 to most + 1, is at k + offset.
    const int offset = most + 1;
    const int width = 2 * most + 3;
    _reach.assign(width, 0);
    _trace.clear();
    int steps = -1;
    for (int d = 0; d <= most && steps < 0; ++d) {
        _trace.insert(_trace.end(), _reach.begin(), _reach.end());
        for (int k = -d; k <= d; k += 2) {
            int* reach = _reach.data() + offset;
            int x = k == -d || (k != d && reach[k - 1] < reach[k + 1]) ? reach[k + 1] : reach[k - 1] + 1;
            int y = x - k;
            while (x < n && y < m && before[x] == after[y]) {
                ++x;
                ++y;
            }
            reach[k] = x;
            if (x >= n && y >= m) {
                steps = d;
                break;
            }
        }
    }
    if (steps < 0)
        return false;

    int x = n;
    int y = m;
    for (int d = steps; d > 0; --d) {
        const int* reach = _trace.data() + static_cast<std::ptrdiff_t>(d) * width + offset;
        const int k = x - y;
        const int previousK = k == -d || (k != d && reach[k - 1] < reach[k + 1]) ? k + 1 : k - 1;
        const int previousX = reach[previousK];
        const int previousY = previousX - previousK;
        x = previousX;
        y = previousY;
        if (previousK == k + 1)
            Add(after[y].bounds);
        else
            Add(before[x].bounds);
    }
    return true;
}

/// Keeps the boxes apart: one that overlaps another swallows it. Once there are MostAreas, a new box is
/// joined with the one that costs the least to draw together with it, and with whatever the union overlaps.
void ChangedAreas::Add(const PixelBox& added) {
    if (added.empty())
        return;
    PixelBox box = added;
    for (bool grown = true; grown;) {
        grown = false;
        for (auto other = _boxes.begin(); other != _boxes.end(); ++other) {
            if (!other->Intersection(box).empty()) {
                box = Union(box, *other);
                _boxes.erase(other);
                grown = true;
                break;
            }
        }
    }
    if (std::ssize(_boxes) < MostAreas)
        return _boxes.push_back(box);
    const auto cheapest = std::ranges::min_element(
        _boxes, {}, [&](const PixelBox& other) { return Area(Union(box, other)) - Area(other); });
    const PixelBox joined = Union(box, *cheapest);
    _boxes.erase(cheapest);
    Add(joined);
}

} // namespace quillrun
