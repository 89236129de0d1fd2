#pragma once

#include "app/Data/RewardType.h"
#include "engine/Math/Color.h"
#include "engine/Render/Sprite.h"
#include "helpers/Singleton/QvScriptableSingleton.h"

namespace quillrun {

/// How one kind of reward is shown: a picture in its own inks, and the colour of its amount.
struct RewardIcon {
    RewardType type = RewardType::None;
    Sprite sprite;
    Color color;

    QUILLRUN_FIELDS(type, sprite, color)
};

/// The icons of the rewards.
class RewardsSettings : public QvScriptableSingleton<RewardsSettings> {
public:
    /// A type that has none gets the default colour and no sprite.
    static RewardIcon GetRewardIcon(RewardType type);

private:
    Color _colorDefault;
    std::vector<RewardIcon> _rewardIcons;

    QUILLRUN_FIELDS(_colorDefault, _rewardIcons)
};

} // namespace quillrun
