#pragma once

#include "app/prelude.h"
#include "engine/web/web_view.h"

namespace app {

/// Shows the policy's page inside its dialog.
class PopUpPrivacyPolicy : public Component {
public:
    Ref<WebView> webView;
    /// Marks where the page is shown.
    Ref<Object> webpanel;

private:
    void start() override;
};

void buildPrivacyPolicyDialog(Object& dialog);

}  // namespace app
