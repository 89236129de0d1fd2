#pragma once

#include <string>
#include <typeinfo>

namespace quillrun {

/// The name of a type as it is written in the source, without our namespace: "PauseController".
std::string TypeName(const std::type_info& type);

} // namespace quillrun
