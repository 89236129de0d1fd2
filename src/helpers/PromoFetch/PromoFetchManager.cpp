/*
 * Offers promotion links one at a time and remembers in the preferences which are used up.
 * Initialize drops the redeemed links, and VisitUrl stores and opens the front one. From then on
 * urlVisited holds until ProcessVisitedUrl, and RedeemVisitedUrl retires the link. The visit is
 * kept in the preferences, so it outlasts a restart.
 */
#include "helpers/PromoFetch/PromoFetchManager.h"

#include "engine/Device/Platform.h"
#include "engine/Device/System.h"
#include "engine/Engine.h"
#include "engine/Storage/Json.h"
#include "engine/Storage/Preferences.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <sstream>

namespace quillrun {

void PromoFetchManager::Initialize(std::string_view listString) {
    // A second call is ignored, even with a different list.
    if (std::exchange(_initialised, true))
        return;
    std::istringstream redeemed(Preferences::current().GetString(KeyPromoFetchRedeemed));
    for (std::string id; std::getline(redeemed, id, ',');) {
        if (!id.empty())
            _redeemed.push_back(id);
    }
    // Text that does not parse gives an empty list, so hasUrlToVisit is then false.
    _urls = FromJson<PromoFetchUrlList>(listString).value_or(PromoFetchUrlList()).list;
    std::erase_if(_urls, [this](const PromoFetchUrl& link) {
        return std::ranges::count(_redeemed, std::to_string(link.id)) > 0;
    });
}

bool PromoFetchManager::VisitUrl() {
    if (!hasUrlToVisit())
        return false;
    Preferences& preferences = Preferences::current();
    // Saved before the browser opens, since the game may be stopped while in the background.
    preferences.SetString(KeyPromoFetchVisited, _urls.front().url);
    preferences.SetInt(KeyPromoFetchProcessed, 0);
    preferences.Save();
    Engine::current().platform().system().OpenUrl(_urls.front().url);
    return true;
}

bool PromoFetchManager::urlVisited() const {
    const Preferences& preferences = Preferences::current();
    return _initialised && preferences.GetInt(KeyPromoFetchProcessed) == 0 &&
           !preferences.GetString(KeyPromoFetchVisited).empty();
}

void PromoFetchManager::ProcessVisitedUrl() {
    if (!_initialised)
        return;
    Preferences::current().SetInt(KeyPromoFetchProcessed, 1);
    Preferences::current().Save();
}

void PromoFetchManager::RedeemVisitedUrl() {
    Preferences& preferences = Preferences::current();
    const auto link =
        std::ranges::find(_urls, preferences.GetString(KeyPromoFetchVisited), &PromoFetchUrl::url);
    if (!preferences.HasKey(KeyPromoFetchVisited) || link == _urls.end())
        return;
    _redeemed.push_back(std::to_string(link->id));
    // Ids 3 and 7 are stored as "3,7", the form that Initialize splits.
    preferences.SetString(KeyPromoFetchRedeemed, fmt::format("{}", fmt::join(_redeemed, ",")));
    preferences.DeleteKey(KeyPromoFetchVisited);
    preferences.Save();
    _urls.erase(link);
}

} // namespace quillrun
