/*
 * Fetches the chosen script, parses it and then loads the pictures it names. The download ends in
 * one of two callbacks; the good one reads the rows and then the header, gathering picture names
 * on the way. The image loader reports back per picture, and the last report raises the flag that
 * the scene's setup polls. On failure the flag stays down and an alert is shown.
 */
#include "app/story/chat/csv_loder.h"

#include "app/frame/scene/way_out.h"
#include "app/story/chosen_story.h"
#include "platform/text.h"

namespace app {
namespace {

void giveUp() { cannotBuildScreen("ファイルの読み込みに失敗しました", ""); }

}  // namespace

void CsvLoder::start() {
    // Replacing the shared loader destroys the one from the story before.
    fireBaseImageLoader = std::make_unique<FireBaseImageLoader>();
    logs::debug("FireBaseからCSVを読み込みます");
    readChosenScript("ss", {this, &CsvLoder::FireBaseReadFile}, {this, &CsvLoder::FireBaseReadFileFaile});
}

void CsvLoder::FireBaseReadFile(const std::string& data) {
    const std::string script = text::sanitize(data);
    logs::debug("{}", script);
    const std::vector<std::string> lines = text::lines(script);
    for (size_t i = STARTLOADPOSITON; i < lines.size(); ++i) readRow(lines[i], i + 1);
    // Past this check the script has at least four lines, because rows start at index 3, so the
    // header at index 1 exists.
    if (_dicSerifData.empty()) return FireBaseReadFileFaile();
    readHeader(lines[1]);

    // A story without pictures is ready at once, as there is no picture report to raise the flag.
    _loadEndFlag = pictures_.empty();
    if (!_loadEndFlag) fireBaseImageLoader->Loads(pictures_, {this, &CsvLoder::LoadImageComp});
}

void CsvLoder::FireBaseReadFileFaile() {
    logs::warn("FireBaseからcsvの読み込みに失敗しました");
    giveUp();
}

void CsvLoder::readHeader(std::string_view line) {
    const auto fields = text::split(line, ',');
    if (fields.size() <= BACKGROUNDCOLOR) return;
    _titleName = fields[TITLENAME];
    _backGroundColor = fields[BACKGROUNDCOLOR];
    if (fields.size() > STILLNAME) stillName = fields[STILLNAME];
    if (!stillName.empty()) needPicture(stillName);
}

void CsvLoder::readRow(std::string_view line, size_t lineNumber) {
    const auto fields = text::split(line, ',');
    if (fields.size() <= POSITION) return;
    const auto wait = fields.size() > SERIF ? text::parseFloat(fields[WAITTIME]) : std::nullopt;
    if (!wait) return logs::warn("Line {} of the script is malformed and is skipped", lineNumber);

    const structSerifData row{fields[NAME], fields[POSITION], *wait, fields[IMAGENAME], fields[SERIF]};
    logs::debug("IMAGENAME = {}", row._imageName);
    if (row.isPicture()) needPicture(row._imageName);
    _dicSerifData.emplace(static_cast<int>(_dicSerifData.size()), row);
}

void CsvLoder::needPicture(const std::string& name) {
    if (std::ranges::count(pictures_, name) == 0) pictures_.push_back(name);
}

void CsvLoder::LoadImageComp(int allCount, int loadCount) {
    logs::debug("{}個中 {}個を読みこみました", allCount, loadCount);
    // The store passes over a picture that is absent or damaged.
    if (!fireBaseImageLoader->GetSprite(pictures_[loadCount - 1])) {
        fireBaseImageLoader->Destroy();
        return giveUp();
    }
    if (loadCount < allCount) return;
    logs::debug("全部の読み込み完了しました");
    _loadEndFlag = true;
}

}  // namespace app
