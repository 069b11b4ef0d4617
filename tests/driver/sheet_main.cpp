// pelloran-sheet: draws mascots side by side as the app does, or lays built pictures out on one sheet, for whoever
// draws or models them.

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
#include "platform/picture.h"
#include "platform/text.h"
#include "platform/zip_archive.h"

namespace {

using namespace app;

// The size of a mascot's cell in pixels; for pictures it is only the default of --cell.
constexpr int kCellWidth = 250, kCellHeight = 300;

// The pose of one cell, with what holds if its words do not say otherwise: 0.3 seconds into the
// animation and no turn.
struct Shot {
    std::string parameter;
    float seconds = 0.3f;
    float turn = 0;
};

// Goes from the item's asset name to its bundle file and loads the model of the same name from it.
// A bundle that does not open gives an empty Model and no error.
Model modelOf(const common::Item& item) {
    const auto file = files::read(folders::content() / "storage" / bundleCache::kStorageFolder /
                                  *bundleCache::fileName(item.assetName));
    const auto bundle = Bundle::open(file.value_or(""));
    return bundle ? bundle->load<Model>(item.assetName) : Model{};
}

void wear(Object& mascot, const common::Item& item) {
    // Indexed by the number of the item's kind, so the order has to follow common::ItemKind.
    constexpr std::string_view kAnchors[] = {"Character", "Head", "Face", "Body", "Back", "Arms", "Paint", "Effect"};
    const size_t kind = static_cast<size_t>(item.kind);
    if (kind >= std::size(kAnchors)) throw std::runtime_error(item.name + " cannot be worn");
    Object& anchor = mascot.child(kAnchors[kind]);
    // Paint covers the first child of its anchor, which is there only once a body type has been
    // worn. That is why the body type comes first in a cell.
    if (item.kind == common::ItemKind::Paint) return rig::applyPaint(anchor.child(0), modelOf(item));
    rig::putOn(modelOf(item), anchor);
    // A body type is put on twice: once at its own anchor, and once under "Paint" with an empty
    // paint, as the layer that a later paint item fills.
    if (item.kind == common::ItemKind::BodyType) rig::applyPaint(rig::putOn(modelOf(item), mascot.child("Paint")), {});
}

// Builds a mascot from the words of one cell, lets the world run until the wanted moment and
// returns the picture the camera takes. All cells share one world and one place in it, so they
// have to be drawn one after another.
Picture draw(const std::string& cell, const Camera& camera) {
    Object& mascot = Object::create("Mascot");
    rig::buildRoot(mascot);
    mascot.localScale = Vec3(rig::kBaseScale);
    Shot shot;
    for (const std::string& word : text::split(cell, '+')) {
        // Item ids are tried first, then times, then angles, and whatever is left is the animation
        // parameter. A number that belongs to no item therefore ends up as the parameter, and of
        // several parameters the last one counts.
        if (const common::Item* item = common::itemById(text::parseInt(word).value_or(0))) {
            wear(mascot, *item);
        } else if (word.ends_with('s') && text::parseFloat(word.substr(0, word.size() - 1))) {
            // stof() stops at the "s", so "0.5s" gives 0.5. The test above makes sure that a
            // number stands before it, so a pose whose name merely ends in "s" is not taken for a
            // time.
            shot.seconds = std::stof(word);
        } else if (word.ends_with("deg")) {
            // "30deg" gives 30; with no number in front stof() throws, which ends the program with
            // an error.
            shot.turn = std::stof(word);
        } else {
            shot.parameter = word;
        }
    }
    // The half turn is added because the camera stands on the negative side of z.
    mascot.setEuler({0, 180 + shot.turn, 0});
    // Comes after all the items are on, so that animators they brought along get the controller as
    // well.
    for (Animator* animator : rig::animators(mascot)) animator->setController(resource<Model>(rig::kRoomController));
    rig::setParameter(mascot, shot.parameter, true);
    // A part of a step counts as a whole one, and "0s" takes none.
    for (int step = 0; step < shot.seconds * Time::kStepsPerSecond; ++step) world::step();

    const auto target = Texture::renderTarget(kCellWidth, kCellHeight);
    camera.renderInto(*target);
    // Hidden, not destroyed, so that it does not stand in the picture of the next cell.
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

/// The pictures that a cell names: "Talent_Icons/tr0101" from the resources, "uitalent_0101:hm_0101" from a bundle of
/// the storage, "st0101:st0101_2*" for those of a bundle whose names begin so, or a file such as "shot.png".
std::vector<Picture> picturesOf(const std::string& cell) {
    const auto built = folders::content();
    // A name with one of these endings is a path, taken as it stands and not looked up among the
    // built content.
    if (cell.ends_with(".png") || cell.ends_with(".jpg")) {
        if (auto picture = decodePicture(files::read(cell).value_or(""))) return {std::move(*picture)};
        throw std::runtime_error(cell + " is no picture");
    }
    const auto colon = cell.find(':');
    if (colon == std::string::npos) {
        for (const char* extension : {".png", ".jpg"}) {
            if (const auto file = files::read(built / "resources" / (cell + extension))) {
                // A .png that cannot be decoded is passed over, and the .jpg of the same name gets
                // its turn.
                if (auto picture = decodePicture(*file)) return {std::move(*picture)};
            }
        }
        throw std::runtime_error(cell + " is no resource picture");
    }
    const std::string bundle = cell.substr(0, colon), wanted = cell.substr(colon + 1);
    const auto name = bundleCache::fileName(bundle);
    // An unknown bundle name, an unreadable file and a broken archive all end in the same error
    // below.
    const auto bytes = name ? files::read(built / "storage" / bundleCache::kStorageFolder / *name) : std::nullopt;
    const auto archive = bytes ? ZipArchive::open(*bytes) : nullptr;
    if (!archive) throw std::runtime_error(bundle + " is no bundle of the storage");
    std::vector<Picture> found;
    for (const std::string& entry : archive->entries()) {
        // Folder and extension are dropped, so "icons/hm_0101.png" is matched as "hm_0101".
        const std::string stem = std::filesystem::path(entry).stem();
        // With a star at the end the rest is a prefix: "st0101_2*" takes both "st0101_2" and
        // "st0101_23". Without one the whole stem has to match.
        if (wanted.ends_with('*') ? !stem.starts_with(wanted.substr(0, wanted.size() - 1)) : stem != wanted) continue;
        // A matching entry that is no picture is skipped; it is an error only if nothing at all is
        // found.
        if (auto picture = decodePicture(archive->read(entry).value_or(""))) found.push_back(std::move(*picture));
    }
    if (found.empty()) throw std::runtime_error(cell + " names no picture");
    return found;
}

/// `picture` made as large as fits into the cell at `left`, `top` of `sheet`, each pixel the mean of those it covers,
/// laid over the sheet's colour.
void paste(const Picture& picture, Picture& sheet, int left, int top, int width, int height) {
    // The smaller ratio keeps the proportions: 200 by 100 in a cell of 100 by 100 is scaled by 0.5
    // to 100 by 50, and the top moves down by 25 to centre it.
    const float scale = std::min(1.f * width / picture.width, 1.f * height / picture.height);
    // At least one pixel, since a very thin picture could round to 0 and w and h are divisors
    // below.
    const int w = std::max(1, int(picture.width * scale)), h = std::max(1, int(picture.height * scale));
    left += (width - w) / 2;
    top += (height - h) / 2;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // The source columns under one target pixel: from 10 columns to 4, pixel 1 covers
            // columns 2 to 4. When a picture is enlarged the range could be empty, so it always
            // has at least one column.
            const int x0 = x * picture.width / w, x1 = std::max(x0 + 1, (x + 1) * picture.width / w);
            const int y0 = y * picture.height / h, y1 = std::max(y0 + 1, (y + 1) * picture.height / h);
            float sum[4] = {};
            for (int sy = y0; sy < y1; ++sy) {
                for (int sx = x0; sx < x1; ++sx) {
                    const Rgba& p = picture.at(sx, sy);
                    const float a = p.a / 255.f;
                    // Colours are weighted by their opacity, so the hidden colour of transparent
                    // pixels does not tint the edges.
                    sum[0] += p.r * a, sum[1] += p.g * a, sum[2] += p.b * a, sum[3] += a;
                }
            }
            const float n = float((x1 - x0) * (y1 - y0)), a = sum[3] / n;
            Rgba& out = sheet.at(left + x, top + y);
            // The sum already carries the opacity, so only the ground is scaled here. One opaque
            // 255 and one transparent pixel over 244 give 127.5 + 122, stored as 249.
            const auto mix = [&](float colour, uint8_t ground) { return uint8_t(colour / n + ground * (1 - a)); };
            out = {mix(sum[0], out.r), mix(sum[1], out.g), mix(sum[2], out.b), 255};
        }
    }
}

