/*
 * Takes a picture of the cameras in ArCam, either to save it as a PNG in the album or to show it
 * at once as a preview. A save reserves a file name, captures at the end of the frame, waits for
 * the pixels and leaves encoding and writing to a job. The routine then polls for the job's
 * outcome, frees the name and reports a failure to the user.
 */
#include "app/tools/screenshot/test_capture.h"

#include <set>

#include "app/frame/dialog/pop_up_manager.h"
#include "app/frame/sound/sound_manager.h"
#include "engine/core/jobs.h"
#include "engine/render/screen.h"
#include "engine/ui/image.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/folders.h"

namespace app {
namespace {

using Path = std::filesystem::path;

enum class Stored { InAlbum, OnlyTemporary, Nowhere };

/// The names of the saves under way, which have no file yet.
std::set<std::string> reserved;

// Files alone are not enough: a second shot within the same second would find none yet and choose
// the same name.
bool taken(const std::string& name) {
    return reserved.contains(name) || files::exists(folders::data() / name) || files::exists(folders::album() / name);
}

/// Off the main thread: the picture goes to the data folder first, and from there into the album.
Stored store(const Picture& picture, const Path& temporary, const Path& album) {
    if (!files::write(temporary, encodePng(picture, PngChannels::Rgb))) return Stored::Nowhere;
    // The album gets the bytes read back from the data folder. If this step or the album write
    // fails, the temporary file stays as the remaining copy.
    const std::optional<std::string> bytes = files::read(temporary);
    if (!bytes || !files::write(album, *bytes)) return Stored::OnlyTemporary;
    files::remove(temporary);
    return Stored::InAlbum;
}

}  // namespace

std::string TestCapture::freshName() {
    const std::string stem = "Screenshot" + clock::format(clock::now(), "%Y%m%d%H%M%S");
    std::string name = stem + ".png";
    // The first name has no number; the next ones in that second end in "_2", "_3" and so on.
    for (int suffix = 2; taken(name); ++suffix) name = fmt::format("{}_{}.png", stem, suffix);
    return name;
}

void TestCapture::ScreenShot() {
    _fileName = freshName();
    reserved.insert(_fileName);
    startRoutine(save(_fileName));
}

Routine TestCapture::save(std::string name) {
    co_await endOfFrame();
    const std::unique_ptr<Capture> capture = start();
    while (!capture->ready()) co_await nextFrame();
    // Shared by the routine and the job's callback, so it lives as long as either needs it. It
    // stays empty until the job has finished.
    auto outcome = std::make_shared<std::optional<Stored>>();
    jobs::run(
        [pixels = capture->readBack(), temporary = folders::data() / name, album = folders::album() / name]() mutable {
            return store(std::move(pixels).finish(), temporary, album);
        },
        {this, [outcome](Stored stored) { *outcome = stored; }});
    while (!*outcome) co_await nextFrame();
    // Only now, when the files themselves show whether the name is in use. After a failed first
    // write it is free again.
    reserved.erase(name);

    if (**outcome == Stored::InAlbum) {
        logs::info("Saved the photo {}", name);
    } else {
        logs::warn("The photo {} is not in the album", name);
        PopUpManager::Instance().PopUpAlert("写真をアルバムに\n保存できませんでした。", "保存エラー");
    }
}

std::unique_ptr<Capture> TestCapture::start() const {
    std::vector<const View*> views;
    for (const Ref<View>& view : ArCam) {
        if (view) views.push_back(view.get());
    }
    return Capture::start(views);
}

void TestCapture::PreveiwShot() {
    SoundManager::Instance().sePlay(shotsound);
    // Shown as drawn, with no need to read it back.
    preview_ = start()->texture();
    obj->get<Image>().sprite = Sprite(preview_);
    obj->setActive(true);
}

void TestCapture::onDestroy() {
    preview_.reset();
    reserved.erase(_fileName);
}

}  // namespace app
