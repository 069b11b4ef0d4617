#pragma once

#include <map>

#include "app/backend/bundles/image_loaders.h"

namespace app {

/// Reads the chosen chat story and its pictures when it starts, and then raises `_loadEndFlag`. If either cannot be
/// read, or the story has no rows, an alert leads back to the list. docs/stories.md describes the file.
class CsvLoder : public Component {
public:
    // The fields of the story's header, the first line of its rows, and their fields.
    static constexpr size_t TITLENAME = 0, BACKGROUNDCOLOR = 1, STILLNAME = 2;
    static constexpr size_t STARTLOADPOSITON = 3;
    static constexpr size_t NAME = 0, POSITION = 1, COLOR = 2, WAITTIME = 3, IMAGENAME = 4, SERIF = 5;

    /// One bubble.
    struct structSerifData {
        std::string _name;
        std::string _popUpPosition;
        float _waitTime = 0;
        std::string _imageName;
        std::string _serif;

        bool isPicture() const { return _imageName != "0"; }
    };

    /// The pictures of the latest story, which the viewer needs after the loader is gone.
    static inline std::unique_ptr<FireBaseImageLoader> fireBaseImageLoader;

    /// By row number, from 0 and without gaps.
    std::map<int, structSerifData> _dicSerifData;
    /// Empty where the header has none.
    std::string _titleName, _backGroundColor, stillName;
    bool _loadEndFlag = false;

private:
    void start() override;
    void FireBaseReadFile(const std::string& data);
    void FireBaseReadFileFaile();
    void LoadImageComp(int allCount, int loadCount);
    void readHeader(std::string_view line);
    void readRow(std::string_view line, size_t lineNumber);
    void needPicture(const std::string& name);

    std::vector<std::string> pictures_;
};

}  // namespace app
