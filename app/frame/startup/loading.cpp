/*
 * Brings the cached bundles up to date through a chain of callbacks: sign-in, reading the remote
 * list, asking about the size, then one download after another. FireBaseLoadFile is the hub of the
 * chain. LoadingComp and LoadingFailed both lead back to it, and loadCount tells it which bundle
 * is next or that none is left. The list read at the start is kept until the end, when it is
 * written to the cache together with the names that failed. Both a finished run and an unreadable
 * list end in finish, which sends LOAD_COMP.
 */
#include "app/frame/startup/loading.h"

#include "app/backend/api/api_connect_manager.h"
#include "app/backend/cloud/fire_base_manager.h"
#include "app/frame/dialog/pop_up_manager.h"
#include "app/frame/kit/kit.h"
#include "engine/tween/tween.h"

namespace app {
namespace {

// Shared by the track, the bar and the offset in showProgress, so the three must keep using the
// same value.
constexpr float kBarWidth = 342;

}  // namespace

void Loading::start() {
    // The names looked up here and in showProgress are those that buildLoading gives its children,
    // so rename them in both places.
    _pregressTxt = object().child("Progress").get<Text>();
    _pregressTxt->text.clear();
    object().child("Percent").get<Text>().text.clear();
    object().child("downloading").setActive(blink);
    FireBaseManager::Instance().Login({this, &Loading::FireBaseLogin},
                                      {this, [] { APIConnectManager::Instance().communicationAlert(); }});
}

void Loading::FireBaseLogin() {
    FireBaseManager::Instance().StorageRead(bundleCache::kRemoteList, {this, &Loading::FireBaseReadFile},
                                            {this, &Loading::FireBaseReadFileFaile});
}

// Without a list there is nothing to compare, so the screen moves on with the bundles as they are.
void Loading::FireBaseReadFileFaile() {
    DispatchEvent(VelmorEvent::SCENE_READY);
    switchRoutine(routine, finish(true));
}

void Loading::FireBaseReadFile(const std::string& list) {
    DispatchEvent(VelmorEvent::SCENE_READY);
    FireBaseText = list;
    fireBaseLoadFiles = bundleCache::outdated(bundleCache::parseRemoteList(list));

    float total = 0;
    for (const auto& bundle : fireBaseLoadFiles) total += bundle.size;
    logs::debug("allSize = {}", total);
    // An up-to-date cache gives a total of 0 and skips the question; FireBaseLoadFile then finds
    // an empty list and finishes.
    if (total <= 0) return FireBaseLoadFile();
    // Turns bytes into decimal megabytes: 12,500,000 becomes 12.50MB.
    const std::string notice = fmt::format("{:.2f}MBの容量をダウンロードします", total * 0.001f * 0.001f);
    PopUpManager::Instance().PopUpMessage(notice, "確認", {this, &Loading::FireBaseLoadFile});
}

void Loading::FireBaseLoadFile() {
    if (loadCount < std::ssize(fireBaseLoadFiles)) {
        // Counts the bundle now being fetched, so the first of four shows 25 and the last shows
        // 100 while it is still loading. The cast keeps the division from being done in integers.
        showProgress(static_cast<float>(loadCount + 1) / fireBaseLoadFiles.size() * 100);
        FireBaseManager::Instance().StorageBinaryLoad(fireBaseLoadFiles[loadCount].name, true,
                                                      {this, &Loading::LoadingComp}, {this, &Loading::LoadingFailed});
        return;
    }
    // Tells whether there was something to fetch, not whether it succeeded: it stays true when
    // bundles have failed.
    const bool fetched = !fireBaseLoadFiles.empty();
    if (fetched) bundleCache::writeCachedList(FireBaseText, failed_);
    logs::debug("{}", fetched ? "The bundles are loaded" : "There was nothing to download");
    switchRoutine(routine, finish(fetched));
}

void Loading::LoadingComp() {
    ++loadCount;
    FireBaseLoadFile();
}

// A failure is recorded and then counted like a success, so one bad bundle does not stop the rest.
// The name must be read before LoadingComp moves loadCount on.
void Loading::LoadingFailed() {
    logs::warn("The bundle {} could not be downloaded", fireBaseLoadFiles[loadCount].name);
    failed_.insert(fireBaseLoadFiles[loadCount].name);
    LoadingComp();
}

void Loading::showProgress(float percent) {
    object().child("Percent").get<Text>().text = fmt::format("{}%", static_cast<int>(percent));
    // The bar is shifted left by the missing share: at 25 percent x is 75 * -342 / 100 = -256.5,
    // and at 100 it is 0.
    object().child("LoadingBar/Bar").setLocalPosition({(100 - percent) * -kBarWidth / 100, 0, 0});
}

Routine Loading::finish(bool lowerGuard) {
    // With nothing left to wait for, an empty bar would look stuck.
    tween::moveXTo(object().child("LoadingBar/Bar"), 0, {.time = 2, .ease = Ease::InOutQuad});
    // As long as the tween above, so the bar has arrived when LOAD_COMP is sent.
    co_await seconds(2);
    if (lowerGuard) APIConnectManager::Instance().LoadingAnimeEnd();
    DispatchEvent(VelmorEvent::LOAD_COMP);
}

void buildLoading(Object& root) {
    root.add<Loading>();
    Canvas::cover(root, kit::kOrderPage);
    kit::backdrop(root, "Kit/sky");
    kit::picture(root, "Logo", at::topCentre(170, {600, 280}), "Title/logo");
    Object& parade = kit::picture(root, "Parade", at::bottomCentre(520, {640, 200}), "Loading/parade").object();
    tween::moveBy(parade, {0, 16, 0}, {.time = 0.45f, .ease = Ease::OutQuad, .loop = tween::Loop::PingPong});

    kit::card(root, "Card", at::bottom(190, 330, kit::kMargin), kit::kWhite, kit::kDialogRadius);
    kit::label(root, "Caption", at::bottom(424, 56), "データを準備しています", kit::kHeading);
    Object& track = kit::panel(root, "LoadingBar", at::centre({kBarWidth, 18}, {0, -290}), kit::kWell, kit::kPill);
    // Scales the bar along with the track, so showProgress can go on reckoning in the unscaled
    // 342.
    track.localScale = Vec3(1.7f);
    track.add<Mask>().cornerRadius = 15;
    // Starts one full width to the left, which is where showProgress would put it at 0 percent.
    kit::panel(track, "Bar", at::centre({kBarWidth, 18}, {-kBarWidth, 0}), kit::kAccentShade, kit::kPill);
    kit::label(root, "Percent", at::bottom(284, 60), "", kit::kTitle.in(kit::kAccentDeep));
    kit::label(root, "Hint", at::bottom(226, 40), "通信環境の良い場所でおまちください", kit::kSmall);
    kit::label(root, "Progress", at::bottom(130, 40), "", kit::kSmall.onPicture());
    kit::spinner(root, "downloading", at::bottomCentre(50, {64, 64}), kit::kWhite);
}

}  // namespace app
