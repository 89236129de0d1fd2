#pragma once

#include "app/UI/Events/EventGems/CellEventGemsStage.h"
#include "app/UI/Events/EventScreen.h"

namespace quillrun {

class Image;
class LivesBlock;
class ProgressBar;
class ScrollView;

/// The gems seeker: one cell a day, the last at the top. The gems of a won stage fly into the bar when the
/// screen opens; Play spends a life on the day's stage, and once every stage is won, or the time is over,
/// Complete ends the event, with an epic chest for a full series.
class ScreenEventGemsController final : public EventScreen {
public:
    struct View {
        EventScreen::Frame frame;
        Ref<ScrollView> table;
        std::function<CellEventGemsStage&(Node& list)> addCell;
        Ref<ProgressBar> progress;
        /// Where the claimed gems fly.
        Ref<Image> progressGem;
        Ref<LivesBlock> lives;
        /// A layer over the page for the gems in flight.
        Ref<Node> flights;
    };

    explicit ScreenEventGemsController(View view);

    const std::vector<Ref<CellEventGemsStage>>& cells() const { return _cells; }
    int selectedCellIndex() const { return _selectedCellIndex; }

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
    void ProcessScreenAfterShow(const std::string& openReason) override;

    void CreateTable();
    void CenterToSelectedCell(float seconds);
    void ClaimUnclaimedGems();
    void ClaimGems(CellEventGemsStage& cell);
    /// The gems that fill the bar; never 0.
    static int barTarget();
    void ShowProgress(int claimed);
    void UpdateFooter();

    View _view;
    std::vector<Ref<CellEventGemsStage>> _cells;
    int _selectedCellIndex = 0;
};

ScreenEventGemsController& ScreenEventGemsTemplate(Node& root);

} // namespace quillrun
