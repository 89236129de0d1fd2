/*
 * Runs the queued packs through a loop of showing, tearing open and clearing away. Initialize
 * measures the screen, stores the resting places and prepares the first pack; WhenStarted fades in
 * the mask and then shows it. One tap opens the pack, the next brings in another or closes the
 * popup. `_opened` tells these taps apart, `_closed` stops input once closing has begun, and
 * `_touches` holds input back while things move. DataManager generates and redeems the packs;
 * redeeming comes before the animation, so the reward does not depend on the animation finishing.
 */
#include "app/UI/Rewards/OpenBoosterPackController.h"

#include "app/Data/DataManager.h"
#include "app/UI/Kit/Buttons/ButtonExt.h"
#include "app/UI/Kit/Effects/Shine.h"
#include "app/UI/Kit/Effects/StarsEffectController.h"
#include "app/UI/Kit/Effects/UISpriteEffect.h"
#include "app/UI/Kit/ScreenMaskController.h"
#include "app/UI/Rewards/CardFace.h"
#include "app/UI/Rewards/Celebration.h"
#include "app/UI/Rewards/UpgradeCard.h"
#include "app/UI/Shell/GameStateController.h"
#include "helpers/DeviceInfo/CanvasLayoutController.h"
#include "helpers/Feedbacks/HapticController.h"
#include "helpers/FirebaseAnalytics/FirebaseVocabulary.h"
#include "helpers/Localization/TextLocalizable.h"

