/*
 * Loads bundles, a CSV file, a picture, the weather and a mail link, and shows the outcome through
 * `report` or in child objects. Storage reads go through the shared `FireBaseManager`: a sample
 * registers two handlers and asks for a file, and whichever handler is called removes both before
 * going on. The content is then taken from the manager's `data`, since the handlers receive no
 * arguments. The weather runs as two routines, `run` for the location and `fetch` for the request,
 * with `reply_` carrying the answer from the job's callback to `fetch`.
 */
#include "app/devtests/loader_samples.h"

#include "app/backend/cloud/fire_base_manager.h"
#include "app/frame/dialog/pop_up_manager.h"
#include "engine/core/jobs.h"
#include "engine/model/model.h"
#include "engine/render/sprite_renderer.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/location.h"
#include "platform/opener.h"
#include "platform/picture.h"
#include "platform/settings.h"
#include "platform/text.h"

namespace app::devtests {
namespace {

// Serves both as the file name in the cache folder and as the path asked of the storage.
constexpr std::string_view kCsvFile = "test.csv";
constexpr std::string_view kJacket = "cdImage/QXRL-0001.jpg";
constexpr int kJacketCut = 400;

// Keeps empty parts, so the result has one part more than there are separators: "a,,b" gives "a",
// "" and "b", a trailing separator adds an empty part, and an empty text gives a single empty
// part. Callers can therefore rely on index 0.
std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    for (size_t from = 0;;) {
        const size_t to = text.find(separator, from);
        // For the last part `to` is `npos`, which as a length means the rest of the text.
        parts.emplace_back(text.substr(from, to == text.npos ? to : to - from));
        if (to == text.npos) return parts;
        from = to + 1;
    }
}

/// Writes each line with its number, and the fields of a line that has several under `labels`, as far as both go.
void listLines(const std::vector<std::string>& lines, std::initializer_list<std::string_view> labels) {
    for (size_t i = 0; i < lines.size(); ++i) {
        report("{}行目 {}", i, lines[i]);
        const std::vector<std::string> fields = split(lines[i], ',');
        // A line without a comma has been written whole already, and listing its one field would
        // only repeat it.
        if (fields.size() < 2) continue;
        size_t field = 0;
        for (const std::string_view label : labels) {
            // Stops at whichever runs out first: with three labels, "1,2" uses two of them, and
            // "1,2,3,4" leaves the 4 unlisted.
            if (field == fields.size()) break;
            report("{}{}", label, fields[field++]);
        }
    }
}

// The layer is set object by object, so the walk goes down through the children to keep a copied
// tree together on one layer.
void putOnLayer(Object& object, int layer) {
    object.layer = layer;
    for (Object* child : object.children()) putOnLayer(*child, layer);
}

void listenForStorage(const ListenerEvent::EventCallback& read, const ListenerEvent::EventCallback& failed) {
    auto& cloud = FireBaseManager::Instance();
    cloud.AddEventListener(FireBaseEvent::READ_FILE, read);
    cloud.AddEventListener(FireBaseEvent::FAILD_FIREBASE, failed);
}

// Has to be given the same pair as `listenForStorage`. The handlers build their callbacks anew for
// this call, so the match rests on object and method.
void stopListening(const ListenerEvent::EventCallback& read, const ListenerEvent::EventCallback& failed) {
    auto& cloud = FireBaseManager::Instance();
    cloud.RemoveEventListener(FireBaseEvent::READ_FILE, read);
    cloud.RemoveEventListener(FireBaseEvent::FAILD_FIREBASE, failed);
}

}  // namespace

// ---- Bundles

void AssetBundleLoaderSample::start() {
    _assetBundleLoader->Loads({kBundles[0].data(), kBundles[1].data(), kBundles[2].data()},
                              {this, &AssetBundleLoaderSample::progress}, false, "adv");
}

// Called as loading advances; with three bundles, "2 / 3" is only written out, and the listing
// waits until both numbers are equal.
void AssetBundleLoaderSample::progress(int total, int loaded) {
    report("{} / {}", loaded, total);
    if (loaded != total) return;
    report("全部の読み込み完了しました");
    for (const std::string_view name : kBundles) {
        const auto bundle = _assetBundleLoader->GetAssetBundle(name);
        report("{}: {}", name, bundle ? fmt::format("{}", fmt::join(bundle->entries(), ", ")) : "ありません");
    }
    // Comes after the listing, which still asks the loader for its bundles.
    _assetBundleLoader->Destroy();
}

void AssetBundleSample::AssetLoadFont(const std::shared_ptr<Bundle>& bundle) {
    report("AssetバンドルFontを読み込みました");
    if (!bundle) return report("バンドル {} がありません", kBundle);
    constexpr std::string_view kFont = "rounded-mplus-1c-black";
    report("{} を求めます", kFont);
    const Font font = bundle->load<Font>(kFont);
    if (!font) return report("フォントがありません");
    report("フォント: {} ({})", font.family, font.weightClass);
    TextStyle& style = object().child("Text").get<Text>().style;
    style.face = font.face;
    style.weight = font.weight;
    // Reached only once the font has been found and applied. The bundle is held instead of
    // unloaded because the text goes on using its face; a later call replaces the one held.
    kept_ = bundle;
}

