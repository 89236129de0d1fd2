/*
 * Builds the overlay's menus out of alerts: a main menu leads to the achievements panel or to the
 * choice of another player. Each goes through ShowMenu, which allows one at a time and runs the
 * action whose index matches the pressed button. Storage errors are caught on the way, so a failed
 * read means no panel, or a player list without the stored players.
 */
#include "platform/Orvane/OrvaneService.h"

#include "engine/Device/Alerts.h"
#include "engine/Device/Platform.h"
#include "platform/Orvane/OrvaneStorage.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

namespace quillrun {
namespace {

/// What fits in an alert.
constexpr std::size_t MaxListedAchievements = 8;
constexpr std::size_t MaxListedPlayers = 4;

/// "org.example.best_score" reads "Best score".
std::string AsWords(std::string name) {
    // Without a dot `rfind` gives `npos`, and adding 1 wraps to 0, so nothing is cut off.
    name.erase(0, name.rfind('.') + 1);
    std::ranges::replace(name, '_', ' ');
    if (!name.empty())
        name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    return name;
}

std::string PanelText(const std::vector<std::string>& achievements, const std::vector<StatRecord>& stats) {
    std::string text = achievements.empty() ? "Nothing unlocked yet.\n"
                                            : fmt::format("Unlocked: {}\n\n", achievements.size());
    const std::size_t listed = std::min(achievements.size(), MaxListedAchievements);
    // Walks from the end, so the list is expected oldest first. Of 11 names the last 8 are shown,
    // then "and 3 earlier".
    std::for_each_n(achievements.rbegin(), listed,
                    [&](const std::string& name) { text += AsWords(name) + '\n'; });
    if (listed < achievements.size())
        text += fmt::format("and {} earlier\n", achievements.size() - listed);
    for (const StatRecord& stat : stats)
        text += fmt::format("\n{}: {}", AsWords(stat.name), stat.value);
    return text;
}

} // namespace

void OrvaneService::OpenOverlay() {
    ShowMenu({.title = "Orvane",
              .message = "Signed in as " + profile().handle,
              .buttons = {{"Achievements"}, {"Switch player"}}},
             {[this] { ShowAchievementsPanel(); }, [this] { ShowPlayers(); }});
}

void OrvaneService::ShowAchievementsPanel() {
    const CurrentProfile player = profile();
    AlertOptions panel{.title = "Achievements of " + player.handle};
    Attempt([&] {
        panel.message = PanelText(records().Achievements(player.playerId), records().Stats(player.playerId));
        ShowMenu(panel, {});
    });
}

void OrvaneService::ShowPlayers() {
    std::vector<CurrentProfile> others;
    Attempt([&] { others = records().Profiles(); });
    std::erase_if(others, [&](const CurrentProfile& other) { return other.playerId == _profile.playerId; });
    // The new player's entry has an empty id. Three others leave it the fourth place; with four or
    // more it is left out and the list is cut to four.
    if (others.size() < MaxListedPlayers)
        others.push_back({.handle = "New player"});
    others.resize(std::min(others.size(), MaxListedPlayers));

    AlertOptions menu{.title = "Switch player", .message = "Each player has their own progress."};
    std::vector<std::function<void()>> actions;
    for (const CurrentProfile& other : others) {
        menu.buttons.push_back({other.handle});
        actions.emplace_back([this, player = other.playerId] { SwitchPlayer(player); });
    }
    ShowMenu(std::move(menu), std::move(actions));
}

void OrvaneService::ShowMenu(AlertOptions menu, std::vector<std::function<void()>> actions) {
    if (std::exchange(_menuOpen, true))
        return;
    overlayShown.Raise();
    menu.buttons.push_back({"Close", AlertButtonStyle::Cancel});
    _platform.alerts().Show(std::move(menu), [this, actions = std::move(actions)](int pressed) {
        // Cleared before the action runs, since the action may open the next menu, which would
        // otherwise be dropped.
        _menuOpen = false;
        overlayHidden.Raise();
        // Close comes after the actions: with two of them it is index 2, which runs nothing.
        if (pressed >= 0 && pressed < std::ssize(actions))
            actions[pressed]();
    });
}

} // namespace quillrun
