/*
 * Extends the button's state update with the choice between a token and a video caption. Changes
 * of mode, keys, language or skipit count lead to UpdateState, which places the token and then
 * picks the key.
 */
#include "app/UI/Kit/Buttons/ButtonExtVideo.h"

#include "app/Data/DataManager.h"
#include "app/UI/Kit/Pictures.h"
#include "helpers/Localization/LocalizationManager.h"

namespace quillrun {

void ButtonExtVideo::setVideoEnabled(bool enabled) {
    _videoEnabled = enabled;
    UpdateState();
    // UpdateState writes captions only in video mode, so leaving that mode has to restore the
    // plain one here.
    if (!enabled && !_lblLocalizableKey.empty())
        setCaptionLocalizableKey(_lblLocalizableKey);
}

void ButtonExtVideo::SetCaptionLocalizableKeys(std::string key, std::string keyVideo) {
    _lblLocalizableKey = std::move(key);
    _lblLocalizableKeyVideo = std::move(keyVideo);
    // Setting the mode to its present value applies the new keys in either mode.
    setVideoEnabled(_videoEnabled);
}

void ButtonExtVideo::WhenEnabled() {
    Listen(LocalizationManager::OnLanguageChanged, [this] { UpdateState(); });
    Listen(DataManager::OnSkipitsChanged, [this] { UpdateState(); });
    UpdateState();
}

void ButtonExtVideo::UpdateState() {
    // PlaceToken measures widths, which must be up to date by then.
    Layouts::Flush();
    ButtonExt::UpdateState();
    const bool offersVideo = _videoEnabled && state() != ButtonExtState::Disabled;
    const bool tokenShown = offersVideo && DataManager::Instance().skipitsCount() > 0;
    PlaceToken(tokenShown);

    // With video on and both keys set, 0 skipits give the video key, while 2 give the token and
    // the plain key.
    const bool videoCaption = offersVideo && !tokenShown && !_lblLocalizableKeyVideo.empty();
    const std::string& key = videoCaption ? _lblLocalizableKeyVideo : _lblLocalizableKey;
    if (_videoEnabled && !key.empty())
        setCaptionLocalizableKey(key);
}

void ButtonExtVideo::PlaceToken(bool shown) {
    const bool rtl = RtlMirror::isRtl();
    const float width = shown ? _skipit->width() : 0;
    _skipit->SetActive(shown);
    Placement::Pin(*_skipit, rtl ? At::Right : At::Left, {});
    // Half the token's width centres the caption in what remains: a token of 12 moves it by 6,
    // away from the token's side.
    if (!_labelCentered)
        label()->node().setAnchoredX((rtl ? -width : width) / 2);
    label()->setMaxWidth(shown ? content().width() - width : 0);
}

Widget<ButtonExtVideo> AddVideoButton(Node& parent, std::string name, std::string key, std::string keyVideo,
                                      ButtonStyle style) {
    // The look only views `key`, so the string is moved from after the parts are built.
    const ButtonExt::View view = BuildButton(parent, std::move(name), {style, key});
    Node& token = AddPicture(*view.content, "ui/rewards/skipit").Named("Skipit").Hidden();
    auto& button = view.button->node().Add<ButtonExtVideo>(view, token);
    button.SetCaptionLocalizableKeys(std::move(key), std::move(keyVideo));
    return button;
}

} // namespace quillrun
