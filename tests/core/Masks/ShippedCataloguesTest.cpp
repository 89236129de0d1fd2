#include "core/Masks/MasksSettings.h"
#include "core/Powerups/PowerupsSettings.h"
#include "helpers/Localization/LocalizationManager.h"
#include "tests/support/EngineTest.h"

#include <algorithm>

namespace quillrun {
namespace {

/// A picture or clip that does not resolve logs an error, which fails these tests as the catalogue loads.
class ShippedCatalogues : public EngineTest {
protected:
    ShippedCatalogues() { LocalizationManager::Instance().Initialize("english"); }

    static bool HasText(const std::string& key) { return LocalizationManager::Instance().HasKey(key); }
};

/// How many pixels are covered by only one of two pictures of the same size.
int SilhouetteDistance(const Sprite& a, const Sprite& b) {
    int distance = 0;
    for (int i = 0; i < a.width() * a.height(); ++i) {
        distance += (a.pixels()[i] == Ink::Clear) != (b.pixels()[i] == Ink::Clear);
    }
    return distance;
}

/// Saves know a mask by its id, so a new mask takes the next id even where it stands before the December
/// mask, which is always last. The colour quest's own prize keeps the id that its fifth pack names.
TEST_F(ShippedCatalogues, MaskIdsHaveNoGapsInOrOutOfSeason) {
    constexpr int ColourQuestPrize = 3110;
    const std::vector<MaskData>& masks = MasksSettings::Instance().masksDataList;
    ASSERT_EQ(masks.size(), 25u);
    std::vector<int> ids;
    for (const MaskData& mask : masks) {
        SCOPED_TRACE(mask.name);
        ids.push_back(mask.id);
        EXPECT_FALSE(mask.disabled);
        EXPECT_EQ(mask.type == MaskType::Default, &mask == &masks.front());
        EXPECT_EQ(mask.type == MaskType::NewYearSpecial, &mask == &masks.back());
    }
    std::ranges::sort(ids);
    ASSERT_EQ(ids.back(), ColourQuestPrize);
    ids.pop_back();
    for (int id = 0; id < std::ssize(ids); ++id)
        EXPECT_EQ(ids[id], id);
}

TEST_F(ShippedCatalogues, EveryMaskIsCompleteAndHasAShapeOfItsOwn) {
    constexpr int LeastDistance = 16;
    const std::vector<MaskData>& masks = MasksSettings::Instance().masksDataList;
    for (const MaskData& mask : masks) {
        SCOPED_TRACE(mask.name);
        EXPECT_TRUE(HasText(mask.nameKey));
        EXPECT_TRUE(mask.jumpAudio);
        EXPECT_FALSE(mask.features.empty());
        if (mask.id != 0) {
            EXPECT_TRUE(mask.customColor && !mask.customTrail.empty() && !mask.trailParticles.empty());
        }
        EXPECT_FALSE(mask.spritesArrive.empty() || mask.spritesJump.empty() || mask.spritesRun.empty());
        EXPECT_GE(mask.spritesLongJump.size(), 4u);
        ASSERT_EQ(mask.icon().size(), Vec2(12, 12));
        for (const MaskData* earlier = masks.data(); earlier != &mask; ++earlier) {
            EXPECT_GE(SilhouetteDistance(mask.icon(), earlier->icon()), LeastDistance) << earlier->name;
        }
    }
}

TEST_F(ShippedCatalogues, EveryPowerupIsComplete) {
    for (int type = 0; type < static_cast<int>(PowerupType::Count); ++type) {
        SCOPED_TRACE(type);
        const PowerupInfo* info = PowerupsSettings::FindPowerupInfo(static_cast<PowerupType>(type));
        ASSERT_TRUE(info);
        EXPECT_TRUE(info->icon && info->hudIcon && info->cardIcon && info->audio);
        EXPECT_TRUE(HasText(info->headerKey()) && HasText(info->cardNameKey()) &&
                    HasText(info->descriptionKey()));
        EXPECT_GT(info->attributeBaseValue, 0);
    }
}

} // namespace
} // namespace quillrun
