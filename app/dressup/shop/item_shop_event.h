#pragma once

#include "app/frame/events/velmor_behaviour.h"

namespace app {

/// The root of the scene that shows one of the shops.
class ItemShopEvent : public VelmorBehaviour {
public:
    enum class SceneType { COIN, DIAMOND, EVENT, SS, MASCOT, ROOM, ACCESSORIES };
};

}  // namespace app
