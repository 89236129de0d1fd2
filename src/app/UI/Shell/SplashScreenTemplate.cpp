/*
 * Builds the splash as three pictures on one canvas over black and hands them to the controller,
 * which decides what is visible when.
 */
#include "app/UI/Kit/Effects/ImageAnimation.h"
#include "app/UI/Kit/Kit.h"
#include "app/UI/Shell/SplashScreenController.h"

namespace quillrun {

SplashScreenController& SplashScreenTemplate(Node& root, bool startScene) {
    root.setName("Splash");
    AddSolid(root, Color::Black());
    const auto content = AddCanvas(root, SortingOrder::Screen);
    SplashScreenController::View view;

    view.orvane = AddPicture(content, "shell/splash/orvane");
    // The group sits on the studio picture's own node, so fading the content leaves the other two
    // pictures alone.
    view.content = AddPicture(content, "shell/splash/studio").node().Add<CanvasGroup>();
    view.loading = AddPicture(content, "shell/splash/loading")
                       .node()
                       .Add<ImageAnimation>(Sprite::Frames("shell/splash/loading"),
                                            UISpriteEffect::Settings{.animationRate = 16, .looped = true});

    // The controller copies the view when it is constructed, so the view must be filled by now.
    return root.Add<SplashScreenController>(view, startScene);
}

} // namespace quillrun
