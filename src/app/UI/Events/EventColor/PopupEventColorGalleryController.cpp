/*
 * Fills the gallery popup with one block per pack of pictures and opens an unlocked picture in a
 * preview above them. PrepareToShow builds the blocks and, in the same pass, _indexes, the flat
 * list of unlocked pictures that paging walks through. Enter and Leave are routines that hold
 * touches while the header and the panel move. The preview disables the popup's close button while
 * it is open and gives it back after fading out.
 */
#include "app/UI/Events/EventColor/PopupEventColorGalleryController.h"

#include "app/Events/EventColor/EventColor.h"
#include "app/UI/Kit/Kit.h"
#include "app/UI/Kit/ScreenMaskController.h"
#include "app/UI/Shell/GameStateController.h"
#include "engine/UI/AnimationTriggers.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/ScrollView.h"
#include "helpers/DeviceInfo/CanvasLayoutController.h"

namespace quillrun {
namespace {

// MaskAlpha darkens the gallery behind a preview, MaskOpacity the screen behind the whole popup.
constexpr float MaskAlpha = 0.8f;
constexpr float MaskOpacity = 0.7f;
/// Where the header waits above the screen, and how the two halves move in.
constexpr float HeaderHidden = 60;
constexpr float Overshoot = 3;
constexpr float ArriveSeconds = 0.2f;
constexpr float SettleSeconds = 0.1f;
constexpr float PreviewSeconds = 0.2f;
/// The reason of the chest, and the screen named to analytics.
constexpr std::string_view ChestReason = "ev_color_gallery";

// The gallery knows the colour index of each picture, and the settings turn it into two inks.
// Thumbnails and the preview both come through here, so they match.
Material PictureMaterial(int pack, int image) {
    const EventColorSettings& settings = EventColorSettings::Instance();
    const EventColorSettings::LevelColors colors =
        settings.ColorsWithIndex(EventColor::gallery().ColorIndex(pack, image));
    return Material::WithInks(colors.imageBg, colors.imageFg);
}

} // namespace

void PopupEventColorGalleryController::WhenCreated() {
    _view.previewBack->OnClick(*this, [this] { BtnNexPreviewPressed(-1); });
    _view.previewForward->OnClick(*this, [this] { BtnNexPreviewPressed(1); });
    _view.previewClose->OnClick(*this, &PopupEventColorGalleryController::BtnClosePreviewPressed);
    // The button is looked up on the mask's node; without one, a tap outside the picture would do
    // nothing.
    if (Button* outside = _view.previewMask->node().Get<Button>())
        Listen(outside->onClick, &PopupEventColorGalleryController::BtnClosePreviewPressed);
}

/// The blocks are built once; a claim changes only its own block.
void PopupEventColorGalleryController::PrepareToShow() {
    _view.preview->SetActive(false);
    const EventColorSettings& settings = EventColorSettings::Instance();
    const EventColorGallery& gallery = EventColor::gallery();
    // Blocks are appended in pack order, so a block's place in _blocks is its pack number. Both
    // the picture and the chest handlers count on that.
    for (int pack = 0; pack < settings.imagesPacksCount(); ++pack) {
        PopupEventColorImagesPack& block = _view.addPack(_view.packs->content());
        _blocks.emplace_back(block);
        block.Initialize(settings.PacksNameKey(pack));
        // The handlers refer to the block and button components in the node tree, not to locals of
        // this loop, so they stay valid after it ends.
        block.chest().OnClick(*this, [this, &block] { BtnChestPressed(block.node()); });
        const std::vector<Sprite>& previews = settings.LevelsPreviews(pack);
        for (int image = 0; image < static_cast<int>(previews.size()); ++image) {
            // A locked picture still gets its place in the block, but no handler and no entry in
            // _indexes, so paging skips it. With pictures 0 and 2 of pack 0 unlocked, the list
            // holds {0, 0} and {0, 2}.
            if (!gallery.Unlocked(pack, image)) {
                block.AddLockedImage();
                continue;
            }
            ButtonExt& button = block.AddUnlockedImage(previews[static_cast<std::size_t>(image)],
                                                       PictureMaterial(pack, image));
            button.OnClick(*this, [this, &button] { BtnImagePressed(button); });
            _indexes.push_back({pack, image});
        }
        block.UpdateProgress(gallery.RewardClaimed(pack));
    }
    DefaultPopupController::PrepareToShow();
}

void PopupEventColorGalleryController::Show() {
    Run(Enter());
}

void PopupEventColorGalleryController::Hide() {
    Run(Leave());
}

// The header's offset is its position, while the panel's is added to its resting height, so
// Slide(0, 0, ...) puts both in place. Earlier tweens are stopped first, or two of them would pull
// at the same node.
void PopupEventColorGalleryController::Slide(float header, float panel, float seconds) {
    KillTweensOf(_view.headerBlock);
    KillTweensOf(_popupContent);
    Animate(_view.headerBlock).AnchoredY(header, seconds);
    Animate(_popupContent).AnchoredY(_panelY + panel, seconds);
}

/// The screen dims first; then the header comes down and the panel rises, each a little past its place.
Routine PopupEventColorGalleryController::Enter() {
    HoldTouches();
    // Read before the panel is moved, or the hidden place would be taken for the resting one.
    // Leave uses this value and the offset below, so Enter has to have run before it. With a
    // canvas 400 high and a panel resting at 10, the panel starts from -390.
    _panelY = _popupContent->anchoredPosition().y;
    _hiddenOffset = -_canvasLayout->canvasSize().y;
    _view.headerBlock->setAnchoredY(HeaderHidden);
    _popupContent->setAnchoredY(_panelY + _hiddenOffset);
    // The wait is only for a mask that is there and active; otherwise the two halves move at once.
    if (_screenMask && _screenMask->node().activeSelf()) {
        _screenMask->FadeIn(MaskOpacity);
        co_await Seconds(ScreenMaskController::FadeInSeconds);
    }
    // The header goes 3 below its place and the panel 3 above, both towards the middle, and the
    // next slide brings them back to rest.
    Slide(-Overshoot, Overshoot, ArriveSeconds);
    co_await Seconds(ArriveSeconds);
    Slide(0, 0, SettleSeconds);
    co_await Seconds(SettleSeconds);
    ReleaseTouches();
    GameStateController::Instance().UpdateActiveButton();
}

/// The same way back: a little towards the middle, and then off the screen while it brightens.
Routine PopupEventColorGalleryController::Leave() {
    HoldTouches();
    Slide(-Overshoot, Overshoot, SettleSeconds);
    co_await Seconds(SettleSeconds);
    Slide(HeaderHidden, _hiddenOffset, ArriveSeconds);
    // Not waited for separately: the fade runs while the halves slide away.
    if (_screenMask)
        _screenMask->FadeOut();
    co_await Seconds(ArriveSeconds);
    ReleaseTouches();
    // Comes last, when the panel has had its time to leave the screen.
    AfterHideAction();
}

/// The back button first puts the preview away.
void PopupEventColorGalleryController::ClosePopupWithBackButton() {
    if (previewOpen())
        return BtnClosePreviewPressed();
    DefaultPopupController::ClosePopupWithBackButton();
}

bool PopupEventColorGalleryController::previewOpen() const {
    return _view.preview->activeSelf();
}

/// The block is found through the grid that holds the button, and the picture by its cell.
void PopupEventColorGalleryController::BtnImagePressed(ButtonExt& button) {
    if (closed() || previewOpen())
        return;
    const auto block = std::ranges::find_if(_blocks, [&](const Ref<PopupEventColorImagesPack>& each) {
        return &each->grid() == button.node().parent();
    });
    if (block == _blocks.end())
        return;
    // The block's position gives the pack, and the cell gives the picture within it.
    const Indexes picked{static_cast<int>(block - _blocks.begin()), (*block)->ImageIndex(button.node())};
    const auto found = std::ranges::find(_indexes, picked);
    // A button that is no cell of the block, or a picture missing from the list, ends here, before
    // anything on screen has changed.
    if (picked.image < 0 || found == _indexes.end())
        return;
    _previewIndex = static_cast<int>(found - _indexes.begin());

    // Only the preview's own controls answer while it is open.
    _view.close->setState(ButtonExtState::Disabled);
    _view.preview->SetActive(true);
    // Has to come before the scale is worked out, since that uses the size of the sprite set here.
    ShowPreview();
    Node& picture = _view.imgPreview->node();
    const Vec2 from = button.node().worldRect().center();
    // Shrinks the picture to the width of the pressed button, from which it then grows to full
    // size: a button 40 wide and a sprite 160 wide give 0.25. The lower limit of 1 avoids a
    // division by zero for a sprite without width.
    const float scale = button.node().size().x / std::max(_view.imgPreview->sprite().size().x, 1.0f);
    picture.setLocalScale({scale, scale});
    picture.setPosition(from);
    // Closing the last preview faded the picture to 0, so it is made opaque again. The mask and
    // the controls start from 0 because they fade in below.
    _view.imgPreview->setAlpha(1);
    _view.previewMask->setAlpha(0);
    _view.previewControls->setAlpha(0);
    _view.previewControls->setTakesTouches(false);
    // The name has to match the trigger that the template defines for the hint.
    _view.tapHint->SetTrigger("animate");
    Animate(*_view.previewMask).Fade(MaskAlpha, PreviewSeconds);
    Animate(picture).Scale(1, PreviewSeconds);
    // The title and the paging come once the picture is in its place.
    Sequence()
        .Append(Animate(picture).AnchoredMove({0, 0}, PreviewSeconds))
        .AppendCallback([this] { _view.previewControls->setTakesTouches(true); })
        .Append(Animate(*_view.previewControls).Fade(1, PreviewSeconds));
    GameStateController::Instance().UpdateActiveButton();
}

void PopupEventColorGalleryController::BtnNexPreviewPressed(int direction) {
    if (!previewOpen() || _indexes.size() <= 1)
        return;
    const int count = static_cast<int>(_indexes.size());
    // The arrows stay where they are in a right-to-left language, so there the right one steps
    // back through the list.
    const int step = RtlMirror::isRtl() ? -direction : direction;
    // Wraps round at both ends. In C++ the remainder of a negative number is negative, hence the
    // added count: from 0 of 5 with step -1, -1 % 5 is -1, plus 5 is 4. From 4 with step 1 the
    // result is 0.
    _previewIndex = ((_previewIndex + step) % count + count) % count;
    ShowPreview();
}

void PopupEventColorGalleryController::ShowPreview() {
    const Indexes& shown = previewed();
    const EventColorSettings& settings = EventColorSettings::Instance();
    _view.lblPreviewHeader->setLocalizableKey(settings.PacksNameKey(shown.pack));
    // The picture number was counted over LevelsPreviews, so a pack needs at least as many full
    // images as previews, or at() throws.
    _view.imgPreview->setSprite(settings.LevelsImages(shown.pack).at(static_cast<std::size_t>(shown.image)));
    _view.imgPreview->setMaterial(PictureMaterial(shown.pack, shown.image));
}

/// The picture, its controls and the dimming fade together; touches wait until the gallery is back.
void PopupEventColorGalleryController::BtnClosePreviewPressed() {
    // The preview stays active until its fade has ended, so a second press has to be stopped by
    // the flag; it would otherwise hold touches again.
    if (!previewOpen() || _previewClosing)
        return;
    _previewClosing = true;
    HoldTouches();
    // A preview closed early may still be opening, and those tweens would go on moving the picture
    // and fading the controls in against the fade out.
    KillTweensOf(_view.imgPreview->node());
    KillTweensOf(*_view.previewControls);
    Animate(*_view.previewControls).Fade(0, PreviewSeconds);
    Animate(*_view.imgPreview).Fade(0, PreviewSeconds);
    // The callback undoes what the opening and this closing changed, and it runs after the fade,
    // so the gallery answers again only when the preview is gone.
    Sequence().Append(Animate(*_view.previewMask).Fade(0, PreviewSeconds)).AppendCallback([this] {
        _previewClosing = false;
        _view.preview->SetActive(false);
        _view.close->setState(ButtonExtState::Normal);
        ReleaseTouches();
        GameStateController::Instance().UpdateActiveButton();
    });
}

/// The chest is added and opened at once, and the claim stored with the pack's size.
void PopupEventColorGalleryController::BtnChestPressed(Node& block) {
    const auto found = std::ranges::find_if(
        _blocks, [&](const Ref<PopupEventColorImagesPack>& each) { return &each->node() == &block; });
    if (closed() || previewOpen() || found == _blocks.end())
        return;
    const int pack = static_cast<int>(found - _blocks.begin());
    // Paying comes first, so a refused claim opens no chest and leaves the block as it was.
    if (!EventColor::PayPackChest(pack))
        return;
    GameStateController::Instance().OpenChest(ChestReason, ChestReason, 1);
    (*found)->UpdateProgress(EventColor::gallery().RewardClaimed(pack));
}

PopupEventColorGalleryController& PopupEventColorGalleryTemplate(Node& root) {
    const PopupFrame frame = AddPopupFrame(root, "PopupEventColorGallery");
    PopupEventColorGalleryController::View view;
    const auto top = AddColumn(frame.content).Dock(At::Top, 24, 10).Named("HeaderBlock");
    view.headerBlock = top.node();
    view.close = AddCloseButton(AddHeader(top, "str.event.color.gallery"));
    view.packs = AddScrollList(frame.panel, Axis::Vertical, 4).Height(230).Named("Packs");
    // The controller calls this once per pack, because the number of packs comes from the settings
    // and is not fixed here.
    view.addPack = [](Node& list) -> PopupEventColorImagesPack& { return *AddColorImagesPack(list); };

    const auto preview = AddBox(frame.content).Fill().Named("Preview");
    view.preview = preview;
    view.previewMask = AddSolid(preview, Color::Black()).Fill();
    // The mask covers the gallery and takes its touches. The button added to it is the one that
    // WhenCreated connects to closing the preview.
    view.previewMask->setHitTarget(true);
    view.previewMask->node().Add<Button>();
    view.imgPreview = AddPicture(preview).Pin(At::Center).Named("Picture");
    const auto controls = AddBox(preview).Fill().Named("PreviewControls");
    // One group for the title, the arrows and the hint, so the controller can fade them and turn
    // their touches on or off together.
    view.previewControls = controls->Add<CanvasGroup>();
    view.lblPreviewHeader = AddHeader(controls).Pin(At::Center, 0, 76);
    // The arrows keep their sides in every language, and paging turns round instead.
    const auto paging = AddBox(controls, 0, Look::ButtonHeight).Dock(At::Bottom, 24, 12);
    view.previewBack = AddIconButton(paging, "Back", "ui/icons/left").Pin(At::Left);
    view.previewClose =
        AddIconButton(paging, "ClosePreview", "ui/icons/close", ButtonStyle::Filled).Pin(At::Center);
    view.previewForward = AddIconButton(paging, "Forward", "ui/icons/right").Pin(At::Right);
    // Under the picture, as far below it as the title stands above.
    const Widget<TextLocalizable> hint =
        AddText(controls, "str.tapToContinue").Pin(At::Center, 0, -74).Tint(Palette::Paper);
    // The label is captured as a Ref by value, since the local hint is gone when the trigger
    // fires. One pulse goes from full to half strength and back in 1.2 s, and repeats without end.
    view.tapHint = hint.node().Add<AnimationTriggers>().Define(
        "animate", [label = Ref<TextLocalizable>(hint)](AnimationTriggers& self) {
            constexpr float PulseSeconds = 0.6f;
            constexpr float Faint = 0.5f;
            return self.Sequence()
                .Append(self.Animate(*label).Fade(Faint, PulseSeconds).Eased(Ease::InOutQuad))
                .Append(self.Animate(*label).Fade(1, PulseSeconds).Eased(Ease::InOutQuad))
                .Loops(Tween::Forever);
        });
    return root.Add<PopupEventColorGalleryController>(frame, view);
}

} // namespace quillrun
