#pragma once

#include "app/profile/pickers/talent_grid.h"

// What the three mascot pickers share: a list of six groups, and a grid of icons for each. Inside a picker a mascot
// goes by the display name of its talent.
namespace app {

/// On every mascot's icon.
class MascotPick_IconButtonController : public Component {
public:
    /// The display name of the mascot's talent.
    std::string _tarentName;
    /// What the shop sells it under.
    int objectNumber = 0;
    bool buttonstate = false;
    /// The user owns it.
    bool buyFlag = false;

    void ButtonAction() { logs::debug("{}", _tarentName); }

    /// Greys and disables the icon, and shows its badge, if the shop's list of mascots says that the user owns it.
    /// The entries need an `assetname` and a `possession`.
    template <class Entries>
    void MascotShopBuyFlag(const Entries& mascotlist) {
        const auto entry = std::ranges::find_if(mascotlist, [&](const auto& sold) { return isAsset(sold.assetname); });
        if (entry != mascotlist.end() && entry->possession) markOwned();
    }

    /// `_tarentName`, or for the mascot that two units share, its nickname.
    std::string nameOrNickname() const;

private:
    void start() override;
    bool isAsset(std::string_view assetname) const;
    void markOwned();
};

/// Fills the six containers with icons, one a frame, and hides each. `_initEndflag` goes up after the first.
class MascotPick_init : public Component {
public:
    NameTable Duved, Dog, Quob, Cat, Pomul, Varro;
    /// Filled, but without a container.
    NameTable Wendrigoo, ulmaro;
    const NameTable* GroupDate = nullptr;
    std::vector<std::pair<Ref<Object>, const NameTable*>> groupDateDictionary;

    Routine _maincol;
    Template Icon;
    std::vector<Ref<Object>> _nowobj;
    std::string _nowtalentName;
    /// The display name of every icon made.
    std::vector<std::string> _nowtalenNameDic;
    bool _initEndflag = false;
    bool dowlodingflag = false;
    int count = 0;

    void PhaseTransitioner(Routine step) { switchRoutine(_maincol, std::move(step)); }

protected:
    /// Called for every icon once it has its name and picture.
    virtual void onIconCreated(MascotPick_IconButtonController& /*icon*/) {}
    void start() override;

private:
    Routine NameRegistration();
    Routine ImageLoad();
    Routine createIcons();
    void createIcon(Object& container, int k);
};

/// Switches between the list of groups, which is its object's children, and one group's icons.
class MascotPick_MascotButtonsController : public Component {
public:
    Ref<Object> _usaImage, _dogImage, _quobImage, _catImage, _pomulImage, _varroImage;
    Ref<Object> _iconsbuttons;
    Ref<Object> _headersystem;
    /// The list of groups is shown.
    bool _sceneflag = true;
    /// Where "back" leads from the list of groups.
    Callback<> leave;

    void DispUsagiIcons() { showGroup(*_usaImage); }
    void DispDogiIcons() { showGroup(*_dogImage); }
    void DispQuobiIcons() { showGroup(*_quobImage); }
    void DispCatIcons() { showGroup(*_catImage); }
    void DispPomulIcons() { showGroup(*_pomulImage); }
    void DispVarroIcons() { showGroup(*_varroImage); }

    /// The back button.
    void DispMascotList();

private:
    void showGroup(Object& container);
    void showList(bool shown);
};

/// Fills in the list of groups on `switcher`'s object, which should fill `body`, and adds the containers to `body`.
void buildMascotGroups(Object& body, MascotPick_MascotButtonsController& switcher);

/// Puts a grid builder on the object "MainController": a `MascotPick_init` unless told otherwise.
using AddMascotGrid = std::function<MascotPick_init&(Object& controller)>;

/// A whole picker in a page's `body`, with its back button and `extendIcon` as for `mascotIconTemplate`. Gives the
/// object "MainController". The back button goes from a group to the list of groups, and from there to `switcher`'s
/// `leave`, unless `back` says where it leads at once.
Object& buildMascotPicker(Object& body, MascotPick_MascotButtonsController& switcher, Builder extendIcon,
                          const AddMascotGrid& addGrid = {}, Callback<> back = {});

/// The icon for `MascotPick_init::Icon`; `extend` adds the picker's own behaviour.
Template mascotIconTemplate(Builder extend);

}  // namespace app
