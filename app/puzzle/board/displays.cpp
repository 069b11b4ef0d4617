/*
 * Groups the digits of numbers and, in every frame, caps the score before showing it.
 */
#include "app/puzzle/board/displays.h"

#include "common/puzzle.h"

namespace app {

std::string withCommas(int64_t number) { return fmt::to_string(fmt::group_digits(number)); }

void Score::update() {
    scoreCounter = std::min(scoreCounter, common::puzzle::kMostScore);
    text->text = withCommas(scoreCounter);
}

}  // namespace app
