#include "tools/gallery/Gallery.h"

namespace quillrun {
namespace {

auto Reward(RewardType type, int value) {
    return [=](GalleryGame& game) {
        game.Enter();
        game.shell().ShowRewardPopup("gallery", type, value, true);
        game.Do("until button Claim");
    };
}

const GalleryArea Rewards{
    {"reward-coins", Reward(RewardType::Coins, 2500)},
    {"reward-shields", Reward(RewardType::Shield, 3)},
    {"reward-mask", Reward(RewardType::Mask, 5)},
};

} // namespace
} // namespace quillrun
