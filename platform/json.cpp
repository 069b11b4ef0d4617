/*
 * Parses JSON text into a tree of `Value`, writes such a tree back, and moves values to and from
 * C++ fields. `Value::parse` sanitises the text and lets `Reader` descend through it recursively;
 * one misplaced character fails the whole document. In an object `keys[i]` names `items[i]`, so
 * the two lists have to change together. `Visitor` pairs field names with addresses and, depending
 * on its state, strikes out known keys, writes the fields or reads them, while `scalar` and
 * `readScalar` convert single values.
 */
#include "platform/json.h"

#include <fmt/format.h>

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "platform/text.h"

namespace platform::json {
namespace {

using Kind = Value::Kind;

// The outermost container has depth 1, so 64 may be nested and the 65th is refused. This bounds
// the recursion, which goes deeper with each container.
constexpr std::size_t kMaxDepth = 64;
// This is 2^53; beyond it a double skips whole numbers.
constexpr double kLargestExactInteger = 9007199254740992.0;

/// Reads one JSON value into a `Value`. Numbers keep the way they were written, but for a negative zero, which is
/// written as a zero. The text must be valid UTF-8.
class Reader {
public:
    explicit Reader(std::string_view text) : at_(text.data()), end_(text.data() + text.size()) {}

    /// Empty unless the text is exactly one value, with nothing but white space about it. A byte-order mark may
    /// open the text, as some editors write one.
    std::optional<Value> document() {
        Value root;
        // The mark is optional: `word` moves on only after a full match, so a mismatch here costs
        // nothing.
        word("\xEF\xBB\xBF");
        space();
        if (!value(root, 0)) return std::nullopt;
        space();
        if (at_ != end_) return std::nullopt;
        return root;
    }

private:
    void space() {
        while (at_ != end_ && (*at_ == ' ' || *at_ == '\n' || *at_ == '\r' || *at_ == '\t')) ++at_;
    }

    bool take(char wanted) {
        if (at_ == end_ || *at_ != wanted) return false;
        ++at_;
        return true;
    }

    bool word(std::string_view wanted) {
        if (static_cast<std::size_t>(end_ - at_) < wanted.size() || std::string_view(at_, wanted.size()) != wanted) {
            return false;
        }
        at_ += wanted.size();
        return true;
    }

    // `out` must be a fresh `Value`: "null" leaves it as it is, and `string` appends to its text.
    // After a failure it may be half filled, and `document` returns nothing of it.
    bool value(Value& out, std::size_t depth) {
        if (at_ == end_) return false;
        switch (*at_) {
            case '{': return object(out, depth + 1);
            case '[': return list(out, depth + 1);
            case '"': out.kind = Kind::Text; return string(out.text);
            case 't': out = detail::scalar(true); return word("true");
            case 'f': out = detail::scalar(false); return word("false");
            case 'n': return word("null");
            default: return number(out);
        }
    }

    /// Steps into a container, which is `empty` when it ends at once. False when it lies too deep.
    bool enter(Value& out, Kind kind, std::size_t depth, char last, bool& empty) {
        ++at_;
        out.kind = kind;
        space();
        empty = take(last);
        return depth <= kMaxDepth;
    }

    bool object(Value& out, std::size_t depth) {
        bool empty = false;
        if (!enter(out, Kind::Object, depth, '}', empty)) return false;
        if (empty) return true;
        // Members of outer containers lie below these marks. In {"a":[1,2],"b":3} the list puts 1
        // and 2 on `items_` and takes them off again; then the finished list and the 3 go on for
        // the object.
        const std::size_t firstKey = keys_.size();
        const std::size_t first = items_.size();
        do {
            space();
            // A comma must be followed by another key, so {"a":1,} is refused. A repeated key is
            // kept twice, and `find` returns the first.
            if (at_ == end_ || *at_ != '"' || !string(keys_.emplace_back())) return false;
            space();
            if (!take(':') || !item(depth)) return false;
        } while (take(','));
        moveInto(out.keys, keys_, firstKey);
        moveInto(out.items, items_, first);
        return take('}');
    }

    bool list(Value& out, std::size_t depth) {
        bool empty = false;
        if (!enter(out, Kind::List, depth, ']', empty)) return false;
        if (empty) return true;
        const std::size_t first = items_.size();
        do {
            if (!item(depth)) return false;
        } while (take(','));
        moveInto(out.items, items_, first);
        return take(']');
    }

    /// A member of a container, onto the stack once it is read whole: reading it may grow the stack.
    bool item(std::size_t depth) {
        space();
        Value read;
        if (!value(read, depth)) return false;
        items_.push_back(std::move(read));
        space();
        return true;
    }

