/*
 * Assembles a platform without a screen from the given options, and moves its parts on once a
 * frame.
 */
#include "platform/Headless/HeadlessPlatform.h"

namespace quillrun {

// A folder left empty in the options is placed inside the scratch folder, so what is written there
// goes when that folder does. The scratch folder must therefore be ready before either path is
// made.
HeadlessPlatform::HeadlessPlatform(const HeadlessOptions& options)
    : _dataFolder(EnsureFolder(options.dataFolder.empty() ? _scratch.path() / "data" : options.dataFolder)),
      _platformFolder(EnsureFolder(options.platformFolder.empty() ? _scratch.path() / "platform"
                                                                  : options.platformFolder)),
      _resourceFolder(options.resourceFolder), _clock(options.utcNow, options.utcOffset),
      _display(options.screenSize), _system(options.language, options.launchLink),
      _gamesService(*this, options.playerId) {}

void HeadlessPlatform::BeginFrame(double seconds) {
    // The clock moves first, so that later steps of the frame that read it find the new time.
    _clock.Advance(seconds);
    _alerts.DeliverAnswers();
    _gamesService.BeginFrame(seconds);
    _notifications.BeginFrame();
}

} // namespace quillrun
