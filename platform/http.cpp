/*
 * Runs blocking HTTP exchanges over libcurl. `send` hands the request to the interceptor, if one
 * is set, or to `overNetwork`, which borrows a `Line`, sets its options, drives it in `perform`
 * and turns curl's result into a `Response`. Lines go back to a shared pool with their connections
 * open. The mutex in `Shared` guards the pool and the interceptor and is not held during an
 * exchange; the abort flag is atomic, as `perform` polls it without the lock.
 */
#include "platform/http.h"

#include <arpa/inet.h>

// Calls go through the table below, which the header's checking macros would bypass.
#define CURL_DISABLE_TYPECHECK
#include <curl/curl.h>

#include <atomic>
#include <memory>
#include <mutex>

#include "platform/library.h"
#include "platform/text.h"

namespace platform::http {
namespace {

/// The client library, opened at the first exchange: it brings about thirty libraries of its own.
struct Curl {
    platform::Library library{"libcurl.so.4"};
    PLATFORM_LIBRARY_FUNCTION(library, curl_global_init);
    PLATFORM_LIBRARY_FUNCTION(library, curl_easy_init);
    PLATFORM_LIBRARY_FUNCTION(library, curl_easy_cleanup);
    PLATFORM_LIBRARY_FUNCTION(library, curl_easy_reset);
    PLATFORM_LIBRARY_FUNCTION(library, curl_easy_setopt);
    PLATFORM_LIBRARY_FUNCTION(library, curl_easy_getinfo);
    PLATFORM_LIBRARY_FUNCTION(library, curl_easy_strerror);
    PLATFORM_LIBRARY_FUNCTION(library, curl_multi_init);
    PLATFORM_LIBRARY_FUNCTION(library, curl_multi_cleanup);
    PLATFORM_LIBRARY_FUNCTION(library, curl_multi_add_handle);
    PLATFORM_LIBRARY_FUNCTION(library, curl_multi_remove_handle);
    PLATFORM_LIBRARY_FUNCTION(library, curl_multi_perform);
    PLATFORM_LIBRARY_FUNCTION(library, curl_multi_poll);
    PLATFORM_LIBRARY_FUNCTION(library, curl_multi_info_read);
    PLATFORM_LIBRARY_FUNCTION(library, curl_slist_append);
    PLATFORM_LIBRARY_FUNCTION(library, curl_slist_free_all);
    PLATFORM_LIBRARY_FUNCTION(library, curl_url);
    PLATFORM_LIBRARY_FUNCTION(library, curl_url_cleanup);
    PLATFORM_LIBRARY_FUNCTION(library, curl_url_set);
    PLATFORM_LIBRARY_FUNCTION(library, curl_url_get);
    PLATFORM_LIBRARY_FUNCTION(library, curl_free);

    Curl() { curl_global_init(CURL_GLOBAL_DEFAULT); }
};

Curl& curl() { return functionsOf<Curl>(); }

constexpr long kConnectSeconds = 20;
constexpr long kSilenceSeconds = 60;
constexpr int kAbortCheckMilliseconds = 50;
constexpr std::uint32_t kLoopbackNetwork = 127;

/// A pair of handles, which between them keep connections open.
struct Line {
    Line() = default;
    Line(const Line&) = delete;
    ~Line() {
        curl().curl_easy_cleanup(easy);
        curl().curl_multi_cleanup(multi);
    }

    CURL* easy = curl().curl_easy_init();
    CURLM* multi = curl().curl_multi_init();
};

/// Made once and never destroyed: at exit the TLS library may be gone before us.
struct Shared {
    std::mutex mutex;
    std::vector<std::unique_ptr<Line>> idle;
    std::shared_ptr<Interceptor> interceptor;
    std::atomic<bool> aborted = false;
};

Shared& shared() {
    static Shared& state = *new Shared;
    return state;
}

std::unique_ptr<Line> takeLine() {
    std::lock_guard lock(shared().mutex);
    if (shared().idle.empty()) return std::make_unique<Line>();
    auto line = std::move(shared().idle.back());
    shared().idle.pop_back();
    return line;
}

void returnLine(std::unique_ptr<Line> line) {
    // Drops the options, which point into the finished request and its `Download`, but keeps live
    // connections. It must come before the line is back in the pool, where another thread may take
    // it at once.
    curl().curl_easy_reset(line->easy);
    std::lock_guard lock(shared().mutex);
    shared().idle.push_back(std::move(line));
}

struct Download {
    std::size_t limit;
    std::string body;