    /// Moves what was read of a container, from `first` on, out of the stack shared by all containers, so that each
    /// container takes its memory once, at its size.
    template <class T>
    static void moveInto(std::vector<T>& out, std::vector<T>& stack, std::size_t first) {
        out.reserve(stack.size() - first);
        std::move(stack.begin() + static_cast<std::ptrdiff_t>(first), stack.end(), std::back_inserter(out));
        stack.resize(first);
    }

    static bool isDigit(char c) { return c >= '0' && c <= '9'; }

    void digits() {
        while (at_ != end_ && isDigit(*at_)) ++at_;
    }

    bool number(Value& out) {
        const char* start = at_;
        take('-');
        // A leading zero stands alone: in "01" the 1 is left over, and the caller, which looks for
        // a comma, a closing bracket or the end, refuses it.
        if (take('0')) {
        } else if (at_ != end_ && isDigit(*at_)) {
            digits();
        } else {
            return false;
        }
        if (take('.')) {
            if (at_ == end_ || !isDigit(*at_)) return false;
            digits();
        }
        if (take('e') || take('E')) {
            if (!take('+')) take('-');
            if (at_ == end_ || !isDigit(*at_)) return false;
            digits();
        }
        const std::string written(start, at_);
        if (!finite(written)) return false;
        out = {Kind::Number, written == "-0" ? "0" : written};
        return true;
    }

    /// False for a number too large for a double, which is refused rather than read as infinite.
    static bool finite(const std::string& written) {
        // Whole numbers of up to 18 digits fit in 64 bits.
        if (written.size() <= 18 && written.find_first_of(".eE") == written.npos) return true;
        // Under a locale with a decimal comma, `strtod` would stop at the point and judge
        // "1.5e999" by its 1. The locale is made once and kept.
        static const locale_t plain = newlocale(LC_ALL_MASK, "C", nullptr);
        return std::isfinite(strtod_l(written.c_str(), nullptr, plain));
    }

    /// Four hexadecimal digits after "\u".
    bool unit(std::uint32_t& code) {
        if (end_ - at_ < 4) return false;
        code = 0;
        for (int i = 0; i < 4; ++i, ++at_) {
            const char c = *at_;
            const int digit = isDigit(c)             ? c - '0'
                              : c >= 'a' && c <= 'f' ? c - 'a' + 10
                              : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                     : -1;
            if (digit < 0) return false;
            code = code * 16 + static_cast<std::uint32_t>(digit);
        }
        return true;
    }

