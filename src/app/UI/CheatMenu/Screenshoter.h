#pragma once

#include "engine/Scene/Component.h"

#include <filesystem>

namespace quillrun {

class Bitmap;

/// Steps through the story stages from a given one and saves a picture of each, for the stores' pages. It
/// waits for S while the game is frozen for screenshots, which this edition never is.
class Screenshoter final : public Component {
public:
    /// From 1.
    explicit Screenshoter(int startFromLevel) : _startFromLevel(startFromLevel) {}

    /// Where the picture of a stage goes, counted from 1: under the user's home, whatever the working folder.
    static std::filesystem::path CapturePath(int stageNumber);
    /// Makes the folder; a picture that cannot be written is logged as an error.
    static bool Save(const Bitmap& picture, const std::filesystem::path& file);

private:
    void WhenCreated() override { node().KeepAcrossScenes(); }
    void EveryFrame() override;
    Routine StepThroughStages();

    int _startFromLevel;
    bool _started = false;
};

} // namespace quillrun
