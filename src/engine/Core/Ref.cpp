/*
 * Throws for a null or expired Ref, which keeps the exception and type name headers out of the
 * template.
 */
#include "engine/Core/Ref.h"

#include "engine/Core/TypeName.h"

#include <stdexcept>

namespace quillrun {

void detail::ThrowNullRef(const std::type_info& pointerType) {
    throw std::logic_error("Followed a null or expired reference: " + TypeName(pointerType));
}

} // namespace quillrun
