#pragma once

#include <map>

#include "app/backend/bundles/list_loader.h"
#include "engine/render/texture.h"

namespace app {

/// Reads single picture files from the cloud storage into a table.
///
/// One that the storage lacks, or that is no picture, is logged and counts as done. A read that fails shows an alert
/// and ends the run; a screen that was waiting for it to become ready is then left.
class StorageImageLoader : public ListLoader {
public:
    /// `parallel` has no effect.
    void Loads(std::vector<std::string> loaderList, EventCallback eventCallback, bool parallel = false);

    /// Empty for a name that was not loaded.
    Sprite GetSprite(std::string_view spriteName) const;

    void Destroy();

private:
    virtual std::string storagePath(const std::string& name) const = 0;

    void loadItem(const std::string& name, Trackable& run) override;
    void FireBaseReadFile(const std::string& name, const std::string& bytes);
    void FireBaseReadFileFaile(bool absent);

    std::map<std::string, Sprite, std::less<>> spriteDic;
};

/// The pictures of the chat stories.
class FireBaseImageLoader : public StorageImageLoader {
    std::string storagePath(const std::string& name) const override;
};

/// The user's own thumbnail, under whichever names the list has.
class ImageLoder : public StorageImageLoader {
    std::string storagePath(const std::string& name) const override;
};

}  // namespace app
