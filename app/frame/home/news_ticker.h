#pragma once

#include "app/frame/kit/place.h"
#include "engine/ui/text.h"

namespace app {

/// On the ticker's text: runs one random news line at a time from right to left. Its child "child" marks the line's
/// end, whose contact with the strip's left edge begins the next.
class NewsScript : public Component {
public:
    Ref<Text> text;
    Ref<Object> child;
    /// Units a frame.
    float speed = 2;
    std::vector<std::string> csvNewsText;
    bool newsStartAnim = false;
    int count = 0;

    void GetCsvText(std::vector<std::string> lines);
    void Init();
    /// Empty when there is no news.
    std::string RandText() const;
    void onLineEnded();

private:
    void update() override;
};

NewsScript& buildNewsTicker(Object& parent, const Place& place);

}  // namespace app
