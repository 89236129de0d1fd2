#pragma once

#include "app/UI/Kit/Buttons/ButtonExt.h"
#include "app/UI/Main/Map/IBtnStageListener.h"

#include <array>

namespace quillrun {

class UISpriteEffect;

/// One stage on the map: a lock, or its number with the stars earned and a mark while dots are left.
class ButtonStageController final : public ButtonExt {
public:
    static constexpr int StarsCount = 3;

    struct Progress {
        std::array<Ref<Image>, StarsCount> stars;
        Ref<Image> allDotIndicator;
    };

    ButtonStageController(View view, Progress progress) : ButtonExt(std::move(view)), _progress(progress) {}

    void Initialize(int stageIndex, Ref<IBtnStageListener> listener);
    void UpdateContent(bool unlocked);
    void UpdateContent();

    void RemoveProgress();
    /// Lights the stars one by one, and answers how many seconds that takes.
    float AnimateProgress();
    void Lock() { UpdateContent(false); }
    /// The button stays Disabled until the lock has burst.
    void UnlockAnimated();

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void UpdateState() override;

    void ReadProgress();
    void ShowProgress() const;
    void BtnPressed() const { _listener->BtnPlayLevelPressed(_stageIndex); }

    Progress _progress;
    Ref<IBtnStageListener> _listener;
    int _stageIndex = 0;
    int _starsCount = 0;
    bool _allDotsCollected = false;
};

/// It begins hidden.
ButtonStageController& ButtonStageTemplate(Node& root);
UISpriteEffect& StageUnlockTemplate(Node& root);

} // namespace quillrun
