#pragma once

#include <string_view>

/// Lists a record's fields, once, inside its class. JSON reading and writing (engine/Storage/Json.h) follow
/// from the list: keys are the names as written, in this order. Fields may be private.
///
///     struct MaskOnSale {
///         int maskId = 0;
///         int until = 0;
///         QUILLRUN_FIELDS(maskId, JsonKey("timestamp", until))
///     };
///
/// The list is a template, so it costs nothing in a file that does not serialise the record.
#define QUILLRUN_FIELDS(...)                                                                                 \
    friend struct ::quillrun::FieldAccess;                                                                   \
    template <class Visitor>                                                                                 \
    void VisitFields(Visitor& fieldVisitor) {                                                                \
        fieldVisitor.Visit(#__VA_ARGS__, __VA_ARGS__);                                                       \
    }

/// The same for a record that adds fields to a base record. The base's fields come first.
#define QUILLRUN_FIELDS_WITH_BASE(Base, ...)                                                                 \
    friend struct ::quillrun::FieldAccess;                                                                   \
    template <class Visitor>                                                                                 \
    void VisitFields(Visitor& fieldVisitor) {                                                                \
        ::quillrun::FieldAccess::Visit(static_cast<Base&>(*this), fieldVisitor);                             \
        fieldVisitor.Visit(#__VA_ARGS__, __VA_ARGS__);                                                       \
    }

namespace quillrun {

class JsonValue;

/// An entry of a field list whose key is not the field's name.
template <class T>
struct JsonKey {
    JsonKey(std::string_view name, T& target) : key(name), field(target) {}

    std::string_view key;
    T& field;
};

/// The one door to a record's field list.
struct FieldAccess {
    template <class Record, class Visitor>
    static auto Visit(Record& record, Visitor& visitor) -> decltype(record.VisitFields(visitor)) {
        record.VisitFields(visitor);
    }
};

} // namespace quillrun
