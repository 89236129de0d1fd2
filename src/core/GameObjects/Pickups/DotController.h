#pragma once

#include "core/GameObjects/Effects/Effects.h"
#include "core/GameObjects/FlipBook.h"
#include "core/GameObjects/GameSuperObject.h"

namespace quillrun {

class SpriteRenderer;

/// What sets one kind of pickup apart from another.
struct PickupLook {
    std::string_view tag;
    std::string_view picture;
    /// Left behind when it is taken.
    const Prefab<SpriteEffect>* destroyEffect = &Effects::CoinPick;
    /// Whether the Magnet pulls it.
    bool magnetic = true;
    /// The side of its box.
    float size = 0.06f;
    int physicsLayer = 0;
    Material RunMaterials::*material = nullptr;
};

/// Something that the hero takes or breaks. As it stands it is a dot, or any other pickup that only turns its
/// frames in step with the coins.
class DotController : public GameSuperObject {
public:
    /// The template of a pickup whose controller is a T.
    template <class T = DotController, class... Args>
    static T& Template(Node& root, const PickupLook& look, Args... args) {
        T& pickup = root.Add<T>(args...);
        pickup.DotController::Build(root, look);
        return pickup;
    }

    /// The kind of pickup that needs no more than that.
    template <class T = DotController, class... Args>
    static Prefab<T> Define(std::string name, PickupLook look, Args... args) {
        return {std::move(name), [=](Node& root) -> T& { return Template<T>(root, look, args...); }};
    }

protected:
    void OnReset() override;
    /// Shows the frame of the run's coin clock.
    void OnUpdate() override;
    /// Flies to the hero once the Magnet has caught it.
    void OnFixedUpdate() override;
    void OnRemove(bool addEffect) override;

    SpriteRenderer& spriteRenderer() const { return *_spriteRenderer; }
    const FlipBook& frames() const { return _frames; }

private:
    void Build(Node& root, const PickupLook& look);

    Ref<SpriteRenderer> _spriteRenderer;
    FlipBook _frames;
    const Prefab<SpriteEffect>* _destroyEffect = nullptr;
    bool _magnetic = false;
    bool _attracted = false;
};

extern const Prefab<DotController> DotPrefab;
extern const Prefab<DotController> ScullPrefab;
extern const Prefab<DotController> FlagPrefab;
extern const Prefab<DotController> DicePrefab;
extern const Prefab<DotController> PickPrefab;
extern const Prefab<DotController> IcePrefab;
extern const Prefab<DotController> ZoneExitPrefab;
extern const Prefab<DotController> BonusDoorPrefab;

} // namespace quillrun
