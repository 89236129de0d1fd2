/*
 * Registers a builder for each scene and loads the first one. The main and test scenes set up a
 * camera in the same way, while the start scene builds only the splash screen.
 */
#include "app/UI/Shell/Game.h"

#include "app/UI/CheatMenu/TestGameplayManager.h"
#include "app/UI/Shell/GameStateController.h"
#include "app/UI/Shell/SplashScreenController.h"
#include "engine/Engine.h"
#include "engine/Render/Camera.h"
#include "engine/Scene/Scene.h"
#include "helpers/DeviceInfo/CameraContainerController.h"

namespace quillrun {
namespace {

void BuildStartScene() {
    Instantiate(SplashScreenTemplate, true);
}

void AddCamera() {
    Node& container = Node::Create("CameraContainer");
    container.Add<CameraContainerController>(container.AddChild("Camera").Add<Camera>());
}

void BuildTestScene() {
    const BuildScope scope;
    AddCamera();
    Instantiate(TestGameplayTemplate);
}

void BuildMainScene() {
    const BuildScope scope;
    AddCamera();
    // The splash is built first because the GameStateController takes a pointer to its node.
    Node& splash = Instantiate(SplashScreenTemplate, false).node();
    Node::Create("GameStateController").Add<GameStateController>(&splash);
}

} // namespace

const GameOptions& GameOptions::current() {
    return Engine::Local<GameOptions>();
}

void StartGame(const GameOptions& options) {
    // Stored before any scene is loaded, so that code run by a scene's builder already reads these
    // options through GameOptions::current().
    Engine::Local<GameOptions>() = options;

    Scene& scene = Scene::current();
    scene.Register(GameScenes::Start, BuildStartScene);
    scene.Register(GameScenes::Main, BuildMainScene);
    scene.Register(GameScenes::Test, BuildTestScene);
    scene.LoadNow(options.testScene ? GameScenes::Test : GameScenes::Start);
}

} // namespace quillrun
