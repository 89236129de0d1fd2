#pragma once

#include "engine/UI/Image.h"

namespace quillrun {

/// Marks the icon of a counter as a place for rewards to fly to. The subclass tells what is counted there.
class ResourceTarget : public Component {
public:
    explicit ResourceTarget(Ref<Image> icon) : _imgIcon(icon) {}

    Ref<Image> icon() const { return _imgIcon; }

private:
    Ref<Image> _imgIcon;
};

class ResourceTargetCoins final : public ResourceTarget {
public:
    using ResourceTarget::ResourceTarget;
};

class ResourceTargetShields final : public ResourceTarget {
public:
    using ResourceTarget::ResourceTarget;
};

class ResourceTargetSkipits final : public ResourceTarget {
public:
    using ResourceTarget::ResourceTarget;
};

class ResourceTargetPowerups final : public ResourceTarget {
public:
    using ResourceTarget::ResourceTarget;
};

class ResourceTargetMasks final : public ResourceTarget {
public:
    using ResourceTarget::ResourceTarget;
};

} // namespace quillrun
