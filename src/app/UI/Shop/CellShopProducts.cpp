/*
 * Fills the shop cells that sell something or lead to the partners' link: the timed offer, the
 * bundle offers, the coin and skipit packs, the booster stacks and the free chest. Initialize
 * stores the type first, then turns it into texts, pictures and the product handed to the price
 * button; later events and steps rely on what it left behind. The pack and booster cells celebrate
 * a purchase only when the product is their own. Many products and texts are worked out from the
 * enums' numeric order, so a new type must not break up a run.
 */
#include "app/Data/BoosterPack.h"
#include "app/Data/DataManager.h"
#include "app/Offers/OffersController.h"
#include "app/Offers/OffersSettings.h"
#include "app/UI/Kit/Buttons/ButtonExtIap.h"
#include "app/UI/Kit/Countdown.h"
#include "app/UI/Shop/CellShop.h"
#include "app/UI/Shop/OfferCellPerkController.h"
#include "app/UI/Shop/OfferProduct.h"
#include "engine/UI/Image.h"
#include "helpers/Localization/LocalizationManager.h"
#include "helpers/Localization/TextLocalizable.h"

#include <fmt/format.h>

#include <cmath>

namespace quillrun {
namespace {

/// Parts a header over two lines.
constexpr std::string_view LineBreak = "\n";

// Types without a bundle give an empty name, and the bundle cell's EveryStep does nothing with
// one.
std::string_view BundleOfferName(CellShopType type) {
    switch (type) {
    case CellShopType::BundleOfferNoAds: return OfferName::RemoveAds;
    case CellShopType::BundleOfferAllMasks: return OfferName::UnlockMasks;
    case CellShopType::BundleOfferAllStages: return OfferName::UnlockStages;
    case CellShopType::BundleOfferBoosters: return OfferName::BoostersPacks;
    default: return {};
    }
}

// CoinsPack2 counted from CoinsPack0 gives 2, as long as the packs stand next to each other in the
// enum.
int TypeOffset(CellShopType type, CellShopType first) {
    return static_cast<int>(type) - static_cast<int>(first);
}

bool Within(CellShopType type, CellShopType first, CellShopType last) {
    return type >= first && type <= last;
}

/// The icon, header, description and product of a real-money cell.
struct IapItem {
    std::string icon;
    ProductId product = ProductId::Undefined;
    std::string header;
    std::string description;
    int value = 0;
};

// A pack's index picks everything at once: CoinsPack3 gives index 3, the icon shop/items/coins-3,
// the product three after ProductId::CoinsPack0, the header str.iap.pack3.header and the value of
// pack 3. Both enums have to list the packs in the same order without gaps. Items that are owned
// already, and types that match nothing, carry ProductId::Undefined.
IapItem IapItemFor(CellShopType type) {
    const DataManager& data = DataManager::Instance();
    if (type == CellShopType::DoubleCoins)
        return {"shop/items/double-coins", ProductId::Undefined, "str.iap.doubleCoins.header",
                "str.iap.doubleCoins.description"};
    if (type == CellShopType::RemoveAds)
        return {"shop/items/no-ads", ProductId::Undefined, "str.noAds", "str.iap.noAds.description"};
    if (Within(type, CellShopType::SkipitsPack0, CellShopType::SkipitsPack3)) {
        const int pack = TypeOffset(type, CellShopType::SkipitsPack0);
        return {fmt::format("shop/items/skipits-{}", pack),
                static_cast<ProductId>(static_cast<int>(ProductId::SkipitsPack0) + pack),
                fmt::format("str.skipit.pack{}.header", pack), "str.skipits.value",
                data.rcPackOfSkipitsValue(pack)};
    }
    if (Within(type, CellShopType::CoinsPack0, CellShopType::CoinsPack5)) {
        const int pack = TypeOffset(type, CellShopType::CoinsPack0);
        return {fmt::format("shop/items/coins-{}", pack),
                static_cast<ProductId>(static_cast<int>(ProductId::CoinsPack0) + pack),
                fmt::format("str.iap.pack{}.header", pack), "str.coins.value", data.rcPackOfCoinsValue(pack)};
    }
    return {};
}

} // namespace

void CellShopSpecialOffer::Initialize(CellShopType type) {
    CellShop::Initialize(type);
    const DataManager& data = DataManager::Instance();
    _parts.buy->Initialize(data.localOfferProductId(), -1, data.localOfferId());
    _parts.coinsValue->SetParams(data.localOfferCoins());
    _parts.chest->setLocalizableKey(
        LocalizationManager::Instance().GetKeyWithPrefixForNumber("str.chest", data.localOfferSpins()));
    _parts.chestValue->SetParams(data.localOfferSpins());
    EveryStep();
}

void CellShopSpecialOffer::EveryStep() {
    if (type() == CellShopType::Undefined)
        return;
    DataManager& data = DataManager::Instance();
    const float rest = std::max(data.OfferTimeRest(), 0.0f);
    // Rounded up, so 0.2 seconds left still read as 1 and 0 appears only when the offer is over.
    // While the rest is 0, each step asks the data model to update the offer's state.
    ShowDuration(*_parts.endsIn, static_cast<int>(std::ceil(rest)));
    if (rest <= 0)
        data.UpdateLocalOfferState();
}

void CellShopBundleOffer::Initialize(CellShopType type) {
    CellShop::Initialize(type);
    _offerName = BundleOfferName(type);
    _offerData = OffersSettings::OfferDataWithName(_offerName);
    const OfferState* state = OffersController::Instance().GetOfferState(_offerName);
    // Comes before the check below, so that a cell left without an offer does not keep the last
    // one's rows.
    ClearPerks();
    // The strip shows the cell only while its offer runs, but the look or the state may still be missing.
    if (!_offerData || !state) {
        _parts.buy->Initialize(ProductId::Undefined);
        return _view.content->SetActive(false);
    }
    _view.content->SetActive(true);
    const OfferStep& step = state->activeStepData();
    _parts.border->setColor(step.shopColor);
    _parts.timer->setColor(step.shopColor);
    _view.header->SetLocalizableKeyAndParams(step.headerKey, LineBreak);
    _parts.discount->SetParams(state->discountValue());

    // A copy, since the step's perks are added to it and the offer's own list must stay as it is.
    std::vector<OfferPerk> perks = _offerData->perks;
    perks.insert(perks.end(), step.perks.begin(), step.perks.end());
    Node& list = *_parts.perk->parent();
    for (const OfferPerk& perk : perks) {
        if (perk.type == OfferPerkType::CloudSync || perk.type == OfferPerkType::Skipits)
            continue;
        const auto row = AddOfferPerk(list);
        row->Show(perk);
        _perkRows.emplace_back(row.node());
    }
    _parts.perk->SetActive(false);

    // A name or index that For does not know gives ProductId::Undefined. For the boosters' bundle,
    // index 1 gives the product one after BoosterPack0, with discount level 0 and an offer id of
    // its own.
    const OfferProduct product = OfferProduct::For(_offerName, state->productIndex());
    _parts.buy->Initialize(product.productId, product.discountLevel, product.offerId);
    EveryStep();
}

/// The cell is filled again each time it turns visible; the rows of the last filling go first.
void CellShopBundleOffer::ClearPerks() {
    // The list is emptied before the rows are destroyed, so none is destroyed twice; a row may
    // also have gone already with its parent.
    for (const Ref<Node>& row : std::exchange(_perkRows, {}))
        if (row)
            row->Destroy();
}

void CellShopBundleOffer::EveryStep() {
    if (_offerName.empty())
        return;
    if (const OfferState* state = OffersController::Instance().GetOfferState(_offerName))
        ShowDuration(*_parts.timer, state->timeToFinish(), Countdown::Format::Clock);
}

void CellShopIapProduct::WhenEnabled() {
    Listen(DataManager::OnProductPurchased, &CellShopIapProduct::ProductPurchased);
}

void CellShopIapProduct::Initialize(CellShopType type) {
    CellShop::Initialize(type);
    const IapItem item = IapItemFor(type);
    _view.icon->setSprite(Sprite::Named(item.icon));
    _view.icon->SetNativeSize();
    _buy->Initialize(item.product);
    _view.header->SetLocalizableKeyAndParams(item.header, LineBreak);
    // An owned item says what it does in a sentence; a pack only how much it holds, large.
    const bool owned = type == CellShopType::DoubleCoins || type == CellShopType::RemoveAds;
    _view.description->UpdateDefaultFontSize(owned ? Label::TextSize : Label::HeadingSize);
    _view.description->SetLocalizableKeyAndParams(item.description, item.value);
}

void CellShopIapProduct::ProductPurchased(ProductId productId) {
    if (type() == CellShopType::DoubleCoins || type() == CellShopType::RemoveAds)
        _buy->Initialize(ProductId::Undefined);
    // The button's product is the one Initialize gave it, so purchases made from other cells end
    // here, and an undefined product never counts as a match.
    if (productId == ProductId::Undefined || productId != _buy->productId())
        return;
    Celebrate();
    const DataManager& data = DataManager::Instance();
    if (Within(type(), CellShopType::CoinsPack0, CellShopType::CoinsPack5))
        FloatLabel(
            fmt::format("+{} @", data.rcPackOfCoinsValue(TypeOffset(type(), CellShopType::CoinsPack0))));
    else if (productId == ProductId::SpecialOffer)
        FloatLabel(fmt::format("+{} @", DataManager::specialOfferCoins()));
    else if (Within(type(), CellShopType::SkipitsPack0, CellShopType::SkipitsPack3))
        FloatLabel(
            fmt::format("+{} Ξ", data.rcPackOfSkipitsValue(TypeOffset(type(), CellShopType::SkipitsPack0))));
}

void CellShopBoosters::WhenEnabled() {
    Listen(DataManager::OnProductPurchased, [this](ProductId productId) {
        // The product is worked out when the event comes, since the cell may have been filled with
        // another type by then. The check for Undefined keeps a free pack's cell from matching an
        // undefined purchase.
        if (productId != ProductId::Undefined && productId == product())
            Celebrate();
    });
}

// The product's number is the type's number plus 274, for the three booster types alone. An
// enumerator put in ahead of either run would shift the result, and the cell would offer another
// product.
ProductId CellShopBoosters::product() const {
    return Within(type(), CellShopType::BoosterPack0, CellShopType::BoosterPack2)
               ? static_cast<ProductId>(static_cast<int>(type()) + 274)
               : ProductId::Undefined;
}

void CellShopBoosters::Initialize(CellShopType type) {
    CellShop::Initialize(type);
    // Also a cast between enums, so the cell types and the pack grades have to keep their
    // distance. All other types count as the free pack, which shows no button and no stack size
    // and has a header of its own.
    const BoosterPackType pack = Within(type, CellShopType::BoosterPack0, CellShopType::BoosterPack2)
                                     ? static_cast<BoosterPackType>(static_cast<int>(type) - 25)
                                     : BoosterPackType::Default;
    const bool free = pack == BoosterPackType::Default;
    _parts.grade->setColor(BoosterPack::Color(pack));
    _view.icon->setSprite(Sprite::Named(
        free ? "ui/rewards/pack"
             : fmt::format("ui/rewards/pack-{}", pack == BoosterPackType::Rare   ? "rare"
                                                 : pack == BoosterPackType::Epic ? "epic"
                                                                                 : "legendary")));
    _view.header->SetLocalizableKeyAndParams(
        free ? "str.booster.free" : fmt::format("str.boosters.{}", static_cast<int>(pack) - 1), LineBreak);
    _parts.grade->setText(fmt::format("X{}", BoosterPack::Grade(pack)));
    _parts.value->SetParams(BoosterPack::PacksCount(pack));
    // product() reads the stored type, so the base Initialize has to come first.
    _parts.buy->Initialize(product());
    _parts.value->node().SetActive(!free);
    _view.button->node().SetActive(!free);
}

void CellShopFreeChest::WhenCreated() {
    _view.button->OnClick(*this, &CellShopFreeChest::BtnPressed);
}

void CellShopFreeChest::WhenEnabled() {
    Listen(DataManager::OnPromoFetchVisited, &CellShopFreeChest::UpdateButton);
}

void CellShopFreeChest::Initialize(CellShopType type) {
    CellShop::Initialize(type);
    UpdateButton();
}

// Without a link the button stays in place but is unavailable, drops its icon and says so in its
// caption.
void CellShopFreeChest::UpdateButton() {
    const bool link = DataManager::Instance().hasPromoFetchToShow();
    _view.button->setAvailable(link);
    if (const Ref<Image> icon = _view.button->icon())
        icon->node().SetActive(link);
    _view.button->setCaptionLocalizableKey(link ? "str.btn.social" : "str.btn.noAvailable");
}

void CellShopFreeChest::BtnPressed() {
    DataManager::Instance().OpenPromoFetchUrl();
}

} // namespace quillrun
