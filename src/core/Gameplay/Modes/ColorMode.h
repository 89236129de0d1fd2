#pragma once

#include "core/Constants/ColorPair.h"
#include "core/Gameplay/Modes/ArenaMode.h"
#include "engine/Render/Sprite.h"

namespace quillrun {

/// The hero uncovers a picture by passing over every tile of the floor.
class ColorMode final : public ArenaMode {
public:
    struct Picture {
        Sprite sprite;
        ColorPair colors;
        /// The ninth to show, row by row from the lower left; any other number shows all of it.
        int index = -1;
        bool flip = false;
    };

    ColorMode(StageInfo stage, Picture picture) : ArenaMode(std::move(stage)), _picture(picture) {}

    void Generate() override;

private:
    void AddPicture();

    Picture _picture;
};

} // namespace quillrun
