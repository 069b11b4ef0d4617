#pragma once

#include <deque>
#include <functional>
#include <optional>

#include "app/frame/events/velmor_behaviour.h"
#include "app/frame/kit/kit.h"
#include "engine/ui/text.h"

// What the developer scenes share: their page, their console and their settings.
namespace app::devtests {

/// The last lines that the samples of a developer scene have written, shown below its controls.
class SampleConsole : public Component {
public:
    static constexpr size_t kLines = 9;
    /// Characters of a line that are shown.
    size_t width = 120;

    Ref<Text> text;
    /// Whole; the console shows the start of each.
    std::deque<std::string> lines;

    /// Whether one of the lines holds `text`.
    bool holds(std::string_view text) const;

    /// Logs `line` and shows it on the console of the scene, if it has one.
    static void write(std::string line);

private:
    void awake() override { current_ = this; }
    static inline Ref<SampleConsole> current_;
};

/// `SampleConsole::write`, formatted.
template <class... Args>
void report(fmt::format_string<Args...> format, Args&&... args) {
    SampleConsole::write(fmt::format(format, std::forward<Args>(args)...));
}

/// The JSON text with the values of its keys, IVs, tokens, passwords, receipts and transfer codes replaced, at any
/// depth. A text that is not JSON is left out altogether, since it cannot be told what it holds.
std::string blankSecrets(std::string_view json);

/// Writes a reply to the console, blanked.
void reportReply(std::string_view heading, std::string_view json);

/// A setting of "samples"; nothing when it is empty or does not look like `pattern`, after saying which it is.
std::optional<std::string> sampleSetting(std::string_view key, std::string_view pattern = ".+");

/// The root of a developer scene: ready as soon as it starts, and its back button leads to the home menu.
class SampleScreen : public VelmorBehaviour {
public:
    void Return() { DispatchEvent(VelmorEvent::TOP_MENU); }

private:
    void start() override { DispatchEvent(VelmorEvent::SCENE_READY); }
    void onDestroy() override { DestroyListener(); }
};

/// Makes `root` a developer scene's page with the console at the bottom, and gives the column for its controls.
Object& samplePage(Object& root, Callback<> onBack, std::string title, float consoleHeight = 400);

/// A section of the column: a heading over a grid of two buttons to a row, which it gives.
Object& section(Object& column, std::string name, std::string heading);

/// A button for a section's grid.
Button& sampleButton(Object& column, std::string caption, Callback<> action);

/// A button in `column` that runs the sample `T` once more: it puts a new `T`, which acts when it starts, on a child
/// of `host` named like the caption, in place of the last one. `setUp` may add to the child and set the sample's
/// fields.
template <class T>
Button& runButton(Object& column, Object& host, std::string caption, std::function<void(T&)> setUp = {}) {
    Object* const hostOf = &host;
    Button& made = sampleButton(column, caption, {});
    made.onClick.add({&made, [hostOf, caption, setUp] {
                          if (const Ref<Object> last = hostOf->findChild(caption)) last->destroy();
                          T& sample = hostOf->addChild(caption).template add<T>();
                          if (setUp) setUp(sample);
                      }});
    return made;
}

/// A button in `column` that calls `action`.
Button& actionButton(Object& column, std::string caption, Callback<> action);

}  // namespace app::devtests
