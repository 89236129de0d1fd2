#pragma once

#include "core/Interfaces/Gesture.h"
#include "engine/Math/Vec2.h"

#include <map>
#include <optional>
#include <set>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace quillrun {

class BossController;
class BossShotController;
class CannonController;
class Component;
class FishController;
class GameplayController;
class MonkeyController;
class Node;
class PlatformBrickController;
class RockController;

/// A player who reads the maze and its hazards around the hero, as far as the run has built them (which is a
/// few rows above the top of the screen), and answers with swipes. At each landing it looks a few dashes
/// ahead: it heads for an exit or a bonus door in sight, then for pickups and places it has not been, then
/// upwards, the more so as the lava comes near. It never dashes into a hazard that it can see, nor into the
/// way of one that moves, whose speed it learns by watching it from frame to frame; it learns the cannons'
/// and the fishes' beats the same way, reads timer walls and levers, and does not stop where spikes are about
/// to pop out, nor where they show that they will. It follows a dash through portals and off trampolines to
/// where it stops, and minds the hazards along every stretch of it. It may pass through places where it must
/// not stay, one after another, when it can dash on from each at once. When no dash is safe yet it waits, and
/// when its own place is about to be struck too, it takes the way that keeps it clear the longest, weighing
/// each with the best dash on from where it ends. It waits too, while its own place is safe and the lava far
/// enough, rather than turn back when the way on is shut for a moment by something that passes, now or at a
/// landing further on; and it plans such a wait at a landing where it may stay. When the lava drives it on by
/// a way that the fishes' spikes bar, it waits for them to go in, if the lava leaves it the time. Under a
/// boss, whose drops hang level with it, it does not stop to wait, and it leaves the column under a drop that
/// is about to fall however it can. Until it knows when the cannons or the fishes strike next, as after a
/// beat that did not come, it takes any moment for one; under a freeze they keep still. By a platform, where
/// it may be holding the platform fast, it waits a while before it goes to and fro. Up the shaft of a pipe
/// zone it keeps its lane until something comes near in it, and then crosses to the clearer one. It keeps out
/// from under a boss's drops that fall, and those that wait while the boss winds up or its beat is near. A
/// monkey's rock it watches fall, learns how it speeds up, and keeps out of its way; it may dash down under
/// one that it outruns, which is gone once it is far above. It learns how long a monkey holds its rock once
/// it has come into sight, and keeps away from under one whose rock is due; a monkey hovers at its place on
/// the screen, so the rock falls from above wherever the hero is when it is let go, on whichever stretch of a
/// dash. Before it has seen a rock fall, it waits a while rather than dash up under a monkey, where it is not
/// under one itself. It does not flee a rock into the lava's way. Where a rock falls a little after the hero
/// gets there, it only passes through, and where one falls soon, it does not wait for a way on to clear. A
/// wall snake's body comes along its row at a steady speed a while after the row comes into sight: the player
/// keeps off the row's open tiles while the body is over them or on its way, and until it has seen how long a
/// snake waits before it sets out, off those that the body has yet to pass. A snake turns towards the nearest
/// food that it can reach without meeting a wall or itself, and a gems board is solved by a search of its
/// slides.
class Pathfinder {
public:
    /// Call once a frame, so that the player sees how things move.
    void Watch();
    /// The swipe to make now, or None to wait; called after the frame's Watch.
    Gesture Choose(const GameplayController& run);

    /// Where something that moves is now, how fast it goes, in world units a second, and for how many
    /// seconds it goes on before it meets a wall. One that rests keeps the heading that it had, and how long
    /// it would go back on that way.
    struct Mover {
        Vec2 position;
        Vec2 velocity;
        float untilWall = 0;
        Vec2 heading;
        float untilWallBack = 0;
        /// In seconds from now, for one that is yet to come.
        float appears = 0;
        /// Seen for the first time, so that which way it goes is not known yet.
        bool fresh = false;
        /// What it does at a wall: bursts, or turns back, and then how long it goes on to the wall behind.
        bool vanishes = false;
        bool bounces = false;
        float untilBehind = 0;
    };

