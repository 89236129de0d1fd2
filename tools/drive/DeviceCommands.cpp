/*
 * Carries out the script commands that act on the device around the game, such as its preferences,
 * clock, focus and links. Each handler takes its arguments from the line and passes them on
 * through the Driver, and the table ties it to a name and help text. Waiting, focus, links and
 * restarts launch the game if needed, while preferences and the clock leave it unlaunched.
 */
#include "engine/Storage/Preferences.h"
#include "tools/drive/Commands.h"

namespace quillrun {
namespace {

void Pref(Driver& driver, Arguments& arguments) {
    // After a restart this is false again until the next launch, so preferences can also be set
    // between two runs.
    if (driver.launched())
        throw DriveError("this must come before the first frame");
    const std::string key = arguments.Word();
    Preferences preferences(driver.platform().dataFolder());
    preferences.SetString(key, arguments.empty() ? "" : arguments.Rest());
    if (!preferences.Save())
        throw DriveError("the preferences cannot be written");
}

void Wait(Driver& driver, Arguments& arguments) {
    driver.RunSeconds(arguments.Seconds());
}

void Focus(Driver& driver, Arguments& arguments) {
    static constexpr std::pair<std::string_view, bool> States[] = {{"off", false}, {"on", true}};
    driver.Launch().SetFocus(arguments.OneOf(States));
}

void SetClock(Driver& driver, Arguments& arguments) {
    VirtualClock& clock = driver.platform().clock();
    clock.setUtcNow(clock.utcNow() + arguments.Number());
}

void Link(Driver& driver, Arguments& arguments) {
    driver.platform().system().SendLink(arguments.Rest());
    driver.RunFrames();
}

void Restart(Driver& driver, Arguments&) {
    // Quit does nothing without an engine, so a script that opens with a restart still gets a full
    // launch first.
    driver.Launch();
    driver.Quit();
}

void ExpectError(Driver& driver, Arguments& arguments) {
    driver.errors().Expect(arguments.Rest());
}

constexpr Command Table[] = {
    {"pref", "KEY VALUE", "Stores a preference; only before the first frame", Pref},
    {"wait", "SECONDS", "Runs frames of 1/60 s", Wait},
    {"focus", "off|on", "Sends the game to the background, or brings it back", Focus},
    {"clock", "+SECONDS", "Moves the wall clock, either way", SetClock},
    {"link", "URL", "Opens a link in the running game", Link},
    {"restart", "", "Quits; the next frame is the first of a new launch", Restart},
    {"expect-error", "TEXT", "An error that holds this text must come, and fails nothing", ExpectError},
};

} // namespace

std::span<const Command> DeviceCommands() {
    return Table;
}

} // namespace quillrun
