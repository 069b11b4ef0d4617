/*
 * Turns a figure into a binary glTF file, with all data in one buffer. Pictures, nodes and clips
 * are added in turn; each puts its bytes into the buffer as a view, describes numbers by an
 * accessor and refers to both by index. Nodes keep the order they have in the figure, so its node
 * numbers serve unchanged as parents, joints and animation targets. On the way, the engine's space
 * is mirrored into glTF's right-handed one, and positions measured from the model's origin become
 * relative to a node or its parent.
 */
#include <tiny_gltf.h>

#include <algorithm>
#include <sstream>

#include "content/builder/core/error.h"
#include "content/builder/model/figure.h"
#include "content/builder/model/statement.h"
#include "platform/text.h"

namespace content {
namespace {

using glm::vec3;
using glm::vec4;
using tinygltf::Value;
using Bytes4 = glm::vec<4, uint8_t>;

// Flipping one axis changes the handedness. Whatever has a direction must go through this or
// `mirrored`: positions, normals, rest offsets, bind matrices and animated moves and turns.
constexpr vec3 kMirror{-1, 1, 1};
constexpr const char* kUnlit = "KHR_materials_unlit";

// Mirroring x keeps turns about x and reverses those about y and z: 90° about y becomes -90°.
vec4 mirrored(glm::quat rotation) { return {rotation.x, -rotation.y, -rotation.z, rotation.w}; }

/// A list if it has a comma, a number if it is one or a colour, and otherwise a text.
Value fieldValue(const std::string& text) {
    // The comma is looked for first, so "#ff0000,2" becomes a list of a colour and a number. The
    // pieces hold no comma, which ends the recursion.
    if (text.find(',') != std::string::npos) {
        Value::Array list;
        for (const std::string& piece : platform::text::split(text, ',')) list.push_back(fieldValue(piece));
        return Value(std::move(list));
    }
    if (text.starts_with('#')) return Value(static_cast<int>(parseColor(text)));
    const auto number = platform::text::parseDouble(text);
    return number ? Value(*number) : Value(text);
}

class Writer {
public:
    // Keeps only a reference, so the figure must outlive the writer.
    explicit Writer(const Figure& figure) : figure_(figure) { file_.buffers.resize(1); }

    std::string write() {
        for (const Asset& picture : figure_.pictures) addPicture(picture);
        for (const Figure::Node& node : figure_.nodes) addNode(node);
        for (const Figure::Clip& clip : figure_.clips) addClip(clip);
        file_.scenes.emplace_back().nodes = {0};
        file_.asset.version = "2.0";
        file_.extensionsUsed = {kUnlit};
        // glTF does not allow a buffer without bytes, which a figure of bare nodes would leave.
        if (file_.bufferViews.empty()) file_.buffers.clear();

        std::ostringstream bytes;
        tinygltf::TinyGLTF writer;
        // The pictures already lie in the buffer as finished PNG or JPEG bytes, so no image needs
        // encoding.
        writer.SetImageWriter(nullptr, nullptr);
        if (!writer.WriteGltfSceneToStream(&file_, bytes, false, true)) fail("the model cannot be written");
        return bytes.str();
    }

private:
    int addView(const void* bytes, size_t size) {
        std::vector<unsigned char>& buffer = file_.buffers[0].data;
        tinygltf::BufferView& view = file_.bufferViews.emplace_back();
        view.buffer = 0;
        view.byteOffset = buffer.size();
        view.byteLength = size;
        std::copy_n(static_cast<const unsigned char*>(bytes), size, std::back_inserter(buffer));
        // Pads to a multiple of 4, as glTF wants floats aligned: after 5 bytes the next view
        // starts at 8. The view's own length stays 5.
        buffer.resize((buffer.size() + 3) / 4 * 4);
        return file_.bufferViews.size() - 1;
    }

    // `type` and `componentType` must describe `Element` exactly, without gaps; nothing checks it.
    // The new accessor is the last one, which callers rely on to set its bounds.
    template <class Element>
    int addAccessor(const std::vector<Element>& elements, int type, int componentType = TINYGLTF_COMPONENT_TYPE_FLOAT,
                    bool normalized = false) {
        tinygltf::Accessor accessor;
        accessor.bufferView = addView(elements.data(), elements.size() * sizeof(Element));
        accessor.count = elements.size();
        accessor.type = type;
        accessor.componentType = componentType;
        accessor.normalized = normalized;
        file_.accessors.push_back(std::move(accessor));
        return file_.accessors.size() - 1;
    }

