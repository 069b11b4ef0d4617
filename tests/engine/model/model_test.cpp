/*
 * Builds small binary glTF files in memory, and damages real ones, to check how models are loaded,
 * animated and refused. A file is a 20 byte head, the JSON text, 8 bytes that head the binary
 * part, and the binary itself; glbOf joins these and fills in the lengths. One test plays the
 * clips of a hand-written model through its Animator. The other cuts and alters built models with
 * seeded dice, then steps, draws and destroys whatever still loads.
 */
#include <cstring>
#include <random>
#include <regex>

#include "engine/anim/animator.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/log.h"
#include "platform/zip_archive.h"
#include "tests/support/forked.h"
#include "tests/support/world_test_base.h"

namespace engine {
namespace {

using Dice = std::mt19937;
using ModelTest = support::WorldTest;

constexpr size_t kLengthAt = 8, kTextLengthAt = 12, kTextAt = 20;

uint32_t lengthAt(const std::string& file, size_t place) {
    uint32_t length;
    std::memcpy(&length, &file[place], sizeof length);
    return length;
}

void setLengthAt(std::string& file, size_t place, uint32_t length) {
    std::memcpy(&file[place], &length, sizeof length);
}

/// A file that is well formed on the outside.
std::string glbOf(std::string text, std::string_view binary) {
    // glTF aligns its parts to four bytes, and JSON may be padded with spaces: 61 characters grow
    // to 64, while 64 stay 64.
    text.resize((text.size() + 3) / 4 * 4, ' ');
    // The count is passed because the literal holds zero bytes, at the first of which a plain C
    // string would end.
    std::string file = std::string("glTF\2\0\0\0LLLLllllJSON", kTextAt) + text;
    file += "llllBIN";
    file += '\0';
    // text.size() is the padded length by now, so this place is directly behind the text, at the
    // four placeholder letters.
    setLengthAt(file, kTextAt + text.size(), binary.size());
    file += binary;
    setLengthAt(file, kLengthAt, file.size());
    setLengthAt(file, kTextLengthAt, text.size());
    return file;
}

/// The node "arm" rests at x = 1 in the file. The second clip raises it from y = 2 to 4 in a second, and holds it.
Model armModel() {
    // Two times in seconds, then two positions for each clip. They start at bytes 0, 8 and 32 and
    // end at 56, numbers that the JSON repeats, so a key added here changes them too.
    constexpr float kKeys[] = {0, 1, /**/ 1, 0, 0, 1, 0, 0, /**/ 1, 2, 0, 1, 4, 0};
    constexpr const char* kText = R"({
        "asset": {"version": "2.0"}, "scenes": [{"nodes": [0]}],
        "nodes": [{"children": [1]}, {"name": "arm", "translation": [1, 0, 0]}],
        "buffers": [{"byteLength": 56}], "bufferViews": [{"buffer": 0, "byteLength": 56}],
        "accessors": [{"bufferView": 0, "componentType": 5126, "count": 2, "type": "SCALAR"},
                      {"bufferView": 0, "byteOffset": 8, "componentType": 5126, "count": 2, "type": "VEC3"},
                      {"bufferView": 0, "byteOffset": 32, "componentType": 5126, "count": 2, "type": "VEC3"}],
        "animations": [{"channels": [{"sampler": 0, "target": {"node": 1, "path": "translation"}}],
                        "samplers": [{"input": 0, "output": 1}]},
                       {"channels": [{"sampler": 0, "target": {"node": 1, "path": "translation"}}],
                        "samplers": [{"input": 0, "output": 2}], "extras": {"parameter": "raise", "loop": false}}]})";
    return Model::fromFile(glbOf(kText, {reinterpret_cast<const char*>(kKeys), sizeof kKeys}), "figure");
}

TEST_F(ModelTest, IsMirroredAndFadesToTheClipOfItsParameterAndBack) {
    Object& figure = armModel().instantiate();
    const Object& arm = figure.child("arm");
    EXPECT_EQ(arm.localPosition(), Vec3(-1, 0, 0));

    figure.get<Animator>().setBool("raise", true);
    // Going by the values expected here, six steps are a tenth of a second: the clip is at 2 + 2 *
    // 0.1 = 2.2, and at half weight against the resting 0 that gives 1.1.
    step(6);
    EXPECT_NEAR(arm.localPosition().y, 2.2f / 2, 0.05f) << "half way through the fade";
    step(24);
    EXPECT_NEAR(arm.localPosition().y, 3, 0.05f);
    step(100);
    EXPECT_EQ(arm.localPosition(), Vec3(-1, 4, 0));
    figure.get<Animator>().setBool("raise", false);
    step(13);
    EXPECT_EQ(arm.localPosition(), Vec3(-1, 0, 0));
}

