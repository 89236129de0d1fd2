#pragma once

#include "app/UI/Events/EventColor/PopupEventColorImagesPack.h"
#include "app/UI/Popups/DefaultPopupController.h"

namespace quillrun {

class AnimationTriggers;

class CanvasGroup;
class Image;
class ScrollView;

/// The pictures of every colour quest, one block a pack. A tap on a won picture shows it large, and the
/// preview pages through all won pictures; a pack whose pictures are all won gives one chest.
class PopupEventColorGalleryController final : public DefaultPopupController {
public:
    /// A won picture: its pack, and its id in the pack.
    struct Indexes {
        int pack = 0;
        int image = 0;

        bool operator==(const Indexes&) const = default;
    };

    struct View {
        /// Above the panel; it comes down from the top while the panel rises from below.
        Ref<Node> headerBlock;
        Ref<ButtonExt> close;
        Ref<ScrollView> packs;
        std::function<PopupEventColorImagesPack&(Node& list)> addPack;
        /// Over the whole popup.
        Ref<Node> preview;
        Ref<Image> previewMask;
        Ref<Image> imgPreview;
        Ref<TextLocalizable> lblPreviewHeader;
        Ref<ButtonExt> previewBack;
        Ref<ButtonExt> previewForward;
        Ref<ButtonExt> previewClose;
        /// The title and the paging, which fade on their own.
        Ref<CanvasGroup> previewControls;
        /// The hint that a tap anywhere but the paging leads back to the gallery; it pulses while shown.
        Ref<AnimationTriggers> tapHint;
    };

    PopupEventColorGalleryController(const PopupFrame& frame, View view)
        : DefaultPopupController(frame), _view(std::move(view)) {}

    void ClosePopupWithBackButton() override;

    void BtnImagePressed(ButtonExt& button);
    /// 1 forwards through the won pictures, -1 back; mirrored for right-to-left languages.
    void BtnNexPreviewPressed(int direction);
    void BtnClosePreviewPressed();
    void BtnChestPressed(Node& block);

    bool previewOpen() const;
    const Indexes& previewed() const { return _indexes.at(static_cast<std::size_t>(_previewIndex)); }
    const std::vector<Indexes>& indexes() const { return _indexes; }
    PopupEventColorImagesPack& block(int pack) const { return *_blocks.at(static_cast<std::size_t>(pack)); }

private:
    std::string popupId() const override { return "event_color_gallery"; }
    std::string result() const override { return "close"; }

    void WhenCreated() override;
    void PrepareToShow() override;
    void Show() override;
    void Hide() override;

    Routine Enter();
    Routine Leave();
    /// Moves the header and the panel together: the header by `header`, the panel by `panel` from its place.
    void Slide(float header, float panel, float seconds);

    void ShowPreview();

    View _view;
    std::vector<Ref<PopupEventColorImagesPack>> _blocks;
    std::vector<Indexes> _indexes;
    int _previewIndex = 0;
    bool _previewClosing = false;
    /// The panel's place at rest, and how far below it the panel waits off the screen.
    float _panelY = 0;
    float _hiddenOffset = 0;
};

PopupEventColorGalleryController& PopupEventColorGalleryTemplate(Node& root);

} // namespace quillrun
