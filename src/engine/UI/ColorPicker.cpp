/*
 * Builds three lines, each with a swatch and the slider of one channel, over three stored colours.
 * A click on a swatch selects its slot, and a moved slider changes one channel of the selected
 * colour. The parts hold no state of their own that counts: every change goes into the stored
 * colours or the selection, and Redraw then sets all the parts from these.
 */
#include "engine/UI/ColorPicker.h"

#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Slider.h"

#include <fmt/format.h>

namespace quillrun {
namespace {

constexpr float SwatchShareOfWidth = 0.2f;
constexpr Vec2 HandleSize{3, 8};
constexpr Color IdleFrame{0.3f, 0.3f, 0.3f};
constexpr float TrackBrightness = 0.6f;

/// One of three lines, from the top, between two shares of the width.
Image& AddCell(Node& parent, std::string name, int line, float left, float right, Color color) {
    Node& cell = parent.AddChild(std::move(name));
    cell.Stretch(1);
    cell.SetAnchors({left, static_cast<float>(2 - line) / 3}, {right, static_cast<float>(3 - line) / 3});
    Image& image = cell.Add<Image>(color);
    image.setHitTarget(true);
    return image;
}

} // namespace

void ColorPicker::SetColor(int slot, Color color) {
    _colors.at(static_cast<std::size_t>(slot)) = color;
    Redraw();
}

void ColorPicker::Select(int slot) {
    _selected = slot;
    Redraw();
}

void ColorPicker::WhenCreated() {
    for (int line = 0; line < SlotCount; ++line) {
        AddSwatch(line);
        AddSlider(line);
    }
    Redraw();
}

void ColorPicker::AddSwatch(int slot) {
    Image& frame = AddCell(node(), fmt::format("Swatch{}", slot), slot, 0, SwatchShareOfWidth, IdleFrame);
    frame.node().Add<Button>().onClick.Subscribe(*this, [this, slot] { Select(slot); });
    Node& swatch = frame.node().AddChild();
    // The swatch lies over its frame and is no hit target, so touches on it go to the frame's
    // button.
    swatch.Stretch(1);
    _frames.push_back(frame);
    _swatches.push_back(swatch.Add<Image>(Color::White()));
}

void ColorPicker::AddSlider(int channel) {
    Color trackColor = Color::Black();
    trackColor.*Channels[channel] = TrackBrightness;
    Node& track =
        AddCell(node(), fmt::format("Channel{}", channel), channel, SwatchShareOfWidth, 1, trackColor).node();
    Node& handle = track.AddChild();
    handle.setSize(HandleSize);
    handle.Add<Image>(Color::White());

    Slider& slider = track.Add<Slider>(handle);
    slider.onValueChanged.Subscribe(*this, [this, channel](float value) {
        Color color = GetColor(_selected);
        color.*Channels[channel] = value;
        SetColor(_selected, color);
        // Raised after the colour is stored, so a handler that calls GetColor already sees the new
        // one.
        onValueChanged.Raise(_selected, color);
    });
    _sliders.push_back(slider);
}

void ColorPicker::Redraw() {
    // The index is a slot for frames and swatches but a channel for sliders. Before the parts are
    // built the loop does nothing.
    for (int i = 0; i < std::ssize(_swatches); ++i) {
        _frames[i]->setColor(i == _selected ? Color::White() : IdleFrame);
        _swatches[i]->setColor(GetColor(i));
        _sliders[i]->setValue(GetColor(_selected).*Channels[i]);
    }
}

} // namespace quillrun
