#include "platform/json.h"

#include <fmt/format.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/text.h"

namespace platform::json {
namespace {

using Kind = Value::Kind;

constexpr std::size_t kMaxDepth = 64;
constexpr double kLargestExactInteger = 9007199254740992.0;

/// Builds a `Value` from the parser's events. Numbers keep the way they were written.
class Builder : public nlohmann::json_sax<nlohmann::json> {
public:
    Value root;

    bool null() override { return add({}); }
    bool boolean(bool value) override { return add(detail::scalar(value)); }
    bool number_integer(number_integer_t value) override { return add({Kind::Number, std::to_string(value)}); }
    bool number_unsigned(number_unsigned_t value) override { return add({Kind::Number, std::to_string(value)}); }
    bool number_float(number_float_t, const string_t& written) override {
        // The parser hands the number over with the decimal mark of the C locale in force.
        return add({Kind::Number, text::replaceAll(written, ",", ".")});
    }
    bool string(string_t& value) override { return add({Kind::Text, std::move(value)}); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return open(Kind::Object); }
    bool key(string_t& name) override {
        open_.back().keys.push_back(std::move(name));
        return true;
    }
    bool end_object() override { return close(); }
    bool start_array(std::size_t) override { return open(Kind::List); }
    bool end_array() override { return close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception&) override { return false; }

private:
    bool add(Value value) {
        (open_.empty() ? root : open_.back().items.emplace_back()) = std::move(value);
        return true;
    }
    bool open(Kind kind) {
        open_.push_back({kind});
        return open_.size() <= kMaxDepth;
    }
    bool close() {
        Value finished = std::move(open_.back());
        open_.pop_back();
        return add(std::move(finished));
    }

    std::vector<Value> open_;
};

std::string quote(const std::string& text) {
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void dumpInto(std::string& out, const Value& value) {
    switch (value.kind) {
        case Kind::Null: out += "null"; return;
        case Kind::Boolean:
        case Kind::Number: out += value.text; return;
        case Kind::Text: out += quote(value.text); return;
        case Kind::List:
        case Kind::Object: break;
    }
    bool object = value.kind == Kind::Object;
    out += object ? '{' : '[';
    for (std::size_t i = 0; i < value.items.size(); ++i) {
        if (i > 0) out += ',';
        if (object) out += quote(value.keys[i]) + ':';
        dumpInto(out, value.items[i]);
    }
    out += object ? '}' : ']';
}

/// Takes the next key off a list of field names such as "coin, class_".
std::string_view nextKey(std::string_view& names) {
    names.remove_prefix(std::min(names.find_first_not_of(", "), names.size()));
    std::string_view key = names.substr(0, names.find_first_of(", "));
    names.remove_prefix(key.size());
    if (key.ends_with('_')) key.remove_suffix(1);
    return key;
}

bool readableAs(Kind wanted, const Value& value, Types types) {
    bool scalar = value.kind == Kind::Boolean || value.kind == Kind::Number || value.kind == Kind::Text;
    return value.kind == wanted || (types == Types::Convert && scalar);
}

std::string_view numeral(const Value& value) {
    if (value.text == "true") return "1";
    if (value.text == "false") return "0";
    return value.text;
}

template <class T>
bool assign(T& target, const std::optional<T>& read) {
    if (read) target = *read;
    return read.has_value();
}

template <class Real>
Value real(Real value) {
    std::string written = fmt::format("{}", std::isfinite(value) ? value : Real(0));
    if (written.find_first_of(".e") == written.npos) written += ".0";
    return {Kind::Number, std::move(written)};
}

}  // namespace

std::optional<Value> Value::parse(std::string_view json) {
    // The parser would take a zero byte for the end and overlook what follows it.
    if (json.find('\0') != json.npos) return std::nullopt;
    Builder builder;
    if (!nlohmann::json::sax_parse(text::sanitize(json), &builder)) return std::nullopt;
    return std::move(builder.root);
}

std::string Value::dump() const {
    std::string out;
    dumpInto(out, *this);
    return out;
}

const Value* Value::find(std::string_view key) const {
    auto found = std::ranges::find(keys, key);
    return found == keys.end() ? nullptr : &items[found - keys.begin()];
}

void Value::set(std::string_view key, Value value) {
    kind = Kind::Object;
    auto found = std::ranges::find(keys, key);
    if (found != keys.end()) {
        items[found - keys.begin()] = std::move(value);
        return;
    }
    keys.emplace_back(key);
    items.push_back(std::move(value));
}

void Value::merge(Value other) {
    for (std::size_t i = 0; i < other.keys.size(); ++i) set(other.keys[i], std::move(other.items[i]));
}

bool Value::erase(std::string_view key) {
    auto found = std::ranges::find(keys, key);
    if (found == keys.end()) return false;
    items.erase(items.begin() + (found - keys.begin()));
    keys.erase(found);
    return true;
}

namespace detail {

void Visitor::operator()(std::string_view names, std::initializer_list<Field> fields) {
    for (const Field& field : fields) {
        std::string_view key = nextKey(names);
        if (unknownKeys) {
            std::erase(*unknownKeys, key);
        } else if (!source) {
            Value value = field.write(field.address, absent);
            if (value.kind != Kind::Null) written.set(key, std::move(value));
        } else if (const Value* value = source->find(key); value && value->kind != Kind::Null) {
            if (!field.read(*value, field.address, types) && types == Types::Strict) fits = false;
        }
    }
}

Value scalar(bool value) { return {Kind::Boolean, value ? "true" : "false"}; }
Value scalar(std::int64_t value) { return {Kind::Number, std::to_string(value)}; }
Value scalar(float value) { return real(value); }
Value scalar(double value) { return real(value); }
Value scalar(const std::string& value) { return {Kind::Text, value}; }

bool readScalar(const Value& value, bool& target, Types types) {
    auto number = text::parseDouble(numeral(value));
    if (!readableAs(Kind::Boolean, value, types) || !number) return false;
    target = *number != 0;
    return true;
}

bool readScalar(const Value& value, std::int64_t& target, Types types) {
    if (!readableAs(Kind::Number, value, types)) return false;
    if (assign(target, text::parseInt64(numeral(value)))) return true;
    auto number = text::parseDouble(value.text);
    if (types == Types::Strict || !number || std::abs(*number) > kLargestExactInteger) return false;
    target = static_cast<std::int64_t>(*number);
    return true;
}

bool readScalar(const Value& value, float& target, Types types) {
    return readableAs(Kind::Number, value, types) && assign(target, text::parseFloat(numeral(value)));
}

bool readScalar(const Value& value, double& target, Types types) {
    return readableAs(Kind::Number, value, types) && assign(target, text::parseDouble(numeral(value)));
}

bool readScalar(const Value& value, std::string& target, Types types) {
    if (!readableAs(Kind::Text, value, types)) return false;
    target = value.text;
    return true;
}

bool readScalar(const Value& value, Value& target, Types) {
    target = value;
    return true;
}

}  // namespace detail
}  // namespace platform::json
