#pragma once

#include <string>

namespace quillrun {

/// What fills the screen. An event goes by the state of its screen.
enum class GameState {
    Undefined,
    Logo,
    MainMenu,
    EventSculls,
    EventColor,
    EventSeason,
    EventSnake,
    EventGems,
    EventRace,
    EventBoss,
    EventLava,
    EventRoad,

    /// Never entered: it parts the menus from the runs.
    GameplayStates = 100,
    Story,
    Arcade,
    Color,
    Snake,
    Gems,
    Race,
    Boss,
    Lava,
};

constexpr bool IsRunState(GameState state) {
    return state > GameState::GameplayStates;
}

/// The enumerator's name, such as "MainMenu".
std::string ToString(GameState state);

} // namespace quillrun
