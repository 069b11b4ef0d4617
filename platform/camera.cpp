/*
 * Plays a camera or a file through a GStreamer pipeline and hands its frames out as RGBA pictures.
 * `Feed::start` opens the libraries through `ready`, builds a `Pipeline`, waits for its first
 * frame and keeps the pipeline only if it works. After that nothing here runs by itself: `status`
 * reads the pipeline's messages when called, and `takeFrame` calls it first. Errors are noticed,
 * and videos restarted, only through those calls.
 */
#include "platform/camera.h"

#include <gst/app/gstappsink.h>
#include <gst/gst.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/library.h"
#include "platform/log.h"
#include "platform/settings.h"

namespace platform::camera {
namespace {

/// GStreamer and its sink for applications, opened when a feed is first prepared.
struct Gst {
    // The libraries stand before the functions that name them, as members are initialised in
    // order.
    Library gstreamer{"libgstreamer-1.0.so.0"};
    Library app{"libgstapp-1.0.so.0"};
    PLATFORM_LIBRARY_FUNCTION(gstreamer, gst_init);
    PLATFORM_LIBRARY_FUNCTION(gstreamer, gst_element_factory_find);
    PLATFORM_LIBRARY_FUNCTION(gstreamer, gst_element_factory_make);
    PLATFORM_LIBRARY_FUNCTION(gstreamer, gst_plugin_feature_load);
    PLATFORM_LIBRARY_FUNCTION(gstreamer, gst_object_unref);
    PLATFORM_LIBRARY_FUNCTION(gstreamer, gst_pipeline_new);
    PLATFORM_LIBRARY_FUNCTION(gstreamer, gst_bin_add);
    PLATFORM_LIBRARY_FUNCTION(gstreamer, gst_element_link);
    PLATFORM_LIBRARY_FUNCTION(gstreamer, gst_element_get_static_pad);
    PLATFORM_LIBRARY_FUNCTION(gstreamer, gst_element_set_state);
    PLATFORM_LIBRARY_FUNCTION(gstreamer, gst_element_get_state);
    PLATFORM_LIBRARY_FUNCTION(gstreamer, gst_element_get_bus);
    PLATFORM_LIBRARY_FUNCTION(gstreamer, gst_element_seek_simple);
    PLATFORM_LIBRARY_FUNCTION(gstreamer, gst_pad_get_current_caps);
    PLATFORM_LIBRARY_FUNCTION(gstreamer, gst_pad_query_caps);
    PLATFORM_LIBRARY_FUNCTION(gstreamer, gst_pad_is_linked);
    PLATFORM_LIBRARY_FUNCTION(gstreamer, gst_pad_link);
    PLATFORM_LIBRARY_FUNCTION(gstreamer, gst_caps_new_simple);
    PLATFORM_LIBRARY_FUNCTION(gstreamer, gst_caps_get_structure);
    PLATFORM_LIBRARY_FUNCTION(gstreamer, gst_caps_unref);
    PLATFORM_LIBRARY_FUNCTION(gstreamer, gst_structure_get_name);
    PLATFORM_LIBRARY_FUNCTION(gstreamer, gst_structure_get_int);
    PLATFORM_LIBRARY_FUNCTION(gstreamer, gst_int_range_get_type);
    PLATFORM_LIBRARY_FUNCTION(gstreamer, gst_fraction_get_type);
    PLATFORM_LIBRARY_FUNCTION(gstreamer, gst_bus_pop_filtered);
    PLATFORM_LIBRARY_FUNCTION(gstreamer, gst_message_parse_error);
    PLATFORM_LIBRARY_FUNCTION(gstreamer, gst_message_unref);
    PLATFORM_LIBRARY_FUNCTION(gstreamer, gst_sample_get_caps);
    PLATFORM_LIBRARY_FUNCTION(gstreamer, gst_sample_get_buffer);
    PLATFORM_LIBRARY_FUNCTION(gstreamer, gst_sample_unref);
    PLATFORM_LIBRARY_FUNCTION(gstreamer, gst_buffer_map);
    PLATFORM_LIBRARY_FUNCTION(gstreamer, gst_buffer_unmap);
    PLATFORM_LIBRARY_FUNCTION(app, gst_app_sink_try_pull_sample);
    // Of the libraries it brings.
    PLATFORM_LIBRARY_FUNCTION(gstreamer, g_object_set);
    PLATFORM_LIBRARY_FUNCTION(gstreamer, g_signal_connect_data);
    PLATFORM_LIBRARY_FUNCTION(gstreamer, g_str_has_prefix);
    PLATFORM_LIBRARY_FUNCTION(gstreamer, g_clear_error);
};

// The first call can throw when a library is lacking, which `ready` catches. Everything else here
// that uses it runs after `ready` has returned true.
Gst& gst() { return functionsOf<Gst>(); }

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
    // A file shorter than the buffer makes `read` fail, yet `gcount` still tells how much arrived.
    // One that cannot be opened leaves the head empty.
    head.resize(static_cast<size_t>(in.gcount()));
    return measurePicture(head).has_value();
}

// Gives null for an element that is not installed; `build` checks for that once it has asked for
// them all, so the log names each one that is lacking.
GstElement* make(const char* factory) {
    GstElement* element = gst().gst_element_factory_make(factory, nullptr);
    if (!element) logs::warn("The camera lacks the GStreamer element {}", factory);
    return element;
}

/// Links a decoder's video pad, once it appears, to the element after it.
void linkDecoded(GstElement* /*decoder*/, GstPad* pad, gpointer next) {
    // A pad has no current caps until its format is settled; what it could carry then serves
    // instead. Either call returns a reference, released below.
    GstCaps* caps = gst().gst_pad_get_current_caps(pad);
    if (!caps) caps = gst().gst_pad_query_caps(pad, nullptr);
    const bool video =
        gst().g_str_has_prefix(gst().gst_structure_get_name(gst().gst_caps_get_structure(caps, 0)), "video/");
    gst().gst_caps_unref(caps);
    GstPad* sink = gst().gst_element_get_static_pad(static_cast<GstElement*>(next), "sink");
    // A file can have sound or several video streams, each with its own pad. Only the first video
    // pad is linked and the rest are left alone.
    if (video && !gst().gst_pad_is_linked(sink)) gst().gst_pad_link(pad, sink);
    gst().gst_object_unref(sink);
}

/// Opens GStreamer and loads its elements, once: false, with the reason in the log, when its libraries cannot be
/// opened.
bool ready() {
    // A static is initialised once even when threads race for it, and a failure is remembered too,
    // so later calls do not try again.
    static const bool opened = [] {
        try {
            gst().gst_init(nullptr, nullptr);
        } catch (const std::runtime_error& error) {
            logs::warn("The camera cannot be reached: {}", error.what());
            return false;
        }
        // Every element that a pipeline may be built of.
        for (const char* name : {"v4l2src", "filesrc", "decodebin", "imagefreeze", "queue", "videorate", "videoconvert",
                                 "videoscale", "capsfilter", "appsink"}) {
            // Loading the element's plugin now spares the thread that calls `start` from doing so.
            // The lookup and the loading each return a reference, and both are released. An
            // element that is not found is skipped here and reported by `make`.
            GstElementFactory* factory = gst().gst_element_factory_find(name);
            if (!factory) continue;
            if (GstPluginFeature* loaded = gst().gst_plugin_feature_load(reinterpret_cast<GstPluginFeature*>(factory)))
                gst().gst_object_unref(loaded);
            gst().gst_object_unref(factory);
        }
        return true;
    }();
    return opened;
}

}  // namespace

