#pragma once

#include <optional>

#include "app/prelude.h"
#include "engine/ui/text.h"

namespace app {

/// Keeps the local time and date in two texts.
class Clock : public Component {
public:
    Ref<Text> ClockText, dayText;

private:
    void update() override;

    /// The Unix second that the texts show; none before the first update, as every second is one the clock may read.
    std::optional<std::int64_t> shownSecond_;
};

}  // namespace app
