#pragma once

#include "engine/Math/Color.h"
#include "engine/Render/Sprite.h"
#include "engine/Storage/Fields.h"

namespace quillrun {

enum class OfferPerkType {
    NoAds,
    Coins,
    AllMasks,
    Skipits,
    AllStages,
    Energy,
    CloudSync,
    BoosterRare,
    BoosterEpic,
    BoosterLegendary
};

/// One line of what an offer holds.
struct OfferPerk {
    OfferPerkType type = OfferPerkType::NoAds;
    /// In its own inks.
    Sprite icon;
    std::string descriptionKey;
    /// The parameter of the description.
    int value = 0;

    QUILLRUN_FIELDS(type, icon, descriptionKey, value)
};

/// The look of one step of an offer.
struct OfferStep {
    /// The number by which the timing refers to it.
    int index = 0;
    /// Ends the id of its popup.
    std::string suffix;
    /// In per cent.
    int discountValue = 0;
    /// Its parameter parts two lines.
    std::string headerKey;
    Color mainColor;
    Color shopColor;
    /// They follow the offer's own.
    std::vector<OfferPerk> perks;

    QUILLRUN_FIELDS(index, suffix, discountValue, headerKey, mainColor, shopColor, perks)
};

/// The look of one bundle offer.
struct OfferData {
    std::string name;
    /// A white tile.
    Sprite bgPattern;
    Sprite mainIcon;
    std::vector<OfferPerk> perks;
    std::vector<OfferStep> steps;

    /// Where the preferences keep its state.
    std::string key() const { return "offer." + name; }
    /// Null when it has none.
    const OfferStep* GetStepWithIndex(int index) const;

    QUILLRUN_FIELDS(name, bgPattern, mainIcon, perks, steps)
};

} // namespace quillrun