    void addPicture(const Asset& picture) {
        const std::string bytes = picture.make();
        tinygltf::Image image;
        image.bufferView = addView(bytes.data(), bytes.size());
        image.mimeType = picture.extension == ".png" ? "image/png" : "image/jpeg";
        // Each picture adds one texture and one image, so all three share the same index and a
        // finish's `picture` can be used as it is.
        file_.textures.emplace_back().source = file_.images.size();
        file_.images.push_back(std::move(image));
    }

    int addMaterial(const Figure::Finish& finish) {
        tinygltf::Material& material = file_.materials.emplace_back();
        // glTF takes a material for fully metallic unless told otherwise.
        material.pbrMetallicRoughness.metallicFactor = 0;
        material.pbrMetallicRoughness.baseColorTexture.index = finish.picture;
        if (finish.blended) material.alphaMode = "BLEND";
        if (!finish.lit) material.extensions[kUnlit] = Value(Value::Object{});
        Value::Object extras{{"outline", Value(static_cast<double>(finish.outline))}};
        if (finish.outlineColor) extras["outlineColor"] = Value(static_cast<int>(*finish.outlineColor));
        material.extras = Value(std::move(extras));
        return file_.materials.size() - 1;
    }

    /// The bones that the surface follows are added to `joints`.
    tinygltf::Primitive primitiveOf(const Figure::Surface& surface, vec3 origin, std::vector<int>& joints) {
        std::vector<vec3> positions, normals;
        std::vector<glm::vec2> uvs;
        std::vector<Bytes4> colors, bones;
        vec3 least(INFINITY), most(-INFINITY);
        for (const Figure::Point& point : surface.points) {
            // A mesh is placed by its node, so points are stored relative to the node's origin.
            positions.push_back((point.position - origin) * kMirror);
            least = glm::min(least, positions.back());
            most = glm::max(most, positions.back());
            normals.push_back(point.normal * kMirror);
            uvs.push_back(point.uv);
            colors.emplace_back(glm::round(point.color * 255.f));
            if (point.bone < 0) continue;
            if (std::ranges::count(joints, point.bone) == 0) joints.push_back(point.bone);
            // The file wants the place in the skin's joint list, not the node: with joints 4 and
            // 7, a point on bone 7 gets 1. The list is shared by all surfaces of a node, as they
            // share one skin.
            bones.emplace_back(std::ranges::find(joints, point.bone) - joints.begin(), 0, 0, 0);
        }
        // All attributes of a primitive must have the same count, so a surface's points have bones
        // either all or not at all.
        if (!bones.empty() && bones.size() != positions.size()) fail("only some of a node's shapes have a bone");
        // Indices are 16 bits wide. With 65535 points the highest is 65534; glTF reserves 65535.
        if (positions.size() > UINT16_MAX) fail("a node has too many points");

        constexpr int kByte = TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE;
        tinygltf::Primitive primitive;
        primitive.mode = TINYGLTF_MODE_TRIANGLES;
        primitive.material = addMaterial(surface.finish);
        primitive.attributes["POSITION"] = addAccessor(positions, TINYGLTF_TYPE_VEC3);
        // glTF requires bounds for positions. They must be set before another accessor is added.
        file_.accessors.back().minValues = {least.x, least.y, least.z};
        file_.accessors.back().maxValues = {most.x, most.y, most.z};
        primitive.attributes["NORMAL"] = addAccessor(normals, TINYGLTF_TYPE_VEC3);
        primitive.attributes["COLOR_0"] = addAccessor(colors, TINYGLTF_TYPE_VEC4, kByte, true);
        if (surface.finish.picture >= 0) primitive.attributes["TEXCOORD_0"] = addAccessor(uvs, TINYGLTF_TYPE_VEC2);
        if (!bones.empty()) {
            primitive.attributes["JOINTS_0"] = addAccessor(bones, TINYGLTF_TYPE_VEC4, kByte);
            // 255 is read as 1, so each point follows its one bone fully.
            primitive.attributes["WEIGHTS_0"] =
                addAccessor(std::vector(bones.size(), Bytes4(255, 0, 0, 0)), TINYGLTF_TYPE_VEC4, kByte, true);
        }
        // Mirroring turns triangles inside out, and reading the list backwards turns them back: 0
        // 1 2, 0 2 3 becomes 3 2 0, 2 1 0.
        const std::vector<uint16_t> indices(surface.indices.rbegin(), surface.indices.rend());
        primitive.indices = addAccessor(indices, TINYGLTF_TYPE_SCALAR, TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT);
        return primitive;
    }

