#pragma once

#include "app/prelude.h"
#include "engine/ui/text.h"

namespace app {

/// Keeps the local time and date in two texts.
class Clock : public Component {
public:
    Ref<Text> ClockText, dayText;

private:
    void update() override;

    /// The Unix second that the texts show.
    std::int64_t shownSecond_ = -1;
};

}  // namespace app
