#pragma once

#include "engine/Scene/Component.h"

#include <optional>

namespace quillrun {

class CanvasGroup;
class Image;
class ImageAnimation;

/// What the player sees while the model starts. In the first scene it shows the games service's logo, then
/// the studio's, and loads the main scene; there a second one takes over without a seam and brings the model
/// up.
class SplashScreenController final : public Component {
public:
    struct View {
        Ref<Image> orvane;
        Ref<CanvasGroup> content;
        Ref<ImageAnimation> loading;
    };

    /// The model is up. The splash destroys itself afterwards.
    static inline const ClassSignal<> OnFinished;

    SplashScreenController(View view, bool startScene) : _view(view), _startScene(startScene) {}

private:
    void WhenCreated() override;
    void WhenStarted() override;

    Routine ShowLogos();
    Routine FadeContent(float to);
    Routine StartUp();

    /// When the content came fully into view, in real seconds since the launch.
    static inline const EngineLocal<std::optional<double>> _logoStartTimestamp;

    View _view;
    bool _startScene;
};

SplashScreenController& SplashScreenTemplate(Node& root, bool startScene);

} // namespace quillrun
