/*
 * Plays a random session from one seed: each round draws an action, carries it out through the
 * Driver, runs a few frames and then checks that the game still responds. Time is counted in
 * frames, and two marks remember when the screen last changed and when there was last something to
 * press. The latest actions are kept as text, and a failed check throws them together with its
 * reason. The driver is borrowed for the length of one PlayMonkey call.
 */
#include "tools/drive/Monkey.h"

#include "app/Saves/SavesManager.h"
#include "core/GameObjects/Player/PlayerController.h"
#include "core/Gameplay/GameplayController.h"
#include "engine/Core/Random.h"
#include "engine/Device/InputEvent.h"
#include "engine/Math/Scalar.h"
#include "engine/Time/Time.h"
#include "engine/UI/Button.h"
#include "engine/UI/Label.h"
#include "tools/drive/Arguments.h"
#include "tools/drive/Driver.h"
#include "tools/drive/Ledger.h"
#include "tools/drive/Screen.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <deque>

namespace quillrun {
namespace {

constexpr double PatienceSeconds = 30;
constexpr std::size_t RememberedActions = 5;
/// In seconds: the longest that the monkey keeps the game in the background, and moves the clock on.
constexpr float LongestAbsence = 3;
constexpr int LongestClockJump = 86'400;

constexpr std::pair<Key, const char*> Keys[] = {
    {Key::Escape, "Escape"}, {Key::Enter, "Enter"}, {Key::Space, "Space"}, {Key::Up, "Up"},
    {Key::Down, "Down"},     {Key::Left, "Left"},   {Key::Right, "Right"}, {Key::P, "P"}};
constexpr Vec2 Directions[] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}};
constexpr const char* DirectionNames[] = {"up", "down", "left", "right"};

double SecondsSinceLaunch() {
    // Counts frames and not the virtual clock, so the clock jumps made in Act use up neither the
    // session nor the patience.
    return static_cast<double>(Time::frame()) / Driver::FramesPerSecond;
}

/// What a player could see change: the state, the popups, the buttons, the texts and the hero.
std::string Glance() {
    // Everything goes into one string, so that Check finds a change with a single comparison.
    std::string glance = fmt::format("{}", fmt::join(PopupClasses(), ","));
    for (const Button* button : PressableButtons())
        glance += "|" + button->node().name();
    for (const Label* label : VisibleLabels())
        glance += "|" + label->text();
    if (const GameplayController* run = GameplayController::Instance(); run && run->playerAlive()) {
        const Vec2 hero = run->playerController().position();
        // Hundredths are enough: x = 1.234 and x = 1.233 both give 123, so a hero who merely
        // trembles does not count as a change.
        glance += fmt::format("|{} {}", RoundToInt(hero.x * 100), RoundToInt(hero.y * 100));
    }
    return glance;
}

class Monkey {
public:
    Monkey(Driver& driver, std::uint64_t seed) : _driver(driver), _random(seed) {}

