/*
 * Pays rewards out, shows them to the player and flies their icons to the counters. ProcessReward
 * grants through DataManager and passes the result to ShowReward, which picks a popup, chest or
 * booster pack by type and logs the event. ShowReward does not call GrantReward, so it suits a
 * reward that has been granted already. AnimateRewardAddition is a separate path, which works only
 * once CreateResourcesAnimation has built the layer for the icons.
 */
#include "app/UI/Shell/GameStateController.h"

#include "app/Data/DataManager.h"
#include "app/Data/Reward.h"
#include "app/UI/Kit/ResourceTarget.h"
#include "app/UI/Rewards/PopupRewardController.h"
#include "app/UI/Rewards/ResourcesAnimation.h"
#include "core/Masks/MaskData.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/Canvas.h"
#include "helpers/FirebaseAnalytics/FirebaseVocabulary.h"

namespace quillrun {
namespace {

/// The live marker of this kind on the highest canvas, and of equals the first; null when there is none.
template <class Marker>
const ResourceTarget* Topmost() {
    const std::vector<Marker*> markers = Scene::FindAll<Marker>();
    const auto top = std::ranges::max_element(markers, {}, [](const ResourceTarget* marker) {
        const auto* canvas = marker->node().GetInParents<Canvas>();
        // A marker outside any canvas ranks as order 0.
        return canvas ? canvas->sortingOrder() : 0;
    });
    return top == markers.end() ? nullptr : *top;
}

const ResourceTarget* FindCounter(RewardType type) {
    switch (type) {
    case RewardType::Coins: return Topmost<ResourceTargetCoins>();
    case RewardType::Shield: return Topmost<ResourceTargetShields>();
    case RewardType::Skipits: return Topmost<ResourceTargetSkipits>();
    case RewardType::UpgradeCardPowerup: return Topmost<ResourceTargetPowerups>();
    case RewardType::UpgradeCardMask: return Topmost<ResourceTargetMasks>();
    // Kinds such as energy or chests have no counter to fly to.
    default: return nullptr;
    }
}

} // namespace

// For a mask, ShowReward passes the mask's id as the value, not an amount.
Ref<Node> GameStateController::ShowRewardPopup(Reason reason, RewardType rewardType, int value,
                                               bool animateResourcesBar) {
    return InstantiatePopup(PopupRewardTemplate, reason, rewardType, value, animateResourcesBar);
}

Ref<Node> GameStateController::ProcessReward(const Reward& reward, const MaskData* maskData,
                                             std::string_view eventName) {
    // Nothing is granted for an amount of zero or less, and null tells the caller that there is no
    // popup to wait for.
    if (reward.value <= 0)
        return nullptr;
    // What is shown is the reward returned by GrantReward, not the one asked for, so the popup
    // follows what was actually paid.
    return ShowReward(DataManager::Instance().GrantReward(reward, maskData, eventName), maskData, eventName);
}

Ref<Node> GameStateController::ShowReward(const Reward& paid, const MaskData* maskData,
                                          std::string_view eventName) {
    if (paid.value <= 0)
        return nullptr;
    DataManager& data = DataManager::Instance();
    // An event named "boss" gives the reason "boss_reward" and the screen name "boss_screen"; only
    // the two chest calls take the screen name.
    const std::string reason = fmt::format("{}_reward", eventName);
    const std::string screen = fmt::format("{}_screen", eventName);
    const int value = paid.value;
    // The popup is an argument, so it has been opened by the time the event is logged, and the log
    // entry is written even if it is null. The label is a view, and a string built in a case lasts
    // until that return is done, long enough for this call.
    const auto reported = [&](Ref<Node> popup, std::string_view label) {
        data.LogFirebaseEvent(eventName, {{FirebaseParameters::action, FirebaseValues::get_reward},
                                          {FirebaseParameters::reward, label}});
        return popup;
    };

    switch (paid.type) {
    case RewardType::Shield:
        return reported(ShowRewardPopup(reason, RewardType::Shield, value, true), "shield");
    case RewardType::Mask:
        // A mask reward needs maskData, as its id and name are read here without a test.
        return reported(ShowRewardPopup(reason, RewardType::Mask, maskData->id, true),
                        "mask_" + maskData->name);
    case RewardType::Chest: return reported(OpenChest(reason, screen, value), "chest");
    case RewardType::Energy:
        return reported(ShowRewardPopup(reason, RewardType::Energy, value, true), "energy");
    case RewardType::Skipits:
        return reported(ShowRewardPopup(reason, RewardType::Skipits, value, true), "skipits");
    // The four packs open through the same call and differ only in the label logged.
    case RewardType::BoosterDefault: return reported(OpenBoosterPack(reason), "booster_default");
    case RewardType::BoosterRare: return reported(OpenBoosterPack(reason), "booster_rare");
    case RewardType::BoosterEpic: return reported(OpenBoosterPack(reason), "booster_epic");
    case RewardType::BoosterLegendary: return reported(OpenBoosterPack(reason), "booster_legendary");
    case RewardType::ChestEpic: return reported(OpenEpicChest(reason, screen, maskData), "chest_epic");
    // Coins come here, and so does any type without a case above, shown as coins: a value of 250
    // is logged as "soft_250".
    default:
        return reported(ShowRewardPopup(reason, RewardType::Coins, value, true),
                        fmt::format("soft_{}", value));
    }
}

void GameStateController::CreateResourcesAnimation() {
    _resourcesAnimation = Build(ResourcesAnimationTemplate);
}

void GameStateController::AnimateRewardAddition(RewardType rewardType, Vec2 position, int amount, float delay,
                                                int id) {
    if (!_resourcesAnimation)
        return;
    ResourcesAnimation& flights = *_resourcesAnimation;
    // Without a counter of the kind on screen, or one without an icon, the icons still fly, to the origin.
    const ResourceTarget* counter = FindCounter(rewardType);
    // A null target is passed on when there is no counter or icon, so that the flight itself is
    // not skipped.
    const Ref<Node> target = counter && counter->icon() ? &counter->icon()->node() : nullptr;
    switch (rewardType) {
    case RewardType::Coins: flights.AddCoins(position, target, amount, delay); break;
    case RewardType::Shield: flights.AddShields(position, target, amount, delay); break;
    case RewardType::Skipits: flights.AddSkipits(position, target, amount, delay); break;
    // Only the two card flights use the id, to say which card is flying; the others ignore it.
    case RewardType::UpgradeCardPowerup: flights.AddPowerupCards(position, target, id, amount, delay); break;
    case RewardType::UpgradeCardMask: flights.AddMaskCards(position, target, id, amount, delay); break;
    default: break;
    }
}

} // namespace quillrun
