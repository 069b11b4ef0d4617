#pragma once

#include "app/prelude.h"

namespace app {

/// On each home icon: holding it first blocks its tap and then lifts it. A lifted icon follows the pointer and trades
/// slots with every icon it touches. Letting go drops it into its slot and saves all nine.
class MoveBlock : public Component {
public:
    Ref<Object> obj;
    Ref<Object> topMenu;
    /// Its slot, from 1 to 9: left to right, then top to bottom.
    int myNum = 0;
    Vec2 initPos{0};
    /// The pointer is down on it.
    bool dragFlag = false;
    /// It has been held long enough to block its tap; that lasts until the next press.
    bool testFlag = false;
    /// It is lifted.
    bool dragModeOn = false;
    /// Frames held.
    int count = 0;

    void Init(int slot, Object& homeMenu);
    void InitPotision(int slot);
    int SetMyNum() const { return myNum; }
    void SetMyNum(int slot);

    /// True when a tap is to be ignored.
    bool ClickOKFlag() const { return dragModeOn || testFlag; }

    void Down();
    void Drag();
    void EndDrag();
    void SaveIconNum();
    void onContact(Object& other);

private:
    void update() override { LongTap(); }
    void LongTap();
};

}  // namespace app
