/*
 * Lays out an HTML page once and records it as a flat list of pieces, with link areas and anchors
 * beside what is drawn. `record` drives litehtml, which calls back into the same object: for
 * fonts, word widths, style sheets and picture sizes while the document is built and rendered,
 * then for shapes and text while it is drawn. Pieces keep the order of those calls, and
 * neighbouring runs of text or link areas are merged. A file that is not at hand is noted in the
 * page and read as empty.
 */
#include "engine/web/page.h"

#include <litehtml/litehtml.h>

#include <deque>
#include <utility>

#include "engine/render/fonts.h"
#include "engine/web/address.h"
#include "platform/line_break.h"
#include "platform/picture.h"
#include "platform/text.h"

namespace engine::web {
namespace {

namespace html = litehtml;

// These rules stand in for a browser's built-in sheet, and the page's own styles override them. An
// element that is not named here stays inline, litehtml's initial display.
constexpr const char* kDefaultStyles = R"(
html, body, div, p, h1, h2, h3, h4, h5, h6, ul, ol, dl, dt, dd, hr, pre, blockquote, address, center, header, footer,
main, nav, section, article, aside, figure, figcaption, details, summary, form { display: block }
head, title, meta, link, style, script, template, [hidden] { display: none }
html { color: #33405e; line-height: 1.6 }
body { margin: 12px }
p, ul, ol, dl, pre, blockquote, figure { margin: 1em 0 }
h1, h2, h3, h4, h5, h6 { margin: 0.8em 0; font-weight: bold }
h1 { font-size: 1.6em } h2 { font-size: 1.3em } h3 { font-size: 1.1em } small, sub, sup { font-size: 0.85em }
b, strong, th { font-weight: bold }
a[href] { color: #2389c4; text-decoration: underline }
u, ins { text-decoration: underline } s, del { text-decoration: line-through }
sub { vertical-align: sub } sup { vertical-align: super }
br { display: block } img { display: inline-block } pre { white-space: pre-wrap } center, th { text-align: center }
hr { margin: 1em 0; border-top: 1px solid #ccd6e4 }
ul, ol { padding-left: 1.8em } dd, blockquote { margin-left: 1.8em }
li { display: list-item } ul { list-style-type: disc } ol { list-style-type: decimal } li ul, li ol { margin: 0 }
table { display: table; border-collapse: separate; border-spacing: 2px } caption { display: table-caption }
thead { display: table-header-group } tbody { display: table-row-group } tfoot { display: table-footer-group }
tr { display: table-row } td, th { display: table-cell; padding: 2px; vertical-align: middle }
)";

constexpr int kDefaultFontSize = 15;
constexpr int kMaxFontSize = 200;
constexpr int kCssPixelsPerInch = 96;
constexpr int kPointsPerInch = 72;
constexpr int kMediumWeight = 500;
constexpr int kBoldWeight = 600;

/// The height of a run of text, in ems.
constexpr float kTextHeight = 1.2f;

/// A longer word, such as an address, may break anywhere.
constexpr size_t kLongestWord = 24;

// What a litehtml font handle points to. `decoration` holds litehtml's flags for lines under or
// through the text.
struct Font {
    TextStyle style;
    unsigned decoration;
};

Color toColor(html::web_color c) { return {c.red / 255.f, c.green / 255.f, c.blue / 255.f, c.alpha / 255.f}; }

// litehtml counts in CSS pixels with y growing downward. The result is scaled to the engine's
// units but keeps that direction, so `min` is the top left corner.
Rect toRect(const html::position& at) {
    const Vec2 min{at.x, at.y};
    return {min * kUnitsPerCssPixel, (min + Vec2{at.width, at.height}) * kUnitsPerCssPixel};
}

/// The pieces have one radius for all four corners.
float toRadius(const html::border_radiuses& radii) {
    // The smallest corner wins: radii of 8, 8, 0 and 0 give 0, so a box that is rounded only at
    // the top is drawn square.
    return std::min({radii.top_left_x, radii.top_right_x, radii.bottom_left_x, radii.bottom_right_x}) *
           kUnitsPerCssPixel;
}

// None and hidden are the two lowest values of litehtml's border styles, so whatever is above them
// is drawn.
bool shows(const html::border& side) { return side.width > 0 && side.style > html::border_style_hidden; }

bool isSpace(char32_t c) { return c == U' ' || (c >= U'\t' && c <= U'\r'); }

/// Extends `rect` over `next` if that goes on in the same line.
bool join(Rect& rect, const Rect& next) {
    // Comparing for equality works because edges that touch come from the same pixel positions
    // through the same arithmetic in `toRect`.
    if (next.min != Vec2(rect.max.x, rect.min.y) || next.max.y != rect.max.y) return false;
    rect.max.x = next.max.x;
    return true;
}

/// Answers the HTML engine's questions, and writes down what it draws.
class Recorder final : public html::document_container {
public:
    // Keeps a reference to `sources`, which must outlive the recorder. The view is cut down to
    // whole CSS pixels.
    Recorder(const Sources& sources, Vec2 viewSize) : sources_(sources), view_(viewSize / kUnitsPerCssPixel) {}

    // Can run only once per recorder, since it moves the finished page out; hence the `&&`.
    Page record() && {
        html::context context;
        context.load_master_stylesheet(kDefaultStyles);
        const auto document =
            html::document::createFromUTF8(platform::text::sanitize(sources_.html).c_str(), this, &context);
        if (!document || !document->root()) return {};
        document->render(view_.x);

        // litehtml leaves out what lies outside the clip it is given, so the clip covers the whole
        // document and not just the view. A document shorter than the view still gets the view's
        // height.
        const html::position whole(0, 0, view_.x, std::max(view_.y, document->height()));
        document->draw(0, 0, 0, &whole);
        page_.height = document->height() * kUnitsPerCssPixel;
        // Link areas are added after all drawing. They therefore follow the drawn pieces in the
        // list, and `addLink` can find the area before as the last piece.
        for (const auto& link : document->root()->select_all("a[href]")) {
            addLink(*link, resolve(sources_.address, link->get_attr("href", "")));
        }
        for (const auto& element : document->root()->select_all("[id]")) {
            // With y growing downward, `min.y` is the element's top edge.
            page_.anchors.emplace(element->get_attr("id", ""), toRect(element->get_placement()).min.y);
        }
        // A member is not moved out by a plain return, so the move is spelled out.
        return std::move(page_);
    }

private:
    template <class Content>
    void add(const Rect& rect, Content content) {
        page_.pieces.emplace_back(rect, std::move(content));
    }

    template <class Content>
    Content* last() {
        // Looks at the very last piece only. Anything drawn between two runs thus keeps them
        // apart, and merging never changes what lies over what.
        return page_.pieces.empty() ? nullptr : std::get_if<Content>(&page_.pieces.back().content);
    }

    void addLink(const html::element& element, const std::string& address) {
        // An inline link may wrap over several lines and has no single rectangle that fits it. Its
        // children are followed instead, down to the separate words, and those on one line are
        // joined again below.
        if (element.get_display() == html::display_inline) {
            for (size_t i = 0; i < element.get_children_count(); ++i) addLink(*element.get_child(i), address);
            return;
        }
        // The placement is the content box alone; adding the padding makes a link styled as a
        // button respond over that area too.
        html::position box = element.get_placement();
        box += element.get_paddings();
        const Rect rect = toRect(box);
        if (rect.empty() || !element.is_visible()) return;
        const Page::Link* before = last<Page::Link>();
        if (!before || before->address != address || !join(page_.pieces.back().rect, rect))
            add(rect, Page::Link{address});
    }

    // ---- Files

    std::string addressOf(const char* reference, const char* base) const {
        // Dropping the fragment gives a file one key, however it is referred to. Without a base of
        // its own, a reference counts from the page's address.
        return withoutFragment(resolve(base && *base ? base : sources_.address, reference));
    }

    std::string_view file(const std::string& address) {
        const auto found = sources_.files.find(address);
        if (found != sources_.files.end()) return found->second;
        page_.missingFiles.insert(address);
        return {};
    }

    void import_css(html::tstring& text, const html::tstring& url, html::tstring& base) override {
        std::string reference = url;
        // The address may still carry the quotes it had in the style sheet.
        std::erase_if(reference, [](char c) { return c == '"' || c == '\''; });
        // `base` also goes back to litehtml, so that relative addresses inside the sheet are
        // resolved from the sheet and not from the page.
        base = addressOf(reference.c_str(), base.c_str());
        // A sheet that imports itself would never end.
        if (importedSheets_.insert(base).second) text = platform::text::sanitize(file(base));
    }

    void load_image(const char* source, const char* base, bool) override {
        // Called only for its side effect: a picture that is not at hand is noted as missing. An
        // empty source is skipped because it would resolve to the page itself.
        if (*source) file(addressOf(source, base));
    }

    void get_image_size(const char* source, const char* base, html::size& size) override {
        // A picture that is missing or cannot be measured takes up no room of its own, 0 by 0.
        const auto measured = *source ? platform::measurePicture(file(addressOf(source, base))) : std::nullopt;
        size.width = measured ? measured->width : 0;
        size.height = measured ? measured->height : 0;
    }

    // ---- Text

    html::uint_ptr create_font(const char*, int size, int weight, html::font_style, unsigned decoration,
                               html::font_metrics* metrics) override {
        size = std::clamp(size, 1, kMaxFontSize);
        metrics->height = std::lround(size * kTextHeight);
        // The height beyond one em is split evenly above and below. At size 20 the height is 24,
        // and 2 of the 4 extra pixels go into the ascent. The descent is what remains, so that
        // rounding cannot make the two differ from the height.
        metrics->ascent = std::lround(size * (fonts::kAscent + (kTextHeight - 1) / 2));
        metrics->descent = metrics->height - metrics->ascent;
        metrics->x_height = size / 2;
        // Makes litehtml pass spaces to `draw_text` as well. Without them, the words of a line
        // would not touch and could not be joined into one run.
        metrics->draw_spaces = true;
        const FontWeight cut = weight >= kBoldWeight     ? FontWeight::Bold
                               : weight >= kMediumWeight ? FontWeight::Medium
                                                         : FontWeight::Regular;
        // The handle is the address of the entry. A deque does not move its elements when it grows
        // at the end, so earlier handles stay valid; a vector would break them. Entries live as
        // long as the recorder, which is why `delete_font` does nothing.
        fonts_.push_back({{size * kUnitsPerCssPixel, cut, kTextHeight}, decoration});
        return reinterpret_cast<html::uint_ptr>(&fonts_.back());
    }

    static const Font& fontOf(html::uint_ptr handle) { return *reinterpret_cast<const Font*>(handle); }

    void split_text(const char* text, const std::function<void(const char*)>& onWord,
                    const std::function<void(const char*)>& onSpace) override {
        std::u32string word;
        const auto endWord = [&] {
            if (!word.empty()) onWord(platform::text::encode(std::exchange(word, {})).c_str());
        };
        for (char32_t c : platform::text::decode(text)) {
            // The word so far is handed over before `c` is looked at, so `c` begins the next one.
            // An unbroken run of 30 letters, with no earlier break allowed, arrives as 24 and 6.
            if (isSpace(c) || word.size() >= kLongestWord ||
                (!word.empty() && platform::canBreakBetween(word.back(), c)))
                endWord();
            if (isSpace(c)) {
                // `isSpace` accepts ASCII characters only, so the cast loses nothing.
                onSpace(std::string(1, static_cast<char>(c)).c_str());
            } else {
                word += c;
            }
        }
        endWord();
    }

    int text_width(const char* text, html::uint_ptr font) override {
        // Must measure with the same style that `draw_text` records, or the words would not fit
        // the places litehtml gives them.
        return std::lround(layoutText(text, fontOf(font).style).size.x / kUnitsPerCssPixel);
    }

    void draw_text(html::uint_ptr, const char* text, html::uint_ptr handle, html::web_color color,
                   const html::position& at) override {
        const Font& font = fontOf(handle);
        const Rect rect = toRect(at);
        Page::Words* before = last<Page::Words>();
        // Fonts are compared by address, which covers the decoration too; `Page::Words` keeps only
        // the style. A match therefore means that the earlier run has a rule exactly if this one
        // needs it.
        if (before && &font == lastFont_ && before->color == toColor(color) && join(page_.pieces.back().rect, rect)) {
            before->text += text;
            // The rule under or through these words lies just before them.
            if (font.decoration) page_.pieces.end()[-2].rect.max.x = rect.max.x;
            return;
        }
        if (font.decoration) {
            // The rule is one CSS pixel thick. It is added before the words, where the merging
            // above expects to find it.
            const float y = font.decoration & html::font_decoration_linethrough ? rect.centre().y : rect.max.y;
            add({{rect.min.x, y}, {rect.max.x, y + kUnitsPerCssPixel}}, Page::Box{toColor(color)});
        }
        add(rect, Page::Words{text, font.style, toColor(color)});
        lastFont_ = &font;
    }

    // ---- Shapes

    void draw_list_marker(html::uint_ptr, const html::list_marker& marker) override {
        const Rect rect = toRect(marker.pos);
        add(rect,
            Page::Box{toColor(marker.color), marker.marker_type == html::list_style_type_square ? 0 : rect.size().x});
    }

    void draw_background(html::uint_ptr, const html::background_paint& paint) override {
        const float radius = toRadius(paint.border_radius);
        // The root's colour belongs to the page as a whole and is kept apart from the pieces.
        if (paint.color.alpha > 0 && paint.is_root) {
            page_.background = toColor(paint.color);
        } else if (paint.color.alpha > 0) {
            add(toRect(paint.clip_box), Page::Box{toColor(paint.color), radius});
        }
        if (paint.image.empty()) return;
        // The picture may be larger than its box, so it is clipped to the box and its rounded
        // corners. litehtml draws `img` elements through this call as well.
        add(toRect(paint.clip_box), Page::Clip{radius});
        add(toRect({paint.position_x, paint.position_y, paint.image_size.width, paint.image_size.height}),
            Page::Picture{addressOf(paint.image.c_str(), paint.baseurl.c_str())});
        del_clip();
    }

    void draw_borders(html::uint_ptr, const html::borders& borders, const html::position& at, bool) override {
        const float radius = toRadius(borders.radius);
        // Only a border that shows on all four sides can become one rounded frame, and it takes
        // its colour and width from the top side. Other borders are made of straight strips.
        if (radius > 0 && shows(borders.top) && shows(borders.left) && shows(borders.right) && shows(borders.bottom)) {
            return add(toRect(at),
                       Page::Frame{toColor(borders.top.color), borders.top.width * kUnitsPerCssPixel, radius});
        }
        // Each strip lies inside the box: with the box from y 10 to 60 and a bottom border of 2,
        // that strip starts at 58. The strips overlap at the corners, where the left and right
        // ones come later and lie on top.
        const std::pair<const html::border&, html::position> sides[] = {
            {borders.top, {at.x, at.y, at.width, borders.top.width}},
            {borders.bottom, {at.x, at.bottom() - borders.bottom.width, at.width, borders.bottom.width}},
            {borders.left, {at.x, at.y, borders.left.width, at.height}},
            {borders.right, {at.right() - borders.right.width, at.y, borders.right.width, at.height}}};
        for (const auto& [side, strip] : sides) {
            if (shows(side)) add(toRect(strip), Page::Box{toColor(side.color)});
        }
    }

    void set_clip(const html::position& at, const html::border_radiuses& radii, bool, bool) override {
        add(toRect(at), Page::Clip{toRadius(radii)});
    }

    // Ends the clip opened last; its rectangle has no meaning. Each `Clip` piece needs one of
    // these after it.
    void del_clip() override { add({}, Page::EndClip{}); }

    // ---- The device

    int pt_to_px(int points) const override { return std::lround(1.f * points * kCssPixelsPerInch / kPointsPerInch); }
    int get_default_font_size() const override { return kDefaultFontSize; }
    const char* get_default_font_name() const override { return "sans-serif"; }
    void get_client_rect(html::position& client) const override { client = {0, 0, view_.x, view_.y}; }
    void get_language(html::tstring& language, html::tstring&) const override { language = "ja"; }

    // Media queries in the page's styles are tested against these values, with the view standing
    // for the whole device.
    void get_media_features(html::media_features& media) const override {
        media.type = html::media_type_screen;
        media.width = media.device_width = view_.x;
        media.height = media.device_height = view_.y;
        media.color = 8;
        media.resolution = kCssPixelsPerInch * kUnitsPerCssPixel;
    }

    // ---- What a recorded page has no use for

    void delete_font(html::uint_ptr) override {}
    void set_caption(const char*) override {}
    void set_base_url(const char*) override {}
    void link(const std::shared_ptr<html::document>&, const html::element::ptr&) override {}
    void on_anchor_click(const char*, const html::element::ptr&) override {}
    void set_cursor(const char*) override {}
    void transform_text(html::tstring&, html::text_transform) override {}
    html::element::ptr create_element(const char*, const html::string_map&,
                                      const std::shared_ptr<html::document>&) override {
        // Null lets litehtml make its own element for the tag.
        return nullptr;
    }

    const Sources& sources_;
    glm::ivec2 view_;
    Page page_;
    std::deque<Font> fonts_;
    // The font of the latest `Words` piece, meaningful only while that piece is the last one.
    const Font* lastFont_ = nullptr;
    std::set<std::string> importedSheets_;
};

}  // namespace

Page layOutPage(const Sources& sources, Vec2 viewSize) { return Recorder(sources, viewSize).record(); }

}  // namespace engine::web
