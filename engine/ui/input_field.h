#pragma once

#include <string>

#include "engine/input/input.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

namespace engine {

/// Text that the user edits, from a tap until Enter or a touch elsewhere. It takes typing, an input method's
/// composition and paste.
class InputField : public Selectable {
public:
    /// The most UTF-16 units that can be typed; 0 for no limit.
    int characterLimit = 0;
    /// Wraps, and lets Enter begin a new line.
    bool multiline = false;
    bool digitsOnly = false;
    /// Shown while there is no text.
    Ref<Object> placeholder;

    /// Raised by the user's edits, not by `setText`.
    Signal<const std::string&> onChange;
    Signal<const std::string&> onEndEdit;

    /// `label` shows the text. It should fill a masked parent, within which it is moved to keep the caret in view.
    void setLabel(Text& label);

    const std::string& text() const { return text_; }
    void setText(std::string_view text);

    bool editing() const { return editing_; }
    /// Takes the focus and opens for typing at the end of the text.
    void beginEditing();

private:
    class Caret;

    void onAction(PointerAction action, const PointerData& event) override;
    void onDeselect() override;
    void update() override;
    void lateUpdate() override;

    void onKey(Key key);
    void insert(std::string_view typed);
    void erase(size_t from, size_t to);
    size_t beforeCaret() const;
    size_t afterCaret() const;
    void show();

    Ref<Text> label_;
    std::string text_;
    size_t caret_ = 0;
    bool editing_ = false;
    int stepsSinceEdit_ = 0;
};

}  // namespace engine
