#pragma once

#include "helpers/Localization/TextLocalizable.h"

namespace quillrun {

/// Makes room for a skipit token beside a caption, and words the caption to match.
class ButtonVideo final : public Component {
public:
    struct View {
        Ref<Node> skipit;
        Ref<Node> content;
        Ref<TextLocalizable> label;
        /// While set, the caption does not move aside for the token.
        bool labelCentered = false;
    };

    explicit ButtonVideo(View view) : _view(view) {}

    void setSkipitEnabled(bool enabled);
    /// While on, the token shows whenever the player has a skipit.
    void setAutoUpdateContent(bool automatic) { _autoUpdateContent = automatic; }
    /// The same, and applies it at once.
    void AutoUpdateContent(bool automatic);
    void SetLabelKeys(std::string withSkipit, std::string withoutSkipit);
    void UpdateLabelWithSkipitKey() { _view.label->setLocalizableKey(_strKeyWithSkipit); }

private:
    void WhenEnabled() override;
    void FollowSkipits();

    View _view;
    std::string _strKeyWithSkipit;
    std::string _strKeyWithoutSkipit;
    bool _autoUpdateContent = true;
};

} // namespace quillrun
