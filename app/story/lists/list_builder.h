#pragma once

#include "app/story/lists/story_records.h"
#include "app/story/lists/story_row.h"

// What fills a list scene. All but the first and the last lie on its "MainController".
namespace app {

/// Prepares the board, and wakes the list's controller a frame after the screen starts.
class BaseList_MainInit : public Component {
public:
    Ref<Object> _initController, _canvas, _uiboard;

private:
    void start() override;
};

/// Keeps track of how far down the list reaches, and lets the board scroll that far.
class BaseList_DataLists : public Component {
public:
    /// The gap under the banner and under each button.
    static constexpr float HABA = 15;

    Ref<Object> _banner, _uiboard;
    /// Both count downward from the board's top.
    float _bannerBottomPosotion = 0;
    float _sceneBottomPosotion = 0;

    /// Lengthens the list by a button of height `pos`.
    void SetBottomPosition(float pos);

private:
    void start() override;
};

/// Once it is enabled, makes a button for each story of `_storyLists.sslist` and loads their icons one by one.
class BaseList_LoadObjects : public Component {
public:
    StoryLists _storyLists;
    Template _listbutton;
    /// Its image is the picture of every button.
    Ref<Object> Listicon;
    /// "SS" or "ADV".
    std::string _scene;
    std::vector<Ref<Object>> ButtonList;
    /// The icon that is being loaded, and its button.
    int cout = 0;
    int cout2 = 0;
    /// Every icon is there.
    bool _initEndflag = false;
    bool dowlodingflag = false;
    Ref<Object> _nowobj;
    Routine _maincol;

private:
    void start() override;
    void onDestroy() override;
    common::StoryKind kind() const;
    Routine build();
    void addButton(const sslist& story);
    void loadNextIcon();
    void onIcon(const Sprite& picture);
};

/// Asks the server for a list when it starts, and hands it to the builder beside it.
class StoryListController : public Component {
public:
    StoryLists _storyLists;

protected:
    void request(std::string_view name);

private:
    virtual void handOver(BaseList_LoadObjects& builder) const = 0;
    void getJson(const std::string& text);
};

class BaseList_SSListController : public StoryListController {
    void start() override { request("sslist"); }
    void handOver(BaseList_LoadObjects& builder) const override { builder._storyLists = _storyLists; }
};

class BaseList_EventListController : public StoryListController {
    void start() override { request("advlist"); }
    void handOver(BaseList_LoadObjects& builder) const override { builder._storyLists.sslist = _storyLists.advlist; }
};

/// On a story's button: takes its place under the last one, and the favourite talent's colour.
class BaseList_ListButtonInit : public Component {
public:
    Ref<Object> _maincontroller;
    /// The story's file.
    std::string _dataname;

private:
    void start() override;
};

}  // namespace app
