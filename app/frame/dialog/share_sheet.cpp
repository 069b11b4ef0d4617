/*
 * Builds a sheet on a canvas of its own with a picture, an optional caption and buttons to close
 * it or open the file. The `ShareSheet` component on the root holds the path, and its methods
 * serve as the button callbacks.
 */
#include "app/frame/dialog/share_sheet.h"

#include "app/frame/dialog/pop_up_manager.h"
#include "app/frame/kit/kit.h"
#include "platform/files.h"
#include "platform/opener.h"

namespace app {
namespace {

constexpr Vec2 kSheetSize{kit::kDialogWidth, 1010};

/// The sheet's root, which the buttons destroy.
class ShareSheet : public Component {
public:
    std::filesystem::path image;

    void Open() {
        // The sheet closes on failure too; the alert stays because it lives on the manager's
        // canvas.
        if (!opener::openFile(image)) {
            PopUpManager::Instance().PopUpAlert("画像をひらけるアプリが\n見つかりませんでした。", "シェア");
        }
        Close();
    }
    void Close() { object().destroy(); }
};

}  // namespace

void openShareSheet(std::string text, std::string link, const std::filesystem::path& image) {
    Object& host = Object::create("ShareSheet");
    Canvas::cover(host, kit::kOrderDialog);
    auto& sheet = host.add<ShareSheet>();
    sheet.image = image;

    Object& dialog = host.addChild("Sheet");
    kit::addDialog(dialog, "シェア", kSheetSize);
    kit::closeButton(dialog, {&sheet, &ShareSheet::Close});
    // Text and link are joined by a line break only when both are there, so a lone one leaves no
    // blank line.
    const std::string caption = text.empty() ? link : link.empty() ? text : text + "\n" + link;
    const float captionHeight = caption.empty() ? 0 : 90;
    // With a caption the frame shifts by 45 and loses 90 in height to make room; without one both
    // are 0.
    Object& frame = kit::panel(dialog, "Frame", kit::dialogBody(40).movedBy({0, captionHeight / 2}), kit::kWell, 24);
    frame.sizeDelta.y -= captionHeight;
    const std::optional<std::string> bytes = files::read(image);
    // An unreadable file gives an empty sprite, and the sheet still opens.
    Image& picture =
        kit::picture(frame, "Picture", at::fill(16), bytes ? Sprite(Texture::fromFile(*bytes, "shared")) : Sprite());
    picture.cornerRadius = 12;
    if (!caption.empty()) kit::label(dialog, "Caption", at::bottom(kit::kDialogFootHeight, 80, 40), caption);
    kit::button(dialog, "CloseButton", kit::dialogButtonLeft(), "とじる", {&sheet, &ShareSheet::Close},
                kit::Style::Secondary);
    kit::button(dialog, "OpenButton", kit::dialogButtonRight(), "ひらく", {&sheet, &ShareSheet::Open}, {},
                "open_in_new");
    kit::popIn(dialog);
}

}  // namespace app
