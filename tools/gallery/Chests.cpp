#include "engine/Time/Time.h"
#include "tools/gallery/Gallery.h"

#include <fmt/format.h>

namespace quillrun {
namespace {

/// The chest view: `chests` stored, and the free chest waiting or not.
auto Chest(int chests, bool freeChest) {
    return [=](GalleryGame& game) {
        game.SeedSave(fmt::format(
            R"({{"notificationAsked":true,"gameProgress":{{"tutorialComplete":true,"coinsCount":1250,)"
            R"("chestsCount":{},"freeChestTimestamp":{},"openedChestsCount":5}}}})",
            chests, freeChest ? 0 : 1'768'219'000));
        game.Enter();
        game.shell().ShowChestPopup("gallery", "gallery");
        game.Do("until button Open");
    };
}

/// A wheel that has been spun `spun` times before, halfway through the next spin.
auto Spinning(int count, bool epic) {
    return [=](GalleryGame& game) {
        game.Enter();
        game.progress().openedChestsCount = 4;
        if (epic)
            game.shell().OpenEpicChest("gallery", "gallery", nullptr);
        else
            game.shell().OpenChest("gallery", "gallery", count);
        game.Do("wait 3.2");
        Time::setScale(0);
        game.shell().LiftEveryTouchBlock();
    };
}

/// What the very first spins pay: the most coins, and then a booster pack.
auto Paid(int openedBefore) {
    return [=](GalleryGame& game) {
        game.Enter();
        game.progress().openedChestsCount = openedBefore;
        game.shell().OpenChest("gallery", "gallery", 1);
        game.Do("until button Claim");
    };
}

/// A wheel of mystery boxes, which opens into the prize that it held.
void MysteryBox(GalleryGame& game) {
    constexpr auto Boxes =
        R"({\"rewards\":[{\"type\":0,\"value\":1,\"weight\":1},{\"type\":0,\"value\":1,\"weight\":1},)"
        R"({\"type\":0,\"value\":1,\"weight\":1},{\"type\":0,\"value\":1,\"weight\":1},)"
        R"({\"type\":0,\"value\":1,\"weight\":1},{\"type\":0,\"value\":1,\"weight\":1},)"
        R"({\"type\":0,\"value\":1,\"weight\":1},{\"type\":0,\"value\":1,\"weight\":1}]})";
    game.Do(fmt::format(R"(pref qv.pp.key.rcv {{"chest_rewards":"{}"}})", Boxes));
    game.Enter();
    game.progress().openedChestsCount = 4;
    game.shell().OpenChest("gallery", "gallery", 1);
    game.Do("until button Claim");
}

const GalleryArea Chests{
    {"wheel-mystery-box", MysteryBox},
    {"chest-free", Chest(0, true)},
    {"chest-stored", Chest(3, false)},
    {"chest-for-coins", Chest(0, false)},
    {"wheel-spinning", Spinning(3, false)},
    {"wheel-epic", Spinning(1, true)},
    {"wheel-coins", Paid(0)},
    {"wheel-booster", Paid(1)},
};

/// A queue of packs of one grade, the first of them waiting for its tap or torn open.
auto Packs(BoosterPackType type, int count, bool open) {
    return [=](GalleryGame& game) {
        game.Enter();
        game.data().AddBoosterPack(type, count, "gallery");
        game.shell().OpenBoosterPack("gallery");
        game.Do("until button Pack");
        if (open)
            game.Do("tap Pack", "wait 1.5", "until button Pack");
    };
}

const GalleryArea BoosterPacks{
    {"pack-waiting", Packs(BoosterPackType::Rare, 3, false)},
    {"pack-second-of-three",
     [](GalleryGame& game) {
         Packs(BoosterPackType::Default, 3, true)(game);
         game.Do("tap Pack", "wait 1", "until button Skip");
     }},
    {"pack-default-opened", Packs(BoosterPackType::Default, 1, true)},
    {"pack-epic-opened", Packs(BoosterPackType::Epic, 2, true)},
    {"pack-legendary-opened", Packs(BoosterPackType::Legendary, 1, true)},
};

} // namespace
} // namespace quillrun
