/*
 * Reads a script line by line, has an interpreter carry out each command on the driver, and writes
 * one JSON reply for each. The helpers that read arguments throw when the text does not fit, and
 * the interpreter turns such errors, like those of the driver, into failed replies. So one bad
 * command leaves the rest of the script running.
 */
#include "tests/driver/script.h"

#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/text.h"
#include "tests/driver/monkey.h"
#include "tests/driver/way_home.h"

namespace driver {
namespace {

using Json = nlohmann::ordered_json;

/// The first word of `line`, and what follows it.
std::pair<std::string, std::string> splitWord(std::string_view line) {
    // Without a space find() gives npos, which is cut to the length, so the whole line is the
    // command and the argument is empty.
    const size_t end = std::min(line.find(' '), line.size());
    return {std::string(line.substr(0, end)), platform::text::trim(line.substr(end))};
}

/// Nothing unless `text` is exactly `count` numbers.
std::optional<std::vector<float>> tryNumbers(const std::string& text, size_t count) {
    std::vector<float> values;
    std::istringstream words(text);
    for (std::string word; words >> word;) {
        const auto value = platform::text::parseFloat(word);
        // Infinity and NaN are refused too, so no such value reaches a gesture.
        if (!value || !std::isfinite(*value)) return std::nullopt;
        values.push_back(*value);
    }
    if (values.size() != count) return std::nullopt;
    return values;
}

std::vector<float> numbers(const std::string& text, size_t count) {
    if (auto values = tryNumbers(text, count)) return *values;
    throw Error(fmt::format("expected {} numbers", count));
}

Point point(const std::string& text) {
    const auto xy = numbers(text, 2);
    return {xy[0], xy[1]};
}

// Zero is a valid count.
int count(const std::string& text) {
    const auto value = platform::text::parseInt(text);
    if (!value || *value < 0) throw Error("expected a count");
    return *value;
}

// Hands back the reference it was given, so the result lives no longer than the argument.
const std::string& required(const std::string& text) {
    if (text.empty()) throw Error("an argument is missing");
    return text;
}

// Holds one monkey for the whole script, so a second "monkey" command goes on with the random
// numbers where the first stopped.
class Interpreter {
public:
    Interpreter(Driver& driver, uint64_t seed) : driver_(driver), monkey_(driver, seed) {}

    Json answer(const std::string& line) {
        Json reply{{"ok", true}};
        try {
            const auto [command, argument] = splitWord(line);
            carryOut(command, argument, reply);
        } catch (const std::exception& error) {
            // Replaces the whole reply, so fields that the command had already added do not show
            // beside the error.
            reply = {{"ok", false}, {"error", error.what()}};
        }
        return reply;
    }

private:
    // Commands without a result leave the reply as it is; "see" and "monkey" add their fields to
    // it. Each match returns, so the throw at the end is reached only by an unknown word.
    void carryOut(const std::string& command, const std::string& argument, Json& reply) {
        if (command == "frames") return driver_.frames(count(argument));
        if (command == "until") return until(argument);
        if (command == "tap") return tap(argument);
        if (command == "press") return driver_.press(point(argument));
        if (command == "move") return driver_.move(point(argument));
        if (command == "release") return driver_.release();
        if (command == "pinch") return pinch(numbers(argument, 4));
        if (command == "type") return driver_.type(required(argument));
        if (command == "home") return goHome(driver_);
        if (command == "see") return see(reply);
        if (command == "shot") return driver_.shot(required(argument));
        if (command == "monkey") return reply.update({{"scenes", monkey_.play(count(argument))}});
        throw Error(fmt::format("unknown command \"{}\"", command));
    }

    void until(const std::string& argument) {
        const auto [kind, name] = splitWord(argument);
        if (kind == "scene") return driver_.untilScene(required(name));
        if (kind == "text") return driver_.untilText(required(name));
        throw Error("expected \"until scene NAME\" or \"until text TEXT\"");
    }

    void tap(const std::string& argument) {
        // Two numbers are always a point: "tap 120 300" goes to that place, while "tap OK" and
        // "tap 120" are handed on as text. A text that consists of two numbers therefore cannot be
        // tapped by name.
        if (tryNumbers(argument, 2)) return driver_.tap(point(argument));
        driver_.tap(required(argument));
    }

    void pinch(const std::vector<float>& values) { driver_.pinch({values[0], values[1]}, values[2], values[3]); }

    void see(Json& reply) const {
        reply["scene"] = driver_.scene();
        reply["faults"] = engine::faults::count();
        reply["texts"] = sight::texts();
        // Set before the loop, so that a screen without controls gives an empty list and not a
        // missing field.
        reply["controls"] = Json::array();
        for (const sight::Control& control : sight::controls()) {
            // Converted to the coordinates that "tap X Y" takes and then rounded, so a script can
            // use the numbers as they are.
            const Point at = Point::fromScreen(control.point);
            reply["controls"].push_back(
                {{"path", control.path}, {"text", control.text}, {"x", std::lround(at.x)}, {"y", std::lround(at.y)}});
        }
    }

    Driver& driver_;
    Monkey monkey_;
};

}  // namespace

bool runScript(Driver& driver, uint64_t seed, std::istream& script, std::ostream& replies) {
    Interpreter interpreter(driver, seed);
    bool succeeded = true;
    for (std::string line; std::getline(script, line);) {
        line = platform::text::trim(line);
        if (line.empty() || line.starts_with('#')) continue;
        const Json reply = interpreter.answer(line);
        succeeded &= reply["ok"].get<bool>();
        // Invalid UTF-8 is replaced, since dump() would otherwise throw here, outside the handler
        // in answer(). The indent of -1 keeps the reply on one line, and std::endl flushes it, so
        // a program that talks to this one through pipes can wait for each reply.
        replies << reply.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
    }
    return succeeded;
}

}  // namespace driver
