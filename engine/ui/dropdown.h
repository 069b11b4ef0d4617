#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

namespace engine {

/// One choice among texts. A tap opens the list over the screen; choosing, or a tap beside it, closes it.
class Dropdown : public Selectable {
public:
    /// Shows the chosen option.
    Ref<Text> caption;
    /// Builds the open list on a canvas that covers the screen. Its rows call `choose`.
    std::function<void(Object& canvas, Dropdown& dropdown)> buildList;
    /// Raised by the user's choices, not by `setValue`.
    Signal<int> onChange;

    const std::vector<std::string>& options() const { return options_; }
    void setOptions(std::vector<std::string> options);

    /// The index of the chosen option; one outside the list chooses the nearest.
    int value() const { return value_; }
    void setValue(int index);

    void choose(int index);
    void close();

private:
    void onAction(PointerAction action, const PointerData& event) override;
    void onDisable() override;

    std::vector<std::string> options_;
    int value_ = 0;
    Ref<Object> list_;
};

}  // namespace engine