void prepare() { ready(); }

// One run of the feed. It owns the pipeline and an untaken first frame; `sink` belongs to the
// pipeline and must not be released separately.
struct Feed::Pipeline {
    GstElement* pipeline = nullptr;
    GstElement* sink = nullptr;
    /// A video, which starts again at its end.
    bool loops = false;
    /// The frame that `start` waited for, until it is taken.
    GstSample* first = nullptr;

    ~Pipeline() {
        if (first) gst().gst_sample_unref(first);
        if (!pipeline) return;
        // GStreamer wants a pipeline in the null state before its last reference goes. This also
        // stops its threads and closes the device.
        gst().gst_element_set_state(pipeline, GST_STATE_NULL);
        gst().gst_object_unref(pipeline);
    }

    /// Source, then decoder and freezer or queue for a file, rate, converter, scaler, size filter and sink.
    bool build(const std::string& source, int width, int height, int framesPerSecond) {
        pipeline = gst().gst_pipeline_new("camera");
        std::vector<GstElement*> chain;
        // Kept out of `chain`, whose neighbours are linked right away: a decoder has no output pad
        // until it has looked into the file. A video's chain is filesrc, queue, videorate,
        // videoconvert, videoscale, capsfilter, appsink, with the decoder between the first two.
        GstElement* decoder = nullptr;
        if (source.empty()) {
            chain.push_back(make("v4l2src"));
            if (chain.back()) gst().g_object_set(chain.back(), "device", kDevice, nullptr);
        } else {
            chain.push_back(make("filesrc"));
            // A property, never a pipeline description: the path cannot add elements.
            if (chain.back()) gst().g_object_set(chain.back(), "location", source.c_str(), nullptr);
            decoder = make("decodebin");
            if (isPicture(source)) {
                // Repeats the one decoded picture without end, so the rest of the pipeline sees a
                // steady stream and `loops` is not needed.
                chain.push_back(make("imagefreeze"));
            } else {
                loops = true;
                // Puts decoding and everything after it on separate threads.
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

        // The ranges let the scaler choose any size up to the limits, and square pixels make it
        // keep the shape: 1920 by 1080 within 640 by 640 becomes 640 by 360. RGBA has the four
        // bytes per pixel that `takeFrame` copies.
        GstCaps* caps = gst().gst_caps_new_simple("video/x-raw", "format", G_TYPE_STRING, "RGBA", "width",
                                                  gst().gst_int_range_get_type(), 1, width, "height",
                                                  gst().gst_int_range_get_type(), 1, height, "pixel-aspect-ratio",
                                                  gst().gst_fraction_get_type(), 1, 1, nullptr);
        // The size filter is the last element but one. It takes its own reference to the caps, so
        // ours is released.
        gst().g_object_set(chain[chain.size() - 2], "caps", caps, nullptr);
        gst().gst_caps_unref(caps);
        // A ceiling and not a target: with 30 asked for, a source of 60 loses about every second
        // frame.
        gst().g_object_set(rate, "max-rate", framesPerSecond, nullptr);
        // Only the newest frame matters.
        gst().g_object_set(sink, "max-buffers", 1, "drop", TRUE, "sync", TRUE, nullptr);

        // Elements can only be linked once they are in the same bin, so this comes before all
        // linking.
        for (GstElement* element : chain) gst().gst_bin_add(reinterpret_cast<GstBin*>(pipeline), element);
        if (decoder) gst().gst_bin_add(reinterpret_cast<GstBin*>(pipeline), decoder);
        if (decoder) {
            if (!gst().gst_element_link(chain[0], decoder)) return false;
            // The decoder's output goes to `chain[1]` when its pad appears, which is why the loop
            // below starts at 1. The handler has to be connected before the pipeline plays, or the
            // pad could be missed.
            gst().g_signal_connect_data(decoder, "pad-added", G_CALLBACK(linkDecoded), chain[1], nullptr,
                                        GConnectFlags{});
            for (size_t i = 1; i + 1 < chain.size(); ++i) {
                if (!gst().gst_element_link(chain[i], chain[i + 1])) return false;
            }
        } else {
            for (size_t i = 0; i + 1 < chain.size(); ++i) {
                if (!gst().gst_element_link(chain[i], chain[i + 1])) return false;
            }
        }
        return true;
    }

    /// Reads the bus: false after an error. A video's end takes it back to its start.
    bool healthy() {
        GstBus* bus = gst().gst_element_get_bus(pipeline);
        bool fine = true;
        // Takes all that has queued up, without waiting, and goes on after an error so that each
        // one is logged.
        while (GstMessage* message =
                   gst().gst_bus_pop_filtered(bus, static_cast<GstMessageType>(GST_MESSAGE_ERROR | GST_MESSAGE_EOS))) {
            if (GST_MESSAGE_TYPE(message) == GST_MESSAGE_ERROR) {
                GError* error = nullptr;
                gst().gst_message_parse_error(message, &error, nullptr);
                logs::warn("The camera stopped: {}", error ? error->message : "unknown error");
                gst().g_clear_error(&error);
                fine = false;
            } else if (loops) {
                // The flush clears the end-of-stream state, without which the pipeline would stay
                // at its end. The position is 0, the start of the video.
                gst().gst_element_seek_simple(pipeline, GST_FORMAT_TIME,
                                              static_cast<GstSeekFlags>(GST_SEEK_FLAG_FLUSH | GST_SEEK_FLAG_KEY_UNIT),
                                              0);
            }
            gst().gst_message_unref(message);
        }
        gst().gst_object_unref(bus);
        return fine;
    }
};

Feed::Feed() = default;

Feed::~Feed() = default;

void Feed::start(int width, int height, int framesPerSecond) {
    // Lets go of the old pipeline first, as it may hold the same device.
    stop();
    if (!ready()) {
        logs::info("No camera: GStreamer cannot be opened");
        status_ = Status::Failed;
        return;
    }
    const std::string& source = settings().text("camera.source");
    // Stays local until it has proved itself: each early return below destroys it and leaves
    // `pipeline_` empty.
    auto pipeline = std::make_unique<Pipeline>();
    // Only an outright failure counts. A live camera reports that it has no preroll, and a slow
    // source may still be changing state when the wait ends; both go on to the wait for a frame.
    const bool started =
        pipeline->build(source, width, height, framesPerSecond) &&
        gst().gst_element_set_state(pipeline->pipeline, GST_STATE_PLAYING) != GST_STATE_CHANGE_FAILURE &&
        gst().gst_element_get_state(pipeline->pipeline, nullptr, nullptr, kPrerollWait) != GST_STATE_CHANGE_FAILURE;
    // The pipeline's threads hand the first frame to the sink a little after it plays.
    if (started) {
        // Null if no frame comes in time. The feed still plays then, provided that the bus holds
        // no error.
        pipeline->first =
            gst().gst_app_sink_try_pull_sample(reinterpret_cast<GstAppSink*>(pipeline->sink), kPrerollWait);
    }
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
    // A feed that failed stays `Failed`, so stopping it does not hide the outcome.
    if (status_ == Status::Playing) status_ = Status::Stopped;
}

Status Feed::status() {
    // Reading the bus may also restart a video, so this does more than report. After an error the
    // pipeline is destroyed at once, which frees the device.
    if (pipeline_ && !pipeline_->healthy()) {
        pipeline_.reset();
        status_ = Status::Failed;
    }
    return status_;
}

std::optional<Picture> Feed::takeFrame() {
    // `Playing` implies that `pipeline_` is set, which the lines below rely on.
    if (status() != Status::Playing) return std::nullopt;
    // `start` has already pulled this frame out of the sink, so it is handed out once before newer
    // ones.
    GstSample* sample = std::exchange(pipeline_->first, nullptr);
    // A wait of 0 returns at once, with null when no new frame has come.
    if (!sample) sample = gst().gst_app_sink_try_pull_sample(reinterpret_cast<GstAppSink*>(pipeline_->sink), 0);
    if (!sample) return std::nullopt;

    std::optional<Picture> frame;
    GstStructure* format = gst().gst_caps_get_structure(gst().gst_sample_get_caps(sample), 0);
    int width = 0, height = 0;
    GstMapInfo map;
    GstBuffer* buffer = gst().gst_sample_get_buffer(sample);
    if (gst().gst_structure_get_int(format, "width", &width) &&
        gst().gst_structure_get_int(format, "height", &height) && gst().gst_buffer_map(buffer, &map, GST_MAP_READ)) {
        // Rows may be padded, so their length comes from the buffer: 1,228,800 bytes in 480 rows
        // make 2560, exactly 640 pixels of four bytes.
        const size_t stride = map.size / static_cast<size_t>(height);
        // Rows shorter than the width would make the copy run past the buffer; such a frame is
        // dropped.
        if (stride >= static_cast<size_t>(width) * 4) {
            frame.emplace(width, height);
            for (int y = 0; y < height; ++y) {
                std::memcpy(&frame->at(0, y), map.data + stride * y, static_cast<size_t>(width) * 4);
            }
        }
        gst().gst_buffer_unmap(buffer, &map);
    }
    // The sample owns the buffer and the caps behind `format`, so it goes last.
    gst().gst_sample_unref(sample);
    return frame;
}

}  // namespace platform::camera
