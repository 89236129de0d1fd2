/*
 * Fills an event's table with simulated opponents, checks an existing table, and finds the picture
 * for each player. An opponent's icon is one number with two meanings: below the count of faces of
 * its sex it is a face, and from there on a mask. CreatePlayers hands out such numbers,
 * ValidatePlayers clamps them and AvatarOf turns them into pictures, so all three depend on the
 * same layout. AvatarByName goes by a hash of the name first, and uses the number only when that
 * gives no face.
 */
#include "app/Events/BotsSettings.h"

#include "app/Data/DataManager.h"
#include "app/Events/DrawPool.h"
#include "app/Events/GradeRanges.h"
#include "core/Masks/MasksSettings.h"
#include "helpers/Singleton/SettingsAsset.h"

namespace quillrun {
namespace {

using BotData = BotsSettings::BotData;

/// An avatar that is always the same opponent, and one of the strongest.
struct Celebrity {
    bool male;
    // A place in the face set of that sex, so reordering the set would put the name on another
    // face.
    int icon;
    std::string_view name;
};

constexpr Celebrity Celebrities[] = {
    {true, 94, "Old Inkwell"}, {true, 95, "Sir Blot"}, {false, 24, "Lady Plume"}};

const std::vector<Sprite>& Icons(bool male) {
    return male ? BotsSettings::Instance().botsIconsMale : BotsSettings::Instance().botsIconsFemale;
}

/// The faces, then every mask twice.
int IconPoolSize(bool male) {
    // With 96 faces and 10 masks the pool holds 116 numbers, and 96 and 106 both stand for the
    // first mask. Two opponents of one sex can therefore wear the same mask although their numbers
    // differ.
    return static_cast<int>(Icons(male).size()) + 2 * MasksSettings::masksCount();
}

std::vector<BotData> DistinctNames() {
    std::vector<BotData> names;
    for (const BotData& entry : BotsSettings::Instance().botsNamesEn.bots) {
        // The first entry of a name wins, with its sex. The pool draws places in this list, so a
        // repeated name would otherwise turn up twice in a table.
        if (std::ranges::count(names, entry.name, &BotData::name) == 0)
            names.push_back(entry);
    }
    return names;
}

/// Draws the opponents of one table.
class BotDraw {
public:
    EventPlayerData Next() {
        const int place = _namePool.Draw();
        // The pool gives 0 even when it never held anything, so an empty list must not be indexed.
        const BotData entry = _names.empty() ? BotData() : _names[place];
        EventPlayerData bot;
        bot.name = entry.name;
        // A name without a sex gets one by an even chance. This has to come before the icon, as
        // the sex chooses the pool.
        bot.male = entry.sex == BotsSettings::BotSex::Undefined ? Random::Value() >= 0.5f
                                                                : entry.sex == BotsSettings::BotSex::Male;
        bot.icon = (bot.male ? _maleIcons : _femaleIcons).Draw();
        bot.grade = Random::Range(0, BotGradesCount);
        // The drawn face decides: a celebrity's face replaces the name and grade drawn above.
        for (const Celebrity& celebrity : Celebrities) {
            if (celebrity.male == bot.male && celebrity.icon == bot.icon) {
                bot.name = celebrity.name;
                bot.grade = 0;
            }
        }
        return bot;
    }

private:
    std::vector<BotData> _names = DistinctNames();
    // Built from _names, so it must stay declared after it: members are initialised in the order
    // of declaration.
    DrawPool _namePool{"names of opponents", static_cast<int>(_names.size())};
    DrawPool _maleIcons{"male avatars", IconPoolSize(true)};
    DrawPool _femaleIcons{"female avatars", IconPoolSize(false)};
};

/// 32-bit FNV-1a, which is the same on every device.
std::uint32_t Hash(std::string_view text) {
    std::uint32_t hash = 2166136261u;
    // Unsigned bytes keep letters outside ASCII from being sign-extended, which would change the
    // hash between platforms.
    for (const unsigned char byte : text)
        hash = (hash ^ byte) * 16777619u;
    return hash;
}

BotsSettings::Avatar MaskAvatar(const MaskData* mask) {
    return mask ? BotsSettings::Avatar{mask->icon(), mask->mainColor(), true} : BotsSettings::Avatar();
}

} // namespace

QUILLRUN_SETTINGS_ASSET(BotsSettings);

std::vector<EventPlayerData> BotsSettings::CreatePlayers(int count, int startTimestamp, int userIndex) {
    // The pools live for this one call, so names and icons are kept apart within a table but may
    // recur in the next one.
    BotDraw bots;
    std::vector<EventPlayerData> players;
    for (int slot = 0; slot < count; ++slot) {
        const bool you = slot == userIndex;
        EventPlayerData& player = players.emplace_back(you ? EventPlayerData() : bots.Next());
        player.you = you;
        player.uts = you ? 0 : startTimestamp;
        // From a start of 1000, slots 0, 1 and 2 get 1000, 999 and 998, so no two players tie on
        // time.
        player.ts = player.ts1 = startTimestamp - slot;
    }
    return players;
}

bool BotsSettings::ValidatePlayers(std::vector<EventPlayerData>& players, int count, int userIndex) {
    for (EventPlayerData& player : players) {
        player.grade = std::clamp(player.grade, 0, BotGradesCount - 1);
        // An empty pool makes the upper bound -1. Taking the minimum first and the maximum last
        // then gives 0, where std::clamp would be undefined with its bounds crossed.
        player.icon = std::max(std::min(player.icon, IconPoolSize(player.male) - 1), 0);
    }
    // The index is checked before it is used. The clamped values stay in the table even when the
    // answer is false.
    return std::ssize(players) >= count && IsIndex(userIndex, std::ssize(players)) && players[userIndex].you;
}

Sprite BotsSettings::BotIconWithIndex(bool male, int index) {
    return IsIndex(index, std::ssize(Icons(male))) ? Icons(male)[index] : Sprite();
}

Sprite BotsSettings::BotIconWithName(std::string_view name) {
    const std::uint32_t hash = Hash(name);
    const bool negative = static_cast<std::int32_t>(hash) < 0;
    // Negated as unsigned, because the lowest 32-bit integer has no positive counterpart.
    const std::uint32_t magnitude = negative ? 0u - hash : hash;
    // The sign of the hash picks the set of faces, so the player's own sex plays no part.
    const std::vector<Sprite>& icons = Icons(!negative);
    // With 30 icons, a magnitude of 47 ends in 7 and gives icon 47 % 30 = 17, while one of 42 ends
    // in 2 and gives no sprite.
    return magnitude % 10 < 3 || icons.empty() ? Sprite() : icons[magnitude % icons.size()];
}

BotsSettings::Avatar BotsSettings::AvatarOf(const EventPlayerData& player) {
    if (player.you)
        return MaskAvatar(MasksSettings::FindMaskData(DataManager::Instance().activeMaskId()));
    if (const Sprite face = BotIconWithIndex(player.male, player.icon))
        return {face, Color{1, 1, 1, 1}};
    const MasksSettings::List masks = MasksSettings::masksList();
    return MaskAvatar(masks.empty() ? nullptr
                                    : masks[(player.icon - Icons(player.male).size()) % masks.size()]);
}

BotsSettings::Avatar BotsSettings::AvatarByName(const EventPlayerData& player) {
    if (player.you)
        return MaskAvatar(MasksSettings::FindMaskData(DataManager::Instance().activeMaskId()));
    if (const Sprite face = BotIconWithName(player.name))
        return {face, Color{1, 1, 1, 1}};
    const MasksSettings::List masks = MasksSettings::masksList();
    if (masks.empty())
        return MaskAvatar(nullptr);
    const int count = static_cast<int>(masks.size());
    // The remainder of a negative number is negative in C++, so the count is added and the
    // remainder taken again: with 10 masks, -3 becomes 7.
    return MaskAvatar(masks[static_cast<std::size_t>((player.icon % count + count) % count)]);
}

} // namespace quillrun
