#include "app/UI/Shell/Game.h"

#include "engine/Engine.h"
#include "engine/Scene/Scene.h"

namespace quillrun {
namespace {

constexpr int StartScene = 0;
constexpr int MainScene = 1;
constexpr int TestScene = 2;

} // namespace

const GameOptions& GameOptions::current() {
    return Engine::Local<GameOptions>();
}

void StartGame(const GameOptions& options) {
    Engine::Local<GameOptions>() = options;

    Scene& scene = Scene::current();
    scene.Register(StartScene, [] {});
    scene.Register(MainScene, [] {});
    scene.Register(TestScene, [] {});
    scene.LoadNow(options.testScene ? TestScene : StartScene);
}

} // namespace quillrun
