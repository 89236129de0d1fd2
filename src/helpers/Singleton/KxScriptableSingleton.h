#pragma once

#include "helpers/Singleton/QvScriptableSingleton.h"

namespace quillrun {

/// The gameplay core's name for the base of a settings record. The loading rule is the same.
template <class T>
using KxScriptableSingleton = QvScriptableSingleton<T>;

} // namespace quillrun