    int addSkin(const std::vector<int>& joints, vec3 origin) {
        std::vector<glm::mat4> inverseBinds;
        // Takes a point from the mesh's node to the joint: with the node at height 1 and the joint
        // at height 3, it moves by -2. The fourth column of the matrix holds the move.
        for (int joint : joints)
            inverseBinds.emplace_back(1)[3] = vec4((origin - figure_.nodes[joint].origin) * kMirror, 1);
        tinygltf::Skin& skin = file_.skins.emplace_back();
        skin.joints = joints;
        skin.inverseBindMatrices = addAccessor(inverseBinds, TINYGLTF_TYPE_MAT4);
        return file_.skins.size() - 1;
    }

    // Origins count from the model's origin, but glTF places a node relative to its parent: 3
    // under a parent at 1 gives 2.
    vec3 restOf(const Figure::Node& node) const {
        return node.parent < 0 ? node.origin : node.origin - figure_.nodes[node.parent].origin;
    }

    void addNode(const Figure::Node& source) {
        tinygltf::Node node;
        node.name = source.name;
        const vec3 rest = restOf(source) * kMirror;
        const vec4 rotation = mirrored(source.rotation);
        node.translation = {rest.x, rest.y, rest.z};
        node.rotation = {rotation.x, rotation.y, rotation.z, rotation.w};

        tinygltf::Mesh mesh;
        std::vector<int> joints;
        for (const Figure::Surface& surface : source.surfaces) {
            // Skipped before anything is added, so an icon-only surface leaves no material,
            // accessor or joint behind.
            if (!surface.finish.iconOnly) mesh.primitives.push_back(primitiveOf(surface, source.origin, joints));
        }
        if (!mesh.primitives.empty()) {
            node.mesh = file_.meshes.size();
            file_.meshes.push_back(std::move(mesh));
        }
        if (!joints.empty()) node.skin = addSkin(joints, source.origin);

        Value::Array components;
        for (const auto& written : source.components) {
            Value::Object fields;
            for (const auto& [name, text] : written) fields[name] = fieldValue(text);
            components.emplace_back(std::move(fields));
        }
        if (!components.empty()) node.extras = Value(Value::Object{{"components", Value(std::move(components))}});
        // The parent must already be in the file, hence parents first. The size is this node's own
        // index, as it is added on the next line.
        if (source.parent >= 0) file_.nodes[source.parent].children.push_back(file_.nodes.size());
        file_.nodes.push_back(std::move(node));
    }

    int addValues(int node, Figure::Motion motion, std::vector<vec3> values) {
        if (motion == Figure::Motion::Turn) {
            std::vector<vec4> rotations;
            for (vec3 degrees : values) rotations.push_back(mirrored(rotationOf(degrees)));
            return addAccessor(rotations, TINYGLTF_TYPE_VEC4);
        }
        if (motion == Figure::Motion::Move) {
            // An animated translation replaces the node's own, so the rest position is added to
            // the offset. Scales need neither this nor mirroring.
            for (vec3& value : values) value = (restOf(figure_.nodes[node]) + value) * kMirror;
        }
        return addAccessor(values, TINYGLTF_TYPE_VEC3);
    }

    void addClip(const Figure::Clip& clip) {
        // In the order of `Figure::Motion`, whose value is the index.
        constexpr const char* kPaths[] = {"translation", "rotation", "scale"};
        tinygltf::Animation animation;
        animation.name = clip.name;
        Value::Object extras{{"loop", Value(clip.loop)}};
        // Only clips after the first get a parameter, named like the clip.
        if (!file_.animations.empty()) extras["parameter"] = Value(clip.name);
        animation.extras = Value(std::move(extras));

        for (const auto& [target, values] : clip.tracks) {
            std::vector<float> times;
            // Three values over 2 seconds fall at 0, 1 and 2.
            for (size_t i = 0; i < values.size(); ++i) times.push_back(clip.seconds * i / (values.size() - 1));
            tinygltf::AnimationChannel& channel = animation.channels.emplace_back();
            channel.sampler = animation.samplers.size();
            channel.target_node = target.first;
            channel.target_path = kPaths[static_cast<int>(target.second)];
            tinygltf::AnimationSampler& sampler = animation.samplers.emplace_back();
            sampler.input = addAccessor(times, TINYGLTF_TYPE_SCALAR);
            file_.accessors.back().minValues = {times.front()};
            file_.accessors.back().maxValues = {times.back()};
            sampler.output = addValues(target.first, target.second, values);
        }
        file_.animations.push_back(std::move(animation));
    }

    const Figure& figure_;
    tinygltf::Model file_;
};

}  // namespace

Asset glb(Figure figure) {
    // The prefix sets this key apart from the figure's own. It is made before the figure moves
    // into the closure.
    std::string key = digest("glb" + figure.key);
    return {".glb", std::move(key), [figure = std::move(figure)] { return Writer(figure).write(); }};
}

}  // namespace content