void AssetBundleSample::AssetLoadPrefab(const std::shared_ptr<Bundle>& bundle) {
    report("Assetバンドルを読み込みました");
    if (!bundle) return report("バンドル {} がありません", kBundle);
    if (const Model model = bundle->load<Model>("TestImage")) {
        Object& copy = model.instantiate(&object());
        copy.anchoredPosition = {2, 2};
        putOnLayer(copy, kPlacedLayer);
        report("{} を置きました", copy.path());
    }
    // Runs whether or not the model was found, and only after the copy has been made.
    bundle->unload();
}

void AssetBundleSample::AssetLoadSprite(const std::shared_ptr<Bundle>& bundle) {
    report("Assetバンドルを読み込みました");
    if (!bundle) return report("バンドル {} がありません", kBundle);
    const Sprite sprite = bundle->load<Sprite>("190-2423-1");
    image = object().child("Image").get<Image>();
    // The renderer is optional; `image` is filled in either way, but is not given the sprite.
    if (spriteRenderer) spriteRenderer->sprite = sprite;
    bundle->unload();
}

void AssetBundleSample::AssetLoadAudioClip(const std::shared_ptr<Bundle>& bundle) {
    report("Assetバンドルを読み込みました");
    if (!bundle) return report("バンドル {} がありません", kBundle);
    Clip clip = bundle->load<Clip>("s40sec");
    // The name is read before the next line moves the clip into the channel.
    report("音: {}", clip ? clip.name() : "ありません");
    audioSource.play(std::move(clip));
    bundle->unload();
}

// ---- Storage

void CsvSample::start() {
    const auto path = folders::cache() / kCsvFile;
    if (!files::exists(path)) {
        report("{} をストレージから読み込みます", kCsvFile);
        // Listening starts before the read is requested, so that even an immediate answer finds
        // its handler.
        listenForStorage({this, &CsvSample::onRead}, {this, &CsvSample::onFailed});
        return FireBaseManager::Instance().StorageRead(kCsvFile);
    }
    report("ローカルからCSVを読み込みます");
    const std::string text = files::read(path).value_or("");
    report("{}", text);
    CsvArray = split(text, '\n');
    listLines(CsvArray, {"A = ", "B = ", "C = "});
}

void CsvSample::onRead() {
    stopListening({this, &CsvSample::onRead}, {this, &CsvSample::onFailed});
    const std::string text = FireBaseManager::Instance().data;
    report("{}", text);
    CsvArray = split(text, '\n');
    // Five labels here against three for the cached file, so a fourth and fifth field are listed
    // too, again as "C = ".
    listLines(CsvArray, {"A = ", "B = ", "C = ", "C = ", "C = "});
    // Index 1 is the second line of the file. For "x,y\n1,2" this writes "A = 1"; a file of one
    // line, or a second line without a comma, writes nothing more.
    if (CsvArray.size() > 1) {
        const std::vector<std::string> fields = split(CsvArray[1], ',');
        if (fields.size() > 1) report("A = {}", fields[0]);
    }
}

void CsvSample::onFailed() {
    stopListening({this, &CsvSample::onRead}, {this, &CsvSample::onFailed});
    report("{} を読み込めませんでした", kCsvFile);
}

void FirebaseImageRawLoad::start() {
    listenForStorage({this, &FirebaseImageRawLoad::onRead}, {this, &FirebaseImageRawLoad::onFailed});
    FireBaseManager::Instance().StorageRead(kJacket);
}

void FirebaseImageRawLoad::onRead() {
    stopListening({this, &FirebaseImageRawLoad::onRead}, {this, &FirebaseImageRawLoad::onFailed});
    std::optional<Picture> picture = decodePicture(FireBaseManager::Instance().data);
    // A file that arrived but is not a readable picture ends in the same alert as a failed read.
    if (!picture) return onFailed();
    // Taken before the picture is moved into the texture. The cut is limited per side: 1000 × 300
    // gives 400 × 300.
    const Vec2 size(picture->width, picture->height);
    const Sprite whole(Texture::fromPicture(std::move(*picture), std::string(kJacket)));
    // A smaller picture is shown as far as it reaches.
    const Sprite cut = whole.part({{0, 0}, glm::min(size, Vec2(kJacketCut))}).withPivot({0, 0});

    Image& shown = object().child("Image").get<Image>();
    shown.sprite = cut;
    shown.setNativeSize();
    Image& raw = object().child("RawImage").get<Image>();
    raw.sprite = whole;
    raw.setNativeSize();
}

void FirebaseImageRawLoad::onFailed() {
    stopListening({this, &FirebaseImageRawLoad::onRead}, {this, &FirebaseImageRawLoad::onFailed});
    PopUpManager::Instance().PopUpAlert("ファイルの読み込みに失敗しました", "");
}

