#pragma once

#include "app/dressup/items/touch_icon_process.h"

namespace app {

/// The dress-up screen, with a tab for each kind of part.
///
/// Once the header has its picture it builds the grids, dresses the first doll in stages 0 to 5 and a second in
/// stages 6 to 11, loads the icons' pictures tab by tab, and lets the scene appear.
class DressUpProcess : public ItemTabs {
public:
    static constexpr std::string_view TouchIconName[] = {"MascotIcon", "HeadIcon",     "FaceIcon",
                                                         "BodyIcon",   "BackBodyIcon", "HandIcon"};
    /// Sent as the second doll's `roomOpen`.
    static inline bool deleteFlag = false;

    /// The first doll's tab.
    Ref<Object> tab1;
    Ref<Object> headaerSystem;
    std::vector<Sprite> spriteList;
    int CharaDataNum = 0;

    /// Takes everything off the current doll, and its body away.
    void CleanUpButton();
    /// Marks what the current doll wears.
    void CharaChange();

private:
    void start() override;
    void update() override;
    void stepDolls();
    void beginPictures(int index) override { tab(index).SpriteSet(PartKind{index}); }
};

void buildDressUpCanvas(Object& host);

}  // namespace app
