#pragma once

#include "engine/Scene/Component.h"

namespace quillrun {

class Image;
class TextLocalizable;
struct GameplayData;

/// The score of an Arcade run, with its distance and what a dot is worth.
class HudScore final : public Component {
public:
    struct View {
        Ref<TextLocalizable> lblScore;
        Ref<TextLocalizable> lblDistance;
        Ref<TextLocalizable> lblMultiplier;
        Ref<Image> imgMultiplyBg;
    };

    explicit HudScore(View view) : _view(view) {}

    void Show(const GameplayData& run) const;
    void UpdateStarsMultiplier(bool boosted) const;

private:
    View _view;
};

} // namespace quillrun
