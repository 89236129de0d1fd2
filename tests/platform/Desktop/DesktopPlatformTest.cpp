/*
 * Drives a real DesktopPlatform with made-up SDL events, virtual joysticks and further launches,
 * and checks what comes out as touches, keys, links and alert answers. An event goes through SDL's
 * queue into the platform's input when it is pumped, and from there into the Input that the tests
 * ask. The fixture's temporary folder serves as data folder, platform folder and home of the
 * instance lock, so a second lock on it acts as a later launch.
 */
#include "platform/Desktop/DesktopPlatform.h"

#include "engine/Core/Console.h"
#include "engine/Engine.h"
#include "engine/Input/Input.h"
#include "platform/Desktop/Environment.h"
#include "platform/Desktop/InstanceLock.h"
#include "platform/Folders.h"

#include <SDL.h>
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <fstream>

namespace quillrun {
namespace {

using testing::ElementsAre;

/// The real desktop platform over SDL's windowless video driver.
class DesktopPlatformTest : public testing::Test {
protected:
    DesktopPlatformTest() {
        // Set once, before the first platform's threads read the environment, and left alone after.
        static const bool prepared = [] {
            setenv("SDL_VIDEODRIVER", "dummy", 1);
            // SDL drops joystick presses while none of its windows has the keyboard focus, unless
            // this hint is set.
            setenv("SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS", "1", 1);
            setenv("SDL_AUDIODRIVER", "dummy", 1);
            return true;
        }();
        (void)prepared;
        // Built here rather than as a plain member, because SDL must find the variables above
        // already set. The lock is declared before the platform and so outlives it.
        platform.emplace(DesktopOptions{.dataFolder = folder.path(), .platformFolder = folder.path()}, lock);
    }

    // One frame as the game sees it: SDL copies the events into its queue, Pump reads them, and
    // only then does Update compare the new state with the last. Without events it still takes up
    // launches and changes of joysticks.
    void Frame(std::initializer_list<SDL_Event> events = {}) {
        for (SDL_Event event : events)
            SDL_PushEvent(&event);
        platform->Pump();
        input.Update(platform->input());
    }

    // The scancode is the key's place on the keyboard and the keycode is what the layout prints
    // there, so a test can make the two differ.
    static SDL_Event KeyDown(SDL_Scancode scancode, SDL_Keycode code, Uint8 repeat = 0) {
        return {.key = {.type = SDL_KEYDOWN, .repeat = repeat, .keysym = {scancode, code}}};
    }
    static SDL_Event Mouse(Uint32 type, Vec2i at) {
        return {.button = {.type = type, .button = SDL_BUTTON_LEFT, .x = at.x, .y = at.y}};
    }

