#pragma once

#include "engine/Core/EngineLocal.h"

namespace quillrun {

/// The strip at the bottom of the screen that the layout keeps free for a banner. There is none until the
/// data model asks for it.
class BannerStrip {
public:
    static bool disabled() { return !*_reserved; }
    static void setDisabled(bool disabled) { *_reserved = !disabled; }

    /// Its share of the screen's height; 0 while disabled.
    static float share();

private:
    static inline const EngineLocal<bool> _reserved;
};

} // namespace quillrun
