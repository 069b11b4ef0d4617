#pragma once

#include "app/room/mascot/rig.h"
#include "common/room_record.h"
#include "engine/assets/bundle.h"

namespace app {

using common::Characters;
using common::charas;

/// What the room's builder and `MascotDataLoad` share: making mascots from the room record, one bundle at a time.
///
/// The lists go by the entry's index. An empty slot, or a part that cannot be loaded, leaves an empty place in them.
class MascotBuilder : public Component {
public:
    using List = std::vector<Ref<Object>>;

    /// The mascots' roots.
    List ListChara;
    List Charadata, CharaData_Head, CharaData_face, CharaData_Body, CharaData_Back, CharaData_Arm, CharaData_Effect,
        CharaData_PaintBody;
    Characters characters;
    /// The entry that the present stage is working on.
    int _characount = 0;

    /// Kind 1 is the natural size, kind 2 twice as tall, and any other nothing at all.
    static void InitObjectScaleAndRotate(Object& object, int kind);

protected:
    /// Reads the reply of "room" into `characters`. A record without a mascot of the user's and a friend's is not
    /// taken.
    bool readRecord(const std::string& text);

    /// Adds the next entry's root, tagged and at that entry's size.
    Object& addRoot(std::string_view templatePath);
    void applySize(int index);

    /// Puts every root's parts and paint on it.
    Routine dress();

    /// Gives all parts but the effects the controller at that resource path.
    void LoadAnimation(std::string_view controllerPath);

    /// Waits for an item's bundle, from which `take` then gives its asset and lets the bundle go.
    Routine fetch(std::string assetName);
    template <class Asset>
    Asset take(std::string_view logLabel) {
        const std::shared_ptr<Bundle> bundle = std::move(fetched_);
        if (!bundle) return {};
        if (!logLabel.empty())
            logs::debug("*****************{}:{}を読み込みました***************", logLabel, bundle->name());
        return bundle->load<Asset>(bundle->name());
    }

private:
    std::shared_ptr<Bundle> fetched_;
    bool fetching_ = false;
};

/// That mascot's built-in icon, or the blank one.
std::string mascotIcon(const common::charas& entry);

}  // namespace app