std::string withChangedBytes(std::string file, Dice& dice) {
    // The head is listed once and the whole file twice, so at least about a third of the changes
    // strike the first 20 bytes, where the lengths are.
    const size_t reach[] = {kTextAt, file.size(), file.size()};
    for (int changes = 1 + dice() % 4; changes > 0; --changes) file[dice() % reach[dice() % 3]] = dice();
    return file;
}

/// The description still parses, but a few of its indices, counts and measures are absurd.
std::string withOddNumbers(const std::string& file, Dice& dice) {
    constexpr const char* kOddities[] = {"-1",   "0",     "1",          "3",          "40",
                                         "5121", "65536", "2147483647", "4294967296", "1e30"};
    const size_t length = lengthAt(file, kTextLengthAt);
    std::string text = file.substr(kTextAt, length);
    for (int changes = 1 + dice() % 3; changes > 0; --changes) {
        const std::string rest = text.substr(dice() % text.size());
        // The number must directly follow a colon, comma or bracket, which the group leaves out.
        // If none follows the random place, this change is dropped. The match keeps iterators into
        // rest, which therefore has to outlive it.
        if (std::smatch number; std::regex_search(rest, number, std::regex(R"([:,\[](-?\d[\d.e-]*))"))) {
            // The match counts from the start of rest. With 1000 characters of text, 400 of them
            // in rest, and the number 7 into it, the place is 1000 - 400 + 7 = 607.
            text.replace(text.size() - rest.size() + number.position(1), number.length(1),
                         kOddities[dice() % std::size(kOddities)]);
        }
    }
    // The 8 bytes skipped are the old length and name of the binary part; glbOf writes new ones.
    return glbOf(text, std::string_view(file).substr(kTextAt + length + 8));
}

/// Between them they have skins, pictures, clips, text and particles.
std::vector<std::string> builtModels() {
    const auto built = [](const std::string& path) {
        return platform::files::read(platform::folders::content() / path).value();
    };
    std::vector<std::string> models{built("resources/CharaData/EventItem/item_placard_sign.glb")};
    for (const std::string name : {"0000_001_000001", "0000_006_000001", "0000_007_000001"})
        models.push_back(
            platform::ZipArchive::open(built("storage/android/" + name + ".bundle"))->read(name + ".glb").value());
    return models;
}

// This says most under the sanitizers. PELLORAN_ROUNDS says how many variations are tried.
TEST_F(ModelTest, ADamagedFileIsRefusedOrSafeToShow) {
    platform::logs::setLevel(platform::logs::Level::Error);
    auto& camera = Object::create("Camera").add<Camera>();
    camera.fieldOfView = 60;
    camera.object().setPosition({0, 0.3f, -1});
    const auto target = Texture::renderTarget(32, 32);

    Dice dice(1);
    int shown = 0, refused = 0;
    for (const std::string& file : builtModels()) {
        ASSERT_TRUE(Model::fromFile(file, "whole"));
        for (int round = 0; round < support::rounds(60); ++round) {
            // The first 30 rounds keep 0 to 29 bytes, later ones any number. The remainder is
            // below the size, so at least one byte is missing.
            const size_t kept = round < 30 ? round : dice() % file.size();
            EXPECT_FALSE(Model::fromFile(file.substr(0, kept), "cut")) << kept;

            const Model model =
                Model::fromFile(round % 3 ? withOddNumbers(file, dice) : withChangedBytes(file, dice), "changed");
            ++(model ? shown : refused);
            if (!model) continue;
            Object& copy = model.instantiate();
            step(3);
            camera.renderInto(*target);
            copy.destroy();
        }
    }
    // Both must happen, or the damage is too heavy or too light to test one of the two outcomes.
    EXPECT_GT(shown, 0);
    EXPECT_GT(refused, 0);
}

}  // namespace
}  // namespace engine
