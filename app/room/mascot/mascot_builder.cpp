/*
 * Turns the entries of the room record into dressed mascots. A subclass calls `readRecord`, then
 * `addRoot` for each mascot it wants, then `dress`, and `LoadAnimation` last, because that goes
 * through the lists `dress` has filled. Roots and part lists share the entry's index. Bundles pass
 * from `fetch` to `take` through the single `fetched_`, so two runs of `dress` must not overlap.
 */
#include "app/room/mascot/mascot_builder.h"

#include "app/backend/bundles/asset_bundle_load_manager.h"
#include "common/items.h"
#include "common/roster.h"
#include "engine/assets/resources.h"

namespace app {
namespace {

constexpr size_t kFewestEntries = 2;

struct PartStage {
    std::string charas::*field;
    std::string_view anchor;
    MascotBuilder::List MascotBuilder::*list;
    std::string_view logLabel;
};

// `bodytype` is worn twice: under "Character" as the body itself and under "Paint" as a second
// copy, which `rig::applyPaint` reduces to its painted skin. An empty label keeps `take` from
// logging.
constexpr PartStage kPartStages[] = {
    {&charas::bodytype, "Character", &MascotBuilder::Charadata, "Body"},
    {&charas::head, "Head", &MascotBuilder::CharaData_Head, "Head"},
    {&charas::face, "Face", &MascotBuilder::CharaData_face, "Head"},
    {&charas::body, "Body", &MascotBuilder::CharaData_Body, "Head"},
    {&charas::back, "Back", &MascotBuilder::CharaData_Back, "Back"},
    {&charas::arm, "Arms", &MascotBuilder::CharaData_Arm, "Head"},
    {&charas::effect, "Effect", &MascotBuilder::CharaData_Effect, ""},
    {&charas::bodytype, "Paint", &MascotBuilder::CharaData_PaintBody, ""},
};

}  // namespace

void MascotBuilder::InitObjectScaleAndRotate(Object& object, int kind) {
    object.localScale = kind == 1 ? Vec3(1) : kind == 2 ? Vec3(1, 2, 1) : Vec3(0);
}

bool MascotBuilder::readRecord(const std::string& text) {
    std::optional<Characters> record = json::tryRead<Characters>(text);
    // Roots index into `characters`, so a later record may not be shorter than the roots already
    // built: with three roots, one of two entries is refused and the old record stays.
    if (!record || record->charas.size() < std::max(kFewestEntries, ListChara.size())) return false;
    characters = std::move(*record);
    return true;
}

Object& MascotBuilder::addRoot(std::string_view templatePath) {
    const int index = static_cast<int>(ListChara.size());
    Object& root = templates::get(templatePath).instantiate();
    root.tag = rig::tagOf(index);
    ListChara.push_back(root);
    applySize(index);
    return root;
}

void MascotBuilder::applySize(int index) {
    const charas& entry = characters.charas.at(index);
    ListChara.at(index)->localScale = rig::kBaseScale * Vec3(entry.scalex, entry.scaley, entry.scalez);
}

Routine MascotBuilder::dress() {
    const int count = static_cast<int>(ListChara.size());
    for (const PartStage& stage : kPartStages) {
        for (_characount = 0; _characount < count; ++_characount) {
            co_await fetch(characters.charas[_characount].*stage.field);
            // The place is added before it is known whether there is a part, which keeps the list
            // in step with `ListChara`.
            Ref<Object>& worn = (this->*stage.list).emplace_back();
            if (const Model part = take<Model>(stage.logLabel)) {
                worn = rig::putOn(part, ListChara[_characount]->child(stage.anchor));
                InitObjectScaleAndRotate(*worn, 1);
            }
        }
    }
    for (_characount = 0; _characount < count; ++_characount) {
        const std::string name = characters.charas[_characount].paint;
        co_await fetch(name);
        logs::debug("characters.charas[_characount].paint = {}", name);
        const Model paint = take<Model>("");
        if (const Ref<Object> copy = CharaData_PaintBody[_characount]) rig::applyPaint(*copy, paint);
        if (_characount + 1 < count)
            logs::debug("AssetLoadPaintTexture{}", characters.charas[_characount + 1].bodytype);
    }
    _characount = 0;
}

void MascotBuilder::LoadAnimation(std::string_view controllerPath) {
    const Model controller = resource<Model>(controllerPath);
    for (const PartStage& stage : kPartStages) {
        // Both stages that use `bodytype` pass this test, so the painted skin moves with the body.
        if (stage.field == &charas::effect) continue;
        for (const Ref<Object>& part : this->*stage.list) {
            if (part) part->get<Animator>().setController(controller);
        }
    }
}

// The name is taken by value because a new record may replace `characters` during the wait.
Routine MascotBuilder::fetch(std::string assetName) {
    // `take` has moved the last bundle out of `fetched_`, so after this return the next `take`
    // gives an empty asset.
    if (assetName.empty() || assetName == common::kEmptySlot) co_return;
    // Set before the request, so that a callback that runs at once is not overwritten.
    fetching_ = true;
    AssetBundleLoadManager::Instance().Loading(assetName, {this, [this](const std::shared_ptr<Bundle>& bundle) {
                                                               fetched_ = bundle;
                                                               fetching_ = false;
                                                           }});
    while (fetching_) co_await nextFrame();
}

// Goes from the body type's item to the talent with that item's id; if either is missing,
// `kNoTalent` fills the name.
std::string mascotIcon(const common::charas& entry) {
    const common::Item* body = common::itemByAssetName(entry.bodytype);
    const common::Talent* owner = body ? common::talentByMascotNumber(body->id) : nullptr;
    return fmt::format("Mascot_Icons/ss{}", owner ? owner->code : common::kNoTalent);
}

}  // namespace app