namespace quillrun {
namespace {

constexpr float MaskOpacity = 0.85f;
constexpr float MaskSeconds = 0.7f;
// How far things overshoot or draw back before they settle or leave: the header, the footer, the
// pack and the cards.
constexpr float Bounce = 6;
constexpr float PackSwell = 1.32f;
constexpr float PackRest = 1.2f;
constexpr float Bob = 3;
// The time of one leg, up or down, and not of the whole swing.
constexpr float BobSeconds = 3;
constexpr float CardStartScale = 1.2f;
constexpr float CardsDelay = 0.2f;
constexpr float CardStagger = 0.05f;
constexpr float CardFlightSeconds = 0.2f;
constexpr float ExitStagger = 0.03f;
constexpr float TopTurn = 45;
constexpr float TopRise = 60;

// The length is the limit that IndexOf checks against, so the header keys and the body and flap
// sprites need just as many entries, in the same order.
constexpr std::array TypeNames = {"default", "rare", "epic", "legendary"};

/// Its place in the tables of looks; a grade that this version does not know looks like an ordinary pack.
std::size_t IndexOf(BoosterPackType type) {
    // A negative value would turn into a huge index here and so falls back to 0 as well.
    const auto index = static_cast<std::size_t>(type);
    return index < TypeNames.size() ? index : 0;
}

} // namespace

std::string OpenBoosterPackController::HeaderKey(BoosterPackType type) {
    constexpr std::array Keys = {"str.boosters", "str.boosters.0", "str.boosters.1", "str.boosters.2"};
    return Keys[IndexOf(type)];
}

void OpenBoosterPackController::WhenCreated() {
    _view.tap->OnClick(*this, &OpenBoosterPackController::BtnOpenPressed);
    _view.skip->OnClick(*this, &OpenBoosterPackController::BtnSkipPressed);
}

void OpenBoosterPackController::Initialize(std::string_view openReason) {
    _openReason = openReason;
    const CanvasLayoutController& layout = *Ref(node().Get<CanvasLayoutController>());
    const auto& safeArea = layout.safeArea();
    _screenWidth = layout.canvasSize().x;
    // Half the canvas takes the pack from the centre to the bottom edge, and the rest takes it
    // beyond. With a height of 400 and a bottom inset of 20 this is -200 - 50 - 20 = -270.
    _packOffset = -0.5f * layout.canvasSize().y - 50 - safeArea.bottom;
    _headerOffset = safeArea.top + 60;
    _footerOffset = -60 - safeArea.bottom;
    // Has to be read before the first opening, which moves the flap to another parent;
    // ResetBoosterPack puts it back here.
    _topRest = _view.top->anchoredPosition();
    // The blocks come back to where the template docked them, clear of the screen's edges.
    _headerRest = _view.headerBlock->anchoredPosition().y;
    // Both resting heights must be read before the blocks are moved off screen just below, or they
    // would never come back into view.
    _footerRest = _view.footerBlock->anchoredPosition().y;

    _boosterPacksToOpen = DataManager::Instance().boosterPacksToOpen();
    _view.headerBlock->setAnchoredY(_headerOffset);
    _view.footerBlock->setAnchoredY(_footerOffset);
    _view.counter->node().SetActive(_boosterPacksToOpen > 1);
    _view.skip->node().SetActive(false);
    HoldTouches();
    _view.cards->setAnchoredPosition({});

    // The reset leaves the pack at scale 0, so its sprites can be changed unseen by
    // InitializeCardsPack.
    ResetBoosterPack();
    InitializeCardsPack();
    // With nothing queued there is no pack to name the popup after, and it closes as it starts.
    if (_boosterPack)
        _popupId = std::string("booster_pack_") + TypeNames[IndexOf(_boosterPack->type)];
}

void OpenBoosterPackController::WhenStarted() {
    // The pack is not in view yet: the block of the opening gets its full time again.
    HoldTouches();
    GameStateController::Instance().ProcessOpenPopup(node());
    // The show is reported and the pack brought in only after the fade, and neither happens if the
    // popup was closed meanwhile.
    _view.screenMask->FadeIn(MaskOpacity, MaskSeconds, [this] {
        if (_closed)
            return;
        Report(FirebaseValues::show);
        _view.stars->ActivateEmitter();
        ShowBoosterPack();
    });
}

// Undoes what an opening did to the pack and flap, so that the same nodes serve the next pack.
// Tweens are killed before values are set, since a running one would overwrite them.
void OpenBoosterPackController::ResetBoosterPack() {
    _opened = false;
    _view.cards->SetActive(false);
    _view.opening->ResetAnimation();
    _view.opening->node().SetActive(false);
    KillTweensOf(_view.top);
    // OpenBoosterPack hung the flap beside the cards; here it returns to the pack, so that it
    // moves and scales with it again.
    _view.top->SetParent(_view.pack, Keep::LocalPlacement);
    _view.top->setAnchoredPosition(_topRest);
    _view.top->setLocalRotation(0);
    _view.top->setScale(1);
    KillTweensOf(_view.pack);
    _view.pack->setLocalRotation(0);
    _view.pack->setScale(0);
    _view.pack->setAnchoredPosition({});
    _view.pack->SetActive(true);
    // The glare's round begins as the pack comes into view.
    _view.glare->Restart();
    _view.glare->node().SetActive(false);
}

// Fetches the next pack and dresses the nodes for it, without crediting anything. If there is
// none, `_boosterPack` is left empty, which ShowBoosterPack takes as the sign to close.
void OpenBoosterPackController::InitializeCardsPack() {
    DataManager& data = DataManager::Instance();
    _boosterPack = data.GenerateBoosterPack();
    if (!_boosterPack)
        return;

    ++_boosterPackIndex;
    _view.counter->SetParams(_boosterPackIndex, _boosterPacksToOpen);
    // Skip appears from the second pack on, and only if at least three were queued: with 3 packs
    // it is hidden at the first and shown at the second, with 2 it never shows. The activeSelf
    // check keeps the label from fading in again at each later pack.
    if (_boosterPackIndex > 1 && _boosterPacksToOpen > 2 && !_view.skip->node().activeSelf()) {
        _view.skip->node().SetActive(true);
        TextLocalizable& label = *_view.skip->label();
        label.setAlpha(0);
        Animate(label).Fade(1, 0.2f).Delay(0.3f);
    }

    const BoosterPackType type = _boosterPack->type;
    constexpr std::array Bodies = {"ui/packs/body", "ui/packs/body-rare", "ui/packs/body-epic",
                                   "ui/packs/body-legendary"};
    constexpr std::array Tops = {"ui/packs/flap", "ui/packs/flap-rare", "ui/packs/flap-epic",
                                 "ui/packs/flap-legendary"};
    _view.packImage->setSprite(Sprite::Named(Bodies[IndexOf(type)]));
    _view.topImage->setSprite(Sprite::Named(Tops[IndexOf(type)]));
    _view.grade->setText(fmt::format("X{}", _boosterPack->grade()));
    _view.grade->setColor(_boosterPack->color());
    _view.header->SetLocalizableKeyAndParams(HeaderKey(type), "\n");

    _animationSequence.Kill();
    // The list is emptied before the old cards are destroyed, so `_cards` holds only the cards of
    // the current pack.
    for (const Ref<UpgradeCard>& card : std::exchange(_cards, {})) {
        if (card) {
            KillTweensOf(card->node());
            card->node().Destroy();
        }
    }
    const auto count = static_cast<int>(_boosterPack->cards.size());
    for (int i = 0; i < count; ++i) {
        const BoosterPackCards& stack = _boosterPack->cards[static_cast<std::size_t>(i)];
        UpgradeCard& card = _view.card(*_view.cards);
        const CardFace face = stack.type == BoosterCardType::Mask ? CardFace::OfMask(stack.cardId)
                                                                  : CardFace::OfPowerup(stack.cardId);
        face.PaintOn(*card.view().background, *card.view().icon);
        card.view().header->setLocalizableKey(face.nameKey);
        card.SetCardsCount(stack.count);
        // The place in the grid depends on the number of stacks as well as the index. It is only
        // stored here; the card waits at the centre, enlarged, until FlyCardsOut sends it there.
        card.CalculateTargetPosition(i, count);
        card.node().setAnchoredPosition({});
        card.node().setScale(CardStartScale);
        _cards.emplace_back(card);
    }
    GameStateController::Instance().UpdateActiveButton();
}

// Pops the pack in from scale 0, past its resting size and back. Touches are released after 0.1 +
// 0.1 + 0.03 = 0.23 seconds, and then the pack bobs until its tweens are killed.
void OpenBoosterPackController::ShowBoosterPack() {
    if (!_boosterPack)
        return Close();
    _view.glare->node().SetActive(true);
    Celebration::Play("ui/pack_arrive", 0.8f, 0.7f);
    const Ref<Node> pack = _view.pack;
    Sequence()
        .AppendInterval(0.1f)
        .Append(Animate(pack).Scale(PackSwell, 0.1f))
        .Append(Animate(pack).Scale(PackRest, 0.03f))
        .AppendCallback([this, pack] {
            _touches.Release();
            GameStateController::Instance().UpdateActiveButton();
            Sequence(Ease::InOutQuad)
                .Append(Animate(pack).AnchoredY(Bob, BobSeconds))
                .Append(Animate(pack).AnchoredY(-Bob, BobSeconds))
                .Loops(Tween::Forever);
        });
    // The signs differ because the header comes down from above and the footer up from below: each
    // runs 6 units past its rest and then settles.
    for (const auto& [block, bounce, rest] : {std::tuple(_view.headerBlock, -Bounce, _headerRest),
                                              std::tuple(_view.footerBlock, Bounce, _footerRest)}) {
        KillTweensOf(block);
        Sequence(Ease::Linear)
            .AppendInterval(0.2f)
            .Append(Animate(block).AnchoredY(rest + bounce, 0.1f))
            .Append(Animate(block).AnchoredY(rest, 0.03f));
    }
}

// A tap opens a closed pack. On an opened one it clears the cards away for the next pack, or
// closes the popup if none is queued.
void OpenBoosterPackController::BtnOpenPressed() {
    if (_closed)
        return;
    if (!_opened)
        return OpenBoosterPack();
    if (!DataManager::Instance().hasBoosterPackToOpen())
        return Close();
    // The exchange waits until the cards have left, because preparing the next pack destroys them.
    // ResetBoosterPack clears `_opened`, so the next tap opens again.
    HideCards([this] {
        ResetBoosterPack();
        InitializeCardsPack();
        ShowBoosterPack();
    });
}

void OpenBoosterPackController::OpenBoosterPack() {
    if (!_boosterPack)
        return;
    // Set along with the redeeming, so that Skip does not redeem this pack a second time.
    _opened = true;
    HoldTouches();
    DataManager::Instance().RedeemBoosterPack(*_boosterPack);

    _view.cards->SetActive(true);
    _view.glare->Restart();
    _view.glare->node().SetActive(false);
    Celebration::Play("ui/pack_open", 1, 1.2f);
    HapticController::Instance().Play(HapticPattern::Error);

    // The strip stays where it was torn off, and the pack falls away beneath it.
    _view.top->SetParent(_view.cards->parent(), Keep::WorldPlacement);
    const Ref<Node> pack = _view.pack;
    // Ends the endless bobbing, which would pull against the fall.
    KillTweensOf(pack);
    Sequence()
        .Append(Animate(pack).AnchoredY(Bounce, 0.1f).Eased(Ease::OutQuad))
        .Append(Animate(pack).AnchoredY(_packOffset, 0.2f).Eased(Ease::InQuad))
        .AppendCallback([pack] { pack->SetActive(false); });

    _view.opening->node().SetActive(true);
    // The flap flies off to the upper left only when the tearing animation is over. Touches are
    // released as it arrives, so no tap can bring in the next pack while it is in flight.
    _view.opening->Animate([this] {
        _view.opening->node().SetActive(false);
        const Ref<Node> top = _view.top;
        Animate(top).Rotate(TopTurn, 0.2f).Eased(Ease::OutQuad);
        Animate(top)
            .AnchoredMove({-_screenWidth, top->anchoredPosition().y + TopRise}, 0.3f)
            .Eased(Ease::OutQuad)
            .OnComplete([this] { _touches.Release(); });
    });

    // The blocks first dip towards the middle of the screen and then leave through their own edge.
    for (const auto& [block, bounce, rest, away] :
         {std::tuple(_view.headerBlock, -Bounce, _headerRest, _headerOffset),
          std::tuple(_view.footerBlock, Bounce, _footerRest, _footerOffset)}) {
        KillTweensOf(block);
        Sequence(Ease::Linear)
            .Append(Animate(block).AnchoredY(rest + bounce, 0.06f))
            .Append(Animate(block).AnchoredY(away, 0.1f));
    }
    FlyCardsOut();
}

// Sends the cards from the centre to their places, one shortly after the other. The third card (i
// = 2) starts at 0.2 + 0.05 * 2 = 0.3 seconds and lands at 0.5.
void OpenBoosterPackController::FlyCardsOut() {
    for (std::size_t i = 0; i < _cards.size(); ++i) {
        const Ref<UpgradeCard> card = _cards[i];
        const Ref<Node> cardNode = card->node();
        Sequence(Ease::InQuad)
            .AppendInterval(CardsDelay + CardStagger * static_cast<float>(i))
            .Append(Animate(cardNode).Scale(1, CardFlightSeconds))
            .Join(Animate(cardNode).AnchoredMove(card->targetPosition(), CardFlightSeconds))
            .AppendCallback([card, first = i == 0] {
                // The next pack may have taken the cards away before they landed.
                if (!card)
                    return;
                card->AnimateCounter();
                // One sound serves all the counters; one for each card would pile up.
                if (first)
                    Celebration::Play("ui/card_count");
            });
    }
}

// Sweeps the cards off the screen and then runs the action, which also happens when there are no
// cards.
void OpenBoosterPackController::HideCards(Action action) {
    HoldTouches();
    _animationSequence.Kill();
    _animationSequence = Sequence(Ease::Linear);
    for (std::size_t i = 0; i < _cards.size(); ++i) {
        const Ref<Node> card = _cards[i]->node();
        // Rows leave in turn to opposite sides. On a screen 200 wide an even row moves 6 to the
        // right and then ends at x - 194, while an odd one mirrors this.
        const float side = _cards[i]->rowIndex() % 2 == 0 ? 1.0f : -1.0f;
        const float x = card->anchoredPosition().x;
        // Inserting at 0 runs the cards side by side; appending would make each wait for the one
        // before.
        _animationSequence.Insert(
            0, Sequence(Ease::Linear)
                   .AppendInterval(ExitStagger * static_cast<float>(i))
                   .Append(Animate(card).AnchoredX(x + Bounce * side, 0.06f))
                   .Append(Animate(card).AnchoredX(x + (Bounce - _screenWidth) * side, 0.1f)));
    }
    // 0.16 is the length of one card's two moves. For 6 cards the wait is 0.34 seconds, and the
    // last card is gone after 0.15 + 0.16 = 0.31.
    After(ExitStagger * static_cast<float>(_cards.size()) + 0.16f, std::move(action));
}

void OpenBoosterPackController::BtnSkipPressed() {
    if (_closed)
        return;
    DataManager& data = DataManager::Instance();
    // A pack on display but not yet opened still has to be credited; an opened one already was.
    if (!_opened && _boosterPack)
        data.RedeemBoosterPack(*_boosterPack);
    while (data.hasBoosterPackToOpen()) {
        const std::optional<BoosterPack> pack = data.GenerateBoosterPack();
        // Also ends the loop if the queue claims to have a pack but none can be made.
        if (!pack)
            break;
        data.RedeemBoosterPack(*pack);
    }
    Close();
}

void OpenBoosterPackController::ClosePopupWithBackButton() {
    // Back works only on the opened last pack, at rest, so it cannot leave packs behind unopened.
    if (GameStateController::Instance().touchesEnabled() && !DataManager::Instance().hasBoosterPackToOpen() &&
        _opened)
        Close();
}

void OpenBoosterPackController::Close() {
    // Sets the flag and tests its old value in one step, so a second call does nothing.
    if (std::exchange(_closed, true))
        return;
    HoldTouches();
    GameStateController::Instance().ProcessClosedPopup(node());
    _view.screenMask->FadeOut();

    // An opened pack and the two blocks have already left the screen, so only the cards need
    // clearing away.
    if (_opened) {
        _view.stars->StopEmitter();
        HideCards([this] {
            Finish();
            Report("claim");
        });
        return;
    }
    const Ref<Node> pack = _view.pack;
    // Stops the bobbing before the pack swells briefly and shrinks to nothing.
    KillTweensOf(pack);
    Sequence()
        .Append(Animate(pack).Scale(PackSwell, 0.03f))
        .Append(Animate(pack).Scale(0, 0.1f))
        .AppendCallback([this] { Finish(); });
    for (const auto& [block, bounce, rest, away] :
         {std::tuple(_view.headerBlock, -Bounce, _headerRest, _headerOffset),
          std::tuple(_view.footerBlock, Bounce, _footerRest, _footerOffset)}) {
        KillTweensOf(block);
        Sequence(Ease::Linear)
            .Append(Animate(block).AnchoredY(rest + bounce, 0.03f))
            .Append(Animate(block).AnchoredY(away, 0.1f));
    }
}

void OpenBoosterPackController::Finish() {
    _touches.Release();
    KillAllTweens();
    node().Destroy();
}

void OpenBoosterPackController::HoldTouches() {
    _touches = GameStateController::Instance().LockTouches();
}

// Covers the nodes that this popup animates, down to the fading label of Skip. Cards are checked
// first, as one may already be gone.
void OpenBoosterPackController::KillAllTweens() {
    _animationSequence.Kill();
    for (const Ref<UpgradeCard>& card : _cards) {
        if (card)
            KillTweensOf(card->node());
    }
    for (const Ref<Node>& moving : {_view.headerBlock, _view.footerBlock, _view.pack, _view.top})
        KillTweensOf(moving);
    KillTweensOf(_view.skip->label());
}

void OpenBoosterPackController::Report(std::string_view result) const {
    // The id is empty when no pack was queued at the start. Otherwise it keeps the type of the
    // first pack, even after others have followed.
    if (_openReason.empty() || _popupId.empty())
        return;
    DataManager::Instance().LogFirebaseEvent(FirebaseEvent::pop_up,
                                             {{FirebaseParameters::pop_up_id, _popupId},
                                              {FirebaseParameters::show_reason, _openReason},
                                              {FirebaseParameters::result, result}});
}

} // namespace quillrun
