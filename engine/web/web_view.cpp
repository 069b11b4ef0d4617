/*
 * Fetches a page with its files in a job, lays it out there, and builds the result into a scroll
 * view. `load` empties the view and starts `fetch`, whose result reaches `present`. Links come
 * back through `follow`, which scrolls, loads or hands the address to the desktop. `fetch` is
 * static and works on copies, so it touches no state of the view.
 */
#include "engine/web/web_view.h"

#include "engine/core/jobs.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/web/address.h"
#include "engine/web/page_objects.h"
#include "platform/http.h"
#include "platform/log.h"
#include "platform/opener.h"

namespace engine {
namespace {

constexpr size_t kMaxPageSize = 1 << 20;
constexpr size_t kMaxFileSize = 4 << 20;
// Files that failed count too, as they also get an entry.
constexpr size_t kMaxFiles = 64;
constexpr std::chrono::seconds kTimeout{20};

/// The page, then its style sheets, then what those refer to.
constexpr int kMaxRounds = 3;

constexpr const char* kFailurePage =
    "<p style='margin-top: 80px; text-align: center; color: #7a88a3'>ページを表示できませんでした。</p>";

platform::http::Response get(const std::string& address, size_t sizeLimit) {
    auto response = platform::http::send({.url = address, .sizeLimit = sizeLimit, .timeout = kTimeout});
    if (!response.ok()) {
        // The query may say who is asking.
        platform::logs::warn("Cannot fetch {} (status {})", address.substr(0, address.find('?')), response.status);
        // An error reply may have a body of its own, which must not pass for a style sheet or
        // picture.
        response.body.clear();
    }
    return response;
}

}  // namespace

struct WebView::Loaded {
    int status = 0;
    web::Sources sources;
    web::Page page;
};

void WebView::load(const std::string& address) {
    address_ = address;
    anchors_.clear();
    scrollView().content->destroyChildren();
    // Drops the callback of an earlier load, so a late result cannot fill the view with the wrong
    // page.
    loading_ = std::make_unique<Trackable>();
    // The fragment is left out of the request but stays in `address_`, from which `present`
    // scrolls to it.
    jobs::run([address, size = object().size()] { return fetch(web::withoutFragment(address), size); },
              {loading_.get(), [this](const Loaded& loaded) { present(loaded); }});
}

void WebView::setAlpha(float alpha) { viewport().get<CanvasGroup>().alpha = alpha; }

void WebView::setCornerRadius(float radius) {
    viewport().get<Mask>().cornerRadius = viewport().get<Image>().cornerRadius = radius;
}

ScrollView& WebView::scrollView() { return viewport().get<ScrollView>(); }

// Creates the objects on the first call, so the setters do not depend on `awake` having run.
Object& WebView::viewport() {
    if (viewport_) return *viewport_;
    viewport_ = object().addChild("Viewport");
    viewport_->anchorMin = {0, 0};
    viewport_->anchorMax = {1, 1};
    viewport_->add<CanvasGroup>();
    viewport_->add<Image>().raycastTarget = true;
    viewport_->add<Mask>();

    Object& page = viewport_->addChild("Page");
    // Pinned to the top edge and as wide as the viewport, so `sizeDelta.y` alone is the page's
    // height.
    page.anchorMin = page.pivot = {0, 1};
    page.anchorMax = {1, 1};
    viewport_->add<ScrollView>().content = page;
    return *viewport_;
}

WebView::Loaded WebView::fetch(const std::string& address, Vec2 viewSize) {
    auto response = get(address, kMaxPageSize);
    // The notice is laid out like any page, while `status` keeps the real outcome for
    // `onFinished`.
    Loaded loaded{response.status, {address, response.ok() ? std::move(response.body) : kFailurePage}};
    auto& files = loaded.sources.files;
    loaded.page = web::layOutPage(loaded.sources, viewSize);
    // Each layout can reveal further files: the first asks for a style sheet, and the next, having
    // read it, for a picture named there. The limit on rounds also ends the loop when files beyond
    // `kMaxFiles` stay missing.
    for (int round = 0; round < kMaxRounds && !loaded.page.missingFiles.empty(); ++round) {
        for (const std::string& file : loaded.page.missingFiles) {
            if (files.size() < kMaxFiles) files[file] = get(file, kMaxFileSize).body;
        }
        loaded.page = web::layOutPage(loaded.sources, viewSize);
    }
    return loaded;
}

void WebView::present(const Loaded& loaded) {
    Object& content = *scrollView().content;
    content.sizeDelta.y = loaded.page.height;
    viewport().get<Image>().color = loaded.page.background;
    web::buildPage(content, loaded.page, loaded.sources, {this, &WebView::follow});
    // Must be set before the scroll below, which looks the fragment up here.
    anchors_ = loaded.page.anchors;
    scrollToFragment(address_);
    onFinished.emit(loaded.status);
}

void WebView::follow(const std::string& link) {
    // A link within the page only scrolls and fetches nothing.
    if (web::withoutFragment(link) == web::withoutFragment(address_)) {
        scrollToFragment(link);
    } else if (web::sameSite(link, address_)) {
        load(link);
    } else {
        platform::opener::open(link);
    }
}

void WebView::scrollToFragment(const std::string& address) {
    const auto anchor = anchors_.find(web::fragmentOf(address));
    // Without a matching anchor the view goes to the top.
    scrollView().scrollTo(anchor == anchors_.end() ? 0 : anchor->second);
}

}  // namespace engine
