#pragma once

#include "app/UI/Kit/Leeway.h"
#include "app/UI/Kit/Placement.h"
#include "app/UI/Kit/RtlMirror.h"

namespace quillrun {

/// What the kit's Add functions answer: a Ref to the new thing, with chainable words for its size, place and
/// style. It serves as the parent of further things, and converts to a Ref of the thing or of its node.
///
///     const auto card = AddCard(panel).Height(30);
///     view.title = AddText(card, "str.stageValue").Grow().Align(At::Left).Tint(Palette::Yellow);
template <class T = Node>
class Widget : public Ref<T> {
public:
    Widget(T& thing) : Widget(thing, thing.node()) {}
    /// For a thing that lies inside the node by which it is placed.
    Widget(T& thing, Node& outer) : Ref<T>(thing), _node(outer) {}

    Node& node() const { return *_node; }
    operator Node&() const { return *_node; }
    template <std::same_as<Node> N>
        requires(!std::same_as<T, Node>)
    operator Ref<N>() const { return _node; }

    Widget Named(std::string name) const { return node().setName(std::move(name)), *this; }
    Widget Hidden() const { return node().SetActive(false), *this; }

    Widget Width(float width) const { return Placement::Fix(node(), Axis::Horizontal, width), *this; }
    Widget Height(float height) const { return Placement::Fix(node(), Axis::Vertical, height), *this; }
    Widget Size(float width, float height) const { return Width(width).Height(height); }
    /// No larger than its content.
    Widget HugWidth() const { return Placement::Hug(node(), Axis::Horizontal), *this; }
    Widget HugHeight() const { return Placement::Hug(node(), Axis::Vertical), *this; }
    /// In a row or column: takes the width, or the height, that is left.
    Widget Grow(float weight = 1) const { return Placement::Expand(node(), Axis::Horizontal, weight), *this; }
    Widget GrowTall(float weight = 1) const {
        return Placement::Expand(node(), Axis::Vertical, weight), *this;
    }
    /// A whole multiple, since art rests at no other.
    Widget Scaled(int factor) const { return node().setScale(static_cast<float>(factor)), *this; }

    /// Puts its own `place` on the parent's, and then moves it by the offset.
    Widget Pin(Vec2 place, float x = 0, float y = 0) const {
        return Placement::Pin(node(), place, {x, y}), *this;
    }
    /// Covers the parent.
    Widget Fill(Padding margins) const { return Placement::Fill(node(), margins), *this; }
    Widget Fill(float margin = 0) const { return Fill(Padding::All(margin)); }
    /// Runs along the whole of one edge of the parent, `inset` away from it.
    Widget Dock(Vec2 edge, float inset = 0, float sideMargin = 0) const {
        return Placement::Dock(node(), edge, inset, sideMargin), *this;
    }
    /// Changes sides in a right-to-left language; say it last. Rows, columns and bars do so by themselves.
    Widget Mirrored(RtlMirror::Aspect aspect = RtlMirror::Aspect::Placement) const {
        return node().template Add<RtlMirror>(aspect), *this;
    }

    /// Where a text lies in its box, or where the children of a row, column or grid gather.
    Widget Align(Vec2 place) const {
        if constexpr (requires(T & thing) { thing.setAlignment(place); })
            (*this)->setAlignment(place);
        else
            layout()->setAlignment(place);
        return *this;
    }
    Widget Pad(Padding padding) const { return layout()->setPadding(padding), *this; }
    Widget Pad(float room) const { return Pad(Padding::All(room)); }

    /// Breaks a rule of the layout on purpose; say why beside it.
    Widget Allow(Leeway::Kind kind) const { return Leeway::Grant(node(), kind), *this; }

    Widget Tint(Color color) const { return (*this)->setColor(color), *this; }
    /// For text on a picture.
    Widget Outlined(Color color = Color::Black()) const { return (*this)->setOutline(color), *this; }

private:
    Ref<LayoutGroup> layout() const { return node().template Get<LayoutGroup>(); }

    Ref<Node> _node;
};

} // namespace quillrun
