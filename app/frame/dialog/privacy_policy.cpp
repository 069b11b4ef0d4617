/*
 * Builds the privacy policy dialog with its two answer buttons, and loads the policy's page into
 * it when the component starts.
 */
#include "app/frame/dialog/privacy_policy.h"

#include "app/frame/dialog/dialog_templates.h"
#include "platform/settings.h"

namespace app {

void PopUpPrivacyPolicy::start() {
    // Both names must match the ones given in `buildPrivacyPolicyDialog`.
    webpanel = object().child("WebPanelImage");
    webView = webpanel->child("WebView").get<WebView>();
    webpanel->get<CanvasGroup>().alpha = 1;
    webView->show();
    webView->load(settings().link("links.privacy_policy"));
}

void buildPrivacyPolicyDialog(Object& dialog) {
    kit::addDialog(dialog, "", {690, 1160});
    dialog.add<PopUpPrivacyPolicy>();
    Object& panel = kit::group(dialog, "WebPanelImage", at::fill(0, kit::kDialogHeadHeight, 0, kit::kDialogFootHeight));
    // Keeps the panel invisible until `start()` raises this to 1 and shows the web view.
    panel.add<CanvasGroup>().alpha = 0;
    kit::group(panel, "WebView").add<WebView>();
    kit::divider(dialog, at::bottom(kit::kDialogFootHeight - 2, 2));
    serviceButton(dialog, "NoButton", kit::dialogButtonLeft(), "同意しない", PopUpButton::NO);
    serviceButton(dialog, "YesButton", kit::dialogButtonRight(), "同意する", PopUpButton::YES);
}

}  // namespace app