    /// A monkey's rock, which falls ever faster: where it is, and how fast it falls, in world units a second,
    /// or 0 until it has been seen twice.
    struct Rock {
        Vec2 position;
        float speed = 0;
        /// When it was first seen falling, and how fast, to learn how fast rocks speed up.
        double firstTime = 0;
        float firstSpeed = 0;
        /// In seconds from now, for one that a monkey has yet to let go.
        float drops = 0;
        /// For one that a monkey holds, its height is counted from the hero's when it is let go: a monkey
        /// hovers at its place on the screen, and the camera keeps level with the hero.
        bool held = false;
    };

    /// A monkey in sight: when it came into sight, and whether it has let its rock go.
    struct Monkey {
        double seen = 0;
        bool dropped = false;
    };

    /// A row of wall that a wall snake slides through, as far as the player has seen it: where its open tiles
    /// lie and how far each is from where the snake comes in; its height; when the row came into sight, or 0
    /// if the snake was already on its way; and when the snake set out along it, or 0 while it has yet to.
    struct SnakeRow {
        std::vector<Vec2> tiles;
        std::vector<float> offsets;
        float y = 0;
        double seen = 0;
        double setOut = 0;
    };

    /// A common beat, as far as the player has seen it: when it last came, and how often, or 0 while unknown.
    struct Beat {
        double last = 0;
        float period = 0;
    };

private:
    /// What the player heeds in the scene, gathered in one walk of it each frame: the things with these
    /// tags, and those that these controllers drive.
    struct Sight {
        std::map<std::string_view, std::vector<const Node*>> tagged;
        std::vector<const RockController*> rocks;
        std::vector<const BossShotController*> shots;
        std::vector<const MonkeyController*> monkeys;
        std::vector<const FishController*> fishes;
        std::vector<const CannonController*> cannons;
        std::vector<const BossController*> bosses;
        std::vector<const PlatformBrickController*> bricks;
    };

    /// The controllers that the player heeds, and what a component is; the whole scene is walked each
    /// frame, so this is worked out once for each type.
    enum class Kind { Other, Rock, Shot, Monkey, Fish, Cannon, Boss, Brick };
    Kind KindOf(const Component& component);
    void Look();
    const std::vector<const Node*>& Tagged(std::string_view tag) const;
    Gesture ChooseDash(const GameplayController& run);
    void WatchMovers(double time, float delta);
    void LearnGun(const Node* bullet, const Mover& mover, double time);
    std::vector<Mover> ComingBullets(Vec2 hero, bool frozen);
    void WatchBeats(double time);
    void WatchRocks(double time, float delta);
    void WatchMonkeys(double time);
    std::vector<Rock> RocksToCome() const;
    void WatchSnakes(double time);
    bool SnakeInTheWay(Vec2 from, Vec2 to, float start, float speed, float stand) const;

    Sight _sight;
    std::unordered_map<std::type_index, Kind> _kinds;
    std::map<const Node*, Mover> _movers;
    std::optional<double> _watched;
    int _looks = 0;
    Beat _fishBeat;
    Beat _cannonBeat;
    /// Where each bullet was first seen, until its way is known; and where bullets come from, and how.
    std::map<const Node*, Vec2> _newBullets;
    std::vector<Mover> _guns;
    bool _spikesWereOut = false;
    Beat _dropBeat;
    std::set<const Node*> _waitingDrops;
    std::map<const Node*, Rock> _rocks;
    /// The monkeys in sight; how long a monkey holds its rock once it has come into sight, in seconds; how
    /// far above the middle of the screen it hovers; and how fast a rock falls when it is let go; each 0
    /// until the player has seen one let go.
    std::map<const Node*, Monkey> _monkeys;
    float _monkeyHold = 0;
    float _monkeyHeight = 0;
    float _rockStartSpeed = 0;
    /// How fast a rock's fall speeds up, in world units a second each second, or 0 until the player has seen
    /// one fall for a while.
    float _rockGravity = 0;
    /// The rows that wall snakes slide through, by snake; and how long a snake waits before it sets out along
    /// a row, in seconds, or 0 until the player has seen one do so.
    std::map<const Node*, SnakeRow> _snakeRows;
    float _snakeWarning = 0;
    std::map<Vec2i, int> _visits;
    int _highestRow = 0;
    /// Where the hero stands, and since when, to wait there a while before it goes to and fro.
    std::optional<Vec2i> _pacingCell;
    double _pacingSince = 0;
    Gesture _lastTurn = Gesture::None;
    int _guesses = 0;
};

} // namespace quillrun
