/*
 * Runs the camera feed on a worker lane and shows its frames on an image. Starts and stops are
 * queued as changes, and `changing_` counts those that have not reported back. While it is above
 * zero the main thread leaves the feed alone; after that `changed` settles what to show and
 * `update` takes the new frames.
 */
#include "app/room/camera/live_camera.h"

#include "app/frame/kit/kit.h"
#include "engine/assets/resources.h"
#include "engine/core/jobs.h"

namespace app {
namespace {

constexpr int kFramesPerSecond = 60;

}  // namespace

void LiveCamera::awake() { cameraImage = object().get<Image>(); }

void LiveCamera::PlayWebCam() {
    // Here, so that the worker loads no libraries.
    camera::prepare();
    starting_ = true;
    onFeed([](camera::Feed& feed) {
        feed.start(static_cast<int>(kScreenWidth), static_cast<int>(kScreenHeight), kFramesPerSecond);
    });
}

void LiveCamera::StopWebCam() {
    starting_ = false;
    onFeed([](camera::Feed& feed) { feed.stop(); });
}

void LiveCamera::onFeed(void (*change)(camera::Feed&)) {
    // Raised before the job is queued, so `update` and `playing` keep off the feed from this
    // moment on.
    ++changing_;
    // A change that fails still reports, or the picture would wait for it for good; the feed then does not play.
    jobs::submit(
        [change, feed = feed_.get()] {
            try {
                change(*feed);
            } catch (const std::exception& error) {
                logs::warn("The camera could not be changed: {}", error.what());
            }
        },
        {this, &LiveCamera::changed}, kLane);
}

void LiveCamera::changed() {
    // With a stop and a start queued together, the first report leaves the count at 1 and returns,
    // and the second decides. If the last request was a stop, nothing is changed here, so neither
    // backdrop nor notices appear.
    if (--changing_ > 0 || !starting_) return;
    const bool found = playing();
    if (!found) cameraImage->sprite = resource<Sprite>(kBackdrop);
    for (const Ref<Object>& notice : _nocamera) notice->setActive(!found);
}

void LiveCamera::update() {
    if (changing_ > 0) return;
    if (std::optional<Picture> frame = feed_->takeFrame()) {
        if (picture_) {
            picture_->update(std::move(*frame));
        } else {
            picture_ = Texture::fromPicture(std::move(*frame), "camera");
        }
        cameraImage->sprite = Sprite(picture_);
        object().setLocalEuler({0, 0, -static_cast<float>(feed_->rotation())});
    } else if (feed_->status() == camera::Status::Failed) {
        for (const Ref<Object>& notice : _nocamera) notice->setActive(true);
    }
}

void LiveCamera::onDestroy() {
    // After the changes under way, which use it, and off the main thread too: closing a camera takes time.
    jobs::submit([feed = std::shared_ptr<camera::Feed>(std::move(feed_))]() mutable { feed.reset(); }, {}, kLane);
    picture_.reset();
}

template <class Preview>
Preview& buildLiveCamera(Object& parent) {
    Image& image = kit::picture(parent, "Raw", at::fill());
    image.fit = Image::Fit::Cover;
    return image.object().add<Preview>();
}

// The template's body is visible in this file alone, so each further preview type needs a line
// here to link.
template Raw& buildLiveCamera<Raw>(Object&);
template Rawtwo& buildLiveCamera<Rawtwo>(Object&);

void addNoCameraNotice(LiveCamera& preview, Object& parent, const Place& place) {
    Object& notice = kit::card(parent, "NoCamera", place, kit::kWhite.withAlpha(0.92f), kit::kPill);
    kit::icon(notice, "Icon", at::midLeft(34, Vec2(44)), "videocam_off", kit::kSecondary);
    kit::label(notice, "Text", at::fill(96, 0, 34, 0), "カメラが見つかりません", kit::kBody.left());
    notice.setActive(false);
    preview._nocamera.emplace_back(notice);
}

}  // namespace app
