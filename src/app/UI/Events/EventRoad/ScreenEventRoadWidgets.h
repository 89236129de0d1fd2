#pragma once

#include "engine/Scene/Component.h"
#include "engine/Time/Tween.h"

namespace quillrun {

class Image;
class TextLocalizable;
class UIMaskController;

/// One step of the dice board: its brick, tinted by its kind, its number, and the chest it may hold.
class ScreenEventRoadCell final : public Component {
public:
    struct View {
        Ref<Image> brick;
        Ref<Image> chest;
        Ref<TextLocalizable> value;
    };

    explicit ScreenEventRoadCell(View view) : _view(view) {}

    /// `number` is the step's index; the last step's chest is the epic one.
    void Initialize(int number, Color color, bool chest, bool last);
    void HideChest();
    bool chest() const { return _chest; }
    int number() const { return _number; }
    float brickHeight() const;

private:
    View _view;
    int _number = 0;
    bool _chest = false;
};

/// The dice, and the count of dice held. A roll tumbles through the frames and rests on the last; the
/// number takes the rolled face while a frame hides it, so the face that shows again is the one rolled.
class ScreenEventRoadDice final : public Component {
public:
    struct Frame {
        int sprite = 0;
        bool numberVisible = true;
        float numberOffset = 0;
    };
    struct View {
        Ref<Image> body;
        Ref<Image> number;
        Ref<Node> valueContainer;
        Ref<TextLocalizable> value;
    };

    static constexpr float FramesPerSecond = 24;

    explicit ScreenEventRoadDice(View view) : _view(view) {}

    void setCount(int count);
    int value() const { return _numberIndex + 1; }
    bool animated() const { return _animate; }
    /// `callback` runs once, when the dice comes to rest.
    void Roll(std::function<void()> callback);

private:
    void WhenCreated() override;
    void EveryFrame() override;
    void ShowFrame(int index);

    View _view;
    int _numberIndex = 2;
    bool _animate = false;
    int _frameIndex = 0;
    float _frameIndexFloat = 0;
    std::function<void()> _callback;
};

/// A walker's token on the board: a mask that hops from step to step.
class ScreenEventRoadPlayer final : public Component {
public:
    explicit ScreenEventRoadPlayer(Ref<UIMaskController> mask) : _mask(std::move(mask)) {}

    void SetMask(int maskId);
    /// +1 faces right, -1 left.
    void setDirection(float direction);
    /// One hop onto `target`, in the board's frame; the last hop of a walk jumps higher.
    void AnimateMovement(Vec2 target, float duration, bool lastStep);
    /// Glides there without a hop, as along a ladder or a slide.
    void Glide(Vec2 target, float duration);

private:
    void WhenDestroyed() override { StopAll(); }
    void StopAll();

    Ref<UIMaskController> _mask;
    Tween _hop;
};

/// A walker's marker on the progress bar, at the share of the board that it has walked.
class ScreenEventRoadPlayerBar final : public Component {
public:
    struct View {
        Ref<UIMaskController> mask;
        Ref<Node> userMarker;
        Ref<TextLocalizable> value;
    };

    explicit ScreenEventRoadPlayerBar(View view) : _view(view) {}

    void Initialize(int maskId, bool isUser, int position);
    int position() const { return _position; }
    void UpdateLayout();
    void AnimatePosition(int position, float duration);

private:
    float Share(int position) const;

    View _view;
    int _position = 0;
};

/// The gates at the start of the board, whose two posts give off sparks in turn.
class ScreenEventRoadGates final : public Component {
public:
    explicit ScreenEventRoadGates(std::array<Ref<Node>, 2> emitters) : _emitters(std::move(emitters)) {}

private:
    void EveryFrame() override;
    void WhenDisabled() override;
    void Emit(Node& emitter);

    std::array<Ref<Node>, 2> _emitters;
    float _timeout = 0;
    std::size_t _index = 0;
};

} // namespace quillrun
