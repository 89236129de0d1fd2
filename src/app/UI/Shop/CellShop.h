#pragma once

#include "app/Data/CellShopType.h"
#include "engine/Scene/Component.h"
#include "helpers/StoreManager/ProductId.h"

#include <string>

namespace quillrun {

class ButtonExt;
class ButtonExtIap;
class ButtonExtVideo;
class Image;
class OfferState;
class ProgressBar;
class StarsEffectController;
class TextLocalizable;
struct OfferData;

/// One item of the shop's strip. The strip fills it each time it turns visible; while visible it keeps its
/// button and its timer up to date, and it credits what it hands out through the data model.
class CellShop : public Component {
public:
    struct View {
        /// What the strip hides while the cell is out of sight.
        Ref<Node> content;
        /// Takes the gamepad's focus.
        Ref<ButtonExt> button;
        Ref<StarsEffectController> effect;
        Ref<Image> icon;
        Ref<TextLocalizable> header;
        Ref<TextLocalizable> description;
    };

    explicit CellShop(View view) : _view(view) {}

    CellShopType type() const { return _type; }
    Node& content() const { return *_view.content; }
    Ref<ButtonExt> button() const { return _view.button; }

    /// Takes the type, and fills the content.
    virtual void Initialize(CellShopType type) { _type = type; }
    /// What plays once the shop has opened.
    virtual void Animate() {}

protected:
    /// Stars and a pulse of the icon, for something gained.
    void Celebrate() const;
    /// "+200 @" rising from the cell's button.
    void FloatLabel(std::string_view text) const;

    View _view;

private:
    CellShopType _type = CellShopType::Undefined;
};

/// A free reward of the day: the button reads "Free", or counts down to the next one.
class CellShopDailyReward : public CellShop {
public:
    using CellShop::CellShop;

    void Initialize(CellShopType type) override;

protected:
    virtual bool rewardAvailable() const = 0;
    virtual int timeToNextReward() const = 0;
    virtual void Claim() = 0;
    /// When a wait ends and finds the reward there, the booster and shield cells keep the caption as it is.
    virtual bool freeCaptionAfterWait() const { return false; }
    virtual void ShowAvailable() const;

    void UpdateButton();
    void UpdateTimerLabel();
    ButtonExtVideo& videoButton() const;

private:
    void WhenCreated() override;
    void EveryStep() override;
    void BtnPressed();

    bool _available = false;
};

/// Two hundred coins a day.
class CellShopFreeCoins final : public CellShopDailyReward {
public:
    using CellShopDailyReward::CellShopDailyReward;

    void Initialize(CellShopType type) override;

private:
    bool rewardAvailable() const override;
    int timeToNextReward() const override;
    void Claim() override;
};

/// An ordinary booster pack a day, opened at once.
class CellShopFreeBooster final : public CellShopDailyReward {
public:
    using CellShopDailyReward::CellShopDailyReward;

private:
    bool rewardAvailable() const override;
    int timeToNextReward() const override;
    bool freeCaptionAfterWait() const override { return true; }
    void Claim() override;
};

/// A shield: free once a day, or for coins at any time.
class CellShopShield final : public CellShopDailyReward {
public:
    using CellShopDailyReward::CellShopDailyReward;

    void Initialize(CellShopType type) override;

private:
    bool forCoins() const { return type() == CellShopType::ShieldCoins; }
    bool rewardAvailable() const override;
    int timeToNextReward() const override;
    bool freeCaptionAfterWait() const override { return true; }
    void ShowAvailable() const override;
    void Claim() override;
    void AddShield(std::string_view reason) const;
};

/// How full the piggy bank is. It fills up to what runs brought since it was last shown, throwing coins in.
class CellShopPiggyBank final : public CellShop {
public:
    struct Parts {
        Ref<Image> iconFill;
        Ref<ProgressBar> bar;
        Ref<TextLocalizable> full;
        Ref<TextLocalizable> value;
        /// Copied for every coin thrown.
        Ref<Node> coin;
    };

    CellShopPiggyBank(View view, Parts parts) : CellShop(view), _parts(parts) {}

    void Initialize(CellShopType type) override;
    void Animate() override;

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void UpdateContent();
    void ProductPurchased(ProductId productId);
    void ShowFill(float fill);
    void ThrowCoin(float delay);
    void DeliverCoin(Node& coin, Vec2 direction);

    Parts _parts;
};

/// Idle income: the time gathered so far, up to the maximum.
class CellShopIdleIncome final : public CellShop {
public:
    CellShopIdleIncome(View view, Ref<ProgressBar> bar) : CellShop(view), _bar(bar) {}

    void Initialize(CellShopType type) override;

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void EveryStep() override;
    void UpdateContent();
    void UpdateTime();

    Ref<ProgressBar> _bar;
    bool _isMax = false;
};

/// The timed offer of coins and chests.
class CellShopSpecialOffer final : public CellShop {
public:
    struct Parts {
        Ref<TextLocalizable> coinsValue;
        Ref<TextLocalizable> chest;
        Ref<TextLocalizable> chestValue;
        Ref<TextLocalizable> endsIn;
        Ref<ButtonExtIap> buy;
    };

    CellShopSpecialOffer(View view, Parts parts) : CellShop(view), _parts(parts) {}

    void Initialize(CellShopType type) override;

private:
    void EveryStep() override;

    Parts _parts;
};

/// A bundle offer's running step: its perks, its discount and the time it has left.
class CellShopBundleOffer final : public CellShop {
public:
    struct Parts {
        Ref<Image> border;
        Ref<TextLocalizable> discount;
        Ref<TextLocalizable> timer;
        /// The first perk row, copied for the others.
        Ref<Node> perk;
        Ref<ButtonExtIap> buy;
    };

    CellShopBundleOffer(View view, Parts parts) : CellShop(view), _parts(parts) {}

    void Initialize(CellShopType type) override;

private:
    void EveryStep() override;
    void ClearPerks();

    Parts _parts;
    const OfferData* _offerData = nullptr;
    /// Looked up again on every use, since the offers' manager may go.
    std::string _offerName;
    std::vector<Ref<Node>> _perkRows;
};

/// A pack of coins or skipits, or an item that is owned already.
class CellShopIapProduct final : public CellShop {
public:
    CellShopIapProduct(View view, Ref<ButtonExtIap> buy) : CellShop(view), _buy(buy) {}

    void Initialize(CellShopType type) override;

private:
    void WhenEnabled() override;
    void ProductPurchased(ProductId productId);

    Ref<ButtonExtIap> _buy;
};

/// Rare, epic or legendary booster packs by the stack.
class CellShopBoosters final : public CellShop {
public:
    struct Parts {
        Ref<TextLocalizable> grade;
        Ref<TextLocalizable> value;
        Ref<ButtonExtIap> buy;
    };

    CellShopBoosters(View view, Parts parts) : CellShop(view), _parts(parts) {}

    void Initialize(CellShopType type) override;

private:
    void WhenEnabled() override;
    ProductId product() const;

    Parts _parts;
};

/// The partners' link, which opens only while one has been loaded.
class CellShopFreeChest final : public CellShop {
public:
    using CellShop::CellShop;

    void Initialize(CellShopType type) override;

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void UpdateButton();
    void BtnPressed();
};

} // namespace quillrun
