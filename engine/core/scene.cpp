/*
 * Keeps the defined builders and templates and the loaded scenes in one registry. Loading creates
 * a scene, lets its builder fill a root while waking is held back, then refreshes every root.
 * Unloading merely marks the scene and dooms its roots; `dropUnloadedScenes` removes it once they
 * are gone, and until then `find` and `active` pass over it.
 */
#include "engine/core/scene.h"

#include <map>

#include "engine/core/internal.h"

namespace engine {
namespace {

struct Registry {
    // Stays at the front, where `persistentScene` looks for it; loaded scenes are appended behind
    // it.
    Registry() { loaded.push_back(std::make_unique<Scene>("Persistent")); }

    std::map<std::string, Builder, std::less<>> builders;
    std::map<std::string, Template, std::less<>> templates;
    std::vector<std::unique_ptr<Scene>> loaded;
    Ref<Scene> active;
};

Registry& registry() {
    static auto& instance = *new Registry;
    return instance;
}

}  // namespace

Object& Scene::create(std::string name) {
    Object& object = Object::insert(std::unique_ptr<Object>(new Object(std::move(name))), nullptr, *this);
    // Doomed from birth, or an object made during the unloading would keep the scene from becoming
    // empty.
    if (unloading_) object.destroy();
    return object;
}

std::vector<Object*> Scene::roots() const {
    std::vector<Object*> list;
    for (const auto& root : roots_) list.push_back(root.get());
    return list;
}

Ref<Object> Scene::findRoot(std::string_view name) const {
    for (const auto& root : roots_) {
        if (root->name == name && !root->doomed()) return *root;
    }
    return nullptr;
}

void Scene::build(const Builder& builder) {
    building_ = true;
    Object& root = create(name_);
    // A builder that throws is reported, and the scene stays loaded with what was made so far.
    guarded(root, [&] { builder(root); });
    building_ = false;
    // The builder may have made further roots, so all are refreshed, over a copy of the list.
    for (Object* object : roots()) internal::Lifecycle::refresh(*object);
}

void Scene::unload() {
    unloading_ = true;
    for (const auto& root : roots_) root->destroy();
}

void scenes::define(std::string name, Builder builder) { registry().builders[std::move(name)] = std::move(builder); }

bool scenes::defined(std::string_view name) { return registry().builders.contains(name); }

std::vector<std::string> scenes::definedNames() {
    std::vector<std::string> names;
    for (const auto& [name, builder] : registry().builders) names.push_back(name);
    return names;
}

Scene& scenes::load(std::string_view name) {
    const auto found = registry().builders.find(name);
    if (found == registry().builders.end()) throw Fault("there is no scene " + std::string(name));
    // The scene is held by pointer, so the reference survives growth of the list, as when the
    // builder loads another scene.
    Scene& scene = *registry().loaded.emplace_back(std::make_unique<Scene>(found->first));
    scene.build(found->second);
    return scene;
}

Ref<Scene> scenes::find(std::string_view name) {
    for (const auto& scene : registry().loaded) {
        if (scene->name() == name && !scene->unloading()) return *scene;
    }
    return nullptr;
}

std::vector<Scene*> scenes::loaded() {
    std::vector<Scene*> list;
    for (const auto& scene : registry().loaded) list.push_back(scene.get());
    return list;
}

Scene& scenes::active() {
    const Ref<Scene>& active = registry().active;
    return active && !active->unloading() ? *active : internal::persistentScene();
}

void scenes::setActive(Scene& scene) { registry().active = scene; }

Object& Template::instantiate(Object* parent) const {
    if (!build) throw Fault("an empty template was used");
    Object& object = parent ? parent->addChild(name + "(Clone)") : Object::create(name + "(Clone)");
    // Holds back what the builder adds until the object is complete; it is cleared ahead of the
    // last refresh.
    object.building_ = true;
    internal::Lifecycle::refresh(object);
    guarded(object, [&] { build(object); });
    object.building_ = false;
    internal::Lifecycle::refresh(object);
    return object;
}

void templates::define(std::string path, Builder builder) {
    // "PopUp/PopUpAlert" gives "PopUpAlert"; without a slash, `npos + 1` wraps to 0 and the whole
    // path is the name.
    Template made{path.substr(path.rfind('/') + 1), std::move(builder)};
    registry().templates[std::move(path)] = std::move(made);
}

bool templates::defined(std::string_view path) { return registry().templates.contains(path); }

const Template& templates::get(std::string_view path) {
    const auto found = registry().templates.find(path);
    if (found == registry().templates.end()) throw Fault("there is no template " + std::string(path));
    return found->second;
}

Scene& internal::persistentScene() { return *registry().loaded.front(); }

void internal::dropUnloadedScenes() {
    std::erase_if(registry().loaded, [](const auto& scene) { return scene->unloading() && scene->roots().empty(); });
}

void internal::unloadAllScenes() {
    // Screens first, because they may use the services as they go.
    for (Scene* scene : scenes::loaded()) {
        if (scene != &persistentScene()) scene->unload();
    }
    Lifecycle::runDestruction();
    // Dying objects may create others here, and this scene is not marked as unloading, so rounds
    // repeat until none is left.
    while (!persistentScene().roots().empty()) {
        for (Object* root : persistentScene().roots()) root->destroy();
        Lifecycle::runDestruction();
    }
}

}  // namespace engine
