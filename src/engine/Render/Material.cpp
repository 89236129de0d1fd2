/*
 * Keeps a set of optional colours behind a shared pointer and works them into the colours that a
 * sprite brings along. Reads and writes by name go through one lookup, which gives null for a name
 * it does not know. A colour stays empty until it is written, which lets shading tell an unset ink
 * from a white one.
 */
#include "engine/Render/Material.h"

#include "engine/Core/Console.h"

#include <fmt/format.h>

#include <optional>

namespace quillrun {

struct Material::Colors {
    std::optional<Color> tint;
    std::optional<Color> firstInk;
    std::optional<Color> secondInk;
    std::vector<Color> blink;
    float blinkSeconds = 0;

    std::optional<Color>* Find(std::string_view property) {
        if (property == Tint)
            return &tint;
        if (property == FirstInk)
            return &firstInk;
        if (property == SecondInk)
            return &secondInk;
        Console::Error(fmt::format("A material has no colour \"{}\"", property));
        return nullptr;
    }
};

Material Material::Create() {
    return Material{}.Copy();
}

Material Material::WithInks(Color first, Color second) {
    Material material = Create();
    material.SetColor(FirstInk, first);
    material.SetColor(SecondInk, second);
    return material;
}

Material Material::Blink(std::vector<Color> colors, float secondsEach) {
    Material material = Create();
    material._colors->blink = std::move(colors);
    material._colors->blinkSeconds = secondsEach;
    return material;
}

// Copying a null handle yields fresh, empty colours, and Create is built on that.
Material Material::Copy() const {
    Material copy;
    copy._colors = std::make_shared<Colors>(_colors ? *_colors : Colors{});
    return copy;
}

void Material::SetColor(std::string_view property, Color color) const {
    if (std::optional<Color>* slot = _colors ? _colors->Find(property) : nullptr)
        *slot = color;
}

Color Material::GetColor(std::string_view property) const {
    const std::optional<Color>* slot = _colors ? _colors->Find(property) : nullptr;
    return slot ? slot->value_or(Color::White()) : Color::White();
}

Material::Shading Material::Apply(Shading own, double seconds) const {
    if (!_colors)
        return own;
    const Colors& colors = *_colors;
    Color tint = own.tint * colors.tint.value_or(Color::White());
    // With three colours of 0.5 seconds each, 1.6 seconds is step 3, which wraps round to the
    // first. An empty list or a period of zero would divide by zero, so both skip the blink.
    if (!colors.blink.empty() && colors.blinkSeconds > 0)
        tint = tint *
               colors.blink[static_cast<std::size_t>(seconds / colors.blinkSeconds) % colors.blink.size()];
    return {colors.firstInk.value_or(own.firstInk), colors.secondInk.value_or(own.secondInk), tint};
}

} // namespace quillrun
