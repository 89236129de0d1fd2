/*
 * Drives the game for the gallery and gathers the entries of all areas. Area constants add their
 * entries while static objects are initialized, and AllEntries later hands out a sorted copy.
 */
#include "tools/gallery/Gallery.h"

#include "tools/drive/Commands.h"
#include "tools/drive/Enter.h"

namespace quillrun {
namespace {

// A static inside the function exists on first use, whichever file's constants are initialized
// first.
std::vector<GalleryEntry>& Registered() {
    static std::vector<GalleryEntry> entries;
    return entries;
}

} // namespace

void GalleryGame::SetTime(std::int64_t unixTime) {
    _driver.platform().clock().setUtcNow(static_cast<double>(unixTime));
}

void GalleryGame::Start() {
    // Later calls do nothing, so a save seeded after the launch has no effect.
    if (!_driver.launched())
        Do("seed-save " + _save, "until state Logo");
}

void GalleryGame::Enter() {
    Open(GameState::MainMenu);
    ReachIdleMainScreen(_driver);
}

void GalleryGame::Open(GameState state) {
    Start();
    shell().ChangeGameState(state, ChangeScreenAnimation::None);
    _driver.RunFrames();
}

void GalleryGame::RunLine(std::string_view line) {
    try {
        RunCommand(_driver, line);
    } catch (const DriveError& error) {
        // Puts the failing script line in front of the error.
        throw DriveError(fmt::format("{}: {}", line, error.what()));
    }
}

GalleryArea::GalleryArea(std::initializer_list<GalleryEntry> entries) {
    Registered().insert(Registered().end(), entries);
}

std::vector<GalleryEntry> GalleryArea::AllEntries() {
    std::vector<GalleryEntry> entries = Registered();
    std::ranges::sort(entries, {}, &GalleryEntry::name);
    return entries;
}

} // namespace quillrun