    TemporaryFolder folder;
    InstanceLock lock{folder.path(), ""};
    std::optional<DesktopPlatform> platform;
    Input input;
};

TEST_F(DesktopPlatformTest, TheMouseIsAFingerThatLosingFocusCancels) {
    const float height = platform->display().screenSize().ToVec2().y;
    Frame({Mouse(SDL_MOUSEBUTTONDOWN, {10, 20})});
    ASSERT_EQ(input.touches().size(), 1u);
    // SDL counts y down from the top and touches count it up from the bottom, at the middle of the
    // pixel. On a screen 864 high, {10, 20} becomes {10.5, 843.5}.
    EXPECT_EQ(input.touches()[0].position, (Vec2{10.5f, height - 20.5f}));

    Frame({{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}}});
    EXPECT_FALSE(platform->focused());
    ASSERT_EQ(input.touches().size(), 1u);
    EXPECT_EQ(input.touches()[0].phase, TouchPhase::Canceled);
    // The canceled touch was listed for one frame. The late release of the button must neither
    // bring it back nor end it a second time.
    Frame({Mouse(SDL_MOUSEBUTTONUP, {10, 20})});
    EXPECT_TRUE(input.touches().empty());
}

TEST_F(DesktopPlatformTest, TheKeyboardIsAPadOnAnyLayoutAndDoesNotRepeat) {
    // A French keyboard has Z where W is on a US one. The key must count as W by its place, or the
    // pad's directions would be scattered on such layouts.
    Frame({KeyDown(SDL_SCANCODE_W, SDLK_z)});
    EXPECT_TRUE(input.GetKeyDown(Key::W));
    EXPECT_TRUE(input.GetButtonDown(PadButton::Up));
    Frame({KeyDown(SDL_SCANCODE_W, SDLK_z, 1)});
    EXPECT_FALSE(input.GetButtonDown(PadButton::Up));
}

TEST_F(DesktopPlatformTest, APadCanBePluggedInPlayedRumbledAndPulledOut) {
    platform->input().gamepads().Start();
    Frame();
    // The machine may have joysticks of its own, so only the change in their number is checked.
    const std::size_t before = platform->input().joystickNames().size();

    std::pair<Uint16, Uint16> motors;
    const SDL_VirtualJoystickDesc description{
        .version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION,
        .type = SDL_JOYSTICK_TYPE_GAMECONTROLLER,
        .naxes = SDL_CONTROLLER_AXIS_MAX,
        .nbuttons = SDL_CONTROLLER_BUTTON_MAX,
        .userdata = &motors,
        .Rumble = [](void* data, Uint16 dull, Uint16 sharp) {
            *static_cast<std::pair<Uint16, Uint16>*>(data) = {dull, sharp};
            return 0;
        }};
    const int index = SDL_JoystickAttachVirtualEx(&description);
    Frame();
    EXPECT_EQ(platform->input().joystickNames().size(), before + 1);

    // Attaching gives a device index, which has to be turned into an instance id. The lookup finds
    // only joysticks that are already open, so the frame above has to come first.
    SDL_Joystick* pad = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
    // SDL's vertical axis is negative when pushed up, so its minimum is read as +1.
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MIN);
    Frame();
    EXPECT_TRUE(input.GetButtonDown(PadButton::A));
    EXPECT_EQ(input.GetAxis(PadAxis::Vertical), 1);

    platform->system().Rumble(1, 1, 0.1f);
    EXPECT_EQ(motors, (std::pair<Uint16, Uint16>{0, SDL_MAX_UINT16}));

    // The button and the stick are still held at this point. No release is sent, so the platform
    // itself has to let go of them when the pad disappears.
    SDL_JoystickDetachVirtual(index);
    Frame();
    EXPECT_EQ(platform->input().joystickNames().size(), before);
    EXPECT_FALSE(input.GetButton(PadButton::A));
    EXPECT_EQ(input.GetAxis(PadAxis::Vertical), 0);
}

TEST_F(DesktopPlatformTest, AlertsTakeThePressesInTurnWhileFramesGoOn) {
    const Engine engine(*platform);
    std::vector<int> answers;
    for (int alert = 0; alert < 3; ++alert) {
        platform->alerts().Show({"Title", "Message", {}, {{"Later", AlertButtonStyle::Cancel}, {"Now"}}},
                                [&](int index) { answers.push_back(index); });
    }
    // While an alert is open, the game must see none of these presses, not even the one that
    // closes the alert.
    const auto play = [&](std::initializer_list<SDL_Event> events) {
        Frame(events);
        EXPECT_FALSE(input.pointerPressed() || input.backPressed() || input.GetButtonDown(PadButton::A));
        platform->BeginFrame(0);
    };

    // A click in the corner hits no button, so the first alert stays open and no answer comes.
    play({Mouse(SDL_MOUSEBUTTONDOWN, {1, 1}), Mouse(SDL_MOUSEBUTTONUP, {1, 1})});
    EXPECT_THAT(answers, ElementsAre());
    // Down and Return choose "Now", which is 1; Escape then gives the second alert its Cancel
    // button, 0; the click on the lower button answers the third with 1.
    play({KeyDown(SDL_SCANCODE_DOWN, SDLK_DOWN), KeyDown(SDL_SCANCODE_RETURN, SDLK_RETURN)});
    play({KeyDown(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE)});
    const Vec2i size = platform->display().screenSize();
    const Vec2i lowerButton{size.x / 2, size.y * 3 / 5};
    play({Mouse(SDL_MOUSEBUTTONDOWN, lowerButton), Mouse(SDL_MOUSEBUTTONUP, lowerButton)});
    EXPECT_THAT(answers, ElementsAre(1, 0, 1));

    // No alert is left, so the same key now reaches the game as a press of back.
    Frame({KeyDown(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE)});
    EXPECT_TRUE(input.backPressed());
}

