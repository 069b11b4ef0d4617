/*
 * Edits a UTF-8 string at a byte offset, the caret, and mirrors it into a label. While editing,
 * `update` puts in the typed text and then applies the keys; `lateUpdate` calls `show`, which
 * writes the text and any composition into the label and shifts the label to keep the caret in
 * view. The composition is added only to the label, so offsets into the label and into `text_` can
 * differ while something is being composed. `caret_` has to stay on a character boundary within
 * `text_`.
 */
#include "engine/ui/input_field.h"

#include "engine/core/step_time.h"
#include "engine/render/fonts.h"
#include "platform/clipboard.h"
#include "platform/text.h"

namespace engine {
namespace {

constexpr float kCaretWidth = 3;

// Bytes of the form 10xxxxxx carry on a UTF-8 character that began earlier.
bool continues(char byte) { return (byte & 0xc0) == 0x80; }

/// Variation selectors, joiners and tags, which show nothing of their own and go with the character before them.
bool isMark(char32_t c) { return (c >= 0xfe00 && c <= 0xfe0f) || c == 0x200d || (c >= 0xe0020 && c <= 0xe007f); }

size_t bytesOf(char32_t c) { return c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4; }

/// The byte offsets at which the caret may stand: about what is drawn as one character, so that an emoji of several
/// characters, or one with marks after it, is passed over and erased whole.
std::vector<size_t> caretStops(std::string_view text) {
    const std::u32string characters = platform::text::decode(text);
    std::vector<size_t> bytes{0};
    // `bytes[i]` is where character `i` starts, with one more entry for the end: "aé" gives 0, 1,
    // 3.
    for (const char32_t c : characters) bytes.push_back(bytes.back() + bytesOf(c));
    std::vector<size_t> stops{0};
    for (size_t i = 0; i < characters.size();) {
        // At least one character is passed each time, or a cluster of length 0 would keep the loop
        // from ending.
        i += std::max<size_t>(1, fonts::clusterAt(std::u32string_view(characters).substr(i)).length);
        while (i < characters.size() && isMark(characters[i])) ++i;
        stops.push_back(bytes[i]);
    }
    // Never so for the field's own text, which is whole characters.
    if (bytes.back() != text.size()) return {};
    return stops;
}

}  // namespace

/// Draws the blinking caret and the line under what is being composed.
class InputField::Caret : public Graphic {
public:
    explicit Caret(InputField& field) : field_(field) {}

