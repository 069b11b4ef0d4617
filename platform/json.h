#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// Makes a struct a JSON record by listing its keys in the order in which they are written:
///
///     struct GetStamina {
///         int stamina = 0;
///         std::string staminaTime;
///         RECORD(stamina, staminaTime)
///     };
///
/// A field is a bool, integer, enumeration, float, double, string, `json::Value` or record, or a `std::vector` or
/// `std::optional` of those. A trailing `_` of a field's name is not part of its key. `RECORD()` is the body "{}".
#define RECORD(...) \
    void visitRecord(::platform::json::detail::Visitor& recordVisitor) { recordVisitor(#__VA_ARGS__, {__VA_ARGS__}); }

namespace platform::json {

/// Any JSON value, for the few places that have no record. Objects keep the order of their keys.
struct Value {
    enum class Kind { Null, Boolean, Number, Text, List, Object };

    Kind kind = Kind::Null;
    std::string text;               ///< a text, or how a number or boolean is written
    std::vector<std::string> keys;  ///< an object's, one for each item
    std::vector<Value> items;

    /// Empty unless `json` is exactly one value.
    static std::optional<Value> parse(std::string_view json);

    /// Compact JSON, always valid UTF-8.
    std::string dump() const;

    /// An object's member, or null.
    const Value* find(std::string_view key) const;

    /// Adds or replaces an object's member.
    void set(std::string_view key, Value value);

    /// Sets every member of the object `other`.
    void merge(Value other);

    /// Removes an object's member. False when there was none.
    bool erase(std::string_view key);
};

/// What to do with a value of another type than its field. Either way unknown keys are ignored, and a field whose
/// key is missing or null keeps its default.
enum class Types {
    Convert,  ///< numbers, texts and booleans stand in for each other; what does not fit leaves the default
    Strict,   ///< the whole read fails, also for a number that the field cannot hold
};

/// How an unset `std::optional` is written.
enum class Absent {
    Blank,    ///< a text as "", a list as []; anything else is left out
    LeftOut,  ///< not at all
};

struct Error : std::runtime_error {
    using runtime_error::runtime_error;
};

template <class T>
Value toValue(const T& source, Absent absent = Absent::Blank);

/// Reads over what `target` holds. False when `value` does not fit it.
template <class T>
bool fromValue(const Value& value, T& target, Types types = Types::Convert);

template <class T>
std::string write(const T& record, Absent absent = Absent::Blank) {
    return toValue(record, absent).dump();
}

/// Empty when `json` is not JSON of the record's shape.
template <class T>
std::optional<T> tryRead(std::string_view json, Types types = Types::Convert) {
    std::optional<T> record(std::in_place);
    auto value = Value::parse(json);
    if (!value || !fromValue(*value, *record, types)) record.reset();
    return record;
}

/// Throws `Error`, which never quotes the text, where `tryRead` comes back empty.
template <class T>
T read(std::string_view json) {
    auto record = tryRead<T>(json);
    if (!record) throw Error("The text is not JSON of the expected shape");
    return std::move(*record);
}

namespace detail {

/// A field with its type erased, so that a record costs the compiler one small function.
struct Field {
    template <class T>
    requires(!std::same_as<std::remove_const_t<T>, Field>) Field(T& field)
        : address(&field), write(&writeAs<T>), read(&readAs<T>) {}

    template <class T>
    static Value writeAs(const void* field, Absent absent) {
        return toValue(*static_cast<const T*>(field), absent);
    }
    template <class T>
    static bool readAs(const Value& value, void* field, Types types) {
        return fromValue(value, *static_cast<T*>(field), types);
    }

    void* address;
    Value (*write)(const void*, Absent);
    bool (*read)(const Value&, void*, Types);
};

/// Reads a record's fields from `source` when there is one, and otherwise writes them to `written`.
struct Visitor {
    void operator()(std::string_view names, std::initializer_list<Field> fields);

    const Value* source = nullptr;
    Types types = Types::Convert;
    bool fits = true;
    Absent absent = Absent::Blank;
    Value written{Value::Kind::Object};
    std::vector<std::string>* unknownKeys = nullptr;  ///< loses each key that the record has
};

template <class T>
concept Record = requires(T record, Visitor visitor) {
    record.visitRecord(visitor);
};

template <class T, template <class...> class Template>
inline constexpr bool kIs = false;
template <template <class...> class Template, class... Args>
inline constexpr bool kIs<Template<Args...>, Template> = true;

Value scalar(bool value);
Value scalar(std::int64_t value);
Value scalar(float value);
Value scalar(double value);
Value scalar(const std::string& value);
inline Value scalar(const Value& value) { return value; }

bool readScalar(const Value& value, bool& target, Types types);
bool readScalar(const Value& value, std::int64_t& target, Types types);
bool readScalar(const Value& value, float& target, Types types);
bool readScalar(const Value& value, double& target, Types types);
bool readScalar(const Value& value, std::string& target, Types types);
bool readScalar(const Value& value, Value& target, Types types);

template <class T>
concept Integer = (std::integral<T> && !std::same_as<T, bool>) || std::is_enum_v<T>;

}  // namespace detail

template <class T>
concept Record = requires(T record, detail::Visitor visitor) {
    record.visitRecord(visitor);
};

/// Those of `keys` for which the record `T` has no field.
template <Record T>
std::vector<std::string> unknownKeys(std::vector<std::string> keys) {
    detail::Visitor visitor{.unknownKeys = &keys};
    T{}.visitRecord(visitor);
    return keys;
}

template <class T>
Value toValue(const T& source, Absent absent) {
    if constexpr (Record<T>) {
        detail::Visitor visitor{.absent = absent};
        const_cast<T&>(source).visitRecord(visitor);
        return std::move(visitor.written);
    } else if constexpr (detail::kIs<T, std::optional>) {
        using Held = typename T::value_type;
        if (source) return toValue(*source, absent);
        bool hasBlank = std::same_as<Held, std::string> || detail::kIs<Held, std::vector>;
        return absent == Absent::Blank && hasBlank ? toValue(Held{}, absent) : Value{};
    } else if constexpr (detail::kIs<T, std::vector>) {
        Value list{Value::Kind::List};
        for (const typename T::value_type& item : source) list.items.push_back(toValue(item, absent));
        return list;
    } else if constexpr (detail::Integer<T>) {
        return detail::scalar(static_cast<std::int64_t>(source));
    } else {
        return detail::scalar(source);
    }
}

template <class T>
bool fromValue(const Value& value, T& target, Types types) {
    if constexpr (Record<T>) {
        if (value.kind != Value::Kind::Object) return false;
        detail::Visitor visitor{.source = &value, .types = types};
        target.visitRecord(visitor);
        return visitor.fits;
    } else if constexpr (detail::kIs<T, std::optional>) {
        typename T::value_type held{};
        if (!fromValue(value, held, types)) return false;
        target = std::move(held);
        return true;
    } else if constexpr (detail::kIs<T, std::vector>) {
        if (value.kind != Value::Kind::List) return false;
        target.clear();
        for (const Value& item : value.items) {
            typename T::value_type held{};
            if (!fromValue(item, held, types) && types == Types::Strict) return false;
            target.push_back(std::move(held));
        }
        return true;
    } else if constexpr (detail::Integer<T>) {
        std::int64_t wide = 0;
        if (!detail::readScalar(value, wide, types)) return false;
        if (static_cast<std::int64_t>(static_cast<T>(wide)) != wide) return false;
        target = static_cast<T>(wide);
        return true;
    } else {
        return detail::readScalar(value, target, types);
    }
}

}  // namespace platform::json
