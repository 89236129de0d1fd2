#pragma once

#include "helpers/Singleton/QvSingleton.h"

namespace quillrun {

/// Carries out the store's purchases, of which there are none.
class StorePurchaser : public QvSingleton<StorePurchaser> {};

} // namespace quillrun
