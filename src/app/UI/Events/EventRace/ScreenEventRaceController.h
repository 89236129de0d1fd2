#pragma once

#include "app/UI/Events/EventScreen.h"

namespace quillrun {

class Image;
class UIMaskController;

/// One lane of the flag race: a racer's mask over its trail, with its flags in a bubble.
class ScreenEventRacePlayer final : public Component {
public:
    struct View {
        Ref<UIMaskController> mask;
        Ref<Image> icon;
        Ref<Image> bubble;
        Ref<Image> trail;
        Ref<TextLocalizable> flags;
    };

    explicit ScreenEventRacePlayer(View view) : _view(view) {}

    void SetMask(int maskId);
    void setFace(const Sprite& sprite, Color color);
    void setFlags(int flags);
    void setTrailSize(float height);
    void SetBubbleColor(Color color);

private:
    void WhenStarted() override;
    void WhenDestroyed() override;

    View _view;
    Tween _idle;
};

/// The flag race: five lanes, the player's in the middle, that climb from the start to the finish line by
/// the flags each racer has, with the markers of the first three places over them. Start lets the rivals
/// run; Play leads to a run that may bring flags. Once somebody has the flags of the goal, Complete pays
/// the player's place: an epic chest for the first, coins for the second and third.
class ScreenEventRaceController final : public EventScreen {
public:
    static constexpr std::array<float, 5> LinesOffsets{-58, -29, 0, 29, 58};
    /// A racer's y at no flags and at the goal, on a track as tall as the screen leaves it.
    static constexpr std::array<float, 2> PlayerOffsets{-128, -20};
    static constexpr std::array<float, 2> PlayerTrail{16, 36};

    struct View {
        EventScreen::Frame frame;
        std::array<Ref<ScreenEventRacePlayer>, 5> players;
        std::array<Ref<Node>, 3> prizes;
        Ref<Image> finish;
        Ref<Node> description;
        Ref<TextLocalizable> target;
        Ref<TextLocalizable> prize2;
        Ref<TextLocalizable> prize3;
    };

    explicit ScreenEventRaceController(View view);

    /// The share of the way to the finish that a racer with these flags has run.
    static float Fraction(int flags);

private:
    bool timeIsOver() const override;
    bool won() const override;
    bool lost() const override;
    bool busy() const override { return _moving; }
    int timeLeft() const override;
    std::string_view lostKey() const override { return "str.finished"; }
    std::string_view playKey() const override;
    void UpdateContent() override;
    void Play() override;
    void Complete() override;

    void WhenCreated() override;
    void ProcessScreenAfterShow(const std::string& openReason) override;

    /// Places the lanes and the markers by the flags shown, moving them there over `seconds`.
    void ShowScores(float seconds);
    Routine MoveUp();
    static bool HasNewFlags();

    View _view;
    bool _moving = false;
};

ScreenEventRaceController& ScreenEventRaceTemplate(Node& root);

} // namespace quillrun
