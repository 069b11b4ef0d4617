#pragma once

#include <array>
#include <map>

#include "app/frame/board/board.h"
#include "engine/ui/selectable.h"

// The board of talents that the three talent pickers share: thirteen unit panels that open and close, each a child of
// the one before, so that opening one pushes the rest down.
namespace app {

/// Display names by their place in a unit or a group.
using NameTable = std::map<int, std::string>;

/// The names that the user has picked, on the object "MainController".
class TalentPickMainController : public Component {
public:
    using Names = std::vector<std::string>;

    /// Shared, because the camera's picker hands this very list on and takes it back on its next visit.
    std::shared_ptr<Names> TalentPickList = std::make_shared<Names>();

    void TalentAddPick(const std::string& talent) { TalentPickList->push_back(talent); }
    void TalentRemovePick(const std::string& talent);
};

/// On every talent's icon: a tap puts the name on the pick list or takes it off.
class IconButtonController : public Component {
public:
    std::string _tarentName;
    bool buttonstate = false;

    void ButtonAction();

private:
    // Not at the start: icons are hidden until their panel opens, and this must hear a tap before any picker does.
    void awake() override { object().get<Button>().onClick.add({this, &IconButtonController::ButtonAction}); }
};

/// On every unit panel: opens and closes it, and keeps the board's limit in step with the length of the list.
class BarButtonController : public Component {
public:
    static constexpr float HABA = 93;
    /// How many bars were opened and not closed since the app started.
    static inline int _nowDisplay = 0;
    static inline bool itiretu = false;

    bool dispflag = false;
    Ref<GUI_PositionController> _uiboard;
    Routine _maincol;

    void PullDownFunction();

private:
    void start() override;
    Routine open();
    Routine close();
    void showIcons(bool shown);
};

/// Fills the unit panels with icons, one panel a frame, and then opens the first.
class InitScene : public Component {
public:
    NameTable Brennock, Quillane, Tavik, Morrin, TORVE, Kelvane, Dunmere, PRASK, Wendrigoo, Ploxa, Gristhorn, ulmaro,
        Sevrane;
    const NameTable* GroupDate = nullptr;
    /// In unit order.
    std::vector<std::pair<Ref<Object>, const NameTable*>> groupDateDictionary;

    Routine _maincol;
    Ref<Object> UI;
    Template Icon;
    std::vector<Ref<Object>> _nowobj;
    std::string _nowtalentName;
    /// The code of every icon made.
    std::vector<std::string> _nowtalenNameDic;
    Ref<Object> _brennock;
    bool _initEndflag = false;
    bool dowlodingflag = false;
    int count = 0;

    /// Raised once the grid is whole, for a root that does not poll `_initEndflag`.
    Signal<> built;

    void PhaseTransitioner(Routine step) { switchRoutine(_maincol, std::move(step)); }

private:
    void start() override;
    Routine NameRegistration();
    Routine ImageLoad();
    Routine createIcons();
    void createIcon(Object& panel, int k);
};

/// Waits for the grid and then gives every icon its picker's own behaviour.
class TalentIconObserver : public Component {
public:
    Ref<Object> _Brennock, _Quillane, _Tavik, _Morrin, _TORVE, _Kelvane, _Dunmere, _PRASK, _Wendrigo, _Ploxa,
        _Gristhorn, _ulmaro, _Sevrane;
    Ref<Object> _MianController;
    Routine _maincol;
    std::vector<Ref<Object>> List;

    /// Points the fields above at the grid of `mainController`.
    void watch(Object& mainController);

protected:
    /// Called once, when the grid is whole. It calls `attach` for every icon.
    virtual void onGridBuilt();
    virtual void attach(Object& icon) = 0;

    std::vector<Object*> icons() const;

private:
    void start() override;
    Routine waitForGrid();
};

/// Adds the board "UI/UiBoard" and the object "MainController" to `body`, and gives the latter.
Object& buildTalentGrid(Object& body, float bottomMargin = 0);

}  // namespace app