    void paint(Painter& painter, const Rect&, Color tint) override {
        if (!field_ || !field_->editing_) return;
        const Text& label = *field_->label_;
        const TextLayout& layout = label.layout();
        const auto footOf = [&](size_t offset) {
            const Vec2 top = layout.caretAt(offset);
            // The layout counts y downwards from the label's top, the object upwards, hence the
            // minus signs.
            return label.topLeft() + Vec2(top.x, -top.y - layout.lineHeight());
        };

        // `show` puts the composition into the label at `caret_`, so it covers the bytes from
        // there to `end`, and the caret is drawn behind it.
        const size_t end = field_->caret_ + input::composition().size();
        for (const auto& glyph : layout.glyphs) {
            if (glyph.offset < field_->caret_ || glyph.offset >= end) continue;
            painter.fill({footOf(glyph.offset), footOf(glyph.offset) + Vec2(glyph.advance, 2)}, label.color * tint);
        }
        // On for the first half of each second. Edits and keys set the count back to 0, so the
        // caret shows at once after them.
        if (field_->stepsSinceEdit_ % Time::kStepsPerSecond < Time::kStepsPerSecond / 2) {
            painter.fill({footOf(end), footOf(end) + Vec2(kCaretWidth, layout.lineHeight())}, label.color * tint);
        }
    }

private:
    Ref<InputField> field_;
};

void InputField::setLabel(Text& label) {
    label_ = label;
    label.object().add<Caret>(*this);
    show();
}

void InputField::setText(std::string_view text) {
    text_ = platform::text::sanitize(text);
    // The old offset could lie past the end of the new text or inside one of its characters.
    caret_ = text_.size();
    show();
}

void InputField::beginEditing() {
    // This has to come before `startTextInput`: it takes the focus from another field, whose
    // `onDeselect` stops text input and would otherwise stop the one just started.
    select();
    editing_ = true;
    caret_ = text_.size();
    stepsSinceEdit_ = 0;
    input::startTextInput(object().worldRect());
}

void InputField::onAction(PointerAction action, const PointerData& event) {
    if (action != PointerAction::Click) return;
    beginEditing();
    const Vec2 fromTopLeft = Vec2(label_->object().toLocal({event.position, 0})) - label_->topLeft();
    // `beginEditing` has put the caret at the end of the text, so the minimum keeps the offset
    // within `text_`. During a composition the label's offsets count its bytes too, and the caret
    // stays at the end.
    if (input::composition().empty()) caret_ = std::min(caret_, label_->layout().offsetAt(fromTopLeft * Vec2(1, -1)));
}

void InputField::onDeselect() {
    // Losing the focus without having been opened for typing raises no `onEndEdit`.
    if (!editing_) return;
    editing_ = false;
    input::stopTextInput();
    show();
    onEndEdit.emit(text_);
}

void InputField::update() {
    if (!editing_) return;
    ++stepsSinceEdit_;
    // Comparing with a copy raises `onChange` at most once a step, however many keys came, and not
    // at all when the edits cancel out.
    const std::string before = text_;
    insert(input::typedText());
    // While it composes, the keys are the input method's.
    if (input::composition().empty()) {
        for (const Key key : input::keys()) onKey(key);
    }
    if (text_ != before) onChange.emit(text_);
}

void InputField::lateUpdate() { show(); }

void InputField::onKey(Key key) {
    stepsSinceEdit_ = 0;
    switch (key) {
        // At the start of the text both offsets are 0 and nothing is erased.
        case Key::Backspace: return erase(beforeCaret(), caret_);
        case Key::Delete: return erase(caret_, afterCaret());
        case Key::Paste: return insert(platform::clipboard::text());
        case Key::Enter: return multiline ? insert("\n") : deselect();
        // Leaves editing but keeps what was typed.
        case Key::Escape: return deselect();
        case Key::Left: caret_ = beforeCaret(); return;
        case Key::Right: caret_ = afterCaret(); return;
        case Key::Home: caret_ = 0; return;
        case Key::End: caret_ = text_.size(); return;
        case Key::Up:
        case Key::Down: {
            const TextLayout& layout = label_->layout();
            const Vec2 target = layout.caretAt(caret_) + Vec2(0, layout.lineHeight() * (key == Key::Up ? -0.5f : 1.5f));
            // After an edit in this same step the label still has the old text until `show` runs,
            // and its offsets would not fit `text_`.
            if (label_->text == text_) caret_ = layout.offsetAt(target);
            return;
        }
        case Key::Tab: return;
    }
}

void InputField::insert(std::string_view typed) {
    if (typed.empty()) return;
    std::u32string characters = platform::text::decode(typed);
    for (char32_t& character : characters) {
        // Full-width digits become plain ones before the filter below, which would drop them.
        if (digitsOnly && character >= U'０' && character <= U'９') character -= U'０' - U'0';
    }
    std::erase_if(characters, [&](char32_t character) {
        // This also drops line breaks, even in a multiline field.
        if (digitsOnly) return character < '0' || character > '9';
        return (character < ' ' || character == 0x7f) && !(multiline && character == '\n');
    });

    std::string accepted = platform::text::encode(characters);
    if (characterLimit > 0) {
        // The room is negative when `setText` has put in more than the limit: 12 units with a
        // limit of 10 give -2, which counts as 0.
        const int room = characterLimit - static_cast<int>(platform::text::utf16Length(text_));
        accepted = platform::text::truncateUtf16(accepted, std::max(room, 0));
    }
    text_.insert(caret_, accepted);
    caret_ += accepted.size();
    stepsSinceEdit_ = 0;
}

void InputField::erase(size_t from, size_t to) {
    text_.erase(from, to - from);
    caret_ = from;
}

size_t InputField::beforeCaret() const {
    const std::vector<size_t> stops = caretStops(text_);
    // The last stop strictly before the caret: with stops 0, 1, 3 and the caret at 3 it is 1.
    // Without stops, the code below goes back byte by byte to the start of a character.
    if (const auto after = std::ranges::lower_bound(stops, caret_); after != stops.begin()) return *(after - 1);
    size_t offset = caret_;
    while (offset > 0 && continues(text_[--offset])) {
    }
    return offset;
}

size_t InputField::afterCaret() const {
    const std::vector<size_t> stops = caretStops(text_);
    if (const auto after = std::ranges::upper_bound(stops, caret_); after != stops.end()) return *after;
    size_t offset = caret_;
    // The step may reach `text_.size()`, where a string reads as a zero byte, which ends the loop.
    while (offset < text_.size() && continues(text_[++offset])) {
    }
    return offset;
}

void InputField::show() {
    if (!label_) return;
    const std::string_view composing = editing_ ? input::composition() : std::string_view();
    label_->text = std::string(text_).insert(caret_, composing);
    label_->overflow = multiline ? Text::Overflow::Wrap : Text::Overflow::None;
    label_->wrapping = Wrapping::Filled;
    // A composition hides the placeholder too, although `text_` may still be empty.
    if (placeholder) placeholder->setActive(label_->text.empty());

    Vec2 beyond(0);
    if (editing_) {
        // Asked for after the text and wrapping are set, since the caret is measured in what the
        // label now shows.
        const TextLayout& layout = label_->layout();
        const Vec2 caretEnd = layout.caretAt(caret_ + composing.size()) + Vec2(kCaretWidth, layout.lineHeight());
        beyond = glm::max(caretEnd - label_->object().size(), Vec2(0));
    }
    // In a label 300 wide with the caret at 340, the caret's right side is at 343 and the label
    // moves 43 to the left. Outside editing the shift is 0, so the text returns to its start.
    label_->object().anchoredPosition = multiline ? Vec2(0, beyond.y) : Vec2(-beyond.x, 0);
}

}  // namespace engine
