#include "engine/Device/System.h"

namespace quillrun {

std::string System::appVersion() {
    return QUILLRUN_VERSION;
}

std::string System::appIdentifier() {
    return QUILLRUN_IDENTIFIER;
}

std::string System::storeDetailsAddress() {
    return QUILLRUN_STORE_ADDRESS;
}

} // namespace quillrun
