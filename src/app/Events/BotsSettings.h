#pragma once

#include "app/Events/EventPlayerData.h"
#include "engine/Math/Color.h"
#include "engine/Render/Sprite.h"
#include "helpers/Singleton/QvScriptableSingleton.h"

#include <vector>

namespace quillrun {

/// The names and faces of the simulated opponents, and the drawing of a field of them.
struct BotsSettings : QvScriptableSingleton<BotsSettings> {
    enum class BotSex { Undefined, Male, Female };

    struct BotData {
        std::string name;
        BotSex sex = BotSex::Undefined;

        QUILLRUN_FIELDS(name, sex)
    };

    struct BotsList {
        std::vector<BotData> bots;

        QUILLRUN_FIELDS(bots)
    };

    struct Avatar {
        Sprite sprite;
        Color color;
        bool isMaskIcon = false;
    };

    BotsList botsNamesEn;
    std::vector<Sprite> botsIconsMale;
    std::vector<Sprite> botsIconsFemale;

    static int botIconsMaleCount() { return static_cast<int>(Instance().botsIconsMale.size()); }
    static int botIconsFemaleCount() { return static_cast<int>(Instance().botsIconsFemale.size()); }

    /// No name repeats, nor an icon within a sex. While all scores are 0, later slots rank higher.
    static std::vector<EventPlayerData> CreatePlayers(int count, int startTimestamp, int userIndex);
    /// Clamps icons and grades. False for a table that is too short or has the player elsewhere.
    static bool ValidatePlayers(std::vector<EventPlayerData>& players, int count, int userIndex);

    /// No sprite for an index past the set, which stands for a mask.
    static Sprite BotIconWithIndex(bool male, int index);
    /// Always the same for one name; no sprite for about three names in ten.
    static Sprite BotIconWithName(std::string_view name);
    /// What a table shows: the player's active mask, or an opponent's face or mask.
    static Avatar AvatarOf(const EventPlayerData& player);
    /// What the lava tower shows: the player's active mask, or the face of an opponent's name, or else the
    /// mask of its icon's number.
    static Avatar AvatarByName(const EventPlayerData& player);

    QUILLRUN_FIELDS(botsNamesEn, botsIconsMale, botsIconsFemale)
};

} // namespace quillrun