    /// A character written as "\uXXXX", or as a pair of them for one beyond the first plane; a half pair is refused.
    bool escapedCharacter(std::string& out) {
        std::uint32_t code = 0;
        if (!unit(code) || (code >= 0xDC00 && code <= 0xDFFF)) return false;
        if (code >= 0xD800 && code <= 0xDBFF) {
            std::uint32_t low = 0;
            if (!word("\\u") || !unit(low) || low < 0xDC00 || low > 0xDFFF) return false;
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        }
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            out += static_cast<char>(0xC0 | code >> 6);
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            out += static_cast<char>(0xE0 | code >> 12);
            out += static_cast<char>(0x80 | (code >> 6 & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | code >> 18);
            out += static_cast<char>(0x80 | (code >> 12 & 0x3F));
            out += static_cast<char>(0x80 | (code >> 6 & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
        return true;
    }

    bool string(std::string& out) {
        ++at_;
        while (true) {
            // Plain text is copied in runs up to the next quote, backslash or raw control
            // character, the last of which is refused. The cast matters where `char` is signed:
            // bytes of non-ASCII characters would be negative and pass for control characters.
            const char* plain = at_;
            while (at_ != end_ && *at_ != '"' && *at_ != '\\' && static_cast<unsigned char>(*at_) >= 0x20) ++at_;
            out.append(plain, at_);
            if (at_ == end_ || static_cast<unsigned char>(*at_) < 0x20) return false;
            if (*at_++ == '"') return true;
            if (at_ == end_) return false;
            switch (*at_++) {
                case '"': out += '"'; break;
                case '\\': out += '\\'; break;
                case '/': out += '/'; break;
                case 'b': out += '\b'; break;
                case 'f': out += '\f'; break;
                case 'n': out += '\n'; break;
                case 'r': out += '\r'; break;
                case 't': out += '\t'; break;
                case 'u':
                    if (!escapedCharacter(out)) return false;
                    break;
                default: return false;
            }
        }
    }

    const char* at_;
    const char* end_;
    /// The members of the containers being read, the innermost last.
    std::vector<std::string> keys_;
    std::vector<Value> items_;
};

std::string quote(const std::string& text) {
    // No indent, and non-ASCII characters stay unescaped. Invalid UTF-8 becomes the replacement
    // character, where the library would throw by default.
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void dumpInto(std::string& out, const Value& value) {
    switch (value.kind) {
        case Kind::Null: out += "null"; return;
        case Kind::Boolean:
        // The stored spelling goes out again, so a parsed 1.50 stays 1.50.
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
    // A call on "coin, class_" returns "coin" and leaves ", class_", whose separators the next
    // call skips here. Once the list has run out, the key is empty.
    names.remove_prefix(std::min(names.find_first_not_of(", "), names.size()));
    std::string_view key = names.substr(0, names.find_first_of(", "));
    names.remove_prefix(key.size());
    // The underscore lets a field avoid a C++ keyword: `class_` has the key "class".
    if (key.ends_with('_')) key.remove_suffix(1);
    return key;
}

bool readableAs(Kind wanted, const Value& value, Types types) {
    // Null, lists and objects are not converted in either mode; they pass only where that very
    // kind is wanted.
    bool scalar = value.kind == Kind::Boolean || value.kind == Kind::Number || value.kind == Kind::Text;
    return value.kind == wanted || (types == Types::Convert && scalar);
}

std::string_view numeral(const Value& value) {
    // Lets the number parsers take booleans, also when a `bool` itself is read.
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
    // JSON has no infinity or NaN, so they become 0. Formatting in the type itself keeps a float
    // short: 0.1f gives "0.1", where the same value as a double would show many more digits.
    std::string written = fmt::format("{}", std::isfinite(value) ? value : Real(0));
    // A whole value is still marked as real: 3 is written "3.0", while "1e+20" needs nothing more.
    if (written.find_first_of(".e") == written.npos) written += ".0";
    return {Kind::Number, std::move(written)};
}

}  // namespace

// The reader holds pointers into the sanitised text, so it is used up within this expression,
// before a temporary can go. The strings in the result are copies.
std::optional<Value> Value::parse(std::string_view json) { return Reader(text::sanitize(json)).document(); }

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
    // A known key keeps its place and a new one goes to the end, so `dump` writes members in the
    // order they were first set.
    auto found = std::ranges::find(keys, key);
    if (found != keys.end()) {
        items[found - keys.begin()] = std::move(value);
        return;
    }
    keys.emplace_back(key);
    items.push_back(std::move(value));
}

void Value::merge(Value other) {
    // Members are taken over whole: a nested object replaces the old one and is not merged into
    // it.
    for (std::size_t i = 0; i < other.keys.size(); ++i) set(other.keys[i], std::move(other.items[i]));
}

bool Value::erase(std::string_view key) {
    auto found = std::ranges::find(keys, key);
    if (found == keys.end()) return false;
    // The item goes first: erasing the key would invalidate `found`, which gives the position.
    items.erase(items.begin() + (found - keys.begin()));
    keys.erase(found);
    return true;
}

namespace detail {

void Visitor::operator()(std::string_view names, std::initializer_list<Field> fields) {
    for (const Field& field : fields) {
        // Names and fields are matched by position, so a key is taken off for each field in every
        // mode, and both lists must have the same order.
        std::string_view key = nextKey(names);
        if (unknownKeys) {
            std::erase(*unknownKeys, key);
        } else if (!source) {
            Value value = field.write(field.address, absent);
            if (value.kind != Kind::Null) written.set(key, std::move(value));
        } else if (const Value* value = source->find(key); value && value->kind != Kind::Null) {
            // A missing key or a null leaves the field as it is and does not count as a misfit. An
            // unreadable value clears `fits` only under `Strict`, and the remaining fields are
            // read all the same.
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
    // With `Convert` a number other than 0 is true, so 2 and "0.5" are; a text that is no number
    // leaves the target alone.
    auto number = text::parseDouble(numeral(value));
    if (!readableAs(Kind::Boolean, value, types) || !number) return false;
    target = *number != 0;
    return true;
}

bool readScalar(const Value& value, std::int64_t& target, Types types) {
    if (!readableAs(Kind::Number, value, types)) return false;
    if (assign(target, text::parseInt64(numeral(value)))) return true;
    auto number = text::parseDouble(value.text);
    // `Convert` falls back on a double and cuts the fraction toward zero: 2.9 becomes 2, and -2.9
    // becomes -2. Beyond the limit the double may no longer be the number that was written, and
    // far beyond it the cast would be undefined.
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
    // With `Convert` a number gives its digits as stored, and a boolean "true" or "false".
    target = value.text;
    return true;
}

bool readScalar(const Value& value, Value& target, Types) {
    target = value;
    return true;
}

}  // namespace detail
}  // namespace platform::json
