#pragma once

#include "app/story/chat/csv_loder.h"

namespace app {

/// Sets the chat scene up behind the guard: waits for the story, makes a hidden bubble for each row, starts the player
/// and reports the scene ready. Then it removes itself and the loader.
class InitStoryTeller : public Component {
public:
    /// The first bubble's index among the board's children.
    static constexpr int STRATPOSITION = 1;
    /// The length of the pieces into which a long line is cut.
    static constexpr size_t SERIFKUGIRI = 12;

    /// A row's text as its balloon shows it. A line one longer than a piece stays whole.
    static std::string ConvertSerifText(std::string_view serif);
    /// The balloon colour of the speaker with that display name.
    static Color ConvertAssetColor(std::string_view name);
    /// The turn of the background's hue, in degrees, for the header's colour word.
    static float ConvertAssetBackGroundColor(std::string_view word);

    Ref<Object> _csvLoder, _ss, _writenAnim, _textcon;
    Template _leftfukidasi, _rightfukidasi, _leftimage, _rightimage;

private:
    void start() override { switchRoutine(maincol, build()); }
    void onDestroy() override { logs::debug("Init Story Teller コンポーネントメモリ解放"); }

    const CsvLoder& story() const { return _csvLoder->get<CsvLoder>(); }
    int rowCount() const { return static_cast<int>(story()._dicSerifData.size()); }
    Object& bubble(int row) const { return _textcon->child("ChatBoard").child(row + STRATPOSITION); }

    Routine build();
    void dressScene();
    void addBubble(const CsvLoder::structSerifData& row);
    void fillBubbles();
    void loadIcon();
    void onIcon(const Sprite& icon);
    Routine finish();

    Routine maincol;
    /// The row whose icon is being loaded.
    int _serifNumber = 0;
};

}  // namespace app
