/*
 * Compares two kinds of singleton component: one lives on through every scene load here, the other
 * is dropped when scene 0 loads. Both are created at first use, and neither may come back while
 * the engine shuts down.
 */
#include "engine/Scene/Instantiate.h"
#include "engine/Scene/Scene.h"
#include "helpers/Singleton/KxSingleton.h"
#include "helpers/Singleton/QvSingleton.h"
#include "tests/support/EngineTest.h"

namespace quillrun {
namespace {

struct Manager : QvSingleton<Manager> {
    // Runs while the object is still being created; Instance() must already lead to this object
    // and not start a second one.
    void WhenCreated() override { sawItself = &Instance() == this; }

    bool sawItself = false;
    int value = 0;
};

struct Pool : KxSingleton<Pool> {
    int value = 0;
};

class SingletonTest : public EngineTest {
protected:
    SingletonTest() {
        // Empty scenes, so that the loads below have somewhere to go.
        Scene::current().Register(0, [] {});
        Scene::current().Register(1, [] {});
    }
};

TEST_F(SingletonTest, IsReadyAtFirstUseEvenInsideATemplate) {
    const BuildScope building;
    EXPECT_TRUE(Manager::Instance().sawItself);
}

TEST_F(SingletonTest, OnlyAKxInstanceIsDroppedAtTheFirstScene) {
    Manager::Instance().value = Pool::Instance().value = 1;
    // Turns false once the old pool is destroyed, without keeping it alive.
    const Ref oldPool = Pool::Instance();
    Scene::current().LoadNow(1);
    EXPECT_EQ(Pool::Instance().value, 1);

    Scene::current().LoadNow(0);
    EXPECT_EQ(Manager::Instance().value, 1);
    EXPECT_EQ(Pool::Instance().value, 0);
    // Written to the new pool before the old one is gone; the end of the old one must not disturb
    // it.
    Pool::Instance().value = 2;
    RunFrames();
    EXPECT_FALSE(oldPool);
    EXPECT_EQ(Pool::Instance().value, 2);
}

TEST_F(SingletonTest, ADestroyedClassStaysEmptyUntilItIsReset) {
    Node::Create().Add<Manager>().value = 1;
    // A second component does not replace the first as the instance, yet destroying it empties the
    // class.
    Node& twin = Node::Create().Add<Manager>().node();
    EXPECT_EQ(Manager::Instance().value, 1);

    twin.DestroyNow();
    EXPECT_EQ(Manager::InstanceOrNull(), nullptr);
    EXPECT_THROW(Manager::Instance(), std::logic_error);

    Manager::DestroyInstance();
    // A fresh object counts from 0 and ends at 2; the first manager, which held 1, would give 3.
    Manager::Instance().value += 2;
    RunFrames();
    EXPECT_EQ(Manager::Instance().value, 2);
}

TEST_F(SingletonTest, NothingIsRevivedAtShutdownAndTheNextEngineStartsAfresh) {
    struct Straggler : Component {
        explicit Straggler(bool& result) : foundNone(result) {}
        // Runs during the shutdown, where a lookup has to find nothing and create nothing.
        void WhenDestroyed() override { foundNone = !Manager::InstanceOrNull() && !Pool::InstanceOrNull(); }
        bool& foundNone;
    };
    bool foundNone = false;
    Node::Create().Add<Straggler>(foundNone);
    Manager::Instance().value = Pool::Instance().value = 1;

    RestartEngine();
    EXPECT_TRUE(foundNone);
    EXPECT_EQ(Manager::Instance().value + Pool::Instance().value, 0);
}

} // namespace
} // namespace quillrun
