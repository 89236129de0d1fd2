/*
 * Calls in monkeys centred on its own column when the hero touches it, then removes itself so that
 * it cannot fire twice.
 */
#include "core/GameObjects/Monkeys/TriggerMonkey.h"

#include "core/GameObjects/Monkeys/MonkeyGroups.h"
#include "core/GameObjects/TemplateParts.h"
#include "core/Gameplay/GameplayController.h"

namespace quillrun {

const Prefab<TriggerMonkey> TriggerMonkeyPrefab("triggerMonkey", TriggerMonkey::Template);

TriggerMonkey& TriggerMonkey::Template(Node& root) {
    root.Add<BoxCollider>(Vec2{0.06f, 0.06f});
    AddSprite(root, "run/mechanisms/trigger", SortingLayer::Mechanism);
    return root.Add<TriggerMonkey>();
}

void TriggerMonkey::WhenContactEnters(Node& other) {
    if (other.tag() != Tags::Player)
        return;
    // With the default count of 0 no monkey comes, yet the tile is still used up.
    AddMonkeys(gc().node(), _monkeysCount, node().localPosition().x);
    RemoveWithEffect(false);
}

} // namespace quillrun