int layPictures(const std::string& output, const std::vector<std::string>& cells, int columns, Vec2 cell) {
    std::vector<Picture> pictures;
    // One name may stand for several pictures, so the rows can be counted only after all names are
    // resolved.
    for (const std::string& name : cells) std::ranges::move(picturesOf(name), std::back_inserter(pictures));
    // Rounded up: 9 pictures in 8 columns take (9 + 7) / 8 = 2 rows.
    const int width = int(cell.x), height = int(cell.y), rows = int(pictures.size() + columns - 1) / columns;
    // The same colour as the camera's background, so both kinds of sheet match.
    Picture sheet(columns * width, rows * height, {0xf4, 0xfa, 0xff, 255});
    for (size_t i = 0; i < pictures.size(); ++i) {
        // Leaves a margin of 2 pixels on each side of the cell.
        paste(pictures[i], sheet, int(i % columns) * width + 2, int(i / columns) * height + 2, width - 4, height - 4);
    }
    return files::write(output, encodePng(sheet, PngChannels::Rgb)) ? 0 : 1;
}

}  // namespace

// The try block spans the whole function, so an error thrown for any cell is logged and ends in
// status 1 before a sheet is written.
int main(int argc, char** argv) try {
    std::string output;
    std::vector<std::string> cells;
    int columns = 8;
    bool pictures = false;
    std::string cell = fmt::format("{}x{}", kCellWidth, kCellHeight);
    CLI::App arguments("Draws mascots side by side, or lays built pictures out.");
    arguments.add_option("--columns", columns)->check(CLI::PositiveNumber);
    arguments.add_flag("--pictures", pictures,
                       "Cells name pictures: Talent_Icons/tr0101, uitalent_0101:hm_0101 or st0101:st0101_2*");
    arguments.add_option("--cell", cell, "The size of a cell of pictures, such as 120x120");
    arguments.add_option("png", output)->required();
    arguments.add_option("cells", cells, "Item ids, the body type first, and a pose: 2+1001+actWaveHand+0.5s+30deg")
        ->required();
    CLI11_PARSE(arguments, argc, argv);
    if (pictures) {
        const auto size = text::split(cell, 'x');
        // Anything other than two whole numbers yields 0 and is refused by the next test. The
        // lower limit of 8 also leaves room for the margins that layPictures() takes off.
        const auto side = [&](size_t i) { return size.size() == 2 ? text::parseInt(size[i]).value_or(0) : 0; };
        if (std::min(side(0), side(1)) < 8) throw std::runtime_error("--cell wants a size such as 120x120");
        return layPictures(output, cells, columns, Vec2(side(0), side(1)));
    }

    definePropComponents();
    const Camera& camera = addCamera();
    Picture sheet(columns * kCellWidth, (cells.size() + columns - 1) / columns * kCellHeight);
    for (size_t i = 0; i < cells.size(); ++i) {
        const Picture cell = draw(cells[i], camera);
        // Copied row by row, because a row of the sheet is wider than one of the cell.
        for (int y = 0; y < kCellHeight; ++y)
            std::copy_n(&cell.at(0, y), kCellWidth, &sheet.at(i % columns * kCellWidth, i / columns * kCellHeight + y));
    }
    // The sheet is plain memory by now, so the world may go before the file is written.
    world::shutDown();
    return files::write(output, encodePng(sheet, PngChannels::Rgb)) ? 0 : 1;
} catch (const std::exception& failure) {
    logs::error("{}", failure.what());
    return 1;
}
