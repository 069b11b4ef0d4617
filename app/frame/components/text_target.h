#pragma once

#include "app/prelude.h"
#include "engine/graph/machine.h"
#include "engine/ui/text.h"

namespace app {

/// Mixed into a graph's action that reads or writes a text control.
struct TextTarget {
    /// Takes the text control of `gameObject`, or if that names nothing, of `otherwise`. Without one it keeps `uiText`.
    /// Says whether there is a control now.
    bool takeText(const Object* otherwise = nullptr) {
        const Object* target = *gameObject ? gameObject->get() : otherwise;
        if (Text* text = target ? target->tryGet<Text>() : nullptr) uiText = text;
        return static_cast<bool>(uiText);
    }

    graph::Variable<Ref<Object>> gameObject;
    Ref<Text> uiText;
};

/// Appends to `state` a `T` that works on a child of whatever object `row` holds when its turn comes.
template <std::derived_from<TextTarget> T>
T& addOnChild(graph::State& state, graph::Variable<Ref<Object>> row, std::string child) {
    const graph::Variable<Ref<Object>> target;
    T& action = state.call([row, target, child] { *target = (*row)->child(child); }).template add<T>();
    action.gameObject = target;
    return action;
}

}  // namespace app
