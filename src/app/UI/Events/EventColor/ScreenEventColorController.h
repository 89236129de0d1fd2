#pragma once

#include "app/UI/Events/EventColor/ScreenEventColorTableCell.h"
#include "app/UI/Events/EventScreen.h"

namespace quillrun {

class ButtonExt;
class LivesBlock;
class ScrollView;

/// The colour quest: its series as a grid of stages, the first at the bottom. Play spends a life on the next
/// stage, each won stage shows the picture it uncovered, and once every stage is won, or the time is over,
/// Complete ends the occurrence, with an epic chest for a full series. The gallery button opens the pictures
/// of every quest.
class ScreenEventColorController final : public EventScreen {
public:
    struct View {
        EventScreen::Frame frame;
        Ref<ScrollView> table;
        Ref<LivesBlock> lives;
        Ref<ButtonExt> gallery;
    };

    explicit ScreenEventColorController(View view);

    const std::vector<Ref<ScreenEventColorTableCell>>& cells() const { return _tableCells; }
    int selectedCellIndex() const { return _selectedCellIndex; }

    void BtnStagePressed();
    void BtnGalleryPressed();

private:
    bool timeIsOver() const override;
    bool won() const override;
    int timeLeft() const override;
    bool canPlay() const override;
    void UpdateContent() override;
    void UpdateTimers() override;
    void ShowPrize(TextLocalizable& prize) override;
    void Play() override;
    void Complete() override;
    void WhenCreated() override;
    void WhenStarted() override;

    void CreateTable();
    void CenterToSelectedCell(float seconds);
    void UpdateLives();

    View _view;
    std::vector<Ref<ScreenEventColorTableCell>> _tableCells;
    int _selectedCellIndex = 0;
};

ScreenEventColorController& ScreenEventColorTemplate(Node& root);

} // namespace quillrun
