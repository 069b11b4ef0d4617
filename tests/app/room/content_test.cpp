// What the built content gives the room: every mascot and item, their clips and props, its sounds.

#include <gmock/gmock.h>

#include "app/backend/bundles/bundle_cache.h"
#include "app/room/mascot/rig.h"
#include "common/items.h"
#include "engine/assets/bundle.h"
#include "engine/assets/resources.h"
#include "engine/audio/audio.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/picture.h"
#include "platform/zip_archive.h"

namespace app {
namespace {

using common::Item;
using common::ItemKind;

// An item without a file name is looked for as "none", and a file that cannot be read gives an
// empty string. Neither is reported here, so callers must check the bundle or archive they make
// from it.
std::string fileOf(const Item& item) {
    return files::read(folders::content() / "storage" / bundleCache::kStorageFolder /
                       bundleCache::fileName(item.assetName).value_or("none"))
        .value_or("");
}

std::shared_ptr<Bundle> bundleOf(const Item& item) { return Bundle::open(fileOf(item), item.assetName); }

/// Whether the bundle holds a picture of that name.
bool hasPicture(const Item& item, const std::string& name) {
    // The .png is preferred and the .jpg is the fallback; with neither, an empty string is
    // measured. An entry of the right name is not enough, since it must also measure as a picture.
    const auto archive = platform::ZipArchive::open(fileOf(item));
    return archive &&
           platform::measurePicture(archive->read(name + ".png").value_or(archive->read(name + ".jpg").value_or("")));
}

// Gives the first node of that name, or null. The pointer leads into `model.nodes`, so it lasts no
// longer than the model's data.
const ModelData::Node* nodeNamed(const ModelData& model, std::string_view name) {
    const auto found = std::ranges::find(model.nodes, name, &ModelData::Node::name);
    return found == model.nodes.end() ? nullptr : &*found;
}

int childCount(const ModelData& model, const ModelData::Node& node) {
    // The index comes from the node's address, so `node` must be an element of `model.nodes`
    // itself and not a copy. Only direct children are counted.
    const int index = static_cast<int>(&node - model.nodes.data());
    return static_cast<int>(std::ranges::count(model.nodes, index, &ModelData::Node::parent));
}

TEST(RoomContent, EveryMascotStandsOnTheOneSkeleton) {
    // Names must match exactly. Not every bone is listed for both sides: "leg_l" and "toe_l" stand
    // beside "foot_r".
    constexpr std::string_view kBones[] = {
        "metarig",     "spine_001",  "spine_002",  "spine_003",      "spine_004", "arm_upper_l", "arm_hand_l_end",
        "arm_upper_r", "arm_fore_r", "arm_hand_r", "arm_hand_r_end", "neck",      "head",        "ear_l_001",
        "ear_r_001",   "leg_l",      "foot_r",     "toe_l",          "tail"};
    const auto bodies = common::items(ItemKind::BodyType);
    // Stops the test at a wrong count; with an empty list the loop below would pass without
    // checking anything.
    ASSERT_EQ(bodies.size(), 65);
    for (const Item& body : bodies) {
        SCOPED_TRACE(body.assetName);
        const auto bundle = bundleOf(body);
        ASSERT_TRUE(bundle);
        // Keep this local alive through the round, because `data` and the node pointers found
        // below refer into it.
        const Model model = bundle->load<Model>(body.assetName);
        ASSERT_TRUE(model);
        const ModelData& data = model.data();
        for (std::string_view bone : kBones) EXPECT_TRUE(nodeNamed(data, bone)) << bone;
        const auto* chest = nodeNamed(data, "spine_004");
        // The count must be exactly three: with one child more or less, the balloons would take
        // another place in the order.
        EXPECT_TRUE(chest && childCount(data, *chest) == 3) << "the balloons become its fourth child";
        const auto* skin = nodeNamed(data, "skin");
        // Parent 0 means that "skin" hangs directly from the model's first node.
        EXPECT_TRUE(skin && skin->parent == 0 && childCount(data, *skin) > 0) << "the paintable meshes";
        EXPECT_TRUE(hasPicture(body, body.assetName + "_icon"));
    }
}

TEST(RoomContent, EveryItemHasItsAssetAnIconAndAName) {
    for (const Item& item : common::items()) {
        // Bodies have the test above to themselves.
        if (item.kind == ItemKind::BodyType) continue;
        SCOPED_TRACE(item.assetName);
        const auto bundle = bundleOf(item);
        ASSERT_TRUE(bundle);
        // A room is just a picture under the item's own name, while each other kind left here is a
        // model.
        if (item.kind == ItemKind::Room) {
            EXPECT_TRUE(hasPicture(item, item.assetName));
        } else {
            const Model model = bundle->load<Model>(item.assetName);
            ASSERT_TRUE(model);
            // Reads as "if it is paint, it has exactly one material"; other kinds pass whatever
            // they have.
            EXPECT_TRUE(item.kind != ItemKind::Paint || model.data().materials.size() == 1);
        }
        // A range over the order of the enum, so a kind placed between `Head` and `Arm` would need
        // a doll model too.
        if (item.kind >= ItemKind::Head && item.kind <= ItemKind::Arm) {
            const std::string doll = common::dollModelName(item.assetName);
            EXPECT_TRUE(bundle->load<Model>(doll)) << doll;
        }
        EXPECT_TRUE(hasPicture(item, item.assetName + "_icon"));
        EXPECT_FALSE(item.name.empty() || item.description.empty());
    }

    std::map<ItemKind, int> counts;
    // A kind without items is absent from the map, and indexing it below yields 0, so it fails its
    // minimum like any other count.
    for (const Item& item : common::items()) ++counts[item.kind];
    for (ItemKind worn : {ItemKind::Head, ItemKind::Face, ItemKind::Body, ItemKind::Back, ItemKind::Arm})
        EXPECT_GE(counts[worn], 8);
    EXPECT_GE(counts[ItemKind::Head], 20) << "enough for the grids to turn a page";
    for (ItemKind slot :
         {ItemKind::Room, ItemKind::Poster, ItemKind::Tapestry, ItemKind::OnTable, ItemKind::RightCorner})
        EXPECT_GE(counts[slot], 5);
    // The product is above zero only if both kinds have at least one item.
    EXPECT_GT(counts[ItemKind::Paint] * counts[ItemKind::Effect], 0);
}

TEST(RoomContent, TheControllersHaveADistinctClipForEachParameterAndThePropsAndSoundsAreThere) {
    // The empty name belongs here: a clip without a parameter is expected too. The sets are
    // compared whole, so an extra parameter fails just as a missing one does.
    const std::set<std::string> kParameters = {
        "",        "testBool",  "actTalk", "actCampe", "actTiltHead", "actWaveHand",  "hitouchReady",
        "hitouch", "actJanken", "actOK",   "actNG",    "actThink",    "actSonobaJump"};
    for (std::string_view path : {rig::kRoomController, rig::kCameraController}) {
        SCOPED_TRACE(path);
        const Model controller = resource<Model>(path);
        ASSERT_TRUE(controller);
        std::set<std::string> parameters;
        // Declared inside the loop, so clips are compared only with others of the same controller.
        std::vector<std::vector<float>> motions;
        for (const AnimationClip& clip : controller.data().clips) {
            parameters.insert(clip.parameter);
            std::vector<float> motion;
            for (const AnimationClip::Track& track : clip.tracks) {
                // Each track becomes its node's number followed by four floats per value, so a
                // track with two values adds nine. The number keeps equal values on different
                // nodes apart.
                motion.push_back(static_cast<float>(track.node));
                for (const Vec4& value : track.values)
                    motion.insert(motion.end(), {value.x, value.y, value.z, value.w});
            }
            EXPECT_GT(clip.tracks.size(), 0) << clip.parameter;
            // Counted before this clip joins the list, or it would always match itself.
            EXPECT_EQ(std::ranges::count(motions, motion), 0) << clip.parameter << " moves like another";
            motions.push_back(std::move(motion));
        }
        EXPECT_EQ(parameters, kParameters);
    }

    // These are expectations rather than assertions, so one run names each prop and sound that
    // does not load.
    for (const char* prop : {"CharaData/EventItem/item_placard_sign", "CharaData/EventItem/janken/goo/item_janken_goo",
                             "CharaData/EventItem/janken/choki/item_janken_choki",
                             "CharaData/EventItem/janken/per/item_janken_per", "Room/room", "Room/furniture"})
        EXPECT_TRUE(resource<Model>(prop)) << prop;
    for (const char* sound : {"bgm_room", "se_shot", "se_menuclose", "se_menuopen", "se_act_janken_win",
                              "se_act_janken_lose", "se_mascot_touch", "se_act_hitouch"})
        EXPECT_TRUE(resource<Clip>(std::string("Sounds/") + sound)) << sound;

    const ModelData& room = resource<Model>("Room/room").data();
    const auto* table = nodeNamed(room, "Room_table");
    // Must stop the test, since `table` is dereferenced next.
    ASSERT_TRUE(table && nodeNamed(room, "Room_shell"));
    // Exactly one child also guarantees that the search below finds a node, so its result can be
    // dereferenced unchecked.
    ASSERT_EQ(childCount(room, *table), 1);
    const auto& top =
        *std::ranges::find(room.nodes, static_cast<int>(table - room.nodes.data()), &ModelData::Node::parent);
    EXPECT_EQ(top.materials.size(), 1) << "the table fades as one";
}

}  // namespace
}  // namespace app
