#pragma once

#include <optional>

#include "app/backend/bundles/asset_bundle_loader.h"
#include "app/devtests/sample_page.h"
#include "app/tools/clock/weather_forecast.h"
#include "engine/audio/audio.h"
#include "engine/ui/image.h"

namespace engine {
class SpriteRenderer;
}

// Samples of the ways content reaches the app: bundles, storage files, pictures, the weather service and the mailer.
namespace app::devtests {

/// Loads three cached bundles one after another and writes them out once all are in.
class AssetBundleLoaderSample : public Component {
public:
    static constexpr std::string_view kBundles[] = {"arm_grobe", "body_happi", "body_tape"};

    std::unique_ptr<AssetBundleLoader> _assetBundleLoader = std::make_unique<AssetBundleLoader>();

private:
    void start() override;
    void progress(int total, int loaded);
};

/// Each handler takes a loaded bundle and puts one of its assets to use.
class AssetBundleSample : public Component {
public:
    static constexpr std::string_view kBundle = "devsamples";
    /// The layer of the copy that `AssetLoadPrefab` places, which the canvas does not draw: a camera that sees this
    /// layer shows it.
    static constexpr int kPlacedLayer = 9;

    AudioChannel audioSource;
    Ref<Image> image;
    Ref<SpriteRenderer> spriteRenderer;

    /// Dresses the child "Text" in "rounded-mplus-1c-black", and keeps the bundle.
    void AssetLoadFont(const std::shared_ptr<Bundle>& bundle);
    /// Puts a copy of "TestImage" under this object, on `kPlacedLayer`.
    void AssetLoadPrefab(const std::shared_ptr<Bundle>& bundle);
    /// Takes the child "Image" into `image`, and shows "190-2423-1" in `spriteRenderer`.
    void AssetLoadSprite(const std::shared_ptr<Bundle>& bundle);
    /// Plays "s40sec".
    void AssetLoadAudioClip(const std::shared_ptr<Bundle>& bundle);

private:
    std::shared_ptr<Bundle> kept_;
};

/// Lists the lines and fields of "test.csv", from the cache if it is there and otherwise from the storage.
class CsvSample : public Component {
public:
    std::vector<std::string> CsvArray;

private:
    void start() override;
    void onRead();
    void onFailed();
};

/// Shows a jacket from the storage: its lower left 400 × 400 in the child "Image", and all of it in "RawImage".
class FirebaseImageRawLoad : public Component {
    void start() override;
    void onRead();
    void onFailed();
};

/// The older way to the weather: from the device's location to the service's current weather, written to `text`.
class WeatherLoader : public Component {
public:
    using WeatherBase = WeatherForecast::WeatherBase;
    using WeatherData = WeatherForecast::WeatherData;

    struct Weather {
        std::string main;
        RECORD(main)
    };
    struct Wind {
        float deg = 0;
        float speed = 0;
        RECORD(deg, speed)
    };
    struct WeatherEntity {
        std::vector<Weather> weather;
        Wind wind;
        RECORD(weather, wind)
    };
    /// Nothing reads or writes it.
    struct Weathers {
        std::vector<WeatherData> weatherDatas;
        RECORD(weatherDatas)
    };

    WeatherLoader();

    std::string BaseUrl;
    std::string ApiKey;
    int TimeOutSeconds = 10;
    Ref<Text> text;

private:
    void start() override { startRoutine(run()); }
    Routine run();
    Routine fetch(std::string address);

    std::optional<http::Response> reply_;
};

/// Opens the mail program with a mail to the settings' address that carries the machine's particulars.
class OpneMailer : public Component {
public:
    /// The recipient, from the settings; nothing when it is missing or is not a plain address.
    static std::optional<std::string> MAIL_ADRESS();
    static constexpr std::string_view NEW_LINE_STRING = "\n";
    static constexpr std::string_view CAUTION_STATEMENT = "---------以下の内容はそのままで---------";

    void OpenMailer();

    /// The address that `OpenMailer` opens for that recipient.
    static std::string mailAddress(std::string_view recipient);

private:
    void start() override { OpenMailer(); }
};

}  // namespace app::devtests
