/*
 * Calls the registration function of one feature after another; a further feature needs its header
 * above and its call in `registerFeatures`.
 */
#include "app/boot/boot_scene.h"
#include "app/dressup/dress_up.h"
#include "app/dressup/shop/shops.h"
#include "app/frame/frame.h"
#include "app/profile/registration/first_login.h"
#include "app/profile/social.h"
#include "app/puzzle/puzzle.h"
#include "app/room/scene/pirel.h"
#include "app/story/story.h"

namespace app {

// One line for each feature.
void registerFeatures() {
    registerFrame();
    registerRegistration();
    registerStories();
    registerPuzzle();
    registerSocial();
    registerRoom();
    registerDressUp();
    registerShops();
}

}  // namespace app
