/*
 * Makes a sound asset from notation. The notation is parsed at once, so a mistake shows up before
 * any sound is rendered, while synthesis and encoding are left to a function that the asset
 * carries. That function passes the samples through libsndfile into a file in memory and takes the
 * bytes back from there.
 */
#include "content/builder/sound/tune.h"

#include <ogg/ogg.h>
#include <sndfile.h>
#include <sys/mman.h>
#include <unistd.h>

#include <numeric>

#include "content/builder/core/error.h"
#include "content/builder/sound/synth.h"

namespace content {
namespace {

/// A file without a name, for a library that wants to seek in what it writes.
class MemoryFile {
public:
    MemoryFile() = default;
    MemoryFile(const MemoryFile&) = delete;
    ~MemoryFile() { close(descriptor_); }

    int descriptor() const { return descriptor_; }

    std::string contents() const {
        // Seeking to the end gives the size; pread() then reads from offset 0 wherever the
        // position is.
        std::string bytes(lseek(descriptor_, 0, SEEK_END), '\0');
        if (pread(descriptor_, bytes.data(), bytes.size(), 0) != std::ssize(bytes)) fail("cannot read the sound back");
        return bytes;
    }

private:
    int descriptor_ = memfd_create("sound", MFD_CLOEXEC);
};

std::string encode(const Samples& samples, int format) {
    constexpr size_t kBlock = 4096;  // The Vorbis encoder keeps a whole block on the stack.
    const MemoryFile memory;
    SF_INFO info{.samplerate = kSampleRate, .channels = 2, .format = format};
    // SF_FALSE leaves the descriptor open when the sound file is closed, as `memory` owns it and
    // is read afterwards.
    SNDFILE* file = sf_open_fd(memory.descriptor(), SFM_WRITE, &info, SF_FALSE);
    if (!file) fail("{}", sf_strerror(nullptr));
    for (size_t at = 0; at < samples.size(); at += kBlock) {
        // Counts frames, each a left and a right float side by side as in a glm::vec2.
        sf_writef_float(file, &samples[at].x, std::min(kBlock, samples.size() - at));
    }
    // Has to come before contents(), since closing writes what is still held back.
    sf_close(file);
    return memory.contents();
}

/// The encoder numbers its stream at random, which would make every build's bytes differ.
std::string withFixedSerialNumber(std::string ogg) {
    constexpr int kSerialAt = 14, kSerialBytes = 4, kSegmentCountAt = 26, kSegmentsAt = 27;
    auto* const bytes = reinterpret_cast<unsigned char*>(ogg.data());
    for (unsigned char* header = bytes; header < bytes + ogg.size();) {
        // A page is 27 bytes, a table of segment sizes and the body, whose length is the sum of
        // the table. Sizes 255, 255 and 40 make a header of 30 bytes and a body of 550.
        unsigned char* const body = header + kSegmentsAt + header[kSegmentCountAt];
        ogg_page page{header, body - header, body, std::accumulate(header + kSegmentsAt, body, 0L)};
        // Every page gets the same number, or they would no longer form one stream. The checksum
        // covers these bytes and so is set afterwards.
        std::fill_n(header + kSerialAt, kSerialBytes, 1);
        ogg_page_checksum_set(&page);
        header = body + page.body_len;
    }
    return ogg;
}

std::string record(const Score& score) {
    const Samples samples = synthesise(score);
    return score.loops ? withFixedSerialNumber(encode(samples, SF_FORMAT_OGG | SF_FORMAT_VORBIS))
                       : encode(samples, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
}

}  // namespace

Asset tune(const std::string& notation) {
    static const std::string code = codeDigest("sound/");
    const Score score = parseScore(notation);
    // The score is captured by value because the local one ends with this call.
    return {score.loops ? ".ogg" : ".wav", digest(code + notation), [score] { return record(score); }};
}

}  // namespace content
