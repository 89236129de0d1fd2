/*
 * Raises signals whose handlers change the subscriptions, destroy a subscriber or destroy the
 * signal itself, and checks which handlers still run. Each subscription belongs to an Object, and
 * a component's Listen holds only while it is enabled.
 */
#include "engine/Core/Signal.h"

#include "engine/Scene/Component.h"
#include "tests/support/EngineTest.h"

namespace quillrun {
namespace {

using SignalTest = EngineTest;

TEST_F(SignalTest, HandlersMayAddAndRemoveOthersWhileItIsRaised) {
    Signal<int> signal;
    Object first, removed, late;
    auto destroyed = std::make_unique<Object>();
    std::string calls;
    signal.Subscribe(first, [&](int value) {
        signal.Unsubscribe(first);
        signal.Unsubscribe(removed);
        destroyed.reset();
        // Handlers added during a raise wait for the next one, and three subscriptions by one
        // owner are called three times.
        for (int i = 0; i < 3; ++i)
            signal.Subscribe(late, [&] { calls += 'L'; });
        calls += std::to_string(value);
    });
    signal.Subscribe(removed, [&] { calls += 'R'; });
    signal.Subscribe(*destroyed, [&] { calls += 'D'; });
    signal.Raise(7);
    EXPECT_EQ(calls, "7");
    signal.Raise(8);
    EXPECT_EQ(calls, "7LLL");
}

TEST_F(SignalTest, AHandlerMayDestroyTheSignal) {
    auto signal = std::make_unique<Signal<>>();
    const Object owner;
    int calls = 0;
    signal->Subscribe(owner, [&] { signal.reset(); });
    signal->Subscribe(owner, [&] { ++calls; });
    signal->Raise();
    // The second handler still runs although the first has already destroyed the signal.
    EXPECT_EQ(calls, 1);
}

TEST_F(SignalTest, ListeningLastsWhileEnabledAndNeverDoubles) {
    struct Counter : Component {
        void WhenEnabled() override { Listen(changed, &Counter::Add); }
        void Add(int amount) { total += amount; }

        Signal<int> changed;
        int total = 0;
    };
    Counter& counter = Node::Create().Add<Counter>();
    counter.node().SetActive(false);
    counter.changed.Raise(100);
    // Enabling again calls WhenEnabled and so Listen once more; a total of 1 shows that neither
    // the 100 nor a doubled subscription counted.
    counter.node().SetActive(true);
    counter.changed.Raise(1);
    EXPECT_EQ(counter.total, 1);
}

} // namespace
} // namespace quillrun
