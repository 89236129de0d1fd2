#pragma once

#include "core/GameObjects/GameSuperObject.h"

namespace quillrun {

/// The tile that calls a group of monkeys over itself, once.
class TriggerMonkey final : public GameSuperObject {
public:
    static TriggerMonkey& Template(Node& root);

    void setMonkeysCount(int count) { _monkeysCount = count; }

private:
    void WhenContactEnters(Node& other) override;

    int _monkeysCount = 0;
};

extern const Prefab<TriggerMonkey> TriggerMonkeyPrefab;

} // namespace quillrun
