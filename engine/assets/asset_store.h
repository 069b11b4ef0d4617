#pragma once

#include "engine/assets/asset_type.h"

#include <any>
#include <map>
#include <optional>
#include <span>
#include <typeindex>

namespace engine {

/// Named files that are decoded when first asked for and then shared. Main thread only.
class AssetStore {
public:
    virtual ~AssetStore() = default;

    /// The asset of that name, given without its file ending. A missing or damaged one is logged and comes back empty.
    template <class T>
    T load(std::string_view name) {
        return std::any_cast<T>(load(name, kindOf<T>()));
    }

    /// Whether there is a file for such an asset. Logs nothing.
    template <class T>
    bool contains(std::string_view name) const {
        return locate(name, AssetType<T>::kExtensions).has_value();
    }

    /// Forgets the decoded assets that nothing else uses.
    void releaseUnused();

protected:
    /// Names the store in the log.
    virtual std::string describe() const = 0;

    /// `fileName` is an asset's name with a file ending.
    virtual bool hasFile(const std::string& fileName) const = 0;
    virtual std::optional<std::string> readFile(const std::string& fileName) const = 0;

    void releaseAll() { decoded_.clear(); }

private:
    struct Kind {
        std::type_index type;
        std::span<const std::string_view> extensions;
        std::any empty;
        /// Holds nothing for a damaged file.
        std::any (*decode)(std::string file, std::string name);
        bool (*shared)(const std::any& asset);
    };

    struct Decoded {
        std::any asset;
        const Kind* kind;
    };

    template <class T>
    static const Kind& kindOf() {
        static const Kind kind{
            typeid(T), AssetType<T>::kExtensions, T{},
            [](std::string file, std::string name) {
                T asset = AssetType<T>::decode(std::move(file), std::move(name));
                if constexpr (std::is_constructible_v<bool, T>) {
                    if (!asset) return std::any{};
                }
                return std::any{std::move(asset)};
            },
            [](const std::any& asset) { return AssetType<T>::shared(std::any_cast<const T&>(asset)); }};
        return kind;
    }

    const std::any& load(std::string_view name, const Kind& kind);
    std::optional<std::string> locate(std::string_view name, std::span<const std::string_view> extensions) const;

    std::map<std::pair<std::type_index, std::string>, Decoded> decoded_;
};

}  // namespace engine
