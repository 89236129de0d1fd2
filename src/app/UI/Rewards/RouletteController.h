#pragma once

#include "app/Data/ChestRewards.h"
#include "app/UI/Popups/DefaultPopupController.h"

#include <array>

namespace quillrun {

class ButtonExt;
class Image;
class PrizeDisplay;
class StarsEffectController;
class TextLocalizable;
class TutorialOverlayController;
struct MaskData;

/// The chest popup. Its three views take turns in one frame: the chest with the Open button, the prize wheel,
/// and the prize that the wheel has paid. The data manager chooses where the wheel stops and pays that sector
/// the moment it stops; the popup only animates and shows it, and its Claim folds coins and skipits in.
class RouletteController final : public DefaultPopupController {
public:
    enum class ContentType { Chest, Roulette, Reward };
    enum class HideAction { ShowWheel, ShowChest };
    enum class OpenChestType { Free = 0, Tutorial = 1, Coins = 4 };

    /// One of the eight sectors, which lie clockwise from the pointer.
    struct Sector {
        Ref<Node> root;
        Ref<Image> icon;
        Ref<TextLocalizable> amount;
    };

    struct View {
        Ref<TextLocalizable> title;
        Ref<ButtonExt> close;
        Ref<Node> chest;
        Ref<Node> box;
        Ref<Node> prizeContainer;
        Ref<PrizeDisplay> prize;
        Ref<TextLocalizable> description;
        Ref<SlidingBlock> openBlock;
        Ref<ButtonExt> open;
        Ref<SlidingBlock> claimBlock;
        Ref<ButtonExt> claim;
        Ref<Node> wheelBlock;
        Ref<Node> wheel;
        Ref<Node> pointer;
        std::array<Sector, ChestRewards::SectorsCount> sectors;
        Ref<SlidingBlock> wheelFooter;
        Ref<TextLocalizable> counter;
        Ref<StarsEffectController> stars;
        Ref<Node> header;
        /// The flash that a mystery box opens with; it plays once and goes.
        Node& (*unlockEffect)(Node& parent) = nullptr;
    };

    /// What the opener asks for: spins in a row (0 starts on the chest), the epic wheel, the mask of its
    /// last sector, dice on the ordinary wheel, and the caller's screen for analytics.
    struct Options {
        int instantStarts = 0;
        bool epic = false;
        const MaskData* maskData = nullptr;
        bool dices = false;
        std::string parentScreen = "undefined";
    };

    static constexpr float SectorAngle = 360.0f / ChestRewards::SectorsCount;

    RouletteController(const PopupFrame& frame, View view, Options options);

    /// Five turns and then inside the sector, never closer than 3 degrees to its edges; counter-clockwise.
    static float TargetAngle(int sector);
    /// The sector that lies under the pointer at this angle of the wheel.
    static int SectorUnderPointer(float angle);

    ContentType contentType() const { return _contentType; }
    RouletteContentType rewardType() const { return _rewardType; }
    RouletteContentType sectorType() const { return _sectorType; }
    int rewardValue() const { return _rewardValue; }

private:
    std::string popupId() const override;
    std::string result() const override { return "close"; }
    bool canBeClosedOutside() const override;

    void WhenCreated() override;
    void WhenFocusChanges(bool focused) override;
    void EveryFrame() override;
    void PrepareToShow() override;
    void Show() override;
    void AfterShowAction() override;
    void Hide() override;
    void AfterHideAction() override;

    void FillWheel();
    void SetContentType(ContentType type);
    void HideContentWithAction(HideAction action);

    void UpdateChestType();
    void UpdateDescription();
    int chestsToOpen() const;
    void BtnOpenPressed();

    void ShowRoulette();
    void TickPointer();
    void StopOnSector(int sector);
    /// Shows what the wheel paid, and answers the key of its description.
    std::string ShowPrize();

    void PresentReward();
    void ShowBtnClaim(float delay);
    void BtnClaimPressed();
    Routine ClaimRoutine();

    View _view;
    Ref<Node> _panel;
    Ref<Node> _blockHeaderAtRest;
    int _instantStarts;
    int _instantOpened = 0;
    bool _epic;
    const MaskData* _maskData;
    bool _dices;
    std::string _parentScreen;

    ContentType _contentType = ContentType::Chest;
    HideAction _hideAction = HideAction::ShowWheel;
    OpenChestType _openChestType = OpenChestType::Free;
    ChestRewards _rouletteContentInfo;
    RouletteContentType _sectorType = RouletteContentType::Undefined;
    RouletteContentType _rewardType = RouletteContentType::Undefined;
    int _rewardValue = 0;
    float _timeToSpin = 0;
    int _timeToSpinInt = 0;
    bool _askNotifications = false;
    int _rouletteLastSector = 0;
    float _wheelOffset = 0;
    float _footerOffset = 0;
    Tween _spin;
    Ref<TutorialOverlayController> _tutorialOverlay;
};

RouletteController& RouletteTemplate(Node& root, RouletteController::Options options);

} // namespace quillrun
