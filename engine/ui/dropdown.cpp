/*
 * Keeps the chosen index within the options and opens the list as a separate object on its own
 * canvas, which `close` destroys.
 */
#include "engine/ui/dropdown.h"

#include "engine/core/scene.h"

namespace engine {

void Dropdown::setOptions(std::vector<std::string> options) {
    options_ = std::move(options);
    setValue(value_);
}

void Dropdown::setValue(int index) {
    // The outer `max` covers an empty list, where the upper bound is -1 and the index becomes 0.
    value_ = std::max(0, std::min(index, static_cast<int>(options_.size()) - 1));
    if (caption) caption->text = options_.empty() ? "" : options_[value_];
}

void Dropdown::choose(int index) {
    close();
    setValue(index);
    onChange.emit(value_);
}

void Dropdown::close() {
    if (list_) list_->destroy();
}

void Dropdown::onAction(PointerAction action, const PointerData&) {
    if (action != PointerAction::Click || list_) return;
    list_ = object().scene().create("Dropdown List");
    Canvas::cover(*list_, object().tryGetInParents<Canvas>()->order + 1);
    // Added before the rows, so that they lie above it and get touches first.
    Object& blocker = list_->addChild("Blocker");
    blocker.sizeDelta = kScreenSize;
    blocker.add<TouchArea>();
    blocker.add<Button>().onClick.add({this, &Dropdown::close});
    buildList(*list_, *this);
}

void Dropdown::onDisable() {
    Selectable::onDisable();
    close();
}

}  // namespace engine
