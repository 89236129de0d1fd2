#pragma once

#include "engine/Math/Color.h"

#include <memory>
#include <string_view>
#include <vector>

namespace quillrun {

/// Colours for the sprites that are drawn with it. This is a handle: copies share their colours, so one write
/// recolours every user. The default is no material, which leaves a sprite in its own inks and ignores
/// writes.
class Material {
public:
    /// Multiplies the whole sprite, on top of its renderer's tint.
    static constexpr std::string_view Tint = "_Color";
    /// These two replace the sprite's own inks once they are set.
    static constexpr std::string_view FirstInk = "_Color1";
    static constexpr std::string_view SecondInk = "_Color2";

    /// A new material that changes nothing yet.
    static Material Create();
    static Material WithInks(Color first, Color second);
    /// Multiplies the sprite by each of the colours in turn, for ever. All its users blink in step.
    static Material Blink(std::vector<Color> colors, float secondsEach);

    /// A material of its own that starts with the same colours.
    Material Copy() const;

    explicit operator bool() const { return _colors != nullptr; }
    /// Whether the two are the same material, not whether they look alike.
    bool operator==(const Material&) const = default;

    /// An unknown property logs an error.
    void SetColor(std::string_view property, Color color) const;
    /// White for a property that was never set.
    Color GetColor(std::string_view property) const;

    struct Shading {
        Color firstInk;
        Color secondInk;
        Color tint;
    };
    /// What becomes of a sprite's own colours at this moment.
    Shading Apply(Shading own, double seconds) const;

private:
    struct Colors;

    std::shared_ptr<Colors> _colors;
};

} // namespace quillrun
