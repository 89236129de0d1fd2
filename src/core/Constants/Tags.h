/*
 * Gives each kind of run object one spelling, as a compile-time view of a string literal, so a tag
 * can be kept and compared without a copy. The text is what counts in a comparison, case included,
 * and all the values here differ; a new one must differ from them too. Several texts don't match
 * the names of their constants, so use the constant and not a literal guessed from its name.
 */
#pragma once

#include <string_view>

namespace quillrun {

/// What a node of a run is. The hero tells objects apart by these, and reports name objects by them.
namespace Tags {

inline constexpr std::string_view Undefined = "undefined";
inline constexpr std::string_view Player = "Player";
inline constexpr std::string_view PlayerTrail = "playerTrail";
// The text shares nothing with the constant's name; a search for one will not find the other.
inline constexpr std::string_view Checkpoint = "prevPos";

inline constexpr std::string_view Wall = "wall";
inline constexpr std::string_view Ice = "ice";
inline constexpr std::string_view CloseBrick = "closeBrick";
inline constexpr std::string_view Exit = "exit";
inline constexpr std::string_view ZoneExit = "zoneExit";
inline constexpr std::string_view BonusDoor = "bonusDoor";

inline constexpr std::string_view Dot = "dot";
inline constexpr std::string_view Coin = "coin";
inline constexpr std::string_view Star = "star";
inline constexpr std::string_view Scull = "scull";
inline constexpr std::string_view Flag = "flag";
inline constexpr std::string_view Dice = "dice";
inline constexpr std::string_view Pick = "pick";
inline constexpr std::string_view Letter = "letter";
inline constexpr std::string_view Bomb = "bomb";
inline constexpr std::string_view Powerup = "powerup";
inline constexpr std::string_view ColorTile = "color_tile";
inline constexpr std::string_view Gem = "gem";
inline constexpr std::string_view SnakeFood = "snakeFood";

inline constexpr std::string_view Lava = "lava";
inline constexpr std::string_view Spikes = "spikes";
// This text and the next differ only in where the M stands: `mSpikes` is the trigger, `spikesM`
// the spikes that have popped out. Swapped, they would still compile.
inline constexpr std::string_view PopOutTrigger = "mSpikes";
inline constexpr std::string_view PoppedSpikes = "spikesM";
inline constexpr std::string_view FishSpikes = "fishSpikes";
inline constexpr std::string_view FishTrigger = "fishTrigger";
inline constexpr std::string_view Bat = "bat";
inline constexpr std::string_view Bullet = "bullet";
inline constexpr std::string_view Teeth = "teeth";
inline constexpr std::string_view Rock = "rock";
// The plain `snake` is the wall snake alone. The head, tail and trigger below all begin with
// `newSnake`, so a test by prefix would take one for another.
inline constexpr std::string_view WallSnake = "snake";
inline constexpr std::string_view SnakeHead = "newSnake";
inline constexpr std::string_view SnakeTail = "newSnakeTail";
inline constexpr std::string_view SnakeTrigger = "newSnakeTrigger";

inline constexpr std::string_view Platform = "platform";
inline constexpr std::string_view Portal = "portal";
inline constexpr std::string_view Trampoline = "tramplin";
inline constexpr std::string_view Rotor = "rotor";
inline constexpr std::string_view LightBall = "lightBall";
inline constexpr std::string_view LightBallTrigger = "lightBallTrigger";
// This text is the beginning of the lever's, `wall_switcher`, so the two can be told apart only by
// comparing the whole string.
inline constexpr std::string_view SwitchWall = "wall_switch";
inline constexpr std::string_view Lever = "wall_switcher";
inline constexpr std::string_view TimerWall = "timerWall";

} // namespace Tags

} // namespace quillrun
