#pragma once

#include "engine/Storage/Fields.h"

#include <string>
#include <vector>

namespace quillrun {

/// The pictures won in all colour quests. It is never reset.
struct EventColorGallery {
    struct GalleryImage {
        int setId = 0;
        int imageId = 0;
        /// The colours of the stage that won it. They do not make it another picture.
        int color = 0;

        bool operator==(const GalleryImage& other) const {
            return setId == other.setId && imageId == other.imageId;
        }

        QUILLRUN_FIELDS(setId, imageId, color)
    };

    /// In the order in which they were won.
    std::vector<GalleryImage> images;
    /// "2:12" for each pack whose chest was claimed: its index, and its size at the time.
    std::vector<std::string> rewards;

    /// Cuts what a loaded save holds: a picture opens once, and each pack pays once.
    void Hold();

    /// A picture keeps the colours in which it was first won.
    void AddImage(int setId, int imageId, int color);
    bool Unlocked(int setId, int imageId) const;
    /// -1 for a picture that is not won.
    int ColorIndex(int setId, int imageId) const;

    /// The pack is complete and its chest unclaimed. A pack that has grown offers its chest again.
    bool RewardAvailable(int setId) const;
    bool RewardClaimed(int setId) const;
    void ClaimReward(int setId);
    bool AnyRewardAvailable() const;

    QUILLRUN_FIELDS(images, rewards)
};

} // namespace quillrun
