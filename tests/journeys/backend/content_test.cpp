/*
 * Drives cloud storage, the bundle cache, the loaders that use them and topic messages against the
 * real server. The fixture signs in and opens the bare home menu before each test body, which also
 * empties `sent` and `heard`. Callbacks don't judge anything themselves: they append a word to
 * `heard`, and the test checks the words and their order once `settle` has let the jobs run out. A
 * reply queued with `fakeNext` serves one matching request, after which the same address reaches
 * the server again.
 */
#include "app/backend/bundles/asset_bundle_load_manager.h"
#include "app/backend/bundles/asset_bundle_loader.h"
#include "app/backend/bundles/bundle_cache.h"
#include "app/backend/bundles/image_loaders.h"
#include "app/backend/bundles/pictures.h"
#include "app/backend/cloud/fire_base_manager.h"
#include "platform/folders.h"
#include "server/cloud/push.h"
#include "server/server.h"
#include "tests/journeys/backend/backend_journey.h"

namespace app {
namespace {

using testing::ElementsAre;

class Content : public BackendJourney {
protected:
    Content() { bootSignedIn(); }

    static FireBaseManager& cloud() { return FireBaseManager::Instance(); }

    // Keeps a file that isn't there apart from all other failures, which share the word "failed".
    FireBaseManager::Failed noteFailure() {
        return {this, [this](CloudFailure why) { heard.push_back(why == CloudFailure::Absent ? "absent" : "failed"); }};
    }
    // The callback receives the total first, but the word puts the loaded count first: all = 3,
    // loaded = 1 gives "1/3".
    ListLoader::EventCallback noteProgress() {
        return {this, [this](int all, int loaded) { heard.push_back(fmt::format("{}/{}", loaded, all)); }};
    }

    // Success adds nothing to `heard`, so only a failure leaves a word there.
    void cache(std::string_view bundle, std::string_view as) {
        cloud().cacheBundleAs(bundle, as, {}, noteFailure());
        settle();
    }

