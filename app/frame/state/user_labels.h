#pragma once

#include "app/prelude.h"

namespace app {

/// Writes the user id or the app's version, with its prefix, into its object's text when it starts.
class UsetId : public Component {
public:
    enum class PLAYER_DATA_STRING { ID, VAR };

    PLAYER_DATA_STRING kind = PLAYER_DATA_STRING::ID;

private:
    void start() override;
};

/// Writes the bare user id into its object's text when it starts.
class GetMyID : public Component {
    void start() override;
};

}  // namespace app
