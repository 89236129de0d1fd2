#pragma once

#include "app/UI/Events/EventScreen.h"

#include <array>

namespace quillrun {

class Image;
class UIMaskController;

/// One lane of the flag race: a racer's mask over its trail, with its flags in a bubble.
class ScreenEventRacePlayer final : public Component {
public:
    struct View {
        Ref<UIMaskController> mask;
        /// Beside the mask: the racer's face, or its mask's icon in the mask's colour.
        Ref<Image> icon;
        Ref<TextLocalizable> flags;
        Ref<Image> bubble;
        Ref<Image> trail;
    };

    explicit ScreenEventRacePlayer(View view) : _view(view) {}

    void SetMask(int maskId);
    void SetIcon(const Sprite& sprite, Color color);
    void setFlags(int flags);
    void SetBubbleColor(Color color);
    Image& trail() const { return *_view.trail; }

private:
    /// The racer breathes while it waits: its trail stretches as the mask bobs up, each lane from its own
    /// moment.
    void WhenStarted() override;
    void WhenDestroyed() override;
    void Breathe();

    View _view;
    Tween _aSequence;
};

/// The flag race: five lanes, the player in the middle, each racer as high as its flags go towards the
/// finish line. Start sets the rivals off, Play runs for more flags, and once the race is won or the time is
/// over, Complete pays the player's place.
class ScreenEventRaceController final : public EventScreen {
public:
    static constexpr std::array<float, 5> LaneX{-58, -29, 0, 29, 58};
    /// Where a racer stands on the track, and its trail, at no flags and at the target.
    static constexpr float StartY = 18;
    static constexpr float FinishY = 100;
    static constexpr float ShortTrail = 16;
    static constexpr float LongTrail = 36;

    struct View {
        EventScreen::Frame frame;
        std::array<Ref<ScreenEventRacePlayer>, 5> lanes;
        /// The markers of places 1, 2 and 3.
        std::array<Ref<Node>, 3> prizes;
        Ref<TextLocalizable> target;
        Ref<TextLocalizable> prize2;
        Ref<TextLocalizable> prize3;
        Ref<Node> description;
        Ref<Image> finishLine;
        /// The race's name in the header, and the wings beside it: the outer one first on each side.
        Ref<TextLocalizable> title;
        std::array<Ref<Node>, 2> wingsLeft;
        std::array<Ref<Node>, 2> wingsRight;
        /// The footer's panel, which slides in once the wings have spread.
        Ref<Node> footer;
    };

    explicit ScreenEventRaceController(View view);

    /// The height of a racer with these flags.
    static float HeightOf(int flags);

private:
    bool timeIsOver() const override;
    bool won() const override;
    int timeLeft() const override;
    std::string_view playKey() const override;
    std::string_view overKey() const override;
    void UpdateContent() override;
    void Play() override;
    void Complete() override;
    void ProcessScreenAfterShow(const std::string& openReason) override;

    void WhenCreated() override;
    void WhenAppPauses(bool paused) override;
    /// Places the racers at the flags shown. Moved over some seconds, they keep their trails, and the winner
    /// of a finished race is cheered on arrival.
    void ShowRacers(float seconds);
    void CheerWinner();
    /// Somebody has flags that the lanes do not show; a finished race counts them too.
    bool HasUnshownFlags() const;
    /// The wings spread from beside the name, the racers move up to the flags gained, and the footer slides
    /// in; touches wait for all of it.
    Routine AnimateScreen();
    void PlaceWing(Node& wing, int side, float spread, float rise, float seconds);

    View _view;
    /// The wings have spread, and the racers move as soon as the race changes.
    bool _opened = false;
    bool _moving = false;
};

ScreenEventRaceController& ScreenEventRaceTemplate(Node& root);

} // namespace quillrun