// ---- The weather

WeatherLoader::WeatherLoader() : BaseUrl(settings().text("weather.address")), ApiKey(settings().text("weather.key")) {}

Routine WeatherLoader::run() {
    constexpr std::string_view kSampleReply =
        R"({"coord":{"lon":139.77,"lat":35.68},"weather":[{"id":801,"main":"Clouds"}],"main":{"temp":12.3},)"
        R"("wind":{"speed":3.1,"deg":320}})";
    constexpr int kLocationWaits = 20;

    // Parses a fixed reply first, which needs neither location nor network; it writes "12.3 801".
    // The literal has one `weather` entry, as `at(0)` requires.
    const auto sample = json::read<WeatherBase>(kSampleReply);
    report("{} {}", sample.main ? sample.main->temp : 0, sample.weather.at(0).id);
    report("位置情報: {}", location::enabled() ? "有効" : "無効");
    if (!location::enabled()) {
        text->text = "位置情報がつかめません";
        co_return;
    }

    location::start();
    int waits = kLocationWaits;
    // Looks at the status once a second, for at most 20 waits, and leaves as soon as it changes.
    while (location::status() == location::Status::Initializing && waits > 0) {
        co_await seconds(1);
        --waits;
    }
    // Asks for the status and not for `waits`, so a position that arrives during the last wait
    // still counts.
    if (location::status() == location::Status::Initializing) {
        report("Timed out");
        co_return;
    }
    if (location::status() == location::Status::Failed) {
        report("Unable to determine device location");
        co_return;
    }
    const location::Position here = location::last();
    text->text = fmt::format("Location: {} {} {} {} {}", here.latitude, here.longitude, here.altitude,
                             here.horizontalAccuracy, here.timestamp);
    report("{}", text->text);

    if (BaseUrl.empty() || ApiKey.empty()) {
        report("設定 weather.address か weather.key がありません。送りません。");
        co_return;
    }
    // Only the key is encoded. `BaseUrl` goes in as it stands and must not bring a query of its
    // own, since "?" is added here.
    startRoutine(fetch(fmt::format("{}?units=metric&lat={}&lon={}&appid={}", BaseUrl, here.latitude, here.longitude,
                                   text::percentEncode(ApiKey))));
}

// The address is taken by value because the routine outlives the call: a reference to the caller's
// temporary would dangle after the first wait.
Routine WeatherLoader::fetch(std::string address) {
    const http::Request request{.url = std::move(address), .timeout = std::chrono::seconds(TimeOutSeconds)};
    // The job gets its own copy of the request, so it does not depend on this routine's frame,
    // which may be gone after a timeout.
    jobs::run([request] { return http::send(request); },
              {this, [this](http::Response reply) { reply_ = std::move(reply); }});

    for (int waited = 0; !reply_;) {
        co_await seconds(1);
        // With 10 seconds allowed, waits 1 to 9 go on looping and the tenth gives up, unless the
        // reply came in during that last second; then the loop condition ends the wait normally.
        if (++waited < TimeOutSeconds || reply_) continue;
        report("天気の答えがありません (タイムアウト)");
        co_return;
    }
    if (reply_->networkError() || reply_->httpError()) {
        // Not the error's own text, which may quote the address and with it the key.
        report("天気を取得できませんでした: {}",
               reply_->networkError() ? "通信エラー" : std::to_string(reply_->status));
        location::stop();
        co_return;
    }
    report("{}", reply_->body);
    // The parsed value is only tested for being there; what the sample shows is the body written
    // above.
    if (!json::tryRead<WeatherEntity>(reply_->body)) report("天気の答えを読めませんでした");
}

// ---- The mailer

std::string OpneMailer::mailAddress(std::string_view recipient) {
    // `{0}` is the line break, used by position so that one argument serves all the breaks.
    const std::string body =
        fmt::format("{0}{0}{1}{0}{0}Device   : {2}{0}OS       : {3}{0}Language : {4}{0}", NEW_LINE_STRING,
                    CAUTION_STATEMENT, device::model(), device::system(), device::language());
    // The body is encoded as a whole, so that line breaks, spaces or an "&" in the device's
    // particulars stay inside it and don't end the link's parameter.
    return fmt::format("mailto:{}?subject={}&body={}", recipient, text::percentEncode("てすとですよ"),
                       text::percentEncode(body));
}

std::optional<std::string> OpneMailer::MAIL_ADRESS() {
    // The address goes into the link as it stands, so it may not carry one of the link's own marks.
    return sampleSetting("mail_address", R"([^@\s?&#%/:]+@[^@\s?&#%/:]+)");
}

void OpneMailer::OpenMailer() {
    const auto recipient = MAIL_ADRESS();
    if (!recipient) return;
    const std::string address = mailAddress(*recipient);
    report("メールを開きます");
    opener::open(address);
}

}  // namespace app::devtests
