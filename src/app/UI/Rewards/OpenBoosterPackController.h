#pragma once

#include "app/Data/BoosterPack.h"
#include "app/UI/Popups/IPopupController.h"
#include "app/UI/Shell/TouchLock.h"
#include "engine/Scene/Component.h"

#include <optional>

namespace quillrun {

class ButtonExt;
class CanvasLayoutController;
class Image;
class ScreenMaskController;
class Shine;
class StarsEffectController;
class TextLocalizable;
class UISpriteEffect;
class UpgradeCard;

/// Opens the queued booster packs one after the other: a pack drops in, a tap tears it open, and its cards
/// fly out into a grid and count up. The cards are credited at that tap, or at Skip for every pack that is
/// left, never later.
class OpenBoosterPackController final : public Component, public IPopupController {
public:
    using CardTemplate = UpgradeCard& (*)(Node& parent);

    struct View {
        Ref<ScreenMaskController> screenMask;
        Ref<StarsEffectController> stars;
        /// The whole screen: the player taps anywhere to go on.
        Ref<ButtonExt> tap;
        Ref<Node> pack;
        Ref<Image> packImage;
        Ref<Node> top;
        Ref<Image> topImage;
        Ref<Shine> glare;
        Ref<TextLocalizable> grade;
        Ref<UISpriteEffect> opening;
        Ref<Node> headerBlock;
        Ref<TextLocalizable> header;
        Ref<Node> footerBlock;
        Ref<TextLocalizable> counter;
        Ref<ButtonExt> skip;
        Ref<Node> cards;
        CardTemplate card = nullptr;
    };

    explicit OpenBoosterPackController(View view) : _view(view) {}

    void Initialize(std::string_view openReason) override;
    void ClosePopupWithBackButton() override;
    void BtnOpenPressed();
    void BtnSkipPressed();

    static std::string HeaderKey(BoosterPackType type);
    std::string headerKey() const { return _boosterPack ? HeaderKey(_boosterPack->type) : ""; }
    const std::string& popupId() const { return _popupId; }
    bool opened() const { return _opened; }
    const std::vector<Ref<UpgradeCard>>& cards() const { return _cards; }

private:
    void WhenCreated() override;
    void WhenStarted() override;

    void ResetBoosterPack();
    void InitializeCardsPack();
    void ShowBoosterPack();
    void OpenBoosterPack();
    void FlyCardsOut();
    void HideCards(Action action);
    void Close();
    void Finish();
    /// Touches wait while the pack or its cards move, and for no longer than the popup lives.
    void HoldTouches();
    void KillAllTweens();
    void Report(std::string_view result) const;

    View _view;
    std::string _openReason;
    std::string _popupId;
    int _boosterPacksToOpen = 0;
    int _boosterPackIndex = 0;
    std::optional<BoosterPack> _boosterPack;
    bool _opened = false;
    bool _closed = false;
    std::vector<Ref<UpgradeCard>> _cards;
    float _screenWidth = 0;
    float _packOffset = 0;
    float _headerOffset = 0;
    float _footerOffset = 0;
    float _headerRest = 0;
    float _footerRest = 0;
    Vec2 _topRest;
    Tween _animationSequence;
    TouchLock _touches;
};

OpenBoosterPackController& OpenBoosterPackTemplate(Node& root);

} // namespace quillrun
