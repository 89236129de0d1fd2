/*
 * Runs the chest popup as a small state machine over three views, with the current one in
 * _contentType. Opening a chest hides its view, AfterHideAction switches to the wheel, and
 * AfterShowAction starts the spin. The winning sector is chosen before the wheel moves, paid when
 * it stops, and kept in _sectorType, _rewardType and _rewardValue for the prize view and the
 * claim. The wheel passes straight to the prize without hiding first. Claiming leads back to the
 * chest, on to another spin, or closes the popup. SetContentType has to run before a view is
 * shown, as it resets what the last one left.
 */
#include "app/UI/Rewards/RouletteController.h"

#include "app/Data/DataManager.h"
#include "app/UI/Kit/Buttons/ButtonExt.h"
#include "app/UI/Kit/Effects/StarsEffectController.h"
#include "app/UI/Kit/Effects/UISpriteEffect.h"
#include "app/UI/Kit/Frames.h"
#include "app/UI/Kit/RewardIcon.h"
#include "app/UI/Kit/SlidingBlock.h"
#include "app/UI/Rewards/Celebration.h"
#include "app/UI/Rewards/PrizeDisplay.h"
#include "app/UI/Shell/GameStateController.h"
#include "app/UI/Shell/TutorialOverlayController.h"
#include "core/Masks/MasksSettings.h"
#include "engine/Core/Random.h"
#include "helpers/DeviceInfo/CanvasLayoutController.h"
#include "helpers/Feedbacks/HapticController.h"
#include "helpers/FirebaseAnalytics/FirebaseVocabulary.h"
#include "helpers/Localization/LocalizationManager.h"
#include "helpers/Localization/TextLocalizable.h"
#include "helpers/RemoteConfig/QvRemoteConfig.h"

#include <cmath>

