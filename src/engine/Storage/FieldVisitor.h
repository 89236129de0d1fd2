#pragma once

#include "engine/Storage/Fields.h"

#include <string_view>

namespace quillrun {

/// Takes the first entry off the text of a field list, such as `id, JsonKey("n", name)`.
std::string_view TakeFieldName(std::string_view& names);

/// Pairs each entry of a field list with its key, and hands both to `Derived::Field`.
template <class Derived>
class FieldVisitor {
public:
    template <class... Entries>
    void Visit(std::string_view names, Entries&&... entries) {
        (VisitEntry(TakeFieldName(names), entries), ...);
    }

private:
    template <class T>
    void VisitEntry(std::string_view name, T& field) {
        static_cast<Derived*>(this)->Field(name, field);
    }
    template <class T>
    void VisitEntry(std::string_view, JsonKey<T>& entry) {
        VisitEntry(entry.key, entry.field);
    }
};

} // namespace quillrun
