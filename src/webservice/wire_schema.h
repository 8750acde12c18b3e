#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "objcomuns/cp1252.h"
#include "webservice/xsd_values.h"

// Every wire class describes its fields once, as a table of WireField; the one envelope
// writer and the one reply reader walk these tables, so the element names, their order and
// their types are stated in a single place per class.

namespace webservice {

enum class WireKind : std::uint8_t { Int, Long, String, Boolean, Date, DateTime, Decimal, Entity, List };

// What writing a request needs besides its fields.
struct WriteContext {
    DateForm dateForm = DateForm::Local;
    std::chrono::minutes localOffset{0};
};

struct WireClass;

// One field of a wire class: its element name, its type and how to reach the member of an
// object of that class. Built by MakeField from a pointer to the member.
struct WireField {
    std::string_view name;
    WireKind kind;
    // Scalars: store a parsed text (throws XsdValueError); leave the member unset (a nil element).
    void (*read)(void* object, std::string_view text) = nullptr;
    // Every kind: a nil entry for a list, an unset entity or scalar otherwise.
    void (*unset)(void* object) = nullptr;
    // Scalars: the wire text (UTF-8, not yet escaped); false when the member is unset.
    bool (*write)(const void* object, const WriteContext& context, std::string& text) = nullptr;
    // Entity and List: the class of the nested objects, a new nested object (the entity
    // emplaced, or a new entry appended), and the nested objects present (null when unset).
    const WireClass* nested = nullptr;
    void* (*add)(void* object) = nullptr;
    std::size_t (*count)(const void* object) = nullptr;
    const void* (*at)(const void* object, std::size_t index) = nullptr;
};

struct WireClass {
    std::string_view name;  // the element name: the class name of the service's schema
    std::span<const WireField> fields;
    DateForm dateForm = DateForm::Local;  // requests only: how their date-time is written
};

// A list type: the entries of one entity class, an entry unset where the reply sent it nil.
template <class Entity>
struct WireList : std::vector<std::optional<Entity>> {
    using EntryType = Entity;
};

// Scalar member types and their lexical forms.
template <class T>
struct XsdCodec;

template <>
struct XsdCodec<std::int32_t> {
    static constexpr WireKind kKind = WireKind::Int;
    static std::int32_t Parse(std::string_view text) { return ParseXsdInt(text); }
    static std::string Format(std::int32_t value, const WriteContext&) { return std::to_string(value); }
};

template <>
struct XsdCodec<std::int64_t> {
    static constexpr WireKind kKind = WireKind::Long;
    static std::int64_t Parse(std::string_view text) { return ParseXsdLong(text); }
    static std::string Format(std::int64_t value, const WriteContext&) { return std::to_string(value); }
};

template <>
struct XsdCodec<std::string> {
    static constexpr WireKind kKind = WireKind::String;
    static std::string Parse(std::string_view text) { return ParseXsdString(text); }
    static std::string Format(const std::string& value, const WriteContext&) { return objcomuns::cp1252::ToUtf8(value); }
};

template <>
struct XsdCodec<bool> {
    static constexpr WireKind kKind = WireKind::Boolean;
    static bool Parse(std::string_view text) { return ParseXsdBoolean(text); }
    static std::string Format(bool value, const WriteContext&) { return value ? "true" : "false"; }
};

template <>
struct XsdCodec<std::chrono::year_month_day> {
    static constexpr WireKind kKind = WireKind::Date;
    static std::chrono::year_month_day Parse(std::string_view text) { return ParseXsdDate(text); }
    static std::string Format(const std::chrono::year_month_day& value, const WriteContext&) {
        return FormatXsdDate(value);
    }
};

template <>
struct XsdCodec<XsdDateTime> {
    static constexpr WireKind kKind = WireKind::DateTime;
    static XsdDateTime Parse(std::string_view text) { return ParseXsdDateTime(text); }
    static std::string Format(const XsdDateTime& value, const WriteContext& context) {
        return FormatXsdDateTime(value, context.dateForm, context.localOffset);
    }
};

template <>
struct XsdCodec<XsdDecimal> {
    static constexpr WireKind kKind = WireKind::Decimal;
    static XsdDecimal Parse(std::string_view text) { return ParseXsdDecimal(text); }
    static std::string Format(const XsdDecimal& value, const WriteContext&) { return value.text; }
};

// A date of a reply that the service is known to send unreadable now and then, where the
// value is only a help: such a text reads as absent for that entry instead of failing the
// whole reply. Otherwise a WireDate.
struct WireDateIfReadable : std::optional<std::chrono::year_month_day> {
    using optional::optional;
    using optional::operator=;
    // Compared as the date it holds (the optional's own comparisons would be ambiguous).
    friend bool operator==(const WireDateIfReadable& a, const WireDateIfReadable& b) {
        using Date = std::optional<std::chrono::year_month_day>;
        return static_cast<const Date&>(a) == static_cast<const Date&>(b);
    }
};

namespace detail {

template <class T>
concept IsWireClass = requires { T::kWire; };

template <class T>
concept IsWireList = requires { typename T::EntryType; } && IsWireClass<typename T::EntryType>;

template <class T>
struct Optional : std::false_type {};
template <class T>
struct Optional<std::optional<T>> : std::true_type {
    using Value = T;
};

template <class T>
concept IsOptionalEntity = Optional<T>::value && IsWireClass<typename Optional<T>::Value>;

template <auto Member>
struct MemberOf;
template <class Class, class Type, Type Class::*Member>
struct MemberOf<Member> {
    using T = Type;
    static Type& Of(void* object) { return static_cast<Class*>(object)->*Member; }
    static const Type& Of(const void* object) { return static_cast<const Class*>(object)->*Member; }
};

}  // namespace detail

// The table entry of one member: a list of entities, an optional entity, an optional scalar
// (what replies carry) or a plain scalar (what requests carry, always written).
template <auto Member>
constexpr WireField MakeField(std::string_view name) {
    using Access = detail::MemberOf<Member>;
    using M = typename Access::T;
    WireField field{name, WireKind::String};
    if constexpr (detail::IsWireList<M>) {
        field.kind = WireKind::List;
        field.nested = &M::EntryType::kWire;
        field.unset = [](void* o) { Access::Of(o).emplace_back(); };
        field.add = [](void* o) -> void* { return &Access::Of(o).emplace_back().emplace(); };
        field.count = [](const void* o) { return Access::Of(o).size(); };
        field.at = [](const void* o, std::size_t i) -> const void* {
            const auto& entry = Access::Of(o)[i];
            return entry ? &*entry : nullptr;
        };
    } else if constexpr (detail::IsOptionalEntity<M>) {
        field.kind = WireKind::Entity;
        field.nested = &detail::Optional<M>::Value::kWire;
        field.unset = [](void* o) { Access::Of(o).reset(); };
        field.add = [](void* o) -> void* { return &Access::Of(o).emplace(); };
        field.count = [](const void* o) -> std::size_t { return Access::Of(o) ? 1 : 0; };
        field.at = [](const void* o, std::size_t) -> const void* {
            const auto& entity = Access::Of(o);
            return entity ? &*entity : nullptr;
        };
    } else if constexpr (std::is_same_v<M, WireDateIfReadable>) {
        using Codec = XsdCodec<std::chrono::year_month_day>;
        field.kind = Codec::kKind;
        field.read = [](void* o, std::string_view text) {
            try {
                Access::Of(o) = Codec::Parse(text);
            } catch (const XsdValueError&) {
                Access::Of(o).reset();
            }
        };
        field.unset = [](void* o) { Access::Of(o).reset(); };
        field.write = [](const void* o, const WriteContext& context, std::string& text) {
            const auto& value = Access::Of(o);
            if (value) text = Codec::Format(*value, context);
            return value.has_value();
        };
    } else if constexpr (detail::Optional<M>::value) {
        using Codec = XsdCodec<typename detail::Optional<M>::Value>;
        field.kind = Codec::kKind;
        field.read = [](void* o, std::string_view text) { Access::Of(o) = Codec::Parse(text); };
        field.unset = [](void* o) { Access::Of(o).reset(); };
        field.write = [](const void* o, const WriteContext& context, std::string& text) {
            const auto& value = Access::Of(o);
            if (value) text = Codec::Format(*value, context);
            return value.has_value();
        };
    } else {
        using Codec = XsdCodec<M>;
        field.kind = Codec::kKind;
        field.read = [](void* o, std::string_view text) { Access::Of(o) = Codec::Parse(text); };
        field.unset = [](void* o) { Access::Of(o) = M{}; };
        field.write = [](const void* o, const WriteContext& context, std::string& text) {
            text = Codec::Format(Access::Of(o), context);
            return true;
        };
    }
    return field;
}

// Member types of the classes that replies fill: an element absent from the reply, or nil,
// leaves its member unset.
using WireInt = std::optional<std::int32_t>;
using WireLong = std::optional<std::int64_t>;
using WireString = std::optional<std::string>;
using WireBoolean = std::optional<bool>;
using WireDate = std::optional<std::chrono::year_month_day>;
using WireDateTime = std::optional<XsdDateTime>;
using WireDecimal = std::optional<XsdDecimal>;

}  // namespace webservice

