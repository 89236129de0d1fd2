#pragma once

#include <string_view>

namespace quillrun {

/// The stored form of a save, with a value in every field. Players' saves depend on it: only add to it.
constexpr std::string_view EveryFieldSave = R"(
{"appVersion":"app", "daystamp":169, "muteMusic":true, "muteSound":true, "muteHaptic":true,
"muteNotifications":true, "doubleTapDisabled":true, "currentLanguage":"cur", "notificationAsked":true,
"freeShieldPressed":true, "cloudSyncDisabled":true, "rateUsDone":true, "promoFetched":true,
"localOfferIndex":170, "localOfferTimestamp":171, "disabledLocalOffer":172, "playPassWelcomeShown":true,
"iapsFixedShown":true, "dailyVideoCoins":173, "dailyVideoBooster":174, "dailyVideoShield":175,
"masksOnSale":[{"maskId":1, "timestamp":2}], "gameProgress":{"stagePressed":true, "tutorialComplete":true,
"energyCount":141, "energyUsed":true, "energyTimestamp":142, "chestsCount":143, "freeChestTimestamp":144,
"openedChestsCount":145, "coinsCount":146, "coinsBuffer":147, "piggyCoins":148, "piggyCoinsTarget":149,
"skipitsCount":150, "skipitsBuffer":151, "pwShieldsCount":152, "pwCoinAddictLevel":153, "pwFreezeLevel":154,
"pwMagnetLevel":155, "pwScoreBoosterLevel":156, "bestScore":157, "allScore":5000000000, "bestDistance":158,
"prevDistance":159, "arcadeDots":160, "arcadeBoosterIndex":161, "openedBoostersCount":162,
"stages":[{"stars":3, "dots":true, "chest":true}], "activeStoryStage":163, "arcadePlaysCounter":164,
"gamesPlayed":165, "chestsOpened":166, "activeMaskId":167, "bossesDefeated":168, "masks":[{"id":1,
"purchased":true, "counter":4, "level":5, "cards":6}], "powerups":[{"type":3, "level":7, "cards":8}],
"boosterPacks":[3, 0], "missionsProgress":{"timestamp":13, "dayIndex":14, "chestOpened":true,
"rewardsClaimed":[true, false], "days":[{"dayIndex":12, "missions":[{"type":9, "value":10, "tier":11,
"claimed":true}]}], "uniqIds":[1]}, "achievementProgress":[{"id":15, "value":16}],
"achievementsProgress":[{"type":2, "value":17}], "idleIncome":{"ts":20, "doubled":true, "rewardsAdded":21,
"rewards":[{"type":1, "id":18, "value":19}]}, "eventMaskState":{"timestamp":22, "maskId":23,
"unlocked":true, "finished":true}, "eventNewMasksState":{"timestamp":24, "maskIndex":25, "unlocked":true},
"eventHolidayState":{"startTimestamp":26}, "eventSeasonState":{"ts":35, "duration":36, "completed":false,
"crownsCount":37, "crownsMinted":38, "crownsPrevious":39, "dailyRound":40, "playerLevel":41,
"timestamps":[1, 2, 3], "missionsDay":[{"index":27, "value":28, "claimed":true, "uniqIds":[1]}],
"missionsWeek":[{"index":29, "value":30, "claimed":true, "uniqIds":[1]}], "missionsSeason":[{"index":31,
"value":32, "claimed":true, "uniqIds":[1]}], "rewards":[{"rewards":[{"type":-1, "value":33,
"claimed":34}]}]}, "eventScullsState":{"ts":50, "duration":51, "completed":true, "maskId":52, "score":53,
"players":[{"you":true, "name":"nam", "score":42, "ts":43, "score1":44, "ts1":45, "male":true, "grade":46,
"icon":47, "uts":48, "period":49}]}, "eventColorState":{"ts":62, "duration":63, "completed":true,
"attempts":64, "attemptTimestamp":65, "imagesPackIndex":66, "stages":[{"index":54, "spriteIndex":55,
"stageIndex":56, "colorsIndex":57, "wallsIndex":58, "flipIndex":59, "rotateIndex":60, "randomSeed":61,
"completed":true}]}, "eventColorGallery":{"images":[{"setId":67, "imageId":68, "color":69}],
"rewards":["2:12"]}, "eventSnakeState":{"ts":70, "duration":71, "completed":true, "maskId":72,
"playedGames":73, "attempts":74, "attemptTimestamp":75, "players":[{"you":true, "name":"nam", "score":2, "ts":43, "score1":1, "ts1":45, "male":true, "grade":1, "icon":2, "uts":48, "period":49}]}, "eventBossState":{"ts":76,
"duration":77, "completed":true, "attempts":78, "attemptsAll":79, "attemptTimestamp":80, "damage":81},
"eventRaceState":{"ts":82, "duration":83, "completed":true, "started":true, "finished":true, "players":[{"you":true, "name":"nam", "score":2, "ts":43, "score1":1, "ts1":45, "male":true, "grade":1, "icon":2, "uts":48, "period":49}]},
"eventLavaState":{"ts":84, "duration":85, "completed":true, "started":true, "animate":true,
"stagesPlayed":86, "players":[{"you":true, "name":"nam", "score":2, "ts":43, "score1":1, "ts1":45, "male":true, "grade":1, "icon":2, "uts":48, "period":49}], "stages":[4]}, "eventGemsState":{"ts":94, "duration":95, "completed":true,
"attempts":96, "attemptTimestamp":97, "allGemsCount":98, "stages":[{"index":87, "stageIndex":88,
"colorsIndex":89, "wallsIndex":90, "rotateIndex":91, "flipIndex":92, "claimed":true, "completed":true,
"gems":93}]}, "eventWordState":{"ts":99, "duration":100, "completed":true, "word":"INK", "letters":[75,
73]}, "eventRoadState":{"ts":101, "duration":102, "completed":true, "started":true, "finished":true,
"dices":103, "chests":[2], "players":[{"you":true, "name":"nam", "score":2, "ts":43, "score1":1, "ts1":45, "male":true, "grade":1, "icon":2, "uts":48, "period":49}]}}, "gameplayData":{"gameplay":2, "levelName":"lev", "killer":"kil",
"startType":1, "reviveIndex":104, "reviveType":2, "result":6, "startNumber":105, "stageIndex":106,
"dotsTarget":107, "colorTilesTarget":108, "score":109, "distance":110, "dots":111, "coinsMultiplier":112,
"coins":113, "stars":114, "sculls":115, "flags":116, "dices":117, "colorTiles":118, "pwShields":119,
"pwCoins":120, "pwScore":121, "pwMagnet":122, "pwFreeze":123, "dstIce":124, "dstBat":125, "dstSnake":126,
"dstTeeth":127, "dstBonusDoor":128, "tchPortal":129, "tchTrampoline":130, "tchTimerWall":131,
"tchFish":132}, "analyticsData":{"isPayer":true, "playsCount":133, "playTimeFloat":12.5, "testGroup":"tes",
"testGroups":["a"], "mediaSource":"med", "campaign":"cam", "creativeId":"cre", "arcadePlays":134,
"storyPlays":135, "colorPlays":136, "snakePlays":137, "gemsPlays":138, "bossPlays":139, "lavaPlays":140}}
)";

} // namespace quillrun
