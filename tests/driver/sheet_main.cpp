// pelloran-sheet: draws mascots side by side as the app does, for whoever models them.

#include <CLI/CLI.hpp>

#include "app/backend/bundles/bundle_cache.h"
#include "app/room/mascot/props.h"
#include "app/room/mascot/rig.h"
#include "common/items.h"
#include "engine/assets/bundle.h"
#include "engine/assets/resources.h"
#include "engine/core/world.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/text.h"

namespace {

using namespace app;

constexpr int kCellWidth = 250, kCellHeight = 300;

struct Shot {
    std::string parameter;
    float seconds = 0.3f;
    float turn = 0;
};

Model modelOf(const common::Item& item) {
    const auto file = files::read(folders::content() / "storage" / bundleCache::kStorageFolder /
                                  *bundleCache::fileName(item.assetName));
    const auto bundle = Bundle::open(file.value_or(""));
    return bundle ? bundle->load<Model>(item.assetName) : Model{};
}

void wear(Object& mascot, const common::Item& item) {
    constexpr std::string_view kAnchors[] = {"Character", "Head", "Face", "Body", "Back", "Arms", "Paint", "Effect"};
    const size_t kind = static_cast<size_t>(item.kind);
    if (kind >= std::size(kAnchors)) throw std::runtime_error(item.name + " cannot be worn");
    Object& anchor = mascot.child(kAnchors[kind]);
    if (item.kind == common::ItemKind::Paint) return rig::applyPaint(anchor.child(0), modelOf(item));
    rig::putOn(modelOf(item), anchor);
    if (item.kind == common::ItemKind::BodyType) rig::applyPaint(rig::putOn(modelOf(item), mascot.child("Paint")), {});
}

Picture draw(const std::string& cell, const Camera& camera) {
    Object& mascot = Object::create("Mascot");
    rig::buildRoot(mascot);
    mascot.localScale = Vec3(rig::kBaseScale);
    Shot shot;
    for (const std::string& word : text::split(cell, '+')) {
        if (const common::Item* item = common::itemById(text::parseInt(word).value_or(0))) {
            wear(mascot, *item);
        } else if (word.ends_with('s') && text::parseFloat(word.substr(0, word.size() - 1))) {
            shot.seconds = std::stof(word);
        } else if (word.ends_with("deg")) {
            shot.turn = std::stof(word);
        } else {
            shot.parameter = word;
        }
    }
    mascot.setEuler({0, 180 + shot.turn, 0});
    for (Animator* animator : rig::animators(mascot)) animator->setController(resource<Model>(rig::kRoomController));
    rig::setParameter(mascot, shot.parameter, true);
    for (int step = 0; step < shot.seconds * Time::kStepsPerSecond; ++step) world::step();

    const auto target = Texture::renderTarget(kCellWidth, kCellHeight);
    camera.renderInto(*target);
    mascot.setActive(false);
    return target->read();
}

Camera& addCamera() {
    auto& camera = Object::create("Camera").add<Camera>();
    camera.fieldOfView = 27;
    camera.background = Color::hex(0xf4faff);
    camera.object().setPosition({0, 7, -13});
    camera.object().lookAt({0, 2.6f, 0});
    return camera;
}

}  // namespace

int main(int argc, char** argv) try {
    std::string output;
    std::vector<std::string> cells;
    int columns = 8;
    CLI::App arguments("Draws mascots side by side.");
    arguments.add_option("--columns", columns)->check(CLI::PositiveNumber);
    arguments.add_option("png", output)->required();
    arguments.add_option("cells", cells, "Item ids, the body type first, and a pose: 2+1001+actWaveHand+0.5s+30deg")
        ->required();
    CLI11_PARSE(arguments, argc, argv);

    definePropComponents();
    const Camera& camera = addCamera();
    Picture sheet(columns * kCellWidth, (cells.size() + columns - 1) / columns * kCellHeight);
    for (size_t i = 0; i < cells.size(); ++i) {
        const Picture cell = draw(cells[i], camera);
        for (int y = 0; y < kCellHeight; ++y)
            std::copy_n(&cell.at(0, y), kCellWidth, &sheet.at(i % columns * kCellWidth, i / columns * kCellHeight + y));
    }
    world::shutDown();
    return files::write(output, encodePng(sheet, PngChannels::Rgb)) ? 0 : 1;
} catch (const std::exception& failure) {
    logs::error("{}", failure.what());
    return 1;
}
