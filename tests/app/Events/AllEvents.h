#pragma once

#include "app/Events/EventBoss/EventBoss.h"
#include "app/Events/EventColor/EventColor.h"
#include "app/Events/EventGems/EventGems.h"
#include "app/Events/EventLava/EventLava.h"
#include "app/Events/EventRace/EventRace.h"
#include "app/Events/EventRoad/EventRoad.h"
#include "app/Events/EventSculls/EventSculls.h"
#include "app/Events/EventSeason/EventSeason.h"
#include "app/Events/EventSnake/EventSnake.h"
#include "app/Events/EventWord/EventWord.h"
#include "helpers/RemoteConfig/QvRemoteConfigValues.h"

namespace quillrun {

/// Calls `visit.operator()<Event, State>(tuningKey)` for each of the ten recurring events.
template <class Visit>
void ForEachEvent(Visit visit) {
    using Keys = QvRemoteConfigValues;
    visit.template operator()<EventSeason, EventSeasonState>(&Keys::ev_drusk_season_settings);
    visit.template operator()<EventSculls, EventScullsState>(&Keys::ev_drusk_league_settings);
    visit.template operator()<EventSnake, EventSnakeState>(&Keys::ev_snake_settings);
    visit.template operator()<EventBoss, EventBossState>(&Keys::ev_boss_clash_settings);
    visit.template operator()<EventRace, EventRaceState>(&Keys::ev_blast_off_settings);
    visit.template operator()<EventLava, EventLavaState>(&Keys::ev_lava_quest_settings);
    visit.template operator()<EventColor, EventColorState>(&Keys::ev_color_quest_settings);
    visit.template operator()<EventGems, EventGemsState>(&Keys::ev_gems_seeker_settings);
    visit.template operator()<EventWord, EventWordState>(&Keys::ev_word_of_day_settings);
    visit.template operator()<EventRoad, EventRoadState>(&Keys::ev_fortune_maze_settings);
}

} // namespace quillrun
