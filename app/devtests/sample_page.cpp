#include "app/devtests/sample_page.h"

#include <regex>
#include <set>

#include "platform/json.h"
#include "platform/settings.h"
#include "platform/text.h"

namespace app::devtests {
namespace {

constexpr std::string_view kBlank = "***";

bool isSecret(std::string_view key) {
    static const std::set<std::string, std::less<>> kSecrets{"key",     "iv",           "idToken",      "refreshToken",
                                                             "token",   "messageToken", "MessageToken", "password",
                                                             "receipt", "Receipt",      "changeCode",   "encKey"};
    return kSecrets.contains(key);
}

void blank(json::Value& value) {
    for (size_t i = 0; i < value.items.size(); ++i) {
        json::Value& item = value.items[i];
        if (i < value.keys.size() && isSecret(value.keys[i]) && item.kind != json::Value::Kind::Null) {
            item = json::Value{.kind = json::Value::Kind::Text, .text = std::string(kBlank)};
        } else {
            blank(item);
        }
    }
}

}  // namespace

void SampleConsole::write(std::string line) {
    logs::info("{}", line);
    if (!current_) return;
    SampleConsole& console = *current_;
    console.lines.push_back(std::move(line));
    while (console.lines.size() > kLines) console.lines.pop_front();
    if (!console.text) return;
    Text& shown = *console.text;
    // Long lines wrap, so the oldest make way until the newest fit.
    const float room = shown.object().rect().size().y;
    for (size_t from = 0; from < console.lines.size(); ++from) {
        shown.text.clear();
        for (size_t i = from; i < console.lines.size(); ++i) {
            const std::string& each = console.lines[i];
            const std::string cut = text::truncateUtf16(each, console.width);
            shown.text += (shown.text.empty() ? "" : "\n") + cut + (cut.size() < each.size() ? "…" : "");
        }
        if (room <= 0 || shown.preferredHeight() <= room) break;
    }
}

bool SampleConsole::holds(std::string_view text) const {
    return std::ranges::any_of(lines, [text](const std::string& line) { return line.find(text) != line.npos; });
}

std::string blankSecrets(std::string_view json) {
    // Replies may carry the cipher's zero padding, or text around their object.
    const size_t from = json.find('{'), to = json.rfind('}');
    std::optional<json::Value> value;
    if (from != json.npos && to != json.npos && from < to) value = json::Value::parse(json.substr(from, to - from + 1));
    if (!value) return "(JSONではありません)";
    blank(*value);
    return value->dump();
}

void reportReply(std::string_view heading, std::string_view json) { report("{} {}", heading, blankSecrets(json)); }

std::optional<std::string> sampleSetting(std::string_view key, std::string_view pattern) {
    const std::string name = fmt::format("samples.{}", key);
    const std::string& value = settings().text(name);
    if (value.empty()) {
        report("設定 {} がありません。送りません。", name);
        return std::nullopt;
    }
    if (!std::regex_match(value, std::regex(std::string(pattern)))) {
        report("設定 {} の形が違います。送りません。", name);
        return std::nullopt;
    }
    return value;
}

Object& samplePage(Object& root, Callback<> onBack, std::string title, float consoleHeight) {
    Object& body = kit::page(root, std::move(title), std::move(onBack), {.menu = false});
    Object& card = kit::card(body, "Console", at::bottom(kit::kMargin, consoleHeight, kit::kMargin));
    kit::label(card, "Caption", at::top(16, 40, kit::kMargin), "ログ", kit::kSmall.left());
    Text& lines = kit::label(card, "Lines", at::fill(kit::kMargin, 60, kit::kMargin, kit::kMargin), "",
                             kit::kBody.sized(24).left());
    lines.verticalAlign = VerticalAlign::Top;
    lines.overflow = Text::Overflow::Ellipsis;
    root.add<SampleConsole>().text = lines;
    return kit::scrollColumn(body, "Controls", at::fill(0, 0, 0, consoleHeight + 2 * kit::kMargin));
}

Object& section(Object& column, std::string name, std::string heading) {
    constexpr Vec2 kCell{335, kit::kTouch};
    kit::sectionTitle(column, std::move(heading));
    return kit::grid(column, std::move(name), at::inColumn(0), 2, kCell, Vec2(kit::kGap));
}

Button& sampleButton(Object& column, std::string caption, Callback<> action) {
    Button& made = kit::button(column, caption, {}, caption, std::move(action), kit::Style::Secondary);
    // Class names are long, and have no place to break.
    made.object().child("Text").get<Text>().style.size = 26;
    return made;
}

Button& actionButton(Object& column, std::string caption, Callback<> action) {
    return sampleButton(column, std::move(caption), std::move(action));
}

}  // namespace app::devtests
