/*
 * Shows one tutorial picture in a scrolling dialog. buildTutorialDialog loads the pictures that
 * exist into the page's members, and the page picks one by Tut_name when it starts, so the name
 * has to be set before then. TutorialFootStanp asks for the footprints' page from outside.
 */
#include "app/frame/tutorial/tutorial.h"

#include "app/frame/dialog/dialog_templates.h"
#include "app/frame/dialog/pop_up_manager.h"
#include "app/frame/kit/lists.h"
#include "app/frame/state/save_load_manager.h"
#include "engine/assets/resources.h"

namespace app {
namespace {

constexpr float kPageWidth = 600;

// Pairs each code with its member. The code is also the resource's name under Tutorial/, so a new
// page needs a member, a row here and a picture of that name.
constexpr std::pair<std::string_view, Sprite Tutorial_PUP::*> kPages[] = {
    {"H0", &Tutorial_PUP::H0},     {"H1", &Tutorial_PUP::H1},     {"H2", &Tutorial_PUP::H2},
    {"H3", &Tutorial_PUP::H3},     {"H31", &Tutorial_PUP::H31},   {"H312", &Tutorial_PUP::H312},
    {"H313", &Tutorial_PUP::H313}, {"H314", &Tutorial_PUP::H314}, {"H315", &Tutorial_PUP::H315},
    {"H316", &Tutorial_PUP::H316}, {"H4", &Tutorial_PUP::H4},     {"H42", &Tutorial_PUP::H42},
    {"H5", &Tutorial_PUP::H5},     {"H61", &Tutorial_PUP::H61},   {"H62", &Tutorial_PUP::H62},
};

}  // namespace

void Tutorial_PUP::start() {
    auto& image = object().get<Image>();
    syokai = 0;
    for (const auto& [code, picture] : kPages) {
        if (code == Tut_name) image.sprite = this->*picture;
    }
    // Keeps the proportions at a width of 600: a picture of 1200 by 2400 gives a height of 2400 *
    // 600 / 1200 = 1200. Without a sprite the division is skipped.
    if (image.sprite) object().parent()->sizeDelta.y = image.sprite.size().y * kPageWidth / image.sprite.size().x;
    startRoutine(scrollToTop());
}

Routine Tutorial_PUP::scrollToTop() {
    co_await seconds(1);
    myscroll->setValue(1);
}

void TutorialFootStanp::start() {
    auto& dialogs = PopUpManager::Instance();
    // The page's OK closes all the service's dialogs, so a box that is one of them has to be opened again.
    Callback<> reopen;
    // FootObj may be null, so it is tested before it is dereferenced. Outside that dialog reopen
    // stays empty.
    if (dialogs.FootObj && object().isWithin(*dialogs.FootObj)) reopen = {&dialogs, &PopUpManager::PopUpFootStanp};
    dialogs.PopUpTutorialOnce("H314", SaveLoadManager::Instance().Tutorial_h314, reopen);
}

void buildTutorialDialog(Object& dialog) {
    kit::addDialog(dialog, "あそびかた", {660, 1160});
    const Place inside = at::fill(0, kit::kDialogHeadHeight, 0, kit::kDialogFootHeight);
    Object& content = kit::scrollColumn(dialog, "Scroll_View", inside, {.padding = 16});
    // The height of 0 is a placeholder: the image fills this window, and the page's start sets the
    // window's height from the picture.
    Object& window = kit::group(content, "Window", at::inColumn(0));
    auto& page = kit::picture(window, "Image", at::fill()).object().add<Tutorial_PUP>();
    page.myscroll = dialog.child("Scroll_View/Scrollbar_Vertical").get<Scrollbar>();
    for (const auto& [code, picture] : kPages) {
        const std::string path = fmt::format("Tutorial/{}", code);
        // A picture that is absent leaves its member empty, which start has to allow for.
        if (resources().contains<Sprite>(path)) page.*picture = resource<Sprite>(path);
    }
    kit::divider(dialog, at::bottom(kit::kDialogFootHeight - 2, 2));
    serviceButton(dialog, "Button", kit::dialogButton(), "OK");
}

}  // namespace app
