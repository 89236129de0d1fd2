#pragma once

namespace quillrun {

/// The scenes, by index. Loading `Start` begins the game again.
struct GameScenes {
    static constexpr int Start = 0;
    static constexpr int Main = 1;
    static constexpr int Test = 2;
};

/// The choices of the command line that reach the game itself.
struct GameOptions {
    /// Start in the gameplay test scene instead of the splash.
    bool testScene = false;
    /// Let the cheat menu be opened.
    bool cheatMenu = false;

    /// Those that the running game was started with.
    static const GameOptions& current();
};

/// Puts the game into the running engine: registers its scenes and loads the first. The game, the driver and
/// the tests all start here, so they cannot drift apart.
void StartGame(const GameOptions& options = {});

} // namespace quillrun
