#include "tools/drive/Lint.h"

#include "app/UI/Kit/Leeway.h"
#include "app/UI/Kit/Look.h"
#include "app/UI/Kit/ProgressBar.h"
#include "app/UI/Shell/GameStateController.h"
#include "engine/Engine.h"
#include "engine/Scene/Scene.h"
#include "engine/Text/Fonts.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Canvases.h"
#include "engine/UI/LayoutElement.h"
#include "engine/UI/LayoutGroup.h"
#include "engine/UI/Layouts.h"
#include "engine/UI/LinearLayout.h"
#include "engine/UI/ScrollView.h"
#include "tools/drive/Driver.h"
#include "tools/drive/Screen.h"

#include <map>
#include <tuple>

namespace quillrun {
namespace {

constexpr int SmallestFontSize = 5;
/// A last line no wider than this share of the widest looks left behind.
constexpr float ShortLineShare = 0.35f;
/// From here on lie the ideographs, kana and hangul, whose lines break between any two characters.
constexpr char32_t FirstIdeograph = 0x2E80;
constexpr int StillFrames = 30;
constexpr int MostRestFrames = 5 * Driver::FramesPerSecond;
/// In UI units. The box of a line has this much air around its letters.
constexpr float TextSlack = 1;
constexpr float EdgeSlack = 0.5f;
/// A picture of an odd size that is centred lies half a unit off the grid, and may pass its row by that.
constexpr float OverhangSlack = 1;
/// A pixel of a glyph that is smaller than a pixel of the usual window, which has three to a unit, loses
/// strokes.
constexpr float SmallestGlyphPixel = 1 / 3.0f;

using Findings = std::vector<std::string>;

Rect ScreenOf(const Node& node) {
    return node.GetInParents<Canvas>()->node().worldRect();
}

bool Holds(Rect outer, Rect inner) {
    outer = outer.Grown(EdgeSlack);
    return outer.Contains(inner.min()) && outer.Contains(inner.max());
}

/// A dim or a backdrop that takes every touch, so that what lies beneath it is out of the picture.
bool IsCurtain(const Node& node) {
    const auto* image = node.Get<Image>();
    return image && image->hitTarget() && IsShown(*image) &&
           (image->sprite() || image->mode() == ImageMode::Solid) &&
           Holds(ShownPart(node, node.worldRect()), ScreenOf(node));
}

void CollectFront(const Node& node, std::vector<const Node*>& front) {
    if (IsCurtain(node))
        front.clear();
    front.push_back(&node);
    for (const Node* child : node.children()) {
        if (child->activeSelf() && !child->Get<Canvas>())
            CollectFront(*child, front);
    }
}

/// In drawing order.
std::vector<const Node*> FrontNodes() {
    const GameStateController* shell = GameStateController::InstanceOrNull();
    std::vector<const Node*> front;
    for (const Canvas* canvas : Canvases::current().all()) {
        if (shell && shell->topPopup() == &canvas->node())
            front.clear();
        // Above these lie only the platform's own things.
        if (canvas->sortingOrder() <= SortingOrder::TouchBlock)
            CollectFront(canvas->node(), front);
    }
    return front;
}

std::string Describe(const Node& node) {
    const std::string above = node.parent() ? Describe(*node.parent()) : "";
    return above + (above.empty() || node.name().empty() ? "" : "/") + node.name();
}

std::string Describe(const Label& label) {
    return fmt::format("the text \"{}\" ({})", label.text(), Describe(label.node()));
}

/// The scroll view whose content holds the node. What lies in a viewport beside the content stands still.
const ScrollView* ScrolledBy(const Node& node) {
    for (const Node* above = &node; above; above = above->parent()) {
        const Node* viewport = above->parent();
        const auto* view = viewport ? viewport->Get<ScrollView>() : nullptr;
        if (view && &view->content() == above)
            return view;
    }
    return nullptr;
}

/// What scrolls may pass under what does not.
bool ScrollTogether(const Node& a, const Node& b) {
    return ScrolledBy(a) == ScrolledBy(b);
}

bool IsBarPair(const Node& a, const Node& b) {
    const auto* bar = a.GetInParents<ProgressBar>();
    return bar && bar == b.GetInParents<ProgressBar>();
}

bool IsParked(const Node& node) {
    const Node* block = node.parent();
    if (!block || !block->GetInParents<Canvas>())
        return false;
    const Rect area = block->worldRect();
    const Rect screen = ScreenOf(node);
    return (area.empty() ? !screen.Contains(area.center()) : !screen.Overlaps(area)) || IsParked(*block);
}

void CheckPicture(const Image& image, Findings& findings) {
    if (IsShown(image) && image.mode() == ImageMode::Centered && !image.sprite() && !image.hitTarget())
        findings.push_back(fmt::format("the picture {} has no sprite", Describe(image.node())));
}

/// How much larger the node is drawn than its own units, on its canvas.
float ScaleOnCanvas(const Node& node) {
    const Node& screen = node.GetInParents<Canvas>()->node();
    return std::abs(node.scale().y / screen.scale().y);
}

/// The size of the text as the player sees it, once its node's scale has been applied.
float SeenSize(const Label& label) {
    return static_cast<float>(label.drawnFontSize()) * ScaleOnCanvas(label.node());
}

void CheckLegible(const Label& label, Findings& findings) {
    const float seen = SeenSize(label);
    if (seen < SmallestFontSize) {
        return findings.push_back(
            label.drawnFontSize() < SmallestFontSize
                ? fmt::format("{} has shrunk to size {}", Describe(label), label.drawnFontSize())
                : fmt::format("{} is drawn at size {:g}, below the legible floor", Describe(label), seen));
    }
    const float scale = ScaleOnCanvas(label.node());
    for (const TextLayout::Line& line : label.drawnLayout().lines) {
        if (std::ranges::any_of(line.glyphs, [&](const TextLayout::PlacedGlyph& placed) {
                return placed.glyph && placed.scale * scale < SmallestGlyphPixel - 1e-4f;
            }))
            return findings.push_back(fmt::format(
                "{} is drawn at size {:g}, below the legible floor of its script", Describe(label), seen));
    }
}

void CheckLabel(const Label& label, Findings& findings) {
    if (const auto* text = dynamic_cast<const TextLocalizable*>(&label);
        text && text->live() && text->keyIsMissing())
        findings.push_back(fmt::format("the key {} is missing", text->localizableKey()));
    if (!IsVisible(label))
        return;
    if (!label.missingGlyphs().empty())
        findings.push_back(Describe(label) + " has a character that no font has");
    if (label.overflows())
        findings.push_back(Describe(label) + " sticks out of its box");
    CheckLegible(label, findings);
}

void CheckLines(const Label& label, Findings& findings) {
    const TextLayout& layout = label.drawnLayout();
    if (layout.lines.size() < 2)
        return;
    const TextLayout::Line& last = layout.lines.back();
    const bool oneWord = last.text.find(U' ') == std::u32string::npos &&
                         std::ranges::none_of(last.text, [](char32_t c) { return c >= FirstIdeograph; });
    if (oneWord && last.width <= ShortLineShare * layout.size.x)
        findings.push_back(Describe(label) + " leaves one short word on its last line");
    if (label.fontSize() <= Label::TextSize)
        return;
    std::string joined = label.text();
    std::ranges::replace(joined, '\n', ' ');
    const TextStyle oneLine{
        .size = label.drawnFontSize(), .typeface = label.typeface(), .bold = label.bold()};
    if (TextLayout::Of(joined, oneLine, Engine::Local<Fonts>()).size.x <=
        label.node().width() + TextLayout::Slack)
        findings.push_back(Describe(label) + " is a title on two lines, though one line would fit");
}

void CheckWeight(const Label& label, Findings& findings) {
    if (label.fontSize() <= Label::TextSize || label.bold())
        return;
    Fonts& fonts = Engine::Local<Fonts>();
    for (const TextLayout::Line& line : label.drawnLayout().lines) {
        if (std::ranges::any_of(line.text, [&](char32_t c) { return c != U' ' && !fonts.HasOwnGlyph(c); }))
            return findings.push_back(Describe(label) + " sets a heading in the thin fallback font");
    }
}

void CheckOverlap(const Label& a, const Label& b, Findings& findings) {
    const auto inked = [](const Label& label) {
        return ShownPart(label.node(), label.worldTextRect().Grown(-TextSlack));
    };
    if (inked(a).Overlaps(inked(b)) && ScrollTogether(a.node(), b.node()) && !IsBarPair(a.node(), b.node()))
        findings.push_back(Describe(a) + " overlaps " + Describe(b));
}

void CheckButton(const Button& button, Findings& findings) {
    const Node& node = button.node();
    const Rect area = node.worldRect();
    if (!button.live() || !button.interactable() || ShownAlpha(node) == 0 || area.empty() || IsParked(node) ||
        Holds(area, ScreenOf(node)))
        return;
    if (!Holds(ShownPart(node, area), area)) {
        if (!node.GetInParents<ScrollView>())
            findings.push_back(fmt::format("the button {} is off the screen", Describe(node)));
        return;
    }
    const Graphic* cover =
        Canvases::current().HitAt(node.GetInParents<Canvas>()->toScreen().Apply(area.center()));
    if (!button.FindTouchPoint() &&
        (!cover || !node.GetInParents<ScrollView>() || ScrollTogether(node, cover->node())))
        findings.push_back(fmt::format("the button {} is covered by {}", Describe(node),
                                       cover ? Describe(cover->node()) : "nothing, but takes no touches"));
}

Rect Cover(Rect a, Rect b) {
    if (a.empty())
        return b;
    if (b.empty())
        return a;
    return Rect::FromCorners({std::min(a.x, b.x), std::min(a.y, b.y)},
                             {std::max(a.max().x, b.max().x), std::max(a.max().y, b.max().y)});
}

/// Where the graphic draws something, as far as it is shown.
Rect Drawn(const Graphic& graphic) {
    if (const auto* label = dynamic_cast<const Label*>(&graphic))
        return IsVisible(*label) ? ShownPart(label->node(), label->worldTextRect()) : Rect{};
    if (!IsShown(graphic) || graphic.node().worldRect().empty())
        return {};
    const Node& node = graphic.node();
    if (const auto* image = dynamic_cast<const Image*>(&graphic)) {
        if (!image->sprite() && image->mode() != ImageMode::Solid)
            return {};
        const Rect own = image->mode() == ImageMode::Centered
                             ? Rect::Around(node.rect().center(), image->sprite().size())
                             : image->filledRect();
        return ShownPart(node, node.toWorld().Bounds(own));
    }
    return ShownPart(node, node.worldRect());
}

/// What a child of a row or card shows to the player: what it draws, and below it, where a row or card of
/// its own stands for all that it holds, since that one answers for its children. What may break the rule
/// is left out.
Rect Shown(const Node& node, Leeway::Kind rule) {
    if (!node.activeSelf() || node.Get<Canvas>())
        return {};
    if (const auto* leeway = node.Get<Leeway>(); leeway && leeway->allows(rule))
        return {};
    Rect shown;
    if (const auto* graphic = node.Get<Graphic>())
        shown = Drawn(*graphic);
    for (const Node* child : node.children())
        shown = Cover(shown, Shown(*child, rule));
    if (node.Get<LayoutGroup>() && !shown.empty())
        return ShownPart(node, node.worldRect());
    return shown;
}

bool IsPlaced(const Node& child) {
    const auto* element = child.Get<LayoutElement>();
    return !(element && element->ignored());
}

std::string_view KindOf(const Node& layout) {
    if (layout.Get<Image>())
        return "card";
    if (!layout.Get<LayoutGroup>())
        return "frame";
    return layout.Get<LinearLayout>() ? "row" : "grid";
}

/// Whether the player can tell where the row or card ends: it draws a frame, or its own row or column gave
/// it its place. A bare grid pinned by hand only gathers its children.
bool HasEdges(const Node& layout) {
    const auto* graphic = layout.Get<Graphic>();
    return (graphic && !Drawn(*graphic).empty()) ||
           (layout.parent() && layout.parent()->Get<LayoutGroup>() && IsPlaced(layout));
}

/// A card drawn by a nine-slice, such as the face of a cell button, holds what lies on it even outside a row.
bool IsFramed(const Node& node) {
    const auto* image = node.Get<Image>();
    return image && image->mode() == ImageMode::Stretched && image->sprite().border() != SpriteBorder{} &&
           !Drawn(*image).empty();
}

/// A child that reaches past its row or card, and children of one that overlap.
void CheckLayout(const Node& layout, Findings& findings) {
    const Rect room = layout.worldRect();
    const bool edged = HasEdges(layout) || IsFramed(layout);
    const bool lays = layout.Get<LayoutGroup>() != nullptr;
    std::vector<std::pair<const Node*, Rect>> placed;
    for (const Node* child : layout.children()) {
        const Rect out = edged ? Shown(*child, Leeway::Overhang) : Rect{};
        const float past = out.empty() ? 0
                                       : std::max({room.x - out.x, out.max().x - room.max().x, room.y - out.y,
                                                   out.max().y - room.max().y});
        if (past > OverhangSlack)
            findings.push_back(fmt::format("{} sticks out of its {} by {:g}", Describe(*child),
                                           KindOf(layout), std::ceil(past)));
        if (!lays || !IsPlaced(*child))
            continue;
        const Rect area = Shown(*child, Leeway::Overlap).Grown(-EdgeSlack);
        for (const auto& [earlier, earlierArea] : placed) {
            if (area.Overlaps(earlierArea))
                findings.push_back(Describe(*child) + " overlaps " + Describe(*earlier));
        }
        if (!area.empty())
            placed.emplace_back(child, area);
    }
}

/// Texts of one size, weight and colour are of one kind; one that has shrunk stands out among the rest.
void CheckSizes(const std::vector<const Label*>& labels, Findings& findings) {
    using Style = std::tuple<int, bool, float, float, float>;
    std::map<Style, float> largest;
    const auto styleOf = [](const Label& label) {
        const float scale = ScaleOnCanvas(label.node());
        return Style{static_cast<int>(std::lround(static_cast<float>(label.fontSize()) * scale)),
                     label.bold(), label.color().r, label.color().g, label.color().b};
    };
    const auto counted = [](const Label& label) { return !Leeway::Allows(label.node(), Leeway::OwnSize); };
    for (const Label* label : labels) {
        if (counted(*label)) {
            float& size = largest[styleOf(*label)];
            size = std::max(size, SeenSize(*label));
        }
    }
    for (const Label* label : labels) {
        if (const float size = largest[styleOf(*label)]; counted(*label) && SeenSize(*label) < size)
            findings.push_back(fmt::format("{} is set at size {:g}, and others of its kind at {:g}",
                                           Describe(*label), SeenSize(*label), size));
    }
}

std::vector<Rect> Placements() {
    std::vector<Rect> places;
    for (const Node* node : FrontNodes()) {
        if (node->Get<Label>() || node->Get<Button>())
            places.push_back(node->worldRect());
    }
    return places;
}

} // namespace

void ComeToRest(Driver& driver) {
    std::vector<Rect> last;
    for (int frame = 0, still = 0; frame < MostRestFrames && still < StillFrames; ++frame) {
        driver.RunFrames();
        driver.RunUntil("touches to be enabled", TakesTouches);
        std::vector<Rect> now = Placements();
        still = now == last ? still + 1 : 0;
        last = std::move(now);
    }
}

std::vector<std::string> Lint() {
    Layouts::Flush();
    Findings findings;
    std::vector<const Label*> labels;
    for (const Node* node : FrontNodes()) {
        if (const auto* image = node->Get<Image>())
            CheckPicture(*image, findings);
        if (const auto* button = node->Get<Button>())
            CheckButton(*button, findings);
        if (const auto* label = node->Get<Label>()) {
            CheckLabel(*label, findings);
            if (!IsVisible(*label))
                continue;
            for (const Label* earlier : labels)
                CheckOverlap(*earlier, *label, findings);
            labels.push_back(label);
            CheckLines(*label, findings);
            CheckWeight(*label, findings);
        }
        if (node->Get<LayoutGroup>() || IsFramed(*node))
            CheckLayout(*node, findings);
    }
    CheckSizes(labels, findings);
    return findings;
}

} // namespace quillrun
