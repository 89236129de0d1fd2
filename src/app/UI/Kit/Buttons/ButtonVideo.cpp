/*
 * Sizes and words a caption around the token. While automatic updating is on, enabling, new keys
 * and skipit changes reapply the count through FollowSkipits, replacing what setSkipitEnabled was
 * last given.
 */
#include "app/UI/Kit/Buttons/ButtonVideo.h"

#include "app/Data/DataManager.h"
#include "engine/UI/Layouts.h"

namespace quillrun {

void ButtonVideo::setSkipitEnabled(bool enabled) {
    Layouts::Flush();
    const float width = enabled ? _view.skipit->width() : 0;
    _view.skipit->SetActive(enabled);
    // Truncation keeps the shift whole: a token 13 wide moves the caption by 6, not 6.5.
    if (!_view.labelCentered)
        _view.label->node().setAnchoredX(std::trunc(width / 2));
    _view.label->setMaxWidth(_view.content->width() - width);
    // The wording changes only once both keys are set.
    if (!_strKeyWithSkipit.empty() && !_strKeyWithoutSkipit.empty())
        _view.label->setLocalizableKey(enabled ? _strKeyWithSkipit : _strKeyWithoutSkipit);
}

void ButtonVideo::AutoUpdateContent(bool automatic) {
    _autoUpdateContent = automatic;
    FollowSkipits();
}

void ButtonVideo::SetLabelKeys(std::string withSkipit, std::string withoutSkipit) {
    _strKeyWithSkipit = std::move(withSkipit);
    _strKeyWithoutSkipit = std::move(withoutSkipit);
    FollowSkipits();
}

void ButtonVideo::WhenEnabled() {
    Listen(DataManager::OnSkipitsChanged, &ButtonVideo::FollowSkipits);
    FollowSkipits();
}

void ButtonVideo::FollowSkipits() {
    if (_autoUpdateContent)
        setSkipitEnabled(DataManager::Instance().skipitsCount() > 0);
}

} // namespace quillrun
