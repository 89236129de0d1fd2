/*
 * Answers facts of the build from constants fixed at compile time; only the store address can be
 * replaced at run time.
 */
#include "engine/Device/System.h"

#include "engine/Core/EngineLocal.h"

namespace quillrun {
namespace {

std::optional<std::string>& storeAddressOverride() {
    static const EngineLocal<std::optional<std::string>> local;
    return *local;
}

} // namespace

std::string System::appVersion() {
    return QUILLRUN_VERSION;
}

std::string System::appIdentifier() {
    return QUILLRUN_IDENTIFIER;
}

int System::buildTime() {
    return QUILLRUN_BUILD_TIME;
}

std::string System::storeDetailsAddress() {
    // An override set to an empty string still wins, since only an unset one falls back.
    return storeAddressOverride().value_or(QUILLRUN_STORE_ADDRESS);
}

void System::OverrideStoreDetailsAddress(std::string address) {
    storeAddressOverride() = std::move(address);
}

} // namespace quillrun
