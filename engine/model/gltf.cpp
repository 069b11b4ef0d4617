/*
 * Turns the bytes of a binary glTF file into `ModelData`, mirrored along x. tinygltf parses the
 * file, and a `Reader` then converts the textures, the materials, the tree of nodes with their
 * meshes, the skins and the clips. That order matters: materials look up textures, nodes look up
 * materials, and skins and clips need `placeOfNode_`, which the walk over the nodes fills. A
 * contradiction in the file surfaces as `std::out_of_range`, from `at`, `substr` or `require`, and
 * `readGltf` turns it into an empty result.
 */
#include "engine/model/gltf.h"

#include <tiny_gltf.h>
#include <glm/gtc/type_ptr.hpp>

#include <cstring>

#include "platform/log.h"

namespace engine {
namespace {

namespace json = platform::json;

// Negating x takes glTF's right-handed space to a left-handed one. Positions, normals, rotations,
// bind matrices and animation keys must all go through the same mirror, or the parts of a model no
// longer agree.
constexpr Vec4 kMirror{-1, 1, 1, 1};
/// For a rotation as x, y, z, w.
constexpr Vec4 kMirrorRotation{1, -1, -1, 1};
// Bounds the recursion in `addNode`, so that a very long chain of children ends in an error and
// not in an exhausted stack. The root has depth 0, so 64 levels fit.
constexpr int kDeepestNode = 64;

struct NodeExtras {
    std::vector<json::Value> components;
    RECORD(components)
};

struct MaterialExtras {
    float outline = 0;
    std::optional<uint32_t> outlineColor;
    RECORD(outline, outlineColor)
};

struct ClipExtras {
    std::string parameter;
    bool loop = true;
    RECORD(parameter, loop)
};

// Reads the raw JSON, which the parser keeps only because `readGltf` asks it to. Where no record
// can be read from it, the defaults of `Extras` stand.
template <class Extras, class Owner>
Extras extrasOf(const Owner& owner) {
    return json::tryRead<Extras>(owner.extras_json_string).value_or(Extras{});
}

// Throws the same type as `at` and `substr` do, so that one handler in `readGltf` serves them all.
void require(bool holds, const char* otherwise) {
    if (!holds) throw std::out_of_range(otherwise);
}

// Replaces as many components as there are numbers and keeps the rest: {0.5, 0.2} over `Vec4(1)`
// gives (0.5, 0.2, 1, 1). Numbers after the fourth are ignored.
Vec4 vectorOr(const std::vector<double>& numbers, Vec4 vector) {
    for (size_t i = 0; i < std::min<size_t>(numbers.size(), 4); ++i) vector[i] = static_cast<float>(numbers[i]);
    return vector;
}

// Copies the bytes out, as they need not be aligned for `Number`. A normalized integer is divided
// by its type's greatest value, so a byte of 51 gives 51 / 255 = 0.2.
template <class Number>
float numberAt(const char* bytes, bool normalized) {
    Number number;
    std::memcpy(&number, bytes, sizeof number);
    return normalized ? static_cast<float>(number) / std::numeric_limits<Number>::max() : number;
}

float componentAt(const char* bytes, const tinygltf::Accessor& accessor) {
    switch (accessor.componentType) {
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return numberAt<uint8_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return numberAt<uint16_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return numberAt<uint32_t>(bytes, false);
        case TINYGLTF_COMPONENT_TYPE_FLOAT: return numberAt<float>(bytes, false);
        default: throw std::out_of_range("signed integers are not supported");
    }
}

/// Throws `std::out_of_range` wherever the file contradicts itself.
class Reader {
public:
    explicit Reader(const tinygltf::Model& file) : file_(file), placeOfNode_(file.nodes.size(), -1) {}

