#pragma once

#include "app/UI/Kit/Widget.h"

namespace quillrun {

class ButtonExt;
class Image;
class ProgressBar;
class TextLocalizable;
struct MissionProgressData;

/// One mission of a day: what to do, how far the player has come, and the button that pays for it. A claimed
/// row folds in place to a slim line with a check.
class MissionCell final : public Component {
public:
    static constexpr float Height = 64;
    static constexpr float FoldedHeight = 39;

    struct View {
        Ref<Image> icon;
        Ref<TextLocalizable> description;
        Ref<ProgressBar> bar;
        Ref<Image> check;
        Ref<ButtonExt> claim;
        Ref<Node> delimiter;
    };

    explicit MissionCell(View view) : _view(view) {}

    /// Shows `week().days[day].missions[slot]`.
    void Initialize(int day, int slot);
    bool folded() const { return _folded; }
    ButtonExt& claim() const { return *_view.claim; }
    const ProgressBar& bar() const { return *_view.bar; }
    const Image& check() const { return *_view.check; }
    Node& delimiter() const { return *_view.delimiter; }

private:
    void WhenCreated() override;
    void BtnClaimPressed();
    const MissionProgressData& mission() const;

    View _view;
    int _day = 0;
    int _slot = 0;
    bool _folded = false;
};

MissionCell& MissionCellTemplate(Node& list);

} // namespace quillrun