    // The height is always 2, so the width tells a test which of its pictures it got back.
    static std::string png(int width) { return encodePng(Picture(width, 2)); }
};

// Five operations are started before any is awaited. Each has a word of its own or a distinct
// failure, so a reply delivered to the wrong caller would change the list.
TEST_F(Content, OverlappingOperationsEachReachTheirOwnCaller) {
    cloud().AddEventListener(FireBaseEvent::READ_FILE, note<Object&, const std::string&>("event"));
    fakeNext("/big.csv", [] { return http::Response{http::Failure::TooLarge}; });
    const auto read = note<const std::string&>("read");
    cloud().StorageBinaryLoad("mascot_icons", true, note<const std::string&>("bundle"), noteFailure());
    cloud().StorageRead("android/nothing.csv", read, noteFailure());
    // Passes no callbacks, so the result is heard through the READ_FILE listener, as "event".
    cloud().StorageRead(bundleCache::kRemoteList);
    cloud().StorageRead("big.csv", read, noteFailure());
    cloud().StorageBinaryLoad("uitalent_0101", false, read, noteFailure());
    settle();

    EXPECT_THAT(heard, ElementsAre("bundle", "absent", "event", "failed", "read"));
    EXPECT_THAT(cloud().data, testing::HasSubstr("mascot_icons,"));
    EXPECT_TRUE(bundleCache::has("mascot_icons"));
    // This bundle was loaded with `false`, so it reaches its caller but leaves no file in the
    // cache.
    EXPECT_FALSE(bundleCache::has("uitalent_0101"));
}

TEST_F(Content, UnsafeNamesAndAnUnwritableCacheFail) {
    cloud().StorageBinaryLoad("../escape", true, {}, noteFailure());
    cloud().StorageRead("ss/../../db/encript", {}, noteFailure());
    settle();
    // Both names climb out of their folder with "..", and are refused as absent before a request
    // is made.
    EXPECT_TRUE(sent.empty());

    // A folder with something in it occupies the bundle's cache path, so the bytes arrive but
    // can't be stored. That counts as "failed", not "absent".
    std::filesystem::create_directories(*bundleCache::fileOf("mascot_icons") / "in the way");
    cache("mascot_icons", "mascot_icons");
    EXPECT_THAT(heard, ElementsAre("absent", "absent", "failed"));
}

TEST_F(Content, ADownloadAndAReadLogAsTheirOwn) {
    std::vector<std::string> lines;
    logs::setListener([&](logs::Level, std::string_view line) {
        if (line.find("失敗") != line.npos || line == "File downloaded." || line == "成功") lines.emplace_back(line);
    });
    const std::string missing = "android/" + bundleCache::fileName("missing").value();
    // Settling after each call keeps the log lines in call order: two failures for the missing
    // bundle, then two successes for the other.
    for (const char* bundle : {"missing", "mascot_icons"}) {
        cloud().StorageDownLoad(bundle, {}, noteFailure());
        settle();
        cloud().StorageBinaryLoad(bundle, true, {}, noteFailure());
        settle();
    }
    // The talent's interface bundle is read into the cache under a name of its own.
    cache("missing", bundleCache::kInterfaceBundle);
    // The listener refers to the local `lines`, so it has to go before the test returns.
    logs::setListener({});
    EXPECT_THAT(lines, ElementsAre(testing::HasSubstr(missing + "のダウンロードに失敗しました"),
                                   testing::HasSubstr(missing + "の読み込みに失敗しました"), "File downloaded.", "成功",
                                   testing::HasSubstr(missing + "の読み込みに失敗しました")));
}

TEST_F(Content, MissingAndDamagedBundlesAreSkipped) {
    cache("mascot_icons", "st0101");
    files::write(*bundleCache::fileOf("broken"), "not an archive");

    AssetBundleLoader loader;
    loader.Loads({"st0101_face", "missing", "broken"}, noteProgress());
    // Destroyed before its jobs have run. Had its callback still fired, a "1/1" would stand among
    // the words below.
    auto abandoned = std::make_unique<AssetBundleLoader>();
    abandoned->Loads({"st0101"}, noteProgress());
    abandoned.reset();
    std::vector<Sprite> sprites;
    loadPictures({{"missing", "ss0101"}, {"st0101", "ss0102"}, {"st0101", "nothing"}, {"../st0101", "ss0102"}},
                 {this, [&](const std::vector<Sprite>& loaded) { sprites = loaded; }});
    settle();

    // Progress counts bundles that are dealt with, not those that opened: the missing and the
    // damaged one move it on too.
    EXPECT_THAT(heard, ElementsAre("1/3", "2/3", "3/3"));
    EXPECT_TRUE(loader.asset<Sprite>("st0101_face", "ss0101"));
    EXPECT_FALSE(loader.GetAssetBundle("broken"));
    const auto named = [](const char* name) { return testing::Property(&Sprite::name, name); };
    // Results keep the order and number of the requests, with a nameless sprite wherever the
    // bundle, the picture or the name is no good.
    EXPECT_THAT(sprites, ElementsAre(named(""), named("ss0102"), named(""), named("")));
}

TEST_F(Content, TheInterfaceBundleIsTriedAgainAfterTheAlert) {
    StatusKeeper::CharaId = "0102";
    // Only the first request fails. The one made after the alert is closed finds no fake and gets
    // the real bundle.
    fakeNext(*bundleCache::fileName("uitalent_0102"), offline());
    AssetBundleLoadManager::Instance().FirebaseLoadingUiColor(note("stored"));
    untilText("通信環境を");
    EXPECT_FALSE(client().loadingGurdAnime->active());
    EXPECT_TRUE(heard.empty());

    dismiss(dialogs().AlertObj);
    until([&] { return !heard.empty(); });
    EXPECT_FALSE(client().loadingGurdAnime->active());
    EXPECT_TRUE(Bundle::open(*files::read(*bundleCache::fileOf("uitalent")))->contains<Sprite>("titleBG_0102"));
}

// "b" has no fake and the server lacks it, so it is skipped but counted, giving "2/4". "c" fails
// in transit, which raises the alert and ends the run before "d" is requested.
TEST_F(Content, StoryPicturesSkipAMissingFileAndStopAtAFailedRead) {
    fakeNext("/a.png", status(200, png(3)));
    fakeNext("/c.png", offline());
    FireBaseImageLoader loader;
    loader.Loads({"a", "b", "c", "d"}, noteProgress());
    untilText("ファイルの読み込みに失敗しました");
    EXPECT_THAT(heard, ElementsAre("1/4", "2/4"));
    EXPECT_EQ(loader.GetSprite("a").size(), Vec2(3, 2));
    EXPECT_EQ(timesSent("/d.png"), 0);
}

TEST_F(Content, TheThumbnailThatWasUploadedIsTheOneThatIsRead) {
    files::write(*FireBaseManager::thumbnailFile(), png(5));
    cloud().ThumbnailUpload(note("uploaded"), noteFailure());
    ImageLoder loader;
    // Starts without waiting for the upload, so the width of 5 shows that the read still comes
    // after it.
    loader.Loads({"me"}, noteProgress());
    settle();
    EXPECT_THAT(heard, ElementsAre("uploaded", "1/1"));
    EXPECT_EQ(loader.GetSprite("me").size(), Vec2(5, 2));
}

TEST_F(Content, MessagesArriveForTheTopicsLastSubscribed) {
    cloud().Subscribe("TV_KV");
    cloud().Subscribe("CD_KV");
    cloud().Unsubscribe("TV_KV");
    settle();
    app().server().transact([](server::Context& context) {
        for (const char* topic : {"TV_KV", "CD_KV"}) server::cloud::publish(context, topic, "title", "body");
    });

    // Set before the wait, during which the message comes in, and removed after it because it
    // captures the fixture.
    logs::setListener([this](logs::Level, std::string_view line) {
        if (line.starts_with("Received")) heard.emplace_back(line);
    });
    wait(61);
    logs::setListener({});
    EXPECT_THAT(heard, ElementsAre("Received a new message from: /topics/CD_KV"));
}

TEST_F(Content, TheListNamesWhatIsOutdatedAndAFailedUpdateStaysSo) {
    const auto outdatedIn = [](std::string_view list) {
        std::vector<std::string> names;
        for (const auto& entry : bundleCache::outdated(bundleCache::parseRemoteList(list))) names.push_back(entry.name);
        return names;
    };
    bundleCache::writeCachedList("same,1,5\nolder,1,5\nnewer,9,5\nlost,1,5\n");
    for (const char* name : {"same", "older", "newer"}) files::write(*bundleCache::fileOf(name), "bytes");

    const char* list =
        "same,1,5\nolder,2,5\nnewer,2,5\nlost,1,5\nsame,7,5\nshort,1\nbad,x,5\n../up,1,5\nfresh,1,5,more";
    // "older" has a higher number than the cached list, "lost" has the same number but no file,
    // and "fresh" is new, its extra field being ignored. "newer" stays out since 2 is below 9. The
    // second "same" line doesn't count, nor do lines with too few fields, a bad number or a path
    // as name.
    EXPECT_THAT(outdatedIn(list), ElementsAre("older", "lost", "fresh"));
    for (const char* name : {"lost", "fresh"}) files::write(*bundleCache::fileOf(name), "bytes");
    // Naming "older" as failed keeps it outdated although its file exists, while the other entries
    // are recorded as current.
    bundleCache::writeCachedList(list, {"older"});
    EXPECT_THAT(outdatedIn(list), ElementsAre("older"));
}

}  // namespace
}  // namespace app
