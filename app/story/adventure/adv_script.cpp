// How the adventure player gets its rows and pictures.

#include "app/frame/scene/way_out.h"
#include "app/story/adventure/adv.h"
#include "app/story/adventure/emotion_marks.h"
#include "engine/assets/resources.h"
#include "platform/text.h"

namespace app {
namespace {

constexpr size_t kHeaderLines = 2;
constexpr float kFirstRowDelay = 0.5f;

void note(Adv::Names& names, const std::string& name) {
    if (!Adv::ArrayCheck(names, name)) names.push_back(name);
}

}  // namespace

bool Adv::ArrayCheck(const Names& strings, const std::string& s) {
    return s.empty() || std::ranges::count(strings, s) > 0;
}

void Adv::readEmotionSetting() {
    for (const std::string& line : text::lines(resource<std::string>("Adv/emotionSetting"))) {
        const Names fields = text::split(line, ',');
        // A line needs all three columns; each column fills the list for one height.
        if (fields.size() < 3) continue;
        note(emotionPattern1, fields[0]);
        note(emotionPattern2, fields[1]);
        note(emotionPattern3, fields[2]);
    }
}

// The first list wins, and a name in neither of the two counts as 2.
int Adv::GetCharaPattern(const std::string& chara) const {
    if (std::ranges::count(emotionPattern1, chara) > 0) return 0;
    return std::ranges::count(emotionPattern2, chara) > 0 ? 1 : 2;
}

void Adv::SetEmotion(const std::string& chara, std::string_view emotion, Object& emotionObj) const {
    // Lowercased like the template name in `showMark`, so capitals in the script do not matter.
    emotionObj.setLocalPosition(emotionPosition(text::lowerAscii(emotion), GetCharaPattern(chara)));
}

void Adv::FireBaseReadFile(const std::string& data) {
    // Trimming keeps a final line break from giving an empty row, and makes the header count from
    // the first line with text.
    CsvArray = text::lines(text::trim(data));
    CsvSet();
}

void Adv::FireBaseReadFileFaile() { cannotBuildScreen("アドベンチャーファイルの読み込みに失敗しました", ""); }

void Adv::CsvSet() {
    for (size_t i = kHeaderLines; i < CsvArray.size(); ++i) {
        const auto row = AdvData::parse(CsvArray[i]);
        if (!row) {
            logs::warn("Line {} of the script is malformed and is skipped", i + 1);
            continue;
        }
        advDataList.push_back(*row);
        // Names are gathered only from rows that will be played, and each is listed once.
        note(bgReadArray, row->bg);
        for (const AdvData::Part& part : row->parts()) note(charaReadArray, part.chara);
        note(voiceReadArray, row->voice);
    }
    // A script without a single usable row ends like one that could not be read.
    if (advDataList.empty()) return FireBaseReadFileFaile();

    // Pictures and voices go into one request, so that one count tells when everything is done.
    Names list = charaReadArray;
    list.insert(list.end(), voiceReadArray.begin(), voiceReadArray.end());
    list.insert(list.end(), bgReadArray.begin(), bgReadArray.end());
    charaText->text.clear();
    // The loader never reports on an empty list.
    if (list.empty()) return LoadData();
    _assetBundleLoader.Loads(std::move(list), {this, &Adv::LoadComp}, false, "adv");
}

void Adv::LoadComp(int allCount, int loadCount) {
    // Only the report in which both counts agree leads on to the first row.
    if (loadCount == allCount) LoadData();
}

void Adv::LoadData() {
    const auto take = [this](const Names& names, std::map<std::string, Sprite>& table) {
        // `AdvStart` and `FadeInCheck` look pictures up by the names in the rows, so those are the
        // keys.
        for (const std::string& name : names) table[name] = _assetBundleLoader.asset<Sprite>(name, name);
        return static_cast<int>(table.size());
    };
    bgCount = take(bgReadArray, dicBg);
    charaCount = take(charaReadArray, dicChara);
    windowObj->setActive(true);
    // Goes through `run`, so an open log holds back the first row too.
    run(_routine, proceedAfter(kFirstRowDelay, &Adv::AdvStart));
}

}  // namespace app
