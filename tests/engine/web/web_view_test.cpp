/*
 * Loads small pages into a web view and checks what is drawn, which texts result and which
 * statuses are reported. An interceptor answers the requests from a map of files, and a handler
 * collects the addresses that would leave the program, so no test needs a network or a browser.
 * Pages load over several frames, hence the steps after a load or a tapped link.
 */
#include "engine/web/web_view.h"

#include "engine/render/screen.h"
#include "platform/http.h"
#include "platform/opener.h"
#include "tests/support/pixels.h"
#include "tests/support/touch_test_base.h"

namespace engine {
namespace {

using support::LooksLike;
using support::pixelAt;
using testing::ElementsAre;

const std::string kSite = "https://pages.example";

/// A view of 600 × 800 with its top left at (75, 1067), on a site whose files the test provides.
class WebViewTest : public support::TouchTest {
protected:
    WebViewTest() {
        view.object().sizeDelta = {600, 800};
        view.onFinished.add({&view, [this](int status) { statuses.push_back(status); }});
        platform::opener::setHandler([this](const std::string& address) { opened.push_back(address); });
        platform::http::setInterceptor([this](const platform::http::Request& request, auto) {
            // An address off the site fails as if there were no connection, which the view reports
            // as status 0; an unknown path on the site is a 404.
            if (!request.url.starts_with(kSite)) return platform::http::Response::failed();
            const auto file = files.find(request.url.substr(kSite.size()));
            return file == files.end() ? platform::http::Response{.status = 404}
                                       : platform::http::Response{.status = 200, .body = file->second};
        });
    }

    // Both handlers capture this fixture, so they must be gone before it is.
    ~WebViewTest() override {
        platform::http::setInterceptor({});
        platform::opener::setHandler({});
    }

    void open(const std::string& path) {
        view.load(kSite + path);
        step(2);
    }

    std::vector<std::string> texts() const {
        std::vector<std::string> found;
        for (const Text* text : view.object().allInChildren<Text>()) found.push_back(text->text);
        return found;
    }

    void tapWords(std::string_view words) {
        for (const Text* text : view.object().allInChildren<Text>()) {
            // Returns at once, because following the link may replace the very texts the loop is
            // walking over.
            if (text->text == words) return tap(text->object()), step(2);
        }
        ADD_FAILURE() << "no " << words;
    }

    WebView& view = canvas.addChild("Web").add<WebView>();
    std::map<std::string, std::string> files;
    std::vector<int> statuses;
    std::vector<std::string> opened;
};

TEST_F(WebViewTest, DrawsAStyledPageAtTwiceItsSizeAndScrollsItWithinItsRectangle) {
    files["/web/a.html"] = "<link rel=stylesheet href='../css/a.css'><img src='red.png'><img src=gone.png><div></div>";
    // The sheet imports itself, and loading must still come to an end.
    files["/css/a.css"] =
        "@import 'a.css'; body { margin: 0 } img { display: block } "
        "div { height: 900px; background: #00ff00 }";
    files["/web/red.png"] = encodePng(Picture(50, 50, {255, 0, 0, 255}));
    open("/web/a.html");
    EXPECT_THAT(statuses, ElementsAre(200));

    const Picture top = captureScreen();
    // The image of 50 is drawn 100 wide and high: 95 in is red, 105 to the right is the white
    // page, and 105 down is the green block. The missing image takes up no room.
    EXPECT_THAT(pixelAt(top, {75 + 95, 1067 - 95}), LooksLike(0xff0000));
    EXPECT_THAT(pixelAt(top, {75 + 105, 1067 - 95}), LooksLike(0xffffff));
    EXPECT_THAT(pixelAt(top, {75 + 95, 1067 - 105}), LooksLike(0x00ff00));

    drag({375, 500}, {0, 200});
    const Picture scrolled = captureScreen();
    // Scrolled by 200, the image of 100 has left the view, so green starts right at its top.
    EXPECT_THAT(pixelAt(scrolled, {75 + 95, 1067 - 5}), LooksLike(0x00ff00));
    // Whatever differs from the black background must fill the view's rectangle exactly; page
    // content spilling over would widen it.
    EXPECT_EQ(support::inkOf(scrolled, {0, 0, 0, 255}), view.object().worldRect());

    view.setAlpha(0.5f);
    EXPECT_THAT(pixelAt(captureScreen(), {375, 667}).g, testing::AllOf(testing::Gt(100), testing::Lt(220)));
    view.hide();
    EXPECT_TRUE(support::inkOf(captureScreen(), {0, 0, 0, 255}).empty());
}

TEST_F(WebViewTest, BreaksJapaneseLinesByItsRules) {
    // Five characters of 10 fit in 50, but 。 may not begin a line, so お moves down with it.
    files["/a.html"] = "<p style='width: 50px; font-size: 10px'>あいうえお。か\xff</p>";
    open("/a.html");
    EXPECT_THAT(texts(), ElementsAre("あいうえ", "お。か\uFFFD"));
}

TEST_F(WebViewTest, FollowsLinksWithinTheSiteAndHandsOthersToTheDesktop) {
    // The 2000 px margin keeps "next" out of sight until "down" has scrolled to its anchor. The
    // file link goes neither to the desktop nor into the view.
    files["/a.html"] =
        "<p><a href='https://example.com/x?a=1'>out</a></p><p><a href='file:///etc/passwd'>file</a></p>"
        "<p><a href='#end'>down</a></p><p id=end style='margin: 2000px 0'><a href=b.html>next</a></p>";
    files["/b.html"] = "second";
    open("/a.html");
    for (const char* link : {"out", "file", "down", "next"}) tapWords(link);

    EXPECT_THAT(opened, ElementsAre("https://example.com/x?a=1"));
    EXPECT_THAT(texts(), ElementsAre("second"));
    EXPECT_EQ(view.scrollView().offset(), 0);
}

TEST_F(WebViewTest, ReportsFailuresAndOnlyTheLatestLoad) {
    files["/slow.html"] = "stale";
    // No step is taken before the next load replaces this one, so its 200 must never be reported.
    view.load(kSite + "/slow.html");
    open("/gone.html");
    view.load("https://unreachable.example/");
    step(2);
    EXPECT_THAT(statuses, ElementsAre(404, 0));
    EXPECT_THAT(texts(), ElementsAre("ページを表示できませんでした。"));

    view.load(kSite + "/slow.html");
    jobs::runInLockstep(3);
    view.load(kSite + "/slow.html");
    // The view dies with a load under way; the count stays at the two statuses from above.
    view.object().destroy();
    step(6);
    EXPECT_EQ(statuses.size(), 2u);
}

}  // namespace
}  // namespace engine
