#pragma once

#include "app/UI/Events/EventScreen.h"

namespace quillrun {

class ScreenEventRoadCell;
class ScreenEventRoadDice;
class ScreenEventRoadPlayer;
class ScreenEventRoadPlayerBar;
class ScrollView;

/// The dice board race: a board of steps, eight to a row, that winds up from the gates to the epic chest,
/// with ladders and slides, a token for every walker and their markers on a bar. Start lets the rivals
/// walk; a die won in the runs rolls the player on, and the chest of the step it lands on opens. Without
/// dice, Play leads to a run that may bring some. Whoever reaches the last step ends the race for all.
class ScreenEventRoadController final : public EventScreen {
public:
    static constexpr int Columns = 8;

    struct View {
        EventScreen::Frame frame;
        Ref<ScrollView> scroll;
        /// The board, in whose frame cells, arrows and tokens are placed.
        Ref<Node> board;
        Ref<ScreenEventRoadDice> dice;
        /// The footer's panel with the dice and the button, which slides in once the screen is shown.
        Ref<Node> footer;
        /// The point on the board that the view follows.
        Ref<Node> target;
        Ref<Node> barMarkers;
        std::function<ScreenEventRoadCell&(Node& board)> addCell;
        std::function<Ref<Node>(Node& board)> addArrow;
        std::function<ScreenEventRoadPlayer&(Node& board)> addToken;
        std::function<ScreenEventRoadPlayerBar&(Node& bar)> addMarker;
    };

    explicit ScreenEventRoadController(View view);

    /// The cell of a step index on the board: its row is index / 8, and every other row runs back.
    static Vec2 CellPlace(int index, bool rtl);
    static float BoardHeight(int steps);

private:
    bool timeIsOver() const override;
    bool won() const override;
    bool lost() const override;
    bool busy() const override { return _walking; }
    int timeLeft() const override;
    std::string_view lostKey() const override { return "str.finished"; }
    std::string_view playKey() const override;
    void UpdateContent() override;
    void UpdateTimers() override;
    void Play() override;
    void Complete() override;

    void WhenCreated() override;
    void ProcessScreenAfterShow(const std::string& openReason) override;

    void CreateCells();
    void CreateArrows();
    void CreatePlayers();
    void UpdatePlayers();
    /// Where a token stands on a step, or in the waiting area at 0.
    Vec2 StandOn(int position) const;
    static float DirectionOn(int index);
    /// Glides the board to bring `target` to the middle, in a time that grows with the way. Answers that
    /// time.
    float ScrollToTarget(Vec2 target);

    Routine AnimateScreen();
    void ProcessBotsPositions();
    Routine ProcessTheDice();
    Routine ProcessBot(std::size_t walker);
    void OpenChest(int landing);

    View _view;
    std::vector<Ref<ScreenEventRoadCell>> _cells;
    std::vector<Ref<ScreenEventRoadPlayer>> _tokens;
    std::vector<Ref<ScreenEventRoadPlayerBar>> _markers;
    /// From the roll to the end of the walk: the screen neither rolls again nor closes.
    bool _walking = false;
};

ScreenEventRoadController& ScreenEventRoadTemplate(Node& root);

} // namespace quillrun
