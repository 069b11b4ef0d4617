#include "platform/camera.h"

#include <gst/app/gstappsink.h>
#include <gst/gst.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/log.h"
#include "platform/settings.h"

namespace platform::camera {
namespace {

constexpr const char* kDevice = "/dev/video0";
/// Enough of a file to read a picture's header.
constexpr std::streamsize kHeaderBytes = 64 * 1024;
/// How long `start` waits for the source to open, and then again for its first frame, so that a scene opens with its
/// picture.
constexpr GstClockTime kPrerollWait = 2 * GST_SECOND;

bool isPicture(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::string head(kHeaderBytes, '\0');
    in.read(head.data(), kHeaderBytes);
    head.resize(static_cast<size_t>(in.gcount()));
    return measurePicture(head).has_value();
}

GstElement* make(const char* factory) {
    GstElement* element = gst_element_factory_make(factory, nullptr);
    if (!element) logs::warn("The camera lacks the GStreamer element {}", factory);
    return element;
}

/// Links a decoder's video pad, once it appears, to the element after it.
void linkDecoded(GstElement* /*decoder*/, GstPad* pad, gpointer next) {
    GstCaps* caps = gst_pad_get_current_caps(pad);
    if (!caps) caps = gst_pad_query_caps(pad, nullptr);
    const bool video = g_str_has_prefix(gst_structure_get_name(gst_caps_get_structure(caps, 0)), "video/");
    gst_caps_unref(caps);
    GstPad* sink = gst_element_get_static_pad(static_cast<GstElement*>(next), "sink");
    if (video && !gst_pad_is_linked(sink)) gst_pad_link(pad, sink);
    gst_object_unref(sink);
}

}  // namespace

void prepare() {
    static std::once_flag once;
    std::call_once(once, [] {
        gst_init(nullptr, nullptr);
        // Every element that a pipeline may be built of.
        for (const char* name : {"v4l2src", "filesrc", "decodebin", "imagefreeze", "queue", "videorate", "videoconvert",
                                 "videoscale", "capsfilter", "appsink"}) {
            GstElementFactory* factory = gst_element_factory_find(name);
            if (!factory) continue;
            if (GstPluginFeature* loaded = gst_plugin_feature_load(GST_PLUGIN_FEATURE(factory)))
                gst_object_unref(loaded);
            gst_object_unref(factory);
        }
    });
}

struct Feed::Pipeline {
    GstElement* pipeline = nullptr;
    GstElement* sink = nullptr;
    /// A video, which starts again at its end.
    bool loops = false;
    /// The frame that `start` waited for, until it is taken.
    GstSample* first = nullptr;

    ~Pipeline() {
        if (first) gst_sample_unref(first);
        if (!pipeline) return;
        gst_element_set_state(pipeline, GST_STATE_NULL);
        gst_object_unref(pipeline);
    }

    /// Source, then decoder and freezer or queue for a file, rate, converter, scaler, size filter and sink.
    bool build(const std::string& source, int width, int height, int framesPerSecond) {
        pipeline = gst_pipeline_new("camera");
        std::vector<GstElement*> chain;
        GstElement* decoder = nullptr;
        if (source.empty()) {
            chain.push_back(make("v4l2src"));
            if (chain.back()) g_object_set(chain.back(), "device", kDevice, nullptr);
        } else {
            chain.push_back(make("filesrc"));
            // A property, never a pipeline description: the path cannot add elements.
            if (chain.back()) g_object_set(chain.back(), "location", source.c_str(), nullptr);
            decoder = make("decodebin");
            if (isPicture(source)) {
                chain.push_back(make("imagefreeze"));
            } else {
                loops = true;
                chain.push_back(make("queue"));
            }
        }
        GstElement* rate = make("videorate");
        chain.push_back(rate);
        chain.push_back(make("videoconvert"));
        chain.push_back(make("videoscale"));
        chain.push_back(make("capsfilter"));
        sink = make("appsink");
        chain.push_back(sink);
        if (std::ranges::find(chain, nullptr) != chain.end() || (!source.empty() && !decoder)) return false;

        GstCaps* caps = gst_caps_new_simple("video/x-raw", "format", G_TYPE_STRING, "RGBA", "width", GST_TYPE_INT_RANGE,
                                            1, width, "height", GST_TYPE_INT_RANGE, 1, height, "pixel-aspect-ratio",
                                            GST_TYPE_FRACTION, 1, 1, nullptr);
        g_object_set(chain[chain.size() - 2], "caps", caps, nullptr);
        gst_caps_unref(caps);
        g_object_set(rate, "max-rate", framesPerSecond, nullptr);
        // Only the newest frame matters.
        g_object_set(sink, "max-buffers", 1, "drop", TRUE, "sync", TRUE, nullptr);

        for (GstElement* element : chain) gst_bin_add(GST_BIN(pipeline), element);
        if (decoder) gst_bin_add(GST_BIN(pipeline), decoder);
        if (decoder) {
            if (!gst_element_link(chain[0], decoder)) return false;
            g_signal_connect(decoder, "pad-added", G_CALLBACK(linkDecoded), chain[1]);
            for (size_t i = 1; i + 1 < chain.size(); ++i) {
                if (!gst_element_link(chain[i], chain[i + 1])) return false;
            }
        } else {
            for (size_t i = 0; i + 1 < chain.size(); ++i) {
                if (!gst_element_link(chain[i], chain[i + 1])) return false;
            }
        }
        return true;
    }

