/*
 * Keeps one shell beside the lifetime of its owner in engine-local storage, and hands it out only
 * while that owner lives.
 */
#include "app/IAppShell.h"

#include "engine/Engine.h"

namespace quillrun {
namespace {

struct AttachedShell {
    Lifetime owner;
    IAppShell* shell = nullptr;
};

} // namespace

void IAppShell::Attach(Lifetime owner, IAppShell& shell) {
    Engine::Local<AttachedShell>() = {owner, &shell};
}

IAppShell* IAppShell::current() {
    const auto& attached = Engine::Local<AttachedShell>();
    return attached.owner.alive() ? attached.shell : nullptr;
}

} // namespace quillrun
