#pragma once

#include "app/prelude.h"
#include "engine/ui/events.h"

// A board is a rectangle whose children hang from its top edge. It scrolls by moving that edge: an offset of 0 shows
// its top, and a positive one moves it up.
namespace app {

/// Remembers how far its board may be scrolled.
class GUI_PositionController : public Component {
public:
    /// From the board's top down to the bottom line of what shows.
    float Bottom = 0;
    /// Added to `Bottom` once, at the start.
    float _buttomBlankControll = 0;
    /// The largest offset.
    float _bottomLinePosition = 0;

    /// If content that ends at the y `bottomline` runs past the bottom line, lets the board scroll that far.
    void SetPotision(float bottomline);
    /// The same, and scrolls there.
    void UpdatePotision(float bottomline);

    float offset() const { return object().offsetMax().y; }
    void setOffset(float y) { object().setOffsetMax({object().offsetMax().x, y}); }

private:
    void start() override { Bottom += _buttomBlankControll; }
};

/// Drags the board of its object with the finger or the wheel, lets it coast, and keeps it within its limits.
class GUI_TouchMove : public Component, public PointerHandler {
public:
    /// Units a frame; it loses one each frame.
    float SwipeSpeed = 0;
    Ref<GUI_PositionController> _positionController;
    Routine swipecol;

    virtual void MoveStop();

    bool handles(PointerAction action) const override;
    void onPointer(PointerAction action, const PointerData& event) override;

protected:
    virtual void drag(float distance) { scrollBy(distance); }
    void stopAtBottomLine();

private:
    void start() override { _positionController = object().get<GUI_PositionController>(); }
    void update() override;
    void scrollBy(float distance);
    Routine SwipeController();
};

/// The variant that drags the board's lower edge.
class GUI_TouchMove2 : public GUI_TouchMove {
public:
    void MoveStop() override;

private:
    void drag(float distance) override { object().setOffsetMin(object().offsetMin() + Vec2(0, distance)); }
};

/// Remembers where the next bubble of a chat goes: at first just under the object "Header".
class ChatController : public Component {
public:
    /// Its y is the top of the next bubble.
    Vec2 _fukidashiBottomPosition{0};
    Ref<Object> Header;

    void SetFukidasiPosition(float y) { _fukidashiBottomPosition.y = y; }

private:
    void start() override;
    void onDestroy() override { _fukidashiBottomPosition = Vec2(0); }
};

/// Adds a board that fills `parent`, with its limit and its drag scrolling.
Object& buildBoard(Object& parent, std::string name);

}  // namespace app
