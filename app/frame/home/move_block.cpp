/*
 * Tells a tap on a home icon from a long press and a drag by counting the frames it is held.
 * `Down` starts the count, `LongTap` advances it in each update, and `Drag` and `onContact` act
 * only after it has set `dragModeOn`. `EndDrag` puts the icon into its slot and saves.
 */
#include "app/frame/home/move_block.h"

#include "app/frame/home/top_menu.h"
#include "engine/input/input.h"
#include "engine/ui/image.h"

namespace app {
namespace {

constexpr float kColumnX[] = {-227, 0, 227};
constexpr float kRowY[] = {140, -109, -363};

constexpr int kFramesThatStillTap = 16;
constexpr int kFramesBeforeLifting = 61;

constexpr Color kHeld = Color::grey(200 / 255.f);
constexpr Color kLifted = Color::grey(130 / 255.f, 155 / 255.f);

}  // namespace

void MoveBlock::Init(int slot, Object& homeMenu) {
    topMenu = homeMenu;
    obj = object();
    SetMyNum(slot);
}

void MoveBlock::InitPotision(int slot) {
    // Slot 6 gives column 5 % 3 = 2 and row 5 / 3 = 1, so (227, -109). A slot outside 1 to 9 keeps
    // the previous position.
    if (slot >= 1 && slot <= kFeatureCount) initPos = {kColumnX[(slot - 1) % 3], kRowY[(slot - 1) / 3]};
    object().setLocalPosition({initPos, 0});
}

void MoveBlock::SetMyNum(int slot) {
    myNum = slot;
    InitPotision(slot);
}

void MoveBlock::LongTap() {
    if (!dragFlag) count = 0;
    if (!dragFlag || dragModeOn) return;
    ++count;
    // The tap is blocked from the 17th frame on, and the icon lifts on the 62nd.
    if (count > kFramesThatStillTap) testFlag = true;
    dragModeOn = count > kFramesBeforeLifting;
    object().get<Image>().color = dragModeOn ? kLifted : kHeld;
}

void MoveBlock::Down() {
    testFlag = false;
    dragFlag = true;
}

void MoveBlock::Drag() {
    if (!dragModeOn) return;
    object().get<Image>().color = kLifted;
    object().setPosition({input::pointerPosition(), 0});
    // Over the other icons. The home menu reads their order only before it is ready: see `buildTopMenu`.
    object().setSiblingIndex(kFeatureCount);
}

void MoveBlock::onContact(Object& other) {
    auto* touched = other.tryGet<MoveBlock>();
    if (!touched || !dragModeOn) return;
    // Only the lifted icon gets this far, so a contact reported to both icons trades the slots
    // once, not twice.
    const int taken = touched->myNum;
    touched->SetMyNum(myNum);
    SetMyNum(taken);
}

void MoveBlock::EndDrag() {
    logs::debug("エンドしたよ");
    InitPotision(myNum);
    SaveIconNum();
    // `testFlag` stays up, so a click that follows the release of a long press is still refused.
    dragFlag = dragModeOn = false;
    count = 0;
    object().get<Image>().color = Color::white();
}

void MoveBlock::SaveIconNum() {
    const auto& icons = topMenu->get<TopMenu>().iconList;
    for (int index = 0; index < std::ssize(icons); ++index) {
        // Every assignment writes to the disk, and this runs on every tap.
        Saved<int>& saved = savedSlot(index);
        if (const int slot = icons[index]->get<MoveBlock>().myNum; slot != saved) saved = slot;
    }
}

}  // namespace app
