/*
 * Builds live objects from model data and keeps the table of makers for the components that nodes
 * ask for by type. `fromFile` parses the bytes once, copies of the `Model` share the result, and
 * `instantiate` makes objects from it. A maker must be in the table before a model that needs it
 * is instantiated.
 */
#include "engine/model/model.h"

#include "engine/anim/animator.h"
#include "engine/core/scene.h"
#include "engine/model/gltf.h"
#include "engine/model/stock_components.h"
#include "platform/log.h"

namespace engine {
namespace {

// Starts out with the stock makers on first use, so they cannot overwrite one that was defined
// earlier.
std::map<std::string, ComponentMaker>& makers() {
    static std::map<std::string, ComponentMaker> known = stockComponents();
    return known;
}

void addMesh(const ModelData::Node& node, Object& object, const std::vector<Object*>& objects) {
    auto& renderer = object.add<MeshRenderer>();
    renderer.mesh = node.mesh;
    renderer.materials = node.materials;
    for (const auto& [joint, inverseBind] : node.joints) renderer.skin.push_back({objects[joint], inverseBind});
}

void addComponent(const platform::json::Value& fields, Object& object) {
    const platform::json::Value* type = fields.find("type");
    const auto maker = type ? makers().find(type->text) : makers().end();
    // An unknown type costs only that component; the object and its other components are still
    // made.
    if (maker == makers().end()) return platform::logs::warn("{} asks for an unknown component", object.path());
    maker->second(object, fields);
}

}  // namespace

Model Model::fromFile(std::string_view file, std::string name) {
    Model model;
    if (std::optional<ModelData> data = readGltf(file)) {
        data->name = std::move(name);
        model.data_ = std::make_shared<ModelData>(std::move(*data));
    }
    return model;
}

const ModelData& Model::data() const {
    if (!data_) throw Fault("an empty model was used");
    return *data_;
}

Object& Model::instantiate(Object* parent) const {
    const std::vector<ModelData::Node>& nodes = data().nodes;
    const auto build = [&](Object& root) {
        std::vector<Object*> objects;
        for (const ModelData::Node& node : nodes) {
            // One pass is enough, as a node's parent comes before it in the list.
            objects.push_back(node.parent < 0 ? &root : &objects[node.parent]->addChild(node.name));
            node.rest.applyTo(*objects.back());
        }
        // Needs all the objects: a skin may name a joint further down the list.
        for (size_t i = 0; i < nodes.size(); ++i) {
            if (nodes[i].mesh) addMesh(nodes[i], *objects[i], objects);
            for (const auto& fields : nodes[i].components) addComponent(fields, *objects[i]);
        }
        root.add<Animator>().setController(*this);
    };
    return Template{data().name, build}.instantiate(parent);
}

// Defining a type again replaces its maker, even a stock one.
void defineModelComponent(std::string type, ComponentMaker maker) { makers()[std::move(type)] = std::move(maker); }

}  // namespace engine