    static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* self) {
        auto& download = *static_cast<Download*>(self);
        // Taking fewer bytes than offered makes curl stop with CURLE_WRITE_ERROR, which
        // `overNetwork` reports as TooLarge. With a limit of 10 and 8 bytes held, a piece of 2
        // still fits and a piece of 3 is refused.
        if (download.body.size() + count > download.limit) return 0;
        download.body.append(bytes, count);
        return count;
    }
};

using Headers = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;

Headers headersOf(const Request& request) {
    // A header without a value is left out: curl would otherwise announce larger bodies with
    // "Expect: 100-continue" and wait for the server's go-ahead.
    curl_slist* list = curl().curl_slist_append(nullptr, "Expect:");
    if (!request.contentType.empty())
        list = curl().curl_slist_append(list, ("Content-Type: " + request.contentType).c_str());
    return {list, curl().curl_slist_free_all};
}

// Curl does not copy the body, so `request` must outlive the transfer.
void configure(CURL* easy, const Request& request) {
    bool loopback = isLoopback(request.url);
    curl().curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl().curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, loopback ? "http,https" : "https");
    // An empty proxy also overrules the proxy variables of the environment, so loopback is reached
    // directly.
    if (loopback) curl().curl_easy_setopt(easy, CURLOPT_PROXY, "");
    curl().curl_easy_setopt(easy, CURLOPT_PATH_AS_IS, 1L);
    curl().curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl().curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
    // Less than one byte a second for `kSilenceSeconds` ends the transfer. This still guards an
    // exchange whose `timeout` is zero, which curl takes as no limit.
    curl().curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl().curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, kSilenceSeconds);
    curl().curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
    if (!request.bearer.empty()) {
        curl().curl_easy_setopt(easy, CURLOPT_HTTPAUTH, CURLAUTH_BEARER);
        curl().curl_easy_setopt(easy, CURLOPT_XOAUTH2_BEARER, request.bearer.c_str());
    }
    if (request.method != "GET") {
        // POSTFIELDS makes this a POST and CUSTOMREQUEST replaces the verb, so a PUT sends its
        // body the same way. The explicit size keeps a body with zero bytes in it whole.
        curl().curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
        curl().curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        curl().curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.data());
    }
}

CURLcode perform(Line& line) {
    curl().curl_multi_add_handle(line.multi, line.easy);
    int running = 0;
    // The poll returns after `kAbortCheckMilliseconds` at the latest, so an abort is noticed even
    // on a silent connection.
    while (!shared().aborted && curl().curl_multi_perform(line.multi, &running) == CURLM_OK && running > 0) {
        curl().curl_multi_poll(line.multi, nullptr, 0, kAbortCheckMilliseconds, nullptr);
    }
    int queued = 0;
    // Read before the handle is removed, which would invalidate the message. If none is queued, as
    // after an abort in mid-transfer, the exchange counts as aborted.
    const CURLMsg* done = curl().curl_multi_info_read(line.multi, &queued);
    CURLcode result = done ? done->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl().curl_multi_remove_handle(line.multi, line.easy);
    return result;
}

Response overNetwork(const Request& request) {
    auto line = takeLine();
    Download download{request.sizeLimit};
    Headers headers = headersOf(request);
    configure(line->easy, request);
    curl().curl_easy_setopt(line->easy, CURLOPT_HTTPHEADER, headers.get());
    curl().curl_easy_setopt(line->easy, CURLOPT_WRITEFUNCTION, &Download::receive);
    curl().curl_easy_setopt(line->easy, CURLOPT_WRITEDATA, &download);

    CURLcode result = perform(*line);
    long status = 0;
    // Asked while the line is still ours: once returned, it may carry another thread's exchange.
    curl().curl_easy_getinfo(line->easy, CURLINFO_RESPONSE_CODE, &status);
    returnLine(std::move(line));

    switch (result) {
        // A status such as 404 arrives here too, since curl counts it as a completed transfer.
        case CURLE_OK: return {.status = static_cast<int>(status), .body = std::move(download.body)};
        case CURLE_WRITE_ERROR: return {.failure = Failure::TooLarge, .error = "the reply is too large"};
        case CURLE_UNSUPPORTED_PROTOCOL: return Response::failed("only HTTPS is spoken to other machines");
        default: return Response::failed(curl().curl_easy_strerror(result));
    }
}

std::string hostOf(std::string_view url) {
    std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl().curl_url(), curl().curl_url_cleanup);
    char* host = nullptr;
    // Without a scheme the parse fails and the host is empty, which `isLoopback` takes for another
    // machine.
    if (curl().curl_url_set(parsed.get(), CURLUPART_URL, std::string(url).c_str(), 0) != CURLUE_OK) return {};
    if (curl().curl_url_get(parsed.get(), CURLUPART_HOST, &host, 0) != CURLUE_OK) return {};
    std::string name = host;
    curl().curl_free(host);
    return name;
}

}  // namespace

Response send(const Request& request) {
    // The copied pointer keeps this interceptor alive if `setInterceptor` replaces it meanwhile.
    // The lock is released before the call, so exchanges do not queue behind one another.
    std::unique_lock lock(shared().mutex);
    auto interceptor = shared().interceptor;
    lock.unlock();
    return interceptor ? (*interceptor)(request, overNetwork) : overNetwork(request);
}

std::string encodeFields(const Fields& fields) {
    std::string encoded;
    for (const auto& [name, value] : fields) {
        if (!encoded.empty()) encoded += '&';
        encoded += text::percentEncode(name) + '=' + text::percentEncode(value);
    }
    return encoded;
}

Request formPost(std::string url, const Fields& fields) {
    return {"POST", std::move(url), encodeFields(fields), "application/x-www-form-urlencoded"};
}

bool isLoopback(std::string_view url) {
    std::string host = hostOf(url);
    in_addr address{};
    if (inet_pton(AF_INET, host.c_str(), &address) == 1) return ntohl(address.s_addr) >> 24 == kLoopbackNetwork;
    return host == "localhost" || host == "[::1]";
}

void setInterceptor(Interceptor interceptor) {
    std::lock_guard lock(shared().mutex);
    shared().interceptor = interceptor ? std::make_shared<Interceptor>(std::move(interceptor)) : nullptr;
}

void setAborted(bool aborted) { shared().aborted = aborted; }

}  // namespace platform::http
