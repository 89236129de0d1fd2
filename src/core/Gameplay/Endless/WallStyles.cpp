/*
 * Keeps two lists of indexes in order of use and picks from the part that was not used lately,
 * then puts the pick at the back. Index 0 is left out of the wall list, and in the colour list it
 * stays at place 0, which the draw skips.
 */
#include "core/Gameplay/Endless/WallStyles.h"

#include "core/Constants/GameplayConstants.h"
#include "core/GameObjects/Walls/WallController.h"
#include "helpers/ScriptsExtensions/QvListExtension.h"

#include <numeric>

namespace quillrun {

WallStyles::WallStyles()
    : _wallIndexes(WallSetCount - 1), _colorIndexes(GameplayConstants::Instance().wallColors.size()) {
    std::iota(_wallIndexes.begin(), _wallIndexes.end(), 1);
    std::iota(_colorIndexes.begin(), _colorIndexes.end(), 0);
}

int WallStyles::NextWallIndex() {
    const int last = static_cast<int>(_wallIndexes.size()) - 1;
    // The set drawn last sits at the end, outside the draw, so no set comes twice running.
    std::swap(_wallIndexes[Random::Range(0, last)], _wallIndexes[last]);
    return _wallIndexes[last];
}

ColorPair WallStyles::NextColors() {
    constexpr float RestedShare = 0.66f;
    // With ten colours this is 6, so places 1 to 5 can be drawn and the latest ones cannot.
    const int rested = static_cast<int>(RestedShare * static_cast<float>(_colorIndexes.size()));
    QvListExtension::MoveBackAt(_colorIndexes, Random::Range(1, rested));
    return GameplayConstants::Instance().wallColors[_colorIndexes.back()];
}

} // namespace quillrun
