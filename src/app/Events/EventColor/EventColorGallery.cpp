/*
 * Answers which pictures are won and which pack chests are due by searching two saved lists. Pack
 * sizes are read from the settings at each call, so a change of tuning shows at once.
 */
#include "app/Events/EventColor/EventColorGallery.h"

#include "app/Events/EventColor/EventColorSettings.h"
#include "app/Events/Indexes.h"
#include "app/Saves/SaveHolds.h"

#include <fmt/format.h>

namespace quillrun {
namespace {

// The size is part of the entry, so a claim stored as "2:12" no longer matches once pack 2 holds
// 15 pictures and "2:15" is looked for.
std::string ClaimEntry(int setId) {
    return fmt::format("{}:{}", setId, EventColorSettings::Instance().ImagesPackSize(setId));
}

} // namespace

void EventColorGallery::Hold() {
    const EventColorSettings& settings = EventColorSettings::Instance();
    int pictures = 0;
    for (int pack = 0; pack < settings.imagesPacksCount(); ++pack)
        pictures += settings.ImagesPackSize(pack);
    CutToMost(images, pictures);
    CutToMost(rewards, settings.imagesPacksCount());
}

void EventColorGallery::AddImage(int setId, int imageId, int color) {
    if (setId >= 0 && imageId >= 0 && color >= 0 && !Unlocked(setId, imageId))
        images.push_back({setId, imageId, color});
}

bool EventColorGallery::Unlocked(int setId, int imageId) const {
    // The colour is left at 0 here, which does no harm because the comparison ignores it.
    return std::ranges::count(images, GalleryImage{setId, imageId}) > 0;
}

int EventColorGallery::ColorIndex(int setId, int imageId) const {
    const auto image = std::ranges::find(images, GalleryImage{setId, imageId});
    return image == images.end() ? -1 : image->color;
}

bool EventColorGallery::RewardAvailable(int setId) const {
    const int size = EventColorSettings::Instance().ImagesPackSize(setId);
    // The size test is needed because all_of is true for an empty range, which would offer a chest
    // for an empty or unknown pack.
    return size > 0 && !RewardClaimed(setId) &&
           std::ranges::all_of(Indexes(size), [&](int imageId) { return Unlocked(setId, imageId); });
}

bool EventColorGallery::RewardClaimed(int setId) const {
    return std::ranges::count(rewards, ClaimEntry(setId)) > 0;
}

void EventColorGallery::ClaimReward(int setId) {
    // Adds without checking, so callers ask RewardAvailable first.
    rewards.push_back(ClaimEntry(setId));
}

bool EventColorGallery::AnyRewardAvailable() const {
    return std::ranges::any_of(Indexes(EventColorSettings::Instance().imagesPacksCount()),
                               [&](int setId) { return RewardAvailable(setId); });
}

} // namespace quillrun
