#pragma once

#include "engine/Scene/Component.h"

#include <array>

namespace quillrun {

class Image;
class Slider;

/// A plain control for three colours: a swatch for each, and red, green and blue sliders for the swatch that
/// was touched last. It builds its parts inside its node's rectangle.
class ColorPicker final : public Component {
public:
    static constexpr int SlotCount = 3;

    /// Raised with the slot and its new colour, for the player's changes only.
    Signal<int, Color> onValueChanged;

    Color GetColor(int slot) const { return _colors.at(static_cast<std::size_t>(slot)); }
    void SetColor(int slot, Color color);
    void Select(int slot);

private:
    static constexpr std::array Channels{&Color::r, &Color::g, &Color::b};

    void WhenCreated() override;
    void AddSwatch(int slot);
    void AddSlider(int channel);
    void Redraw();

    std::array<Color, SlotCount> _colors;
    int _selected = 0;
    std::vector<Ref<Image>> _frames;
    std::vector<Ref<Image>> _swatches;
    std::vector<Ref<Slider>> _sliders;
};

} // namespace quillrun