    /// Reads the bus: false after an error. A video's end takes it back to its start.
    bool healthy() {
        GstBus* bus = gst_element_get_bus(pipeline);
        bool fine = true;
        while (GstMessage* message =
                   gst_bus_pop_filtered(bus, static_cast<GstMessageType>(GST_MESSAGE_ERROR | GST_MESSAGE_EOS))) {
            if (GST_MESSAGE_TYPE(message) == GST_MESSAGE_ERROR) {
                GError* error = nullptr;
                gst_message_parse_error(message, &error, nullptr);
                logs::warn("The camera stopped: {}", error ? error->message : "unknown error");
                g_clear_error(&error);
                fine = false;
            } else if (loops) {
                gst_element_seek_simple(pipeline, GST_FORMAT_TIME,
                                        static_cast<GstSeekFlags>(GST_SEEK_FLAG_FLUSH | GST_SEEK_FLAG_KEY_UNIT), 0);
            }
            gst_message_unref(message);
        }
        gst_object_unref(bus);
        return fine;
    }
};

Feed::Feed() = default;

Feed::~Feed() = default;

void Feed::start(int width, int height, int framesPerSecond) {
    stop();
    prepare();
    const std::string& source = settings().text("camera.source");
    auto pipeline = std::make_unique<Pipeline>();
    const bool started =
        pipeline->build(source, width, height, framesPerSecond) &&
        gst_element_set_state(pipeline->pipeline, GST_STATE_PLAYING) != GST_STATE_CHANGE_FAILURE &&
        gst_element_get_state(pipeline->pipeline, nullptr, nullptr, kPrerollWait) != GST_STATE_CHANGE_FAILURE;
    // The pipeline's threads hand the first frame to the sink a little after it plays.
    if (started) pipeline->first = gst_app_sink_try_pull_sample(GST_APP_SINK(pipeline->sink), kPrerollWait);
    if (!started || !pipeline->healthy()) {
        logs::info("No camera: {}", source.empty() ? "the device has none that works" : "its source cannot be shown");
        status_ = Status::Failed;
        return;
    }
    pipeline_ = std::move(pipeline);
    status_ = Status::Playing;
}

void Feed::stop() {
    pipeline_.reset();
    if (status_ == Status::Playing) status_ = Status::Stopped;
}

Status Feed::status() {
    if (pipeline_ && !pipeline_->healthy()) {
        pipeline_.reset();
        status_ = Status::Failed;
    }
    return status_;
}

std::optional<Picture> Feed::takeFrame() {
    if (status() != Status::Playing) return std::nullopt;
    GstSample* sample = std::exchange(pipeline_->first, nullptr);
    if (!sample) sample = gst_app_sink_try_pull_sample(GST_APP_SINK(pipeline_->sink), 0);
    if (!sample) return std::nullopt;

    std::optional<Picture> frame;
    GstStructure* format = gst_caps_get_structure(gst_sample_get_caps(sample), 0);
    int width = 0, height = 0;
    GstMapInfo map;
    GstBuffer* buffer = gst_sample_get_buffer(sample);
    if (gst_structure_get_int(format, "width", &width) && gst_structure_get_int(format, "height", &height) &&
        gst_buffer_map(buffer, &map, GST_MAP_READ)) {
        const size_t stride = map.size / static_cast<size_t>(height);
        if (stride >= static_cast<size_t>(width) * 4) {
            frame.emplace(width, height);
            for (int y = 0; y < height; ++y) {
                std::memcpy(&frame->at(0, y), map.data + stride * y, static_cast<size_t>(width) * 4);
            }
        }
        gst_buffer_unmap(buffer, &map);
    }
    gst_sample_unref(sample);
    return frame;
}

}  // namespace platform::camera
