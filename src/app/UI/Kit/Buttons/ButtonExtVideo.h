#pragma once

#include "app/UI/Kit/Buttons/Buttons.h"

namespace quillrun {

/// A button that can stand for watching a video. In that mode it shows a token and its plain caption while
/// the player has a skipit to spend instead, and the video caption otherwise.
class ButtonExtVideo final : public ButtonExt {
public:
    /// The view needs a caption. `skipit` is the token, in the content.
    ButtonExtVideo(View view, Node& skipit) : ButtonExt(std::move(view)), _skipit(skipit) {}

    bool videoEnabled() const { return _videoEnabled; }
    void setVideoEnabled(bool enabled);
    /// A blank key leaves the caption alone.
    void SetCaptionLocalizableKeys(std::string key, std::string keyVideo);
    /// While set, the caption does not move aside for the token.
    void setLabelCentered(bool centered) { _labelCentered = centered; }

    using ButtonExt::UpdateState;

private:
    void WhenEnabled() override;
    void UpdateState() override;
    void PlaceToken(bool shown);

    Ref<Node> _skipit;
    bool _videoEnabled = false;
    std::string _lblLocalizableKey;
    std::string _lblLocalizableKeyVideo;
    bool _labelCentered = false;
};

Widget<ButtonExtVideo> AddVideoButton(Node& parent, std::string name, std::string key,
                                      std::string keyVideo = {}, ButtonStyle style = ButtonStyle::Filled);

} // namespace quillrun
