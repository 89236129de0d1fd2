/*
 * Names a state for text output through a switch over its enumerators, with the bare number as the
 * fallback.
 */
#include "app/Data/GameState.h"

namespace quillrun {

std::string ToString(GameState state) {
    using enum GameState;
    // There is no default case, so a compiler can warn when a new enumerator is left out here.
    switch (state) {
    case Undefined: return "Undefined";
    case Logo: return "Logo";
    case MainMenu: return "MainMenu";
    case EventSculls: return "EventSculls";
    case EventColor: return "EventColor";
    case EventSeason: return "EventSeason";
    case EventSnake: return "EventSnake";
    case EventGems: return "EventGems";
    case EventRace: return "EventRace";
    case EventBoss: return "EventBoss";
    case EventLava: return "EventLava";
    case EventRoad: return "EventRoad";
    case GameplayStates: return "GameplayStates";
    case Story: return "Story";
    case Arcade: return "Arcade";
    case Color: return "Color";
    case Snake: return "Snake";
    case Gems: return "Gems";
    case Race: return "Race";
    case Boss: return "Boss";
    case Lava: return "Lava";
    }
    // Reached by a value between or past the enumerators: 50 gives "50".
    return std::to_string(static_cast<int>(state));
}

} // namespace quillrun
