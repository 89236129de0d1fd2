#pragma once

#include "engine/Scene/Component.h"
#include "helpers/AdsManager/AdActionData.h"

#include <optional>

namespace quillrun {

class Image;
class Label;

/// An overlay that holds the place of adverts, or imitates them: a banner strip at the top or the bottom, and
/// a panel over the whole screen.
class CanvasAdsController final : public Component {
public:
    struct Banner {
        Ref<Image> strip;
        Ref<Node> label;
        Ref<Node> closeButton;
    };

    struct View {
        Banner top;
        Banner bottom;
        Ref<Node> panel;
        Ref<Label> header;
        Ref<Label> timer;
        Ref<Node> closeButton;
        Ref<Node> spinner;
    };

    /// The kind and the placement of the advert on show.
    static inline const ClassSignal<AdsType, std::string> OnClosePressed;
    static inline const ClassSignal<> OnCloseBannerPressed;
    static inline const ClassSignal<> OnReceivedReward;

    explicit CanvasAdsController(View view) : _view(std::move(view)) {}

    /// A banner takes `bannerSizeFactor` of the canvas's height.
    void Initialize(float bannerSizeFactor, bool fakeAds);

    void ShowBanner();
    void HideBanner();

    void ShowInterstitial(const std::string& placement);
    void ShowRewarded(const std::string& placement);
    void HideFullscreenAd() { _view.panel->SetActive(false); }
    bool isFullScreenAdsShowing() const { return _view.panel->activeSelf(); }

    void ClosePressed() const { OnClosePressed.Raise(_type, _placement); }

private:
    void EveryFrame() override;
    void EveryStep() override { FitBanners(); }

    void FitBanners();
    void ShowPanel(AdsType type, const std::string& placement, const std::string& header);
    void CountDown(float seconds);

    View _view;
    bool _initialized = false;
    bool _fakeAds = false;
    float _bannerSizeFactor = 0;
    AdsType _type = AdsType::Undefined;
    std::string _placement;
    double _shownAt = 0;
    /// The seconds until an imitated video gives its reward.
    std::optional<float> _countdown;
};

CanvasAdsController& CanvasAdsTemplate(Node& root);

} // namespace quillrun
