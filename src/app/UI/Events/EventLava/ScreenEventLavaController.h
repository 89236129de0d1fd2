#pragma once

#include "app/UI/Events/EventScreen.h"

namespace quillrun {

class CellEventLavaController;
class Image;
class ScreenMaskController;

/// The lava tower: a column of floors, one per stage, with the participants on the floor to play and the
/// lava over those already played. After a stage the screen shows its result once: the lava rises by a
/// floor, the survivors hop up, and the fallen turn black and sink. Play climbs the next floor; at the top,
/// out of the race or out of time, Complete ends the climb and pays the player's share of the prize.
class ScreenEventLavaController final : public EventScreen {
public:
    struct View {
        EventScreen::Frame frame;
        Ref<TextLocalizable> stage;
        Ref<TextLocalizable> players;
        Ref<TextLocalizable> grandPrize;
        /// Bottom first.
        std::vector<Ref<CellEventLavaController>> cells;
        /// Where the avatars stand once every floor is played.
        Ref<Node> summit;
        /// Slot 0 is the player's while the player is in the race.
        std::vector<Ref<Image>> avatars;
        /// A copy of every slot, for those who fall.
        std::vector<Ref<Image>> lostAvatars;
        Ref<Node> lava;
        /// Four tiles of the surface, scrolled sideways.
        std::vector<Ref<Node>> lavaTiles;
        /// The tower and its banners, which come in behind the mask.
        std::vector<Ref<Node>> content;
        /// Over the whole screen; it darkens as the tower comes in and again as the screen leaves.
        Ref<ScreenMaskController> mask;
    };

    static constexpr float LavaBase = 14;
    /// The lava over the summit.
    static constexpr float LavaTop = 10;
    static constexpr float TileWidth = 160;

    explicit ScreenEventLavaController(View view);

    /// How high the lava stands over `floors` sunken floors.
    float LavaHeight(int floors) const;

private:
    bool timeIsOver() const override;
    bool won() const override;
    bool lost() const override;
    bool timeOverComesFirst() const override { return true; }
    bool busy() const override { return _animating; }
    int timeLeft() const override;
    void UpdateContent() override;
    void ShowPrize(TextLocalizable& prize) override;
    void Complete() override;

    void WhenCreated() override;
    void EveryFrame() override;
    void ProcessScreenAfterShow(const std::string& openReason) override;
    float BeginLeaving() override;

    Routine ShowScreen();

    void InitializeAvatars(int stagesUnderLava);
    Node& StandOf(int floor) const;
    using EventScreen::Animate;
    Routine Animate();
    void MoveOntoStand(int played);
    void UpdateLavaTiles();
    void ReleaseBubble();

    View _view;
    std::vector<Vec2> _avatarsPositions;
    bool _animating = false;
    /// The tower is drawn once, when the screen starts.
    bool _laidOut = false;
    float _offsetIncrement = 0;
    float _bubbleTimer = 0;
};

ScreenEventLavaController& ScreenEventLavaTemplate(Node& root);

} // namespace quillrun
