/*
 * Records a component's lifecycle callbacks in a journal shared by several probes, so that a test
 * can compare the order across nodes, and lets the test run an action of its own inside a chosen
 * callback.
 */
#pragma once

#include "engine/Scene/Component.h"

#include <map>
#include <string>
#include <vector>

namespace quillrun {

using Journal = std::vector<std::string>;

/// A component that notes each callback as "NODE CALLBACK", then does what the test planned for it.
class Probe final : public Component {
public:
    explicit Probe(Journal& journal) : _journal(journal) {}

    // Keyed by the bare callback name, such as "frame", without the node's name.
    std::map<std::string, Action> plans;

private:
    void WhenCreated() override { Note("created"); }
    void WhenEnabled() override { Note("enabled"); }
    void WhenStarted() override { Note("started"); }
    void EveryStep() override { Note("step"); }
    void EveryFrame() override { Note("frame"); }
    void WhenDisabled() override { Note("disabled"); }
    void WhenDestroyed() override { Note("destroyed"); }
    void WhenAppQuits() override { Note("quits"); }

    void Note(const std::string& callback) {
        // Noted before the plan runs, so the entry stands even when the plan destroys the node or
        // throws.
        _journal.push_back(node().name() + " " + callback);
        if (const auto plan = plans.find(callback); plan != plans.end())
            plan->second();
    }

    Journal& _journal;
};

} // namespace quillrun
