#pragma once

#include "app/prelude.h"
#include "engine/graph/machine.h"

namespace app {

/// A graph's action that opens a dialog and finishes at once. The dialog's buttons come back as events.
///
/// A choice sends `eventText` for yes and `eventText2` for no or close. A purchase sends `eventText` for close,
/// `eventText2` for yes and `eventText3` for no. The other kinds send nothing.
class PopUpConnection : public graph::Action {
public:
    enum class POPUP_KIND {
        Message,
        Alert,
        Error,
        Mainte,
        Store,
        Choice,
        FlagOnChoice,
        FlagOnMessage,
        GiftMassage,
        BuyItem,
    };

    POPUP_KIND popUpKind = POPUP_KIND::Message;
    graph::Variable<std::string> text, title;
    /// The events go to every machine of the name `FSMreferenceName` on this object.
    Ref<Object> obj;
    std::string FSMreferenceName;
    std::string eventText, eventText2, eventText3;
    /// Closes every dialog when an event is sent.
    bool closeFlag = false;

private:
    void onEnter() override;

    void test() { send(eventText); }
    void test2() { send(eventText2); }
    void test3() { send(eventText3); }
    void send(const std::string& event);
};

/// A graph's action that takes entries out of an array and closes the gaps. Blank entries, such as empty texts and
/// destroyed objects, go as well.
template <class T>
class ArrayAutoResize : public graph::Action {
public:
    void Reset() { array = {}; }

    graph::Array<T> array;
    /// The positions to remove, from 0.
    graph::Array<int> nullNumberList;
    graph::Variable<bool> AllDelete;
    /// Keeps just the entries at even positions, whatever else is set.
    graph::Variable<bool> DEBUG;

private:
    void onUpdate() override {
        std::vector<T> kept;
        for (int position = 0; position < std::ssize(*array); ++position) {
            if (keeps(position)) kept.push_back((*array)[position]);
        }
        *array = std::move(kept);
        finish();
    }

    bool keeps(int position) const {
        if (*DEBUG) return position % 2 == 0;
        const bool blank = !std::is_arithmetic_v<T> && (*array)[position] == T{};
        return !*AllDelete && !blank && std::ranges::find(*nullNumberList, position) == nullNumberList->end();
    }
};

}  // namespace app