TEST_F(DesktopPlatformTest, ALaterLaunchDeliversItsLink) {
    // A launch without a link hands over an empty one, which must not reach the game: only one
    // link can be taken below.
    const InstanceLock plain(folder.path(), "");
    const InstanceLock linked(folder.path(), "quillrun://open?action=shop");
    Frame();
    EXPECT_EQ(platform->system().TakeLink(), "quillrun://open?action=shop");
    EXPECT_EQ(platform->system().TakeLink(), std::nullopt);
}

TEST_F(DesktopPlatformTest, AFrameTakesAFewLinksAndOnlyTheLatestWaitForTheGame) {
    // Enough for one full frame of launches and still more than may wait afterwards. If a frame
    // took 4 and 8 could wait, 20 would be sent: the first frame yields 0 to 3, and of the other
    // 16 only 12 to 19 are kept.
    constexpr int Sent = 3 * InstanceLock::MostLaunchesPerFrame + DesktopSystem::MostWaitingLinks;
    {
        std::ofstream pipe(folder.path() / "links", std::ios::binary);
        for (int link = 0; link < Sent; ++link)
            pipe << "quillrun://open?n=" << link << '\0';
    }
    std::vector<std::string> taken;
    Frame();
    while (std::optional<std::string> link = platform->system().TakeLink())
        taken.push_back(*link);
    EXPECT_EQ(std::ssize(taken), InstanceLock::MostLaunchesPerFrame);

    // Nobody takes them now, as at start-up before the game listens.
    for (int frame = 0; frame < Sent; ++frame)
        Frame();
    while (std::optional<std::string> link = platform->system().TakeLink())
        taken.push_back(*link);
    ASSERT_EQ(std::ssize(taken), InstanceLock::MostLaunchesPerFrame + DesktopSystem::MostWaitingLinks);
    EXPECT_EQ(taken.back(), fmt::format("quillrun://open?n={}", Sent - 1));
    EXPECT_EQ(taken[InstanceLock::MostLaunchesPerFrame],
              fmt::format("quillrun://open?n={}", Sent - DesktopSystem::MostWaitingLinks));
}

TEST_F(DesktopPlatformTest, FilesAndOptionsAreNotOpenedAsAddresses) {
    // Each of these must be turned down with exactly one line in the console, the empty address
    // included.
    for (const char* address : {"file:///tmp/run.desktop", "/tmp/run.sh", "--help", ""}) {
        std::vector<std::string> lines;
        const Console::Redirect redirect([&](Severity, std::string_view line) { lines.emplace_back(line); });
        platform->system().OpenUrl(address);
        EXPECT_THAT(lines, ElementsAre(testing::StartsWith("Not opening"))) << address;
    }
}

// The environment is not changed here: the platform's own threads read it meanwhile.
TEST(LanguageOfLocaleTest, TheLanguageFollowsTheLocale) {
    // "kok" begins like "ko", Korean, so comparing two letters would not do. In a list such as
    // "de:en" the first language counts.
    const std::pair<const char*, const char*> cases[] = {
        {"pt_BR.UTF-8", "Portuguese"}, {"zh_TW", "Chinese"}, {"de:en", "German"},
        {"kok_IN", "Unknown"},         {"C", "Unknown"},     {"", "Unknown"}};
    for (const auto& [locale, language] : cases)
        EXPECT_EQ(LanguageOfLocale(locale), language) << locale;
}

} // namespace
} // namespace quillrun
