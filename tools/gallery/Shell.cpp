/*
 * Pictures what surrounds play: splash screens, the intro, settings, the loading overlay and
 * tutorial lessons. Most set-ups drive the game with text commands and wait for a named button or
 * popup before going on. The lessons instead seed a save, move the tutorial on and build their own
 * frame.
 */
#include "app/UI/Kit/Frames.h"
#include "app/UI/Shell/TutorialGameplayController.h"
#include "tools/gallery/Gallery.h"

namespace quillrun {
namespace {

/// Noon UTC on 20 December 2025.
constexpr std::int64_t Midwinter = 1'766'232'000;

void OpenSettings(GalleryGame& game) {
    game.Start();
    // The commands run in the order given: the tap needs the intro's buttons, and callers need the
    // settings popup to be open on return.
    game.Do("until button TapToPlay", "tap Settings", "until popup SettingsController");
}

void ShowLesson(GalleryGame& game, TutorialStep step) {
    game.SeedSave("{}");
    game.Open(GameState::Undefined);
    // Moves on one step at a time and stops at the first step that is not below the wanted one, so
    // nothing happens if the tutorial is there already.
    while (game.data().tutorialStep() < step)
        game.data().IncrementTutorialStep();
    Node& content = AddScreenFrame(Node::Create());
    Instantiate(content, TutorialGameplayTemplate, At::BottomRight, Vec2{-20, 20}).FadeIn();
}

// The first entry does nothing, so its picture is whatever the game shows once it has come to rest
// after starting.
const GalleryArea Shell{
    {"shell-splash-service", [](GalleryGame&) {}},
    {"shell-splash-studio", [](GalleryGame& game) { game.Do("wait 2.5"); }},
    {"shell-intro",
     [](GalleryGame& game) {
         game.Start();
         game.Do("until button TapToPlay", "wait 1");
     }},
    {"shell-intro-december",
     [](GalleryGame& game) {
         // The date has to be set before Start, so that the intro is built in December.
         game.SetTime(Midwinter);
         game.Start();
         game.Do("until button TapToPlay", "wait 1");
     }},
    {"shell-settings", OpenSettings},
    {"shell-languages",
     [](GalleryGame& game) {
         OpenSettings(game);
         game.Do("tap Language");
     }},
    {"shell-loading",
     [](GalleryGame& game) {
         game.Enter();
         game.shell().ShowLoadingOverlay(true);
     }},
    {"shell-tutorial-pointer",
     [](GalleryGame& game) {
         OpenSettings(game);
         // Points at the Close button of the popup on top, which is the settings popup that
         // OpenSettings has waited for.
         game.shell().ShowTutorialOverlay(game.shell().topPopup()->Find("Close"), true, {0, -9});
     }},
    {"shell-tutorial-swipe", [](GalleryGame& game) { ShowLesson(game, TutorialStep::SwipeRight); }},
    {"shell-tutorial-shield", [](GalleryGame& game) { ShowLesson(game, TutorialStep::UseShield); }},
};

} // namespace
} // namespace quillrun