// A wire class is declared from one list of its fields in wire order, FIELDS(C, F), which
// applies F(C, type, name) to each field: the list gives both the members and the field
// table, so a field is named once. Classes of the same fields share one list.
#define WIRE_MEMBER_(cls, type, name) type name{};
#define WIRE_TABLE_ENTRY_(cls, type, name) ::webservice::MakeField<&cls::name>(#name),
#define WIRE_STRUCT_(cls, FIELDS, form)                                                    \
    struct cls {                                                                           \
        FIELDS(cls, WIRE_MEMBER_)                                                          \
        static const ::webservice::WireClass kWire;                                        \
        bool operator==(const cls&) const = default;                                       \
    };                                                                                     \
    inline constexpr ::webservice::WireField k_##cls[] = {FIELDS(cls, WIRE_TABLE_ENTRY_)}; \
    inline const ::webservice::WireClass cls::kWire { #cls, k_##cls, form }

// An entity that replies carry (members of the Wire* types).
#define WIRE_ENTITY(cls, FIELDS) WIRE_STRUCT_(cls, FIELDS, ::webservice::DateForm::Local)
// A response whose one field is an entity.
#define WIRE_RESPONSE(cls, FIELDS) WIRE_STRUCT_(cls, FIELDS, ::webservice::DateForm::Local)
// A request (plain members, always written) and how it writes its date-time.
#define WIRE_REQUEST(cls, FIELDS, form) WIRE_STRUCT_(cls, FIELDS, form)
#define WIRE_REQUEST_WITHOUT_FIELDS(cls, form)           \
    struct cls {                                         \
        static const ::webservice::WireClass kWire;      \
        bool operator==(const cls&) const = default;     \
    };                                                   \
    inline const ::webservice::WireClass cls::kWire { #cls, {}, form }

// A list type, named as in the service's schema.
#define WIRE_LIST(list, entity)                                  \
    struct list : ::webservice::WireList<entity> {               \
        static constexpr std::string_view kName = #list;         \
    }

// A response holding one list field, with the count and the entries of its list.
#define WIRE_LIST_RESPONSE(cls, list, entity)                                                       \
    struct cls {                                                                                    \
        ::webservice::list list;                                                                    \
        std::size_t Count() const { return list.size(); }                                           \
        const std::optional<::webservice::entity>& operator[](std::size_t i) const { return list[i]; } \
        static const ::webservice::WireClass kWire;                                                 \
        bool operator==(const cls&) const = default;                                                \
    };                                                                                              \
    inline constexpr ::webservice::WireField k_##cls[] = {::webservice::MakeField<&cls::list>(#list)}; \
    inline const ::webservice::WireClass cls::kWire { #cls, k_##cls }
