#pragma once

namespace quillrun {

/// The order in which a run is drawn, from the back.
enum class SortingLayer {
    Picture,
    Backing,
    Scenery,
    Wall,
    Mechanism,
    Coin,
    Trail,
    Enemy,
    Player,
    Effect,
    Lava,
    Boss,
    Hud
};

} // namespace quillrun