    ModelData read() {
        // An image that does not lie in a buffer view has the index -1, which fails in `at` and so
        // refuses the file.
        for (const auto& image : file_.images)
            textures_.push_back(Texture::fromFile(std::string(bytesOf(image.bufferView))));
        for (const auto& material : file_.materials) model_.materials.push_back(materialOf(material));
        // A file that names no default scene has -1 there, and its first scene is taken. Only the
        // tree under that scene's first root is read; nodes outside it keep -1 in `placeOfNode_`.
        addNode(file_.scenes.at(std::max(file_.defaultScene, 0)).nodes.at(0), -1, 0);
        // Skins wait for the finished tree, since a joint may be placed later than the node whose
        // mesh it moves.
        for (size_t i = 0; i < file_.nodes.size(); ++i) {
            if (placeOfNode_[i] >= 0 && file_.nodes[i].skin >= 0)
                addSkin(file_.skins.at(file_.nodes[i].skin), model_.nodes[placeOfNode_[i]]);
        }
        for (const auto& animation : file_.animations) model_.clips.push_back(clipOf(animation));
        // Moves the result out, so `read` can be called once for each reader.
        return std::move(model_);
    }

private:
    // The result points into the parsed file and copies nothing. `substr` throws for an offset
    // beyond the end but merely shortens a length that is too great, so `elements` still has to
    // compare sizes.
    std::string_view bytesOf(int bufferView) const {
        const auto& view = file_.bufferViews.at(bufferView);
        const auto& buffer = file_.buffers.at(view.buffer).data;
        return std::string_view(reinterpret_cast<const char*>(buffer.data()), buffer.size())
            .substr(view.byteOffset, view.byteLength);
    }

    /// An element's missing components are 1; a matrix comes as four columns.
    std::vector<Vec4> elements(int index) const {
        const auto& accessor = file_.accessors.at(index);
        const std::string_view bytes = bytesOf(accessor.bufferView).substr(accessor.byteOffset);
        const int components = tinygltf::GetNumComponentsInType(accessor.type);
        const int size = tinygltf::GetComponentSizeInBytes(accessor.componentType);
        // The view can be indexed directly, as `bytesOf` has already looked it up with `at`.
        const int stride = accessor.ByteStride(file_.bufferViews[accessor.bufferView]);
        // The last element need not fill its stride: three elements of 12 bytes at a stride of 16
        // take 2 * 16 + 12 = 44 bytes. Comparing the count with the bytes first bounds the
        // product. A count of zero is refused, so callers get at least one entry.
        require(components > 0 && size > 0 && stride > 0 && accessor.count > 0 && accessor.count <= bytes.size() &&
                    (accessor.count - 1) * stride + components * size <= bytes.size(),
                "an accessor does not fit its buffer");

        std::vector<Vec4> found;
        for (size_t i = 0; i < accessor.count; ++i) {
            for (int c = 0; c < components; ++c) {
                // A 4x4 matrix has 16 components and so adds four entries, which makes the result
                // four times as long as the count. `addSkin` relies on that.
                if (c % 4 == 0) found.emplace_back(1);
                found.back()[c % 4] = componentAt(&bytes[i * stride + c * size], accessor);
                // A NaN would slip through later comparisons, such as the one that checks that key
                // times are sorted.
                require(std::isfinite(found.back()[c % 4]), "a number is not finite");
            }
        }
        return found;
    }

    // Empty means that the primitive lacks the attribute, because `elements` never returns an
    // empty list. `partOf` tests for it that way.
    std::vector<Vec4> attribute(const tinygltf::Primitive& primitive, const char* name) const {
        const auto found = primitive.attributes.find(name);
        return found == primitive.attributes.end() ? std::vector<Vec4>{} : elements(found->second);
    }

    Material materialOf(const tinygltf::Material& source) const {
        const auto& surface = source.pbrMetallicRoughness;
        const Vec4 color = vectorOr(surface.baseColorFactor, Vec4(1));
        const auto extras = extrasOf<MaterialExtras>(source);
        Material material{.color = {color.r, color.g, color.b, color.a},
                          .lit = !source.extensions.contains("KHR_materials_unlit"),
                          .doubleSided = source.doubleSided,
                          .outline = extras.outline};
        if (extras.outlineColor) material.outlineColor = Color::hex(*extras.outlineColor);
        // Goes from the texture to its image, as `textures_` has one entry for each image and not
        // for each texture.
        if (const int texture = surface.baseColorTexture.index; texture >= 0)
            material.mainTexture = textures_.at(file_.textures.at(texture).source);
        if (source.alphaMode == "MASK") material.setMode(Material::Mode::Cutout);
        if (source.alphaMode == "BLEND") material.setMode(Material::Mode::Fade);
        return material;
    }