    // The launch comes first, because the time marks and the first glance need a running game. The
    // end is tested between rounds only, so the last action and its frames may run past it.
    void Play(double seconds) {
        _driver.Launch();
        const double end = SecondsSinceLaunch() + seconds;
        _lastChange = _lastPressable = SecondsSinceLaunch();
        _glance = Glance();
        while (SecondsSinceLaunch() < end) {
            Act();
            // At least one frame passes in each round. An action such as the clock jump runs none
            // itself, and without this the loop could stand still.
            _driver.RunFrames(_random.Range(1, 20));
            Check();
        }
    }

private:
    // The bounds add up over a roll of 0 to 99: 45 in 100 tap a button, 15 swipe, 10 touch a
    // pixel, 12 press a key, 4 double-tap, 4 lose the focus, 4 move the clock and 6 wait. With no
    // pressable button, a roll below 45 falls through to the swipe, which then has 60 in 100.
    // Reordering the branches or changing a bound changes what a known seed plays.
    void Act() {
        const int roll = _random.Range(0, 100);
        const std::vector<const Button*> buttons = PressableButtons();
        if (roll < 45 && !buttons.empty()) {
            // The size is passed as the upper bound, so the index relies on Range leaving that
            // bound out for integers. The test for an empty list above keeps this from drawing out
            // of nothing.
            const Button& button =
                *buttons[static_cast<std::size_t>(_random.Range(0, static_cast<int>(buttons.size())))];
            // Noted before it is done, as in the other branches, so the time in the note is the
            // start of the action.
            Note("tap " + button.node().name());
            if (const std::optional<Vec2> point = button.FindTouchPoint())
                _driver.Tap(*point);
        } else if (roll < 60) {
            const int way = _random.Range(0, 4);
            Note(fmt::format("swipe {}", DirectionNames[way]));
            _driver.Swipe(Directions[way]);
        } else if (roll < 70) {
            const Vec2 screen = _driver.platform().display().screenSize().ToVec2();
            // On a screen 486 pixels wide, x lies between 0 and 485, which keeps the touch on the
            // screen.
            const Vec2 point{_random.Range(0.0f, screen.x - 1), _random.Range(0.0f, screen.y - 1)};
            Note(fmt::format("touch the pixel {} {}", RoundToInt(point.x), RoundToInt(point.y)));
            _driver.Tap(point);
        } else if (roll < 82) {
            const auto [key, name] = Keys[_random.Range(0, static_cast<int>(std::size(Keys)))];
            Note(fmt::format("key {}", name));
            _driver.Press(key);
        } else if (roll < 86) {
            Note("double-tap");
            _driver.DoubleTap();
        } else if (roll < 90) {
            const float absence = _random.Range(0.1f, LongestAbsence);
            Note(fmt::format("focus off for {:.1f} s", absence));
            _driver.Launch().SetFocus(false);
            _driver.RunSeconds(absence);
            // The focus must return within the same action, or the actions that follow would go to
            // a game in the background.
            _driver.Launch().SetFocus(true);
        } else if (roll < 94) {
            const int jump = _random.Range(1, LongestClockJump);
            Note(fmt::format("clock +{}", jump));
            VirtualClock& clock = _driver.platform().clock();
            clock.setUtcNow(clock.utcNow() + jump);
        } else {
            const float pause = _random.Range(0.1f, 2.0f);
            Note(fmt::format("wait {:.1f}", pause));
            _driver.RunSeconds(pause);
        }
    }

    // Logged errors come first, so that an error is reported rather than the standstill that it
    // may have caused. They are caught and thrown again through Fail to add the remembered
    // actions.
    void Check() {
        try {
            _driver.errors().CheckLogged();
        } catch (const DriveError& error) {
            Fail(error.what());
        }
        const double now = SecondsSinceLaunch();
        if (std::string glance = Glance(); glance != _glance) {
            _glance = std::move(glance);
            _lastChange = now;
        }
        // A run takes swipes even where it shows no button, as a lesson does.
        const GameplayController* run = GameplayController::Instance();
        if (!PressableButtons().empty() || (run && run->playerAlive()))
            _lastPressable = now;
        // With a button last seen at 12 s, the first check later than 42 s fails. Both marks are
        // brought up to date above, so this round's state counts.
        if (now - _lastPressable > PatienceSeconds)
            Fail(fmt::format("nothing could be pressed for {} s", PatienceSeconds));
        if (now - _lastChange > PatienceSeconds)
            Fail(fmt::format("nothing changed for {} s", PatienceSeconds));
        CheckBalances();
    }

    void CheckBalances() {
        if (const std::optional<std::string> debt = FindDebt())
            Fail(*debt);
    }

    void Note(std::string action) {
        _actions.push_back(fmt::format("{:.1f} s: {}", SecondsSinceLaunch(), std::move(action)));
        // The oldest note goes once there are six, which leaves five for the message.
        if (_actions.size() > RememberedActions)
            _actions.pop_front();
    }

    [[noreturn]] void Fail(std::string_view why) {
        // Gives, for example, "nothing changed for 30 s, after 3.2 s: swipe up; 4.0 s: wait 1.2".
        throw DriveError(fmt::format("{}, after {}", why, fmt::join(_actions, "; ")));
    }

    Driver& _driver;
    RandomStream _random;
    std::deque<std::string> _actions;
    std::string _glance;
    double _lastChange = 0;
    double _lastPressable = 0;
};

} // namespace

void PlayMonkey(Driver& driver, double seconds, std::uint64_t seed) {
    Monkey(driver, seed).Play(seconds);
}

} // namespace quillrun
