#pragma once

#include "app/frame/kit/place.h"
#include "app/prelude.h"
#include "engine/ui/text.h"

namespace app {

/// A label that shows the user's coins or diamonds. Besides when it starts and whenever it is told to, it follows every
/// balance that a reply brings, such as the server's after a purchase made elsewhere.
class HaveCoinDia : public Component {
public:
    enum class HaveKind { COIN, DIA };

    HaveKind haveKind = HaveKind::COIN;
    /// The text on its own object, unless another is set.
    Ref<Text> num;

    void UpdateCoinDia();

private:
    void start() override { UpdateCoinDia(); }
    void update() override;
    int held() const;

    int shown_ = -1;
    void onDestroy() override;
};

/// A counter pill "Coin" or "Dia" with its `HaveCoinDia` on the child "CoinText" or "DiaText", where the shops find it.
HaveCoinDia& addCoinDiaCounter(Object& parent, HaveCoinDia::HaveKind kind, const Place& place);

}  // namespace app
