#pragma once

namespace quillrun {

class Node;

/// Dims the screen and catches touches while the model waits for the cloud.
Node& LoadingOverlayTemplate(Node& root);

} // namespace quillrun
