/*
 * Acts on the data of a link that opened the app. ProcessDeeplink takes the data from the model,
 * and its action picks the handler for an event, the shop, a challenge or a web page. The result
 * is the popup that was opened, or null if there is none, which includes links that change the
 * screen or leave the app.
 */
#include "app/UI/Shell/GameStateController.h"

#include "app/Data/DataManager.h"
#include "app/Events/EventRegistry.h"
#include "engine/Device/Platform.h"
#include "engine/Device/System.h"
#include "engine/Engine.h"

namespace quillrun {
namespace {

constexpr auto LinkReason = "deep_link_activated";
constexpr int SkipitsTab = 1;

/// By the ids under which the games service keeps their leaderboards.
constexpr std::pair<std::string_view, ChallengeType> Challenges[] = {
    {"com.zemra.quillrun.challenge.leaderboard", ChallengeType::HighScore},
    {"com.zemra.quillrun.challenge.distance", ChallengeType::Distance}};

// Looks the key up without adding it; a missing one gives DataManager::Undefined.
std::string ValueOf(const GameStateController::ActivationData& data, const std::string& key) {
    const auto found = data.find(key);
    return found == data.end() ? DataManager::Undefined : found->second;
}

// Takes a copy, so lowering the case lets a scheme in capitals match without changing the caller's
// link. The characters are read as unsigned because tolower and iscntrl are undefined for negative
// values.
bool IsWebAddress(std::string link) {
    std::ranges::transform(link, link.begin(), [](unsigned char c) { return std::tolower(c); });
    return (link.starts_with("http://") || link.starts_with("https://")) &&
           std::ranges::none_of(link, [](unsigned char c) { return std::iscntrl(c); });
}

} // namespace

Ref<Node> GameStateController::ProcessDeeplink() {
    DataManager& model = DataManager::Instance();
    // Returning here leaves the data in the model, so a link that comes during play or the
    // tutorial can still be followed by a later call.
    if (gameplayActive() || !model.tutorialComplete() || model.appActivationData().empty())
        return nullptr;
    // Copied before the reset clears the original. The reset comes before any handler, so one link
    // is acted on once, even if its action is unknown.
    const ActivationData data = model.appActivationData();
    model.ResetAppActivationData();

    const std::string action = ValueOf(data, "action");
    const std::string name = ValueOf(data, "name");
    if (action == "event")
        return ProcessEventLink(name);
    if (action == "shop")
        return ProcessShopLink(name);
    if (action == "challenge")
        return ProcessChallengeLink(data);
    if (action == "crosslink")
        ProcessCrossLink(name);
    return nullptr;
}

/// Anybody can write a link, so it may lead to the web and nowhere else.
void GameStateController::ProcessCrossLink(const std::string& link) {
    if (IsWebAddress(link))
        Engine::current().platform().system().OpenUrl(link);
}

Ref<Node> GameStateController::ProcessEventLink(std::string_view eventName) {
    if (eventName == DataManager::EventMaskName)
        return ShowEventMaskPopup(LinkReason);
    if (eventName == DataManager::EventHolidayName)
        return ShowEventHolidayPopup(LinkReason);
    if (eventName == DataManager::EventNewMasksName)
        return ShowEventNewMasksPopup();
    // Reached only by names that are not one of the popups above. The screen changes only while
    // its event is in progress; otherwise the link does nothing.
    const GameState screen = EventRegistry::ScreenNamed(eventName);
    if (screen != GameState::Undefined && EventRegistry::StatusOf(screen) == EventStatus::InProgress)
        ChangeGameState(screen, "deeplink");
    return nullptr;
}

Ref<Node> GameStateController::ProcessShopLink(std::string_view shopName) {
    // Any other shop name opens nothing.
    return shopName == DataManager::ShopSkipits ? ShowShop("deep_link", SkipitsTab) : nullptr;
}

Ref<Node> GameStateController::ProcessChallengeLink(const ActivationData& data) {
    for (const auto& [board, type] : Challenges) {
        // The link carries the leaderboard's id under "a"; an id that is not in Challenges opens
        // no popup.
        if (board == ValueOf(data, "a"))
            return ShowStartChallengePopup(LinkReason, type);
    }
    return nullptr;
}

} // namespace quillrun
