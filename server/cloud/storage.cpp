/*
 * Serves files from two roots: the built content, and the data folder that holds uploaded
 * thumbnails. An index built when the routes are added maps each story file to the stories that
 * use it. Reading an object looks its path up there and asks the bookshelf about ownership, while
 * thumbnails skip that check. An upload is accepted under one name only, derived from the
 * uploader's account.
 */
#include <fmt/format.h>

#include <map>
#include <memory>

#include "common/stories.h"
#include "platform/files.h"
#include "platform/text.h"
#include "server/cloud/routes.h"
#include "server/core/backend.h"
#include "server/core/bookshelf.h"
#include "server/core/sessions.h"

namespace server::cloud {
namespace {

namespace files = platform::files;
namespace text = platform::text;

constexpr std::string_view kThumbnails = "thumbnail/";
// The eight bytes with which a PNG file begins.
constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";

constexpr std::pair<const char*, const char*> kContentTypes[] = {
    {".html", "text/html; charset=utf-8"},
    {".css", "text/css; charset=utf-8"},
    {".png", "image/png"},
    {".jpg", "image/jpeg"},
    {".svg", "image/svg+xml"},
};

// Both roots are joined with a path from the request, so it passes through here first, and one
// that is refused ends as BadRequest.
std::string safePath(const HttpRequest& request) {
    auto path = files::safeRelativePath(request.path);
    if (!path) throw Status::BadRequest;
    return *path;
}

HttpResponse serveFile(const files::Path& file) {
    auto bytes = files::read(file);
    if (!bytes) throw Status::NotFound;
    // The comparison is exact, so "a.png" is sent as image/png but "a.PNG" falls through to the
    // general binary type.
    for (auto [extension, type] : kContentTypes) {
        if (file.extension() == extension) return {std::move(*bytes), type};
    }
    return {std::move(*bytes), "application/octet-stream"};
}

/// The files of the storage that belong to stories: each script, and the pictures that a chat script shows. A file
/// that belongs to no story is nobody's to keep back.
class StoryFiles {
public:
    explicit StoryFiles(const files::Path& storage) {
        using common::StoryKind;
        for (const common::Story& story : common::stories()) {
            const std::string script =
                fmt::format("{}/{}.csv", story.kind == StoryKind::Chat ? "ss" : "adventure", story.file);
            // Pointers into the list of common::stories() are kept, so that list must stay in
            // place as long as this index lives.
            stories_[script].push_back(&story);
            if (story.kind != StoryKind::Chat) continue;
            // A script that cannot be read counts as empty: it stays in the index, but adds no
            // pictures.
            for (const std::string& picture : picturesOf(files::read(storage / script).value_or(""))) {
                auto& users = stories_[fmt::format("ssimage/{}.png", picture)];
                // A script may show one picture many times, and its story is still listed once.
                // Stories that share a picture are all listed under it.
                if (std::ranges::find(users, &story) == users.end()) users.push_back(&story);
            }
        }
    }

    /// Whether the user may have the file: one that belongs to no story, or to one that the user owns.
    bool mayRead(Backend& backend, std::string_view uid, std::string_view path) const {
        const auto found = stories_.find(path);
        if (found == stories_.end()) return true;
        const auto& stories = found->second;
        // Settled before the transaction, so files of free stories cost no database work.
        if (std::ranges::any_of(stories, &common::Story::free)) return true;
        bool owned = false;
        backend.transact([&](Context& context) {
            const std::optional<UserId> user = sessions::accountOf(context, std::string(uid));
            // Owning one of the stories that share the file is enough. A cloud user without an
            // account owns none of them.
            owned = user && std::ranges::any_of(stories, [&](const common::Story* story) {
                        return bookshelf::owns(context, *user, *story);
                    });
        });
        return owned;
    }

private:
    /// As the chat player reads them: a still named in the second line, and a picture in the fifth field of a row.
    static std::vector<std::string> picturesOf(std::string_view script) {
        constexpr size_t kHeader = 1, kStill = 2, kFirstRow = 3, kPicture = 4;
        const std::vector<std::string> lines = text::lines(text::sanitize(script));
        std::vector<std::string> pictures;
        const auto take = [&](size_t line, size_t field) {
            // A line that is missing or too short gives nothing, and so does a field that is empty
            // or "0".
            const auto fields = line < lines.size() ? text::split(lines[line], ',') : std::vector<std::string>{};
            if (field < fields.size() && !fields[field].empty() && fields[field] != "0")
                pictures.push_back(fields[field]);
        };
        take(kHeader, kStill);
        for (size_t line = kFirstRow; line < lines.size(); ++line) take(line, kPicture);
        return pictures;
    }

    // Keyed by the path below the storage folder, such as "ss/x.csv" for a chat story whose file
    // is "x". It is filled in the constructor and only read afterwards, so requests can share it
    // without a lock. std::less<> lets a string_view be looked up without a copy.
    std::map<std::string, std::vector<const common::Story*>, std::less<>> stories_;
};

HttpResponse readObject(Backend& backend, const StoryFiles& stories, const HttpRequest& request) {
    const std::string uid = backend.bearerOf(request);
    std::string path = safePath(request);
    // The prefix decides both the root and the check: uploads come from the data folder, all else
    // from the content.
    bool uploaded = path.starts_with(kThumbnails);
    // A sold story's script and pictures are its owners' only.
    if (!uploaded && !stories.mayRead(backend, uid, path)) throw Status::Forbidden;
    return serveFile((uploaded ? backend.options.data : backend.options.content) / "storage" / path);
}

HttpResponse writeThumbnail(Backend& backend, const HttpRequest& request) {
    std::string uid = backend.bearerOf(request);
    std::string path = safePath(request);
    std::optional<UserId> owner;
    backend.transact([&](Context& context) { owner = sessions::accountOf(context, uid); });
    // For account 123456789 the only path accepted is "thumbnail/thum123456789.png", so a user can
    // replace no one else's picture. A cloud user without an account cannot upload.
    if (!owner || path != fmt::format("{}thum{}.png", kThumbnails, *owner)) throw Status::Forbidden;
    if (!request.body.starts_with(kPngSignature)) throw Status::BadRequest;
    if (!files::write(backend.options.data / "storage" / path, request.body)) throw Status::ServerError;
    return {};
}

// Asks for no bearer token, unlike the storage handlers, so pages open without signing in.
HttpResponse readPage(Backend& backend, const HttpRequest& request) {
    return serveFile(backend.options.content / "web" / safePath(request));
}

}  // namespace

void addStorageRoutes(Router& router, Backend& backend) {
    // Built once, so scripts changed later are not seen until the routes are added anew. The
    // handler shares ownership, which keeps the index alive after this function returns.
    auto stories = std::make_shared<const StoryFiles>(backend.options.content / "storage");
    router.add("GET", "/storage/",
               [&backend, stories](const HttpRequest& request) { return readObject(backend, *stories, request); });
    router.add("PUT", "/storage/", backend.serve(writeThumbnail), Router::kLargestBodyLimit);
    router.add("GET", "/web/", backend.serve(readPage));
}

}  // namespace server::cloud
