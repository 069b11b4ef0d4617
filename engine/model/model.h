#pragma once

#include <functional>

#include "engine/anim/animation_clip.h"
#include "engine/assets/asset_type.h"
#include "engine/model/mesh.h"
#include "platform/json.h"

namespace engine {

/// What a model file holds, in the engine's space. docs/models.md has the conventions.
struct ModelData {
    struct Node {
        std::string name;
        /// An earlier node; the first is the root and has none.
        int parent = -1;
        Pose rest;
        std::shared_ptr<const Mesh> mesh;
        std::vector<Material> materials;
        /// Nodes, each with its inverse bind matrix.
        std::vector<std::pair<int, Mat4>> joints;
        std::vector<platform::json::Value> components;
    };

    std::string name;
    std::vector<Node> nodes;
    std::vector<Material> materials;
    std::vector<AnimationClip> clips;
};

/// A template of objects with meshes, components and clips: `bundle->load<Model>(name)`. A cheap value; empty when
/// made by default.
class Model {
public:
    Model() = default;

    /// From the bytes of a binary glTF file; empty when they are damaged.
    static Model fromFile(std::string_view file, std::string name);

    explicit operator bool() const { return data_ != nullptr; }
    const ModelData& data() const;
    bool shared() const { return data_.use_count() > 1; }

    /// A copy named `name(Clone)` under `parent`, or without one in the active scene. Its root has an `Animator`,
    /// which plays the model's own clips until it is given others.
    Object& instantiate(Object* parent = nullptr) const;

private:
    std::shared_ptr<const ModelData> data_;
};

/// Adds a component that a model's node asks for, from the fields given there. The whole copy exists by then.
using ComponentMaker = std::function<void(Object& object, const platform::json::Value& fields)>;

/// Lets nodes ask for components of that type. Those of the engine are known from the start.
void defineModelComponent(std::string type, ComponentMaker maker);

/// The fields as a record; those that do not fit keep their defaults.
template <class Record>
Record fieldsAs(const platform::json::Value& fields) {
    Record record;
    platform::json::fromValue(fields, record);
    return record;
}

template <>
struct AssetType<Model> {
    static constexpr std::string_view kExtensions[] = {".glb"};
    static Model decode(std::string file, std::string name) { return Model::fromFile(file, std::move(name)); }
    static bool shared(const Model& model) { return model.shared(); }
};

}  // namespace engine