    // Builds the points from parallel lists. Positions set the number of points, and any other
    // list in use must be at least as long, or `at` throws.
    Mesh::Part partOf(const tinygltf::Primitive& primitive) const {
        require(primitive.mode == TINYGLTF_MODE_TRIANGLES, "only triangles are supported");
        const auto positions = attribute(primitive, "POSITION"), normals = attribute(primitive, "NORMAL");
        const auto uvs = attribute(primitive, "TEXCOORD_0"), colors = attribute(primitive, "COLOR_0");
        const auto joints = attribute(primitive, "JOINTS_0"), weights = attribute(primitive, "WEIGHTS_0");

        Mesh::Part part;
        for (size_t i = 0; i < positions.size(); ++i) {
            // Normals are not optional: without them `normals.at(0)` already fails.
            Stage::Point& point =
                part.points.emplace_back(Stage::Point{positions[i] * kMirror, normals.at(i) * kMirror});
            // glTF measures v from the top of the picture, so it is turned over: 0.25 becomes
            // 0.75.
            if (!uvs.empty()) point.uv = {uvs.at(i).x, 1 - uvs.at(i).y};
            if (!colors.empty()) point.color = {colors.at(i).r, colors[i].g, colors[i].b, colors[i].a};
            // Joints without weights fail in `weights.at`, so a part ends up with a binding for
            // each point or with none, as `Mesh::Part` promises.
            if (!joints.empty())
                part.bindings.push_back({glm::uvec4(glm::clamp(joints.at(i), 0.f, 65535.f)), weights.at(i)});
        }
        // A primitive without an index list has -1 here, which `elements` refuses.
        for (Vec4 index : elements(primitive.indices)) {
            require(index.x >= 0 && index.x < positions.size(), "an index has no point");
            part.indices.push_back(static_cast<uint32_t>(index.x));
        }
        // The mirror reverses the winding of each triangle, and reversing the list restores it: 0
        // 1 2 3 4 5 becomes 5 4 3 2 1 0, that is, the triangles 5 4 3 and 2 1 0.
        std::ranges::reverse(part.indices);
        return part;
    }

    // Adds a node and then, recursively, what is below it.
    void addNode(int index, int parent, int depth) {
        // A node that already has a place was reached before, so this catches cycles as well as
        // children with two parents.
        require(placeOfNode_.at(index) < 0 && depth < kDeepestNode, "the nodes are no tree");
        const int place = placeOfNode_[index] = static_cast<int>(model_.nodes.size());
        const tinygltf::Node& source = file_.nodes[index];
        ModelData::Node node{
            .name = source.name, .parent = parent, .components = extrasOf<NodeExtras>(source).components};
        node.rest.set(Pose::Property::Position, vectorOr(source.translation, Vec4(0)) * kMirror);
        node.rest.set(Pose::Property::Rotation, vectorOr(source.rotation, {0, 0, 0, 1}) * kMirrorRotation);
        node.rest.set(Pose::Property::Scale, vectorOr(source.scale, Vec4(1)));
        if (source.mesh >= 0) {
            auto mesh = std::make_shared<Mesh>();
            for (const auto& primitive : file_.meshes.at(source.mesh).primitives) {
                mesh->parts.push_back(partOf(primitive));
                node.materials.push_back(primitive.material < 0 ? Material{} : model_.materials.at(primitive.material));
            }
            require(!mesh->parts.empty(), "a mesh is empty");
            node.mesh = std::move(mesh);
        }
        // Has to come before the children are added: `place` was taken from the current size, and
        // `Model::instantiate` needs a parent to lie before its children.
        model_.nodes.push_back(std::move(node));
        for (int child : source.children) addNode(child, place, depth + 1);
    }

