/*
 * Lays text out on demand and tells layouts and subscribers when its size may have changed or has
 * changed. Edits that affect the layout run inside Restyle, which measures before them and leaves
 * the comparison to AnnounceChange. Drawing and the questions about the drawn text share the
 * result of Drawn, so they agree on size and lines.
 */
#include "engine/UI/Label.h"

#include "engine/Engine.h"
#include "engine/Text/Fonts.h"
#include "engine/Text/TextPainter.h"

namespace quillrun {
namespace {

constexpr float NoLimit = FittedText::NoLimit;

/// Handlers that undo each other's changes must not hang the game.
constexpr int MaxAnnouncements = 16;

float LimitOf(float length) {
    return length > 0 ? length : NoLimit;
}

float WholeUnits(float length) {
    // The slack comes off first, so that a tiny rounding error above 20 does not make 21.
    return std::max(0.0f, std::ceil(length - TextLayout::Slack));
}

} // namespace

void Label::setText(std::string_view text) {
    if (text == _text)
        return;
    Restyle([&] {
        _text = text;
        // A request carries style and limits but not the text, so a new text must drop the old
        // results explicitly.
        for (FittedText* fitted : {&_unbounded, &_inWidth, &_drawn})
            fitted->Invalidate();
        Rejoin();
    });
}

void Label::setSoftBreaks(bool soft) {
    if (soft == _softBreaks)
        return;
    Restyle([&] {
        _softBreaks = soft;
        Rejoin();
    });
}

void Label::Rejoin() {
    _joined.clear();
    // An empty joined text tells Drawn to use the text as written, so one without line breaks is
    // not laid out twice.
    if (_softBreaks && _text.find('\n') != std::string::npos) {
        _joined = _text;
        std::ranges::replace(_joined, '\n', ' ');
    }
    _drawnJoined.Invalidate();
}

float Label::preferredWidth() const {
    return WholeUnits(
        _unbounded.Fit(_text, RequestFor({NoLimit, NoLimit}), Engine::Local<Fonts>()).layout().size.x);
}

float Label::preferredHeight() const {
    return WholeUnits(
        _inWidth.Fit(_text, RequestFor({box().x, NoLimit}), Engine::Local<Fonts>()).layout().size.y);
}

void Label::Draw(DrawList& list, Color tint) const {
    if (_text.empty() || tint.a <= 0)
        return;
    const Rect block = textRect();
    Engine::Local<TextPainter>().Draw(
        list, Drawn().layout(), {block.x, block.max().y}, node().toWorld(),
        {drawnAlignment().x, tint, _outline.WithAlpha(_outline.a * tint.a), material()});
}

Rect Label::textRect() const {
    const Rect rect = node().rect();
    const Vec2 size = Drawn().layout().size;
    // Whole units from the rectangle's corner keep the letters on the same grid as the art around them.
    const Vec2 inset = (rect.size() - size) * drawnAlignment();
    return {rect.x + std::floor(inset.x + TextLayout::Slack),
            rect.y + std::floor(inset.y + TextLayout::Slack), size.x, size.y};
}

/// Measuring is left for later unless somebody is waiting for the result.
Vec2 Label::watchedSize() const {
    return OnSizeChanged.hasSubscribers() ? Vec2{preferredWidth(), preferredHeight()} : Vec2{};
}

void Label::AnnounceChange(Vec2 sizeBefore) {
    MarkLayoutDirty();
    // A handler that changes the label comes back here and is turned away; the loop of the outer
    // call then sees the new size and raises the signal again.
    if (std::exchange(_announcing, true))
        return;
    for (int round = 0; round < MaxAnnouncements && watchedSize() != sizeBefore; ++round) {
        sizeBefore = watchedSize();
        OnSizeChanged.Raise();
    }
    _announcing = false;
}

Vec2 Label::box() const {
    return {LimitOf(node().width()), LimitOf(node().height())};
}

Vec2 Label::drawnAlignment() const {
    return _rightToLeft && _alignment.x == At::Left.x ? Vec2{At::Right.x, _alignment.y} : _alignment;
}

FittedText::Request Label::RequestFor(Vec2 box) const {
    // The tighter limit wins: a node 100 wide with a maximum of 60 gives 60, and a maximum of 0
    // leaves 100.
    const float width = std::min(box.x, LimitOf(_maxWidth));
    return {.style = {_fontSize, _typeface, _bold, _wraps ? width : TextStyle::NoWrap},
            .limit = _shrinksToFit ? Vec2{width, box.y} : Vec2{LimitOf(_maxWidth), NoLimit}};
}

const FittedText& Label::Drawn() const {
    const FittedText& asWritten = _drawn.Fit(_text, RequestFor(box()), Engine::Local<Fonts>());
    if (_joined.empty())
        return asWritten;
    const FittedText& joined = _drawnJoined.Fit(_joined, RequestFor(box()), Engine::Local<Fonts>());
    // At equal sizes the joined line wins. If it had to shrink to 7 where the written text fits at
    // 8, the line breaks stay.
    return joined.layout().lines.size() == 1 && joined.size() >= asWritten.size() ? joined : asWritten;
}

} // namespace quillrun
