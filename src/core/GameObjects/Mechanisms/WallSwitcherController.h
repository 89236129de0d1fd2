#pragma once

#include "core/GameObjects/FlipBook.h"
#include "core/GameObjects/GameSuperObject.h"

namespace quillrun {

class WallSwitchController;

/// A lever. The hero throws it in passing, and with it every lever and switch wall of its group.
class WallSwitcherController final : public GameSuperObject {
public:
    struct Group {
        std::vector<Ref<WallSwitcherController>> switcherControllers;
        std::vector<Ref<WallSwitchController>> wallsControllers;
    };

    static WallSwitcherController& Template(Node& root);

    /// Reset forgets it. The group includes this lever.
    void setGroup(Group group) { _group = std::move(group); }
    void SwitchState();

private:
    void OnReset() override;
    void OnUpdate() override;

    Ref<SpriteRenderer> _spriteRenderer;
    FlipBook _frames{"run/mechanisms/lever", 20};
    Group _group;
    bool _on = true;
};

extern const Prefab<WallSwitcherController> WallSwitcherPrefab;

} // namespace quillrun
