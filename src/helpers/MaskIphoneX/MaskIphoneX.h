#pragma once

#include "helpers/Singleton/QvScriptableSingleton.h"

namespace quillrun {

/// Names the templates that would cover a notch. Content keeps to the safe area instead, so none is ever
/// shown.
class MaskIphoneX : public QvScriptableSingleton<MaskIphoneX> {
public:
    static void Show() {}
    static void Hide() {}

private:
    std::string _masksPrefab;
    std::string _mask;

    QUILLRUN_FIELDS(_masksPrefab, _mask)
};

} // namespace quillrun
