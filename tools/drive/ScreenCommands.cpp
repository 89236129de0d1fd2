/*
 * Holds the script commands that look at the screen: waiting for something to appear, tapping a
 * button by name, and reporting or checking what is shown. The waits go through Await, which has
 * the Driver run the game until the condition holds and touches are taken. The others bring the
 * game up first and then read it once, through the queries of Screen.h. What a command cannot do
 * it reports by throwing, and ScreenCommands hands the table out.
 */
#include "app/UI/Shell/GameStateController.h"
#include "core/GameObjects/Player/PlayerController.h"
#include "core/GameObjects/Snakes/PlayerSnakeController.h"
#include "core/Gameplay/GameplayController.h"
#include "engine/Render/Renderer.h"
#include "engine/Scene/Scene.h"
#include "engine/Storage/JsonValue.h"
#include "engine/UI/Button.h"
#include "engine/UI/Label.h"
#include "tools/drive/Commands.h"
#include "tools/drive/Lint.h"
#include "tools/drive/Screen.h"

#include <fmt/ranges.h>

namespace quillrun {
namespace {

std::string StateName() {
    const GameStateController* shell = GameStateController::InstanceOrNull();
    // Without a shell the state reads as Undefined, so a wait or a status can ask before there is
    // one.
    return ToString(shell ? shell->gameState() : GameState::Undefined);
}

// Touches are asked first, and while they are refused the condition is not called. A script can
// therefore tap right after any wait.
void Await(Driver& driver, std::string_view what, const std::function<bool()>& condition) {
    driver.RunUntil(what, [&] { return TakesTouches() && condition(); });
}

void UntilState(Driver& driver, Arguments& arguments) {
    // Read once, before the wait, because the condition runs many times and the word can be taken
    // from the arguments only once.
    const std::string state = arguments.Word();
    Await(driver, "the state", [&] { return StateName() == state; });
}

void UntilPopup(Driver& driver, Arguments& arguments) {
    const std::string wanted = arguments.Word();
    Await(driver, "the popup", [&] {
        const std::vector<std::string> popups = PopupClasses();
        // Looks at the top popup alone: one that lies beneath another does not end the wait. The
        // test for empty must come first, since back() on an empty vector is undefined.
        return !popups.empty() && popups.back() == wanted;
    });
}

void UntilNoPopup(Driver& driver, Arguments&) {
    Await(driver, "the popups to close", [] { return PopupClasses().empty(); });
}

void UntilButton(Driver& driver, Arguments& arguments) {
    const std::string name = arguments.Rest();
    // A button that still slides in would slip from under a finger that touched it; one that only bobs would
    // not.
    constexpr float Drift = 2;
    // Holds the point from the previous test. Without one the wait goes on, so the button has to
    // be found in two tests in a row: at x = 400 and then 403 it still slides, at 400 and then 401
    // it rests. When the button vanishes, the exchange stores nothing and the count starts anew.
    std::optional<Vec2> last;
    Await(driver, "the button", [&] {
        const std::optional<Vec2> point = FindButton(name);
        const std::optional<Vec2> before = std::exchange(last, point);
        return point && before && Distance(*point, *before) < Drift;
    });
}

void UntilText(Driver& driver, Arguments& arguments) {
    const std::string text = arguments.Rest();
    Await(driver, "the text", [&] { return ShowsText(text); });
}

void TapButton(Driver& driver, Arguments& arguments) {
    // The buttons can be searched only once the game is up, and a tap may be a script's first
    // command.
    driver.Launch();
    const std::optional<Vec2> point = FindButton(arguments.Rest());
    if (!point) {
        std::string names;
        // The message lists what could be pressed instead, which shows a misspelt name at once.
        for (const Button* button : PressableButtons())
            names += " " + button->node().name();
        throw DriveError("the button is hidden or covered; these are not:" + names);
    }
    driver.Tap(*point);
}

const Node& HeroOf(const GameplayController& run) {
    // A snake below the run's node is taken as the hero before the usual player, so a snake run
    // reports the snake's position.
    if (const auto* snake = run.node().GetInChildren<PlayerSnakeController>())
        return snake->node();
    return run.playerController().node();
}

JsonValue DescribeRun() {
    const auto* run = Scene::Find<GameplayController>();
    // Without a run, or with one whose type is not set yet, the value stays empty, and the status
    // still has its "run" entry.
    if (!run || run->gameplayType() == GameplayType::Undefined)
        return {};
    JsonValue json = JsonValue::Object();
    json.Add("mode", ToString(run->gameplayType()));
    const Vec2 position = HeroOf(*run).position();
    // This refers into json, so it is filled before the next entry is added there.
    JsonValue& hero = json.Add("hero", JsonValue::Array());
    hero.Add(position.x);
    hero.Add(position.y);
    json.Add("alive", run->playerAlive());
    return json;
}

// The name function turns each thing into what is listed: identity for strings that are ready, a
// lambda for buttons and labels.
template <class Things, class Name>
JsonValue ListOf(const Things& things, Name name) {
    JsonValue list = JsonValue::Array();
    for (const auto& thing : things)
        list.Add(name(thing));
    return list;
}

void Status(Driver& driver, Arguments&) {
    driver.Launch();
    JsonValue status = JsonValue::Object();
    status.Add("state", StateName());
    status.Add("popups", ListOf(PopupClasses(), std::identity()));
    status.Add("buttons",
               ListOf(PressableButtons(), [](const Button* button) { return button->node().name(); }));
    status.Add("texts", ListOf(VisibleLabels(), [](const Label* label) { return label->text(); }));
    status.Add("run", DescribeRun());
    fmt::print("{}\n", status.Dump());
}

void Shot(Driver& driver, Arguments& arguments) {
    const std::string file = arguments.Rest();
    driver.Launch();
    if (!Renderer::current().Capture().WritePng(file))
        throw DriveError("cannot write " + file);
}

void LintScreen(Driver& driver, Arguments&) {
    // The screen must be at rest first, or a popup halfway through its entry would be judged by a
    // passing position.
    ComeToRest(driver);
    if (const std::vector<std::string> findings = Lint(); !findings.empty())
        throw DriveError(fmt::format("{}", fmt::join(findings, "; ")));
}

// Each row holds the words of the command, its operand, its help and its function. The array has
// static storage, so the span returned below stays valid for the whole program.
constexpr Command Table[] = {
    {"until state", "NAME", "Runs until the game is in this state, such as MainMenu, and takes touches",
     UntilState},
    {"until popup", "CLASS", "... until the top popup is of this class, such as SettingsController",
     UntilPopup},
    {"until no-popup", "", "... until no popup is open", UntilNoPopup},
    {"until button", "NAME", "... until this button can be pressed and stands still", UntilButton},
    {"until text", "TEXT", "... until a label on the screen holds this text, in any case", UntilText},
    {"tap", "BUTTON", "Touches the button of this name; Row/Buy is the Buy below Row", TapButton},
    {"status", "", "Prints the state, popups, buttons, texts and run as a line of JSON", Status},
    {"shot", "FILE.png", "Saves a picture of the screen", Shot},
    {"lint", "", "Fails on a flaw in the look of the top popup or the screen, at rest", LintScreen},
};

} // namespace

std::span<const Command> ScreenCommands() {
    return Table;
}

} // namespace quillrun
