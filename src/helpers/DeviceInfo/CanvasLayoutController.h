#pragma once

#include "engine/Scene/Component.h"
#include "helpers/DeviceInfo/ScreenState.h"

namespace quillrun {

class Canvas;

struct CanvasLayoutOptions {
    /// The content is not inset at all.
    bool ignoreSafeArea = false;
    /// No strip is kept free for a banner.
    bool ignoreBannerAspect = false;
    /// The canvas's reference resolution is left as its template set it.
    bool keepReferenceResolution = false;
};

/// Sits beside a Canvas. It gives the canvas the game's reference shape, and keeps the content inside the
/// safe area.
class CanvasLayoutController final : public Component {
public:
    /// Insets from the canvas's edges, in UI units.
    struct SafeArea {
        float left = 0;
        float right = 0;
        float top = 0;
        float bottom = 0;
    };

    /// `content` is stretched over the canvas. Without it, the canvas is only sized.
    explicit CanvasLayoutController(Node* content = nullptr, CanvasLayoutOptions options = {})
        : _contentTransform(content), _options(options) {}

    Vec2 canvasSize() const { return _canvasSize; }
    const SafeArea& safeArea() const { return _safeArea; }
    Node* contentTransform() const { return _contentTransform.get(); }

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void EveryStep() override;

    void UpdateContentLayout();
    void ShapeReferenceResolution();
    void InsetContent();

    Ref<Node> _contentTransform;
    CanvasLayoutOptions _options;
    Ref<Canvas> _canvasScaler;
    /// As the template set it.
    Vec2 _authoredResolution;
    ScreenState _applied;
    Vec2 _canvasSize;
    SafeArea _safeArea;
};

} // namespace quillrun
