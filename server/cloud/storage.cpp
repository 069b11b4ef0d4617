#include <fmt/format.h>

#include "platform/files.h"
#include "server/cloud/routes.h"
#include "server/core/backend.h"
#include "server/core/sessions.h"

namespace server::cloud {
namespace {

namespace files = platform::files;

constexpr std::string_view kThumbnails = "thumbnail/";
constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";

constexpr std::pair<const char*, const char*> kContentTypes[] = {
    {".html", "text/html; charset=utf-8"},
    {".css", "text/css; charset=utf-8"},
    {".png", "image/png"},
    {".jpg", "image/jpeg"},
    {".svg", "image/svg+xml"},
};

std::string safePath(const HttpRequest& request) {
    auto path = files::safeRelativePath(request.path);
    if (!path) throw Status::BadRequest;
    return *path;
}

HttpResponse serveFile(const files::Path& file) {
    auto bytes = files::read(file);
    if (!bytes) throw Status::NotFound;
    for (auto [extension, type] : kContentTypes) {
        if (file.extension() == extension) return {std::move(*bytes), type};
    }
    return {std::move(*bytes), "application/octet-stream"};
}

HttpResponse readObject(Backend& backend, const HttpRequest& request) {
    backend.bearerOf(request);
    std::string path = safePath(request);
    bool uploaded = path.starts_with(kThumbnails);
    return serveFile((uploaded ? backend.options.data : backend.options.content) / "storage" / path);
}

HttpResponse writeThumbnail(Backend& backend, const HttpRequest& request) {
    std::string uid = backend.bearerOf(request);
    std::string path = safePath(request);
    std::optional<UserId> owner;
    backend.transact([&](Context& context) { owner = sessions::accountOf(context, uid); });
    if (!owner || path != fmt::format("{}thum{}.png", kThumbnails, *owner)) throw Status::Forbidden;
    if (!request.body.starts_with(kPngSignature)) throw Status::BadRequest;
    if (!files::write(backend.options.data / "storage" / path, request.body)) throw Status::ServerError;
    return {};
}

HttpResponse readPage(Backend& backend, const HttpRequest& request) {
    return serveFile(backend.options.content / "web" / safePath(request));
}

}  // namespace

void addStorageRoutes(Router& router, Backend& backend) {
    router.add("GET", "/storage/", backend.serve(readObject));
    router.add("PUT", "/storage/", backend.serve(writeThumbnail), Router::kLargestBodyLimit);
    router.add("GET", "/web/", backend.serve(readPage));
}

}  // namespace server::cloud