namespace quillrun {
namespace {

// A whole number of turns, 5 times 360, so it does not change which sector ends under the pointer.
constexpr float Turns = 1800;
/// How close to a sector's edge the pointer may stop.
constexpr float EdgeMargin = 3;
// Turns the wheel back a little before the spin; at less than half a sector it stays within sector
// 0 and causes no tick.
constexpr float WindUp = -5;
constexpr float Bounce = 6;
constexpr float SpinSeconds = 5;
constexpr float TickSwing = -30;
constexpr float TickSeconds = 0.1f;
constexpr float BoxSwell = 1.1f;
constexpr float BoxShrink = 0.5f;
constexpr float BoxSeconds = 0.12f;
constexpr float PrizeSettleSeconds = 0.06f;
// The box sequence takes 0.12 three times and 0.06 once, 0.42 seconds in all, so the Claim button
// comes after the prize has settled.
constexpr float BoxClaimDelay = 0.6f;
constexpr float FadeInSeconds = 0.2f;
constexpr float WinnerSwell = 1.4f;
/// While the wheel turns its icons stand back a little, so that the winner comes forward when it stops; a
/// deeper shade lets the purple of the sector through and muddies them.
constexpr float DisabledShade = 0.85f;

std::string ViewName(RouletteController::ContentType type) {
    constexpr std::array Names = {"chest", "roulette", "reward"};
    return Names[static_cast<std::size_t>(type)];
}

// Holds only while the booster types are consecutive in the enum, from BoosterFree to
// BoosterLegendary.
bool IsBooster(RouletteContentType type) {
    return type >= RouletteContentType::BoosterFree && type <= RouletteContentType::BoosterLegendary;
}

// The distance from BoosterFree is the pack's number, so both enums must list the packs in the
// same order: BoosterFree gives 0 and BoosterLegendary, the fourth, gives 3.
BoosterPackType PackOf(RouletteContentType type) {
    return static_cast<BoosterPackType>(static_cast<int>(type) -
                                        static_cast<int>(RouletteContentType::BoosterFree));
}

RewardType BoosterReward(RouletteContentType type) {
    constexpr std::array Types = {RewardType::BoosterDefault, RewardType::BoosterRare,
                                  RewardType::BoosterEpic, RewardType::BoosterLegendary};
    return Types[static_cast<std::size_t>(PackOf(type))];
}

int CoinsBase() {
    // Coin sectors hold multiples of this configured base: a value of 3 with a base of 50 is 150
    // coins.
    return QvRemoteConfig::values().roulette_coins_base;
}

/// What a sector shows: its picture and colour, and the amount beneath. Pictures drawn in their own colours
/// keep them: a yellow tint over yellow coins would darken them to brown.
struct SectorLook {
    Sprite icon;
    Color color = Color::White();
    std::string amount;
};

// A sector with nothing to show comes back as an empty look, which FillWheel turns into a hidden
// icon and amount.
SectorLook LookOf(const RouletteSectorInfo& sector) {
    const auto times = [&sector] { return sector.value > 1 ? fmt::format("x{}", sector.value) : ""; };
    switch (sector.type) {
    case RouletteContentType::Prize: return {Sprite::Named("ui/wheel/box-small")};
    case RouletteContentType::Mask: {
        // For a mask the value is its id, not an amount; an unknown id leaves the sector blank.
        const MaskData* mask = MasksSettings::FindMaskData(sector.value);
        return mask ? SectorLook{mask->icon(), mask->mainColor()} : SectorLook{};
    }
    case RouletteContentType::Coins:
        // The picture depends on the multiple, not on the coins shown: 1, up to 10, and more than
        // 10 each have their own.
        return {Sprite::Named(sector.value == 1    ? "ui/rewards/coin"
                              : sector.value <= 10 ? "ui/rewards/coins"
                                                   : "ui/prizes/coin"),
                Color::White(), std::to_string(sector.value * CoinsBase())};
    case RouletteContentType::Shield:
        return {RewardIcon::SpriteOf(RewardType::Shield), Color::White(), times()};
    case RouletteContentType::Energy:
        return {RewardIcon::SpriteOf(RewardType::Energy), Color::White(), times()};
    case RouletteContentType::Skipit:
        return {RewardIcon::SpriteOf(RewardType::Skipits), Color::White(), times()};
    case RouletteContentType::Dice: return {Sprite::Named("run/pickups/dice"), Palette::Paper, times()};
    case RouletteContentType::BoosterFree:
    case RouletteContentType::BoosterRare:
    case RouletteContentType::BoosterEpic:
    case RouletteContentType::BoosterLegendary:
        return {RewardIcon::SpriteOf(BoosterReward(sector.type)), Palette::Paper, times()};
    default: return {};
    }
}

} // namespace

// A mask counts only on the epic wheel and dice only on the ordinary one; the option that does not
// fit is dropped here, so later code need not check.
RouletteController::RouletteController(const PopupFrame& frame, View view, Options options)
    : DefaultPopupController(frame), _view(std::move(view)), _panel(frame.panel),
      _instantStarts(options.instantStarts), _epic(options.epic),
      _maskData(options.epic ? options.maskData : nullptr), _dices(!options.epic && options.dices),
      _parentScreen(std::move(options.parentScreen)) {}

// With eight sectors of 45 degrees the reach is 22.5 - 3 = 19.5, so sector 2 gives 1800 + 90 with
// up to 19.5 either way, from 1870.5 to 1909.5.
float RouletteController::TargetAngle(int sector) {
    constexpr float Reach = SectorAngle / 2 - EdgeMargin;
    return Turns + SectorAngle * static_cast<float>(sector) + Random::Range(-Reach, Reach);
}

// Adding half a sector moves the boundaries from the middles of the sectors to their edges: 350
// becomes 372, wraps to 12 and gives sector 0. Only one turn is added or taken away, so the angle
// must lie within a turn of zero, unlike the 1800 and more that TargetAngle returns.
int RouletteController::SectorUnderPointer(float angle) {
    int degrees = static_cast<int>(angle + SectorAngle / 2);
    if (degrees < 0)
        degrees += 360;
    else if (degrees >= 360)
        degrees -= 360;
    return static_cast<int>(static_cast<float>(degrees) / SectorAngle);
}

std::string RouletteController::popupId() const {
    return ViewName(_contentType);
}

// Outside the chest view a tap beside the popup must not cut off a spin or a prize not yet
// claimed.
bool RouletteController::canBeClosedOutside() const {
    return _contentType == ContentType::Chest && _view.close->state() == ButtonExtState::Normal;
}

void RouletteController::WhenCreated() {
    _view.open->OnClick(*this, &RouletteController::BtnOpenPressed);
    _view.claim->OnClick(*this, &RouletteController::BtnClaimPressed);
    _view.close->OnClick(*this, &RouletteController::BtnClosePressed);
}

void RouletteController::PrepareToShow() {
    DefaultPopupController::PrepareToShow();
    // SetContentType clears _blockHeader while the wheel is shown, so the original is kept first,
    // to be put back for the other views.
    _blockHeaderAtRest = _blockHeader;
    const Vec2 canvas = _canvasLayout->canvasSize();
    // The wheel block waits at this offset, slides from it to 0 for the spin and returns to it
    // afterwards.
    _wheelOffset = _canvasLayout->safeArea().top + canvas.y * 0.5f + 70;
    _footerOffset = _view.claimBlock->hiddenY();
    _view.claim->node().SetActive(false);
    _view.claim->setState(ButtonExtState::Disabled);
    _view.counter->node().SetActive(_instantStarts > 1);
    FillWheel();
    SetContentType(_instantStarts > 0 ? ContentType::Roulette : ContentType::Chest);
}

// Runs as the popup is prepared and not between spins, so repeated spins keep the same pictures.
// SpinChest and PayChestSector get the same content, which ties the sector index to what the
// player sees.
void RouletteController::FillWheel() {
    _rouletteContentInfo = DataManager::Instance().RouletteContent(_epic, _maskData, _dices);
    for (std::size_t i = 0; i < _view.sectors.size(); ++i) {
        const Sector& view = _view.sectors[i];
        const SectorLook look =
            i < _rouletteContentInfo.rewards.size() ? LookOf(_rouletteContentInfo.rewards[i]) : SectorLook{};
        view.icon->setSprite(look.icon);
        view.icon->node().SetActive(static_cast<bool>(look.icon));
        view.icon->setColor(look.color);
        view.amount->setText(look.amount);
        view.amount->node().SetActive(!look.amount.empty());
    }
}

// Sets up a view but does not show it; that is left to the caller. _openReason has to be set
// before, as it is logged here.
void RouletteController::SetContentType(ContentType type) {
    // Tweens left from the previous view would go on changing these nodes after the reset below.
    for (const Ref<Node>& moving : {_view.box, _view.prizeContainer, _view.pointer})
        KillTweensOf(moving);
    _view.box->setScale(1);
    _view.prizeContainer->setScale(1);

    _contentType = type;
    DataManager::Instance().LogFirebaseEvent(FirebaseEvent::pop_up,
                                             {{FirebaseParameters::pop_up_id, ViewName(type)},
                                              {FirebaseParameters::show_reason, _openReason},
                                              {FirebaseParameters::result, FirebaseValues::show}});

    const bool onWheel = type == ContentType::Roulette;
    // The wheel is shown without the panel and header, so the base popup's references are cleared
    // for it and restored for the other views.
    _popupContent = onWheel ? nullptr : _panel;
    _blockHeader = onWheel ? nullptr : _blockHeaderAtRest;
    _panel->SetActive(false);
    _view.wheelBlock->SetActive(onWheel);
    _view.chest->SetActive(type == ContentType::Chest);
    _view.close->node().SetActive(type == ContentType::Chest);
    _view.open->node().SetActive(type == ContentType::Chest);
    _view.box->SetActive(false);
    _view.prizeContainer->SetActive(false);
    _view.description->node().SetActive(true);
    _view.description->setAlpha(1);
    _view.stars->StopEmitter();
    _view.stars->node().SetActive(type == ContentType::Reward);

    switch (type) {
    case ContentType::Reward:
        _view.title->setLocalizableKey("str.reward.header");
        _view.box->SetActive(_sectorType == RouletteContentType::Prize);
        _view.prizeContainer->SetActive(_sectorType != RouletteContentType::Prize);
        _view.stars->ActivateEmitter();
        break;
    case ContentType::Roulette:
        if (_blockHeaderAtRest)
            _blockHeaderAtRest->setAnchoredY(_canvasLayout->safeArea().top + 20);
        _view.wheelBlock->setAnchoredY(_wheelOffset);
        _sectorType = _rewardType = RouletteContentType::Undefined;
        _rewardValue = 0;
        // Agrees with the wheel's rotation of 0 below, for which SectorUnderPointer gives 0, so
        // that the first frame makes no tick.
        _rouletteLastSector = 0;
        _view.wheel->setLocalRotation(0);
        for (const Sector& sector : _view.sectors) {
            sector.root->setScale(1);
            sector.root->setLocalRotation(0);
            sector.icon->setAlpha(DisabledShade);
        }
        // An epic chest is never one of those that the player has stored.
        if (!_epic)
            DataManager::Instance().RedeemChest();
        break;
    case ContentType::Chest:
        _view.title->setLocalizableKey("str.chest.title");
        _timeToSpin = static_cast<float>(DataManager::Instance().timeToNextFreeChest());
        _rewardType = RouletteContentType::Undefined;
        UpdateChestType();
        _view.close->setState(ButtonExtState::Normal);
        UpdateDescription();
        break;
    }
}

void RouletteController::Show() {
    // The first view was set up as the popup opened; the others are shown as the previous one hides.
    DefaultPopupController::Show();
}

// The spin starts here and not in SetContentType, so that the wheel turns only once the popup is
// shown.
void RouletteController::AfterShowAction() {
    switch (_contentType) {
    case ContentType::Reward: PresentReward(); break;
    case ContentType::Roulette: ShowRoulette(); break;
    case ContentType::Chest: _view.openBlock->SlideIn(); break;
    }
    GameStateController::Instance().UpdateActiveButton();
}

void RouletteController::HideContentWithAction(HideAction action) {
    _hideAction = action;
    Hide();
}

void RouletteController::Hide() {
    if (_contentType == ContentType::Chest)
        _view.openBlock->SlideOut();
    _view.stars->StopEmitter();
    DefaultPopupController::Hide();
}

// Runs both when the popup closes for good and when one view gives way to the next; closed() tells
// them apart.
void RouletteController::AfterHideAction() {
    if (closed()) {
        DefaultPopupController::AfterHideAction();
        if (_askNotifications)
            GameStateController::Instance().ShowAskNotifications("first_free_chest_opened");
        return;
    }
    // _contentType still names the view that has just gone, so its closing is logged before
    // SetContentType logs the next one with a new reason.
    const std::string_view outcome = _contentType == ContentType::Reward     ? "claim"
                                     : _contentType == ContentType::Roulette ? "close"
                                                                             : "open";
    DataManager::Instance().LogFirebaseEvent(FirebaseEvent::pop_up,
                                             {{FirebaseParameters::pop_up_id, ViewName(_contentType)},
                                              {FirebaseParameters::show_reason, _openReason},
                                              {FirebaseParameters::result, outcome}});
    if (_hideAction == HideAction::ShowChest) {
        _openReason = "reward_claimed";
        SetContentType(ContentType::Chest);
    } else {
        _openReason = "chest_opened";
        SetContentType(ContentType::Roulette);
    }
    DefaultPopupController::Show();
}

// The chest.

int RouletteController::chestsToOpen() const {
    // A free chest that is due counts as one more: two stored and one free make three.
    const DataManager& data = DataManager::Instance();
    return data.chestsCount() + (data.freeChestAvailable() ? 1 : 0);
}

// The tutorial comes first, then free or stored chests, and coins are asked only when there are
// none. BtnOpenPressed acts on the type chosen here, so it must be refreshed whenever the chests
// may have changed.
void RouletteController::UpdateChestType() {
    const DataManager& data = DataManager::Instance();
    if (!data.tutorialComplete())
        _openChestType = OpenChestType::Tutorial;
    else if (data.freeChestAvailable() || data.hasChestsToOpen())
        _openChestType = OpenChestType::Free;
    else
        _openChestType = OpenChestType::Coins;

    if (_openChestType == OpenChestType::Coins)
        _view.open->SetCaptionLocalizableKeyAndParams("str.btn.openCoins", DataManager::spinCost());
    else
        _view.open->setCaptionLocalizableKey("str.btn.open");
    _view.open->setBlinkAnimationEnabled(_openChestType == OpenChestType::Free);
}

void RouletteController::UpdateDescription() {
    // EveryFrame compares against this whole second, so the text is rewritten once a second: from
    // 12.9 it stays until the time falls below 12.
    _timeToSpinInt = static_cast<int>(_timeToSpin);
    if (const int count = chestsToOpen(); count > 0) {
        const std::string key =
            LocalizationManager::Instance().GetKeyWithPrefixForNumber("str.chest.youHave", count);
        _view.description->SetLocalizableKeyAndParams(key, count);
    } else {
        _view.description->SetLocalizableKeyAndParams("str.chest.next",
                                                      DataManager::Instance().TimeToString(_timeToSpinInt));
    }
}

void RouletteController::EveryFrame() {
    if (_contentType == ContentType::Roulette) {
        TickPointer();
        // The pictures stay upright while the wheel turns beneath them.
        const float angle = _view.wheel->localRotation();
        for (const Sector& sector : _view.sectors)
            sector.root->setLocalRotation(-angle);
        return;
    }
    if (_contentType != ContentType::Chest || _timeToSpin <= 0)
        return;
    _timeToSpin -= Time::delta();
    if (_timeToSpin > 0) {
        if (static_cast<int>(_timeToSpin) != _timeToSpinInt)
            UpdateDescription();
    } else if (chestsToOpen() > 0) {
        UpdateDescription();
        UpdateChestType();
    } else {
        // The clock may not have reached the free chest yet; look again next frame.
        _timeToSpin = 0.01f;
    }
}

// The countdown adds up frame times, which need not cover a stay in the background, so the
// remaining time is read afresh on return.
void RouletteController::WhenFocusChanges(bool focused) {
    if (!focused || _contentType != ContentType::Chest)
        return;
    _timeToSpin = static_cast<float>(DataManager::Instance().timeToNextFreeChest());
    UpdateChestType();
    UpdateDescription();
}

void RouletteController::BtnOpenPressed() {
    DataManager& data = DataManager::Instance();
    switch (_openChestType) {
    case OpenChestType::Free:
        _askNotifications = true;
        _timeToSpin = static_cast<float>(data.timeToNextFreeChest());
        // Stored chests go first: the free one is redeemed only when none is stored.
        // SetContentType calls RedeemChest when the ordinary wheel comes up, whichever way the
        // chest was opened.
        if (!data.hasChestsToOpen() && data.freeChestAvailable())
            data.RedeemFreeChest();
        break;
    case OpenChestType::Tutorial: _timeToSpin = static_cast<float>(data.timeToNextFreeChest()); break;
    case OpenChestType::Coins:
        // A refused payment leads to the shop and leaves the chest view as it is, so no spin
        // starts without the coins.
        if (!data.ChangeCoinsCountBy(-DataManager::spinCost(), "purchase", "chest.open", true)) {
            GameStateController::Instance().ShowShop("not_enough_coins", 2);
            return;
        }
        GameStateController::PlayBuySound();
        break;
    }
    HideContentWithAction(HideAction::ShowWheel);
}

// The wheel.

void RouletteController::ShowRoulette() {
    HoldTouches();
    const int sector = DataManager::Instance().SpinChest(_rouletteContentInfo);
    const float target = TargetAngle(sector);
    GameStateController::PlayPopupSound(1);
    // _instantOpened counts finished claims, so the spin in progress is one more: 1/3 at the first
    // of three.
    _view.counter->setText(fmt::format("{}/{}", _instantOpened + 1, _instantStarts));

    After(0.2f, [this] { _view.wheelFooter->SlideIn(); });
    const Ref<Node> block = _view.wheelBlock;
    // The main spin starts after 0.06 + 0.03 + 0.1 + 0.3 = 0.49 seconds and stops at 5.49; the
    // prize view follows at 6.58. StopOnSector must come before the last callback, since
    // SetContentType chooses between box and prize by the _sectorType it sets.
    _spin =
        Sequence(Ease::Linear)
            .Append(Animate(block).AnchoredY(-Bounce, 0.06f))
            .Append(Animate(block).AnchoredY(0, 0.03f))
            .AppendInterval(0.1f)
            .Append(Animate(_view.wheel).Rotate(WindUp, 0.3f).Eased(Ease::OutQuad))
            .AppendCallback([] { Celebration::Play("ui/wheel_start"); })
            .Append(Animate(_view.wheel).Rotate(target, SpinSeconds).Eased(Ease::OutCubic))
            .AppendCallback([this, sector] { StopOnSector(sector); })
            .AppendInterval(1)
            .AppendCallback([this] { _view.wheelFooter->SlideOut(0.06f, 0.03f); })
            .Append(Animate(block).AnchoredY(-Bounce, 0.03f))
            .Append(Animate(block).AnchoredY(_wheelOffset, 0.06f))
            .AppendCallback([this] {
                // The wheel leaves without Hide, so AfterHideAction does not log its closing and
                // this callback does.
                _openReason = "roulette_finished";
                DataManager::Instance().LogFirebaseEvent(
                    FirebaseEvent::pop_up, {{FirebaseParameters::pop_up_id, ViewName(ContentType::Roulette)},
                                            {FirebaseParameters::show_reason, _openReason},
                                            {FirebaseParameters::result, "close"}});
                SetContentType(ContentType::Reward);
                DefaultPopupController::Show();
            });
}

// Called each frame of the wheel view, it ticks when the sector differs from the last one seen.
// Several sectors passed within one frame make a single tick.
void RouletteController::TickPointer() {
    const int sector = SectorUnderPointer(_view.wheel->localRotation());
    if (sector == _rouletteLastSector)
        return;
    _rouletteLastSector = sector;
    Celebration::Play("ui/wheel_tick", 1, Random::Range(1.0f, 1.04f));
    HapticController::Instance().Play(HapticPattern::Light);
    // At top speed a sector passes in about 0.04 seconds, less than the 0.1 of a swing, so the old
    // swing is dropped and a new one starts from full tilt.
    KillTweensOf(_view.pointer);
    _view.pointer->setLocalRotation(TickSwing);
    Animate(_view.pointer).Rotate(0, TickSeconds).Eased(Ease::InQuad);
}

void RouletteController::StopOnSector(int sector) {
    const Sector& winner = _view.sectors[static_cast<std::size_t>(sector)];
    winner.icon->setAlpha(1);
    winner.root->setScale(WinnerSwell);
    Animate(winner.root).Scale(1.2f, 0.2f);
    Celebration::Play("ui/wheel_stop");

    // The prize is paid here, not on Claim. A mystery sector is known by its sector type Prize,
    // while the reward type names what was inside, which is why both are kept.
    const ChestPrize paid = DataManager::Instance().PayChestSector(_rouletteContentInfo, sector, _dices);
    _sectorType = paid.sectorType;
    _rewardType = paid.rewardType;
    _rewardValue = paid.value;
    if (_sectorType == RouletteContentType::Prize)
        _view.description->node().SetActive(false);
    _view.description->setLocalizableKey(ShowPrize());
}

std::string RouletteController::ShowPrize() {
    const PrizeDisplay& prize = *_view.prize;
    const int value = _rewardValue;
    const auto item = [&](const Sprite& picture, std::string key) {
        prize.ShowItem(picture, value > 1 ? value : 0);
        return key;
    };
    // Switches on the reward, not the sector, so a mystery box shows its contents. LookOf makes
    // the matching choice for the wheel, so a new type needs a case in both.
    switch (_rewardType) {
    case RouletteContentType::Mask: {
        // An id outside the catalogue pays nothing and shows no one.
        if (!MasksSettings::FindMaskData(value)) {
            prize.Clear();
            return {};
        }
        return prize.ShowMask(value);
    }
    case RouletteContentType::Coins: {
        const int coins = value * CoinsBase();
        prize.ShowCoins(coins);
        return "str.coins";
    }
    case RouletteContentType::Shield:
        return item(RewardIcon::SpriteOf(RewardType::Shield, RewardIcon::Size::Large), "str.shields");
    case RouletteContentType::Energy:
        return item(RewardIcon::SpriteOf(RewardType::Energy, RewardIcon::Size::Large), "str.energy");
    case RouletteContentType::Skipit:
        return item(RewardIcon::SpriteOf(RewardType::Skipits, RewardIcon::Size::Large), "str.skipits");
    case RouletteContentType::BoosterFree:
    case RouletteContentType::BoosterRare:
    case RouletteContentType::BoosterEpic:
    case RouletteContentType::BoosterLegendary: {
        const BoosterPackType pack = PackOf(_rewardType);
        _view.description->SetParams(" ");
        constexpr std::array Keys = {"str.boosters", "str.boosters.0", "str.boosters.1", "str.boosters.2"};
        return item(RewardIcon::SpriteOf(BoosterReward(_rewardType), RewardIcon::Size::Large),
                    Keys[static_cast<std::size_t>(pack)]);
    }
    case RouletteContentType::Dice: return item(Sprite::Named("run/pickups/dice"), "str.dices");
    default: prize.Clear(); return {};
    }
}

// The reward.

void RouletteController::PresentReward() {
    // A plain sector has its prize in view already, so the button comes at once; only a box needs
    // the opening below.
    if (_sectorType != RouletteContentType::Prize)
        return ShowBtnClaim(0);
    const Ref<Node> box = _view.box;
    const Ref<Node> prize = _view.prizeContainer;
    Sequence(Ease::Linear)
        .Append(Animate(box).Scale(BoxSwell, BoxSeconds))
        .AppendCallback([this, prize] {
            // The flash is placed beside the prize and not in it, because the prize container is
            // still inactive at this point and would hide its children.
            Node& flash = _view.unlockEffect(*prize->parent());
            flash.setPosition(prize->position());
            flash.setScale(1);
            flash.GetInChildren<UISpriteEffect>()->Animate([gone = Ref(flash)] { gone->Destroy(); });
        })
        .Append(Animate(box).Scale(BoxShrink, BoxSeconds))
        .AppendCallback([this, box, prize] {
            box->SetActive(false);
            _view.description->node().SetActive(true);
            _view.description->setAlpha(0);
            Animate(_view.description).Fade(1, FadeInSeconds);
            prize->SetActive(true);
            prize->setScale(BoxShrink);
            _view.stars->ActivateEmitter();
        })
        .Append(Animate(prize).Scale(BoxSwell, BoxSeconds))
        .Append(Animate(prize).Scale(1, PrizeSettleSeconds));
    ShowBtnClaim(BoxClaimDelay);
}

void RouletteController::ShowBtnClaim(float delay) {
    if (_view.claim->state() == ButtonExtState::Normal)
        return;
    const auto show = [this] {
        _view.claim->node().SetActive(true);
        _view.claim->setState(ButtonExtState::Normal);
        _view.claimBlock->SlideIn().OnComplete([this] {
            // Pointed at only after the slide, when the button has reached its final place.
            if (!DataManager::Instance().tutorialComplete())
                _tutorialOverlay = Celebration::PointAt(*_view.claim);
        });
        GameStateController::Instance().UpdateActiveButton();
    };
    if (delay > 0)
        After(delay, show);
    else
        show();
}

void RouletteController::BtnClaimPressed() {
    // Indexed by OpenChestType, whose values are 0, 1 and 4; the blanks fill places 2 and 3, which
    // it does not use.
    static constexpr std::array ChestTypes = {"free", "tutorial", "", "", "coins"};
    DataManager& data = DataManager::Instance();
    data.LogFirebaseEvent("chest_action",
                          {{"action", "open"},
                           {"reason", ChestTypes[static_cast<std::size_t>(_openChestType)]},
                           {"screen", _parentScreen},
                           {"x2", "false"},
                           {"reward", fmt::format("{}_{}", ToString(_rewardType), _rewardValue)}});
    // Skipits and coins wait in buffers from the moment the wheel stops until they are redeemed
    // here. Other prizes need nothing more at this point.
    if (_rewardType == RouletteContentType::Skipit) {
        GameStateController::PlayUpgradeSound();
        data.RedeemSkipitsBuffer(true);
    } else if (_rewardType == RouletteContentType::Coins) {
        GameStateController::PlayBuySound();
        data.RedeemCoinsBuffer(true);
    }
    // Holds touches so that a second press cannot claim again while the routine runs.
    HoldTouches();
    Run(ClaimRoutine());
}

Routine RouletteController::ClaimRoutine() {
    GameStateController& shell = GameStateController::Instance();
    _view.stars->StopEmitter();
    // The tutorial's chest gives the touches back as soon as its overlay is gone.
    if (std::exchange(_tutorialOverlay, nullptr) && shell.HideTutorialOverlay([self = Ref(*this)] {
            // The popup may be gone by the time the overlay has closed, so the reference is tested
            // first.
            if (self)
                self->ReleaseTouches();
        }))
        co_await Seconds(0.3f);

    // Also lets ShowBtnClaim bring the button back for the next prize, as it ignores one that is
    // Normal.
    _view.claim->setState(ButtonExtState::Disabled);
    const Tween slide = _view.claimBlock->SlideOut();
    co_await slide;
    _view.claim->node().SetActive(false);
    // Released before the booster packs open, so that the player can use them.
    ReleaseTouches();

    // Has to come before the view changes, because SetContentType clears _rewardType. The routine
    // goes on only when the pack's node is gone.
    if (IsBooster(_rewardType)) {
        const Ref<Node> packs = shell.OpenBoosterPack("open_chest_reward");
        co_await WhileExists(packs);
    }

    // Without instant starts the popup goes back to the chest. With three, the first and second
    // claims lead to new spins and the third closes it.
    if (_instantStarts <= 0) {
        HideContentWithAction(HideAction::ShowChest);
    } else if (++_instantOpened < _instantStarts) {
        HideContentWithAction(HideAction::ShowWheel);
    } else {
        Close();
    }
}

} // namespace quillrun
