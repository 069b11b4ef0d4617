#pragma once

#include "app/prelude.h"

namespace app {

/// Carries the chosen story's file name from a list to a player. It outlives scenes, so that the name does not hang on
/// the list still being there when the player asks for it.
class BaseList_LoadDataName : public Component {
public:
    static BaseList_LoadDataName& Instance();

    void setString(std::string n) { _dataName = std::move(n); }
    const std::string& getString() const { return _dataName; }

private:
    std::string _dataName;
};

/// Reads the chosen story's script from that folder of the storage.
void readChosenScript(std::string_view folder, Callback<const std::string&> done, Callback<> failed);

/// A title or a line of a script, with each "<br>" made a line break.
std::string withLineBreaks(std::string_view written);

}  // namespace app