    void addSkin(const tinygltf::Skin& skin, ModelData::Node& node) const {
        const std::vector<Vec4> columns = elements(skin.inverseBindMatrices);
        for (size_t i = 0; i < skin.joints.size(); ++i) {
            Mat4 inverseBind;
            // Mirrors the matrix from both sides, as it maps between two spaces that are both
            // mirrored. Each column has its x negated, and the first column is then negated as a
            // whole. A translation column (2, 0, 0, 1) becomes (-2, 0, 0, 1), while a scale along
            // x keeps its sign.
            for (int column = 0; column < 4; ++column)
                inverseBind[column] = columns.at(4 * i + column) * kMirror * kMirror[column];
            require(placeOfNode_.at(skin.joints[i]) >= 0, "a joint is not in the scene");
            node.joints.emplace_back(placeOfNode_[skin.joints[i]], inverseBind);
        }
    }

    AnimationClip clipOf(const tinygltf::Animation& animation) const {
        using enum Pose::Property;
        const auto extras = extrasOf<ClipExtras>(animation);
        AnimationClip clip{.parameter = extras.parameter, .loop = extras.loop};
        for (const auto& channel : animation.channels) {
            const auto& sampler = animation.samplers.at(channel.sampler);
            const std::string& path = channel.target_path;
            // Channels for morph weights and for nodes outside the tree are skipped; the rest of
            // the clip is still read.
            if (path == "weights" || placeOfNode_.at(channel.target_node) < 0) continue;
            AnimationClip::Track track{.node = placeOfNode_[channel.target_node],
                                       .property = path == "translation" ? Position
                                                   : path == "rotation"  ? Rotation
                                                                         : Scale,
                                       .stepped = sampler.interpolation == "STEP",
                                       .values = elements(sampler.output)};
            for (Vec4 time : elements(sampler.input)) track.times.push_back(time.x);
            // Each key needs exactly one value. This also refuses cubic splines, which store three
            // values for a key.
            require(track.times.size() == track.values.size() && std::ranges::is_sorted(track.times),
                    "a track's keys do not match");
            for (Vec4& value : track.values)
                value *= track.property == Position ? kMirror : track.property == Rotation ? kMirrorRotation : Vec4(1);
            // `back` has an element to return because `elements` refuses an empty accessor. The
            // longest track sets the length: tracks that end at 1.5 and 2 give 2.
            clip.duration = std::max(clip.duration, track.times.back());
            clip.tracks.push_back(std::move(track));
        }
        return clip;
    }

    // Only referred to, so the parsed file must outlive the reader.
    const tinygltf::Model& file_;
    /// Where each of the file's nodes lies in `model_`.
    std::vector<int> placeOfNode_;
    std::vector<std::shared_ptr<Texture>> textures_;
    ModelData model_;
};

}  // namespace

// A parser failure leaves its text in `error`, and a contradiction found by `Reader` puts its own
// there; both end in the log line and an empty result. Exceptions of other types pass through to
// the caller.
std::optional<ModelData> readGltf(std::string_view file) {
    tinygltf::TinyGLTF parser;
    parser.SetStoreOriginalJSONForExtrasAndExtensions(true);
    // Without these it can open no other file.
    parser.SetFsCallbacks({});
    // Pictures stay encoded until they are drawn.
    parser.SetImageLoader([](auto...) { return true; }, nullptr);

    tinygltf::Model parsed;
    std::string error, warning;
    try {
        if (parser.LoadBinaryFromMemory(&parsed, &error, &warning, reinterpret_cast<const unsigned char*>(file.data()),
                                        file.size())) {
            return Reader(parsed).read();
        }
    } catch (const std::out_of_range& failure) {
        error = failure.what();
    }
    platform::logs::debug("A model cannot be read: {}", error);
    return std::nullopt;
}

}  // namespace engine
