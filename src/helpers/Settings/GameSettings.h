#pragma once

#include "engine/Audio/AudioClip.h"
#include "engine/Math/Vec2.h"
#include "engine/Render/Material.h"
#include "helpers/Singleton/QvScriptableSingleton.h"

namespace quillrun {

/// The reference sizes of the layout, and the colours and effects that the whole interface shares.
class GameSettings : public QvScriptableSingleton<GameSettings> {
public:
    /// The least that the gameplay camera shows, in art pixels.
    static Vec2 referenceGameplaySize() { return Instance()._referenceGameplaySize; }
    static Vec2 referenceAspectRatio() { return Instance()._referenceAspectRatio; }
    /// How much more a tablet shows, when above 1.
    static float tabletScale() { return Instance()._tabletScale; }
    /// How far content may reach beyond the safe area, in UI units.
    static float cutSafeAreaTop() { return Instance()._cutSafeAreaTop; }
    static float cutSafeAreaBottom() { return Instance()._cutSafeAreaBottom; }
    static Color yellowColor() { return Instance()._yellowColor; }
    static Color greenColor() { return Instance()._greenColor; }
    static Color freezeColor() { return Instance()._freezeColor; }
    static Color purpleColor() { return Instance()._purpleColor; }
    static Color rareColor() { return Instance()._rareColor; }
    static Color epicColor() { return Instance()._epicColor; }
    static Color legendaryColor() { return Instance()._legendaryColor; }
    static Color cardColorMask() { return Instance()._cardColorMask; }
    static Color cardColorPowerup() { return Instance()._cardColorPowerup; }
    static Color eventSeasonPremiumColor() { return Instance()._eventSeasonPremiumColor; }
    static AudioClip soundButtonDown() { return Instance()._soundButtonDown; }
    /// Flashes white art through the accent colours; no material when the asset names none.
    static Material blinkAnimationMaterial();

private:
    Vec2 _referenceGameplaySize = {1, 1};
    Vec2 _referenceAspectRatio = {1, 1};
    float _tabletScale = 1;
    float _cutSafeAreaTop = 0;
    float _cutSafeAreaBottom = 0;
    Color _yellowColor = Color::Clear();
    Color _greenColor = Color::Clear();
    Color _freezeColor = Color::Clear();
    Color _purpleColor = Color::Clear();
    Color _rareColor = Color::Clear();
    Color _epicColor = Color::Clear();
    Color _legendaryColor = Color::Clear();
    Color _cardColorMask = Color::Clear();
    Color _cardColorPowerup = Color::Clear();
    Color _eventSeasonPremiumColor = Color::Clear();
    std::vector<Color> _blinkColors;
    float _blinkSeconds = 0;
    AudioClip _soundButtonDown;

    QUILLRUN_FIELDS(_referenceGameplaySize, _referenceAspectRatio, _tabletScale, _cutSafeAreaTop,
                    _cutSafeAreaBottom, _yellowColor, _greenColor, _freezeColor, _purpleColor, _rareColor,
                    _epicColor, _legendaryColor, _cardColorMask, _cardColorPowerup, _eventSeasonPremiumColor,
                    _blinkColors, _blinkSeconds, _soundButtonDown)
};

} // namespace quillrun
