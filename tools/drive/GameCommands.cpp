/*
 * Gives drive scripts their game-level commands: storing and checking saves, faking a second
 * device, entering the game, and playing it. The table ties each command's name and help to a
 * function, which reads its own arguments and reports failure by throwing DriveError. Save
 * commands share one key built from the signed-in player's id, so seeding and reading meet at the
 * same entry. Seeding must come before launch, while story launches the driver itself and then
 * repeats one cycle from the main screen to a won stage and back.
 */
#include "app/Data/DataManager.h"
#include "app/Saves/SavesManager.h"
#include "engine/Storage/JsonValue.h"
#include "engine/Storage/Preferences.h"
#include "platform/Headless/HeadlessPlatform.h"
#include "tools/drive/Commands.h"
#include "tools/drive/Enter.h"
#include "tools/drive/Monkey.h"
#include "tools/drive/Play.h"
#include "tools/drive/Sitting.h"
#include "tools/drive/Win.h"

namespace quillrun {
namespace {

std::string PlayerId(Driver& driver) {
    const auto profile = driver.platform().gamesService().GetCurrentProfile().data;
    if (!profile)
        throw DriveError("nobody is signed in");
    return profile->playerId;
}

// The key ends in the player id, so each player on the same data folder has a separate save. It
// throws when nobody is signed in.
std::string SaveKey(Driver& driver) {
    return fmt::format("{}.{}", SavesManager::LocalSavesKey, PlayerId(driver));
}

void SeedSaveCommand(Driver& driver, Arguments& arguments) {
    // Parsing and dumping again stores the JSON in the form that Dump gives, whatever spacing the
    // script used.
    SeedSave(driver, JsonValue::Parse(arguments.Rest()).Dump());
}

/// A second device on the same cloud reads the player's blob and then replaces it, at any time. When this one
/// writes next without having read it, the two have gone separate ways.
void OtherDevice(Driver& driver, Arguments& arguments) {
    const std::string save = JsonValue::Parse(arguments.Rest()).Dump();
    const std::string player = PlayerId(driver);
    // A separate platform object over the same folder shares the stored cloud but has its own
    // games service, so this device's service does not learn of the write through it.
    HeadlessPlatform other({.platformFolder = driver.platform().platformFolder()});
    OrvaneService& cloud = other.gamesService();
    LifetimeScope listener;
    bool written = false;
    // The blob's content is of no use here. The read is made so that this device has seen the
    // current blob before it replaces it.
    cloud.ReadPlayerBlob(player, listener.Begin(), [](const auto&) {});
    other.BeginFrame(0);
    cloud.WritePlayerBlob(player, save, listener.Begin(),
                          [&](const auto& result) { written = result.data && !result.data->conflict; });
    other.BeginFrame(0);
    // The flag stays false if the callback has not run by now, if the result has no data, or if
    // the write met a conflict.
    if (!written)
        throw DriveError("the other device could not write to the cloud");
}

std::string StoredSave(Driver& driver) {
    const std::string key = SaveKey(driver);
    // Before launch the save is read straight from the data folder, where SeedSave puts it;
    // afterwards the running game's preferences are asked. A missing save reads as "null", which
    // still parses as JSON.
    return driver.launched() ? Preferences::current().GetString(key, "null")
                             : Preferences(driver.platform().dataFolder()).GetString(key, "null");
}

void PrintSave(Driver& driver, Arguments&) {
    fmt::print("{}\n", StoredSave(driver));
}

/// An object may have further members, and an array further items unless an empty one is expected.
void ExpectWithin(const JsonValue& actual, const JsonValue& expected, const std::string& path) {
    // With {"a":[1]} expected, {"a":[1,2],"b":3} passes. An expected [] matches only an empty
    // array, while an expected {} accepts any object. Different kinds, and an actual array shorter
    // than the expected one, fall through to the comparison of dumps and fail there.
    const bool alike = actual.kind() == expected.kind();
    if (alike && expected.kind() == JsonValue::Kind::Object) {
        for (const auto& [key, value] : expected.members())
            ExpectWithin(actual[key], value, path + "." + key);
    } else if (alike && expected.kind() == JsonValue::Kind::Array && !expected.items().empty() &&
               expected.items().size() <= actual.items().size()) {
        for (std::size_t i = 0; i < expected.items().size(); ++i)
            ExpectWithin(actual.items()[i], expected.items()[i], fmt::format("{}[{}]", path, i));
    } else if (actual.Dump() != expected.Dump()) {
        // The path grows with each level, so a failure names its place, such as
        // "save.masks[2].level is 3".
        throw DriveError(fmt::format("{} is {}", path, actual.Dump()));
    }
}

void ExpectSave(Driver& driver, Arguments& arguments) {
    ExpectWithin(JsonValue::Parse(StoredSave(driver)), JsonValue::Parse(arguments.Rest()), "save");
}

void Enter(Driver& driver, Arguments&) {
    // The tutorial flag is looked at only once this button has come, and before the tap, so a
    // script without a suitable save stops here with a hint.
    RunCommand(driver, "until button TapToPlay");
    if (!DataManager::Instance().tutorialComplete())
        throw DriveError(
            R"(the tutorial is not done (try seed-save {"gameProgress":{"tutorialComplete":true}}))");
    RunCommand(driver, "tap TapToPlay");
    RunCommand(driver, "wait 1");
    ReachIdleMainScreen(driver);
}

void Win(Driver& driver, Arguments& arguments) {
    WinStage(driver, arguments.Skip("pad") ? Hands::Pad : Hands::Touch);
}

/// Each stage is chosen on the map, won by its stored solution, and left through whatever popups follow, as a
/// player would leave them: by the back button, or else by the button that a gamepad would press.
void Story(Driver& driver, Arguments& arguments) {
    // Stages count from 1 for the script and on the buttons, but from 0 in the game's data: an
    // active stage of 4 means that Stage5 is played next. If the active stage already lies past
    // the last one asked for, the loop does nothing.
    const std::int64_t last = arguments.Integer();
    driver.Launch();
    const DataManager& data = DataManager::Instance();
    if (last < 1 || last > data.storyStagesCount())
        throw DriveError(fmt::format("there are stages 1 to {}", data.storyStagesCount()));
    for (int stage = data.activeStoryStage() + 1; stage <= last; stage = data.activeStoryStage() + 1) {
        try {
            ReachIdleMainScreen(driver);
            RunCommand(driver, fmt::format("until button Stage{}", stage));
            RunCommand(driver, fmt::format("tap Stage{}", stage));
            for (const char* line :
                 {"until popup StageInfoController", "until button Play", "tap Play", "until state Story"})
                RunCommand(driver, line);
            WinStage(driver, Hands::Touch);
            ReachIdleMainScreen(driver);
            if (data.StageStars(stage - 1) == 0)
                throw DriveError("the map does not count it as won");
            // After a win of stage 5 the active stage must have moved on from 4. The final stage
            // is exempt, as none follows it.
            if (data.activeStoryStage() + 1 == stage && stage < data.storyStagesCount())
                throw DriveError("the next stage did not open");
        } catch (const DriveError& error) {
            // The stage number is put in front, so that a failure deep in a long story run can be
            // placed.
            throw DriveError(fmt::format("stage {}: {}", stage, error.what()));
        }
        driver.errors().CheckLogged();
        // The map may keep the last stage open once it is won.
        if (stage == data.storyStagesCount())
            break;
    }
}

void Play(Driver& driver, Arguments& arguments) {
    PlayRun(driver, arguments.Seconds());
}

void Sitting(Driver& driver, Arguments&) {
    PlaySitting(driver);
}

void Monkey(Driver& driver, Arguments& arguments) {
    // The driver's own seed is passed on, so the random input follows the seed of the whole drive.
    PlayMonkey(driver, arguments.Seconds(), driver.seed());
}

constexpr Command Table[] = {
    {"seed-save", "JSON", "Stores the player's save, here and in the cloud; only before the first frame",
     SeedSaveCommand},
    {"other-device", "JSON",
     "Another device on the same cloud stores this save; the next write here then meets a conflict",
     OtherDevice},
    {"print-save", "", "Prints the stored save as a line of JSON", PrintSave},
    {"expect-save", "JSON", "Fails unless the stored save holds these values; 'focus off' stores it",
     ExpectSave},
    {"enter", "", "Taps through the intro and the entry popups to the idle main screen", Enter},
    {"win", "[pad]", "Plays the stored solution of a story or lava stage, by swipes or on the d-pad", Win},
    {"story", "LAST",
     "From the main screen, wins each open story stage up to this one from the map, passing every popup",
     Story},
    {"play", "SECONDS",
     "Plays the run by swipes, looking ahead through the maze, until it ends or time is up", Play},
    {"sitting", "",
     "Enters, looks at every tab, the packs and every event, starts a story run; fails on a hang or a debt",
     Sitting},
    {"monkey", "SECONDS",
     "Seeded random taps, swipes, keys, focus changes and clock jumps; fails on a hang or a debt", Monkey},
};

} // namespace

// Stores the same save on the device and in the cloud, so that the two agree when the game starts.
// The key is built before anything is saved, so a missing player stops it with nothing written.
void SeedSave(Driver& driver, const std::string& save) {
    if (driver.launched())
        throw DriveError("this must come before the first frame");
    Preferences preferences(driver.platform().dataFolder());
    preferences.SetString(SaveKey(driver), save);
    if (!preferences.Save())
        throw DriveError("the preferences cannot be written");

    OrvaneService& cloud = driver.platform().gamesService();
    cloud.WritePlayerBlob(PlayerId(driver), save, {}, {});
    cloud.BeginFrame(1);
}

// The span points at a table that lives as long as the program, so callers may keep it.
std::span<const Command> GameCommands() {
    return Table;
}

} // namespace quillrun
