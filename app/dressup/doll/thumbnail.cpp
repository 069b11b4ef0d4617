/*
 * Takes the picture of a doll for the user's thumbnail and hands it to the cloud client.
 * `buildPhotoBooth` lays everything out disabled; enabling `InitScreenShot` copies the doll into
 * the booth and enables `CaptureCamera`, whose routine draws, writes and uploads. The drawing
 * happens in the routine, the encoding and writing in a job, and the upload follows once the file
 * is written.
 */
#include "app/dressup/doll/thumbnail.h"

#include "app/backend/cloud/fire_base_manager.h"
#include "app/dressup/doll/doll.h"
#include "app/dressup/doll/doll_dress_up.h"
#include "app/frame/kit/theme.h"
#include "engine/core/jobs.h"
#include "platform/files.h"

namespace app {
namespace {

constexpr Vec3 kBooth{100, 0, 0};
constexpr Vec3 kEye{0, 4, -17};
constexpr float kTilt = 4.6f;
constexpr float kFieldOfView = 20;

}  // namespace

void InitScreenShot::start() {
    const auto& doll = _chara->get<Doll>();
    if (!doll.hasBody()) return;
    _obj = doll.copyInto(object().root().child("Cube"));
    // This starts `capture` through `onEnable`, so the copy has to stand in the booth first.
    object().get<CaptureCamera>().setEnabled(true);
}

Routine CaptureCamera::capture() {
    // The copy was made just before this, so it gets a frame before it is drawn.
    co_await nextFrame();
    const auto target = Texture::renderTarget(kSide, kSide);
    captureCamera->renderInto(*target);
    const auto file = FireBaseManager::thumbnailFile();
    if (!file) co_return;

    // A file is replaced safely, which can keep the disk busy for longer than a step may take. The cloud client sees
    // it through, since the screen may be gone by then.
    const auto write = [picture = target->read(), path = *file] {
        // The job works on its own copies of the pixels and the path, so it does not need this
        // component to live on.
        return files::write(path, encodePng(picture, PngChannels::Rgb));
    };
    const auto upload = [capture = Ref<CaptureCamera>(this)](bool written) {
        if (!written) return logs::warn("The thumbnail cannot be written");
        FireBaseManager::Instance().ThumbnailUpload();
        if (capture) capture->onWritten();
    };
    jobs::run(write, {&FireBaseManager::Instance(), upload});
}

void CaptureCamera::onWritten() {
    DollDressUp::of(object()).BackSceneButton();
    FireBaseManager::Instance().AddEventListener(VelmorEvent::UPLOAD_END, {this, &CaptureCamera::onUploaded});
}

void CaptureCamera::onUploaded() {
    FireBaseManager::Instance().RemoveEventListener(VelmorEvent::UPLOAD_END, {this, &CaptureCamera::onUploaded});
}

void buildPhotoBooth(Object& root) {
    root.addChild("Cube").setPosition(kBooth);
    Object& booth = root.addChild("ScreenShot");
    booth.setPosition(kBooth + kEye);

    auto& camera = booth.add<Camera>();
    camera.fieldOfView = kFieldOfView;
    camera.tilt = kTilt;
    camera.farClip = 2 * glm::length(kEye);
    camera.background = kit::kAccentSoft;
    // The camera stays disabled and draws just when `capture` calls `renderInto`.
    camera.setEnabled(false);

    // `start` reads `_chara` at once, so it must be set before this is enabled.
    booth.add<InitScreenShot>().setEnabled(false);
    auto& capture = booth.add<CaptureCamera>();
    capture.captureCamera = camera;
    capture.setEnabled(false);
}

}  // namespace app
