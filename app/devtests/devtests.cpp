/*
 * Builds the nine developer scenes and the three templates that they use. `registerDevTests` ties
 * each name to a builder, which adds the screen's component to the root, lays out sections of
 * buttons and connects these to sample components. The loader page also sets up two cameras of its
 * own, because its sprite and its model live in the world and not on the canvas. On the rig page
 * the components of the root work together: `RigBinding` waits for `MascotDataLoad`, then gives
 * `BornSetting` and the sliders their bones.
 */
#include "app/devtests/devtests.h"

#include "app/backend/bundles/asset_bundle_load_manager.h"
#include "app/backend/bundles/bundle_cache.h"
#include "app/backend/cloud/fire_base_manager.h"
#include "app/devtests/debug_tools.h"
#include "app/devtests/leftover_screens.h"
#include "app/devtests/loader_samples.h"
#include "app/devtests/request_samples.h"
#include "app/devtests/sign_in_samples.h"
#include "app/dressup/doll/stage.h"
#include "app/dressup/form/form_controls.h"
#include "app/room/mascot/mascot_data_load.h"
#include "engine/assets/resources.h"
#include "engine/model/mesh.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"

namespace app {
namespace devtests {
namespace {

constexpr std::string_view kRigMascot = "DevTests/RigMascot";
constexpr std::string_view kGiftEntry = "DevTests/GiftEntry";
/// On the stage's podium, where the form screen stands its mascot too.
constexpr Vec3 kRigFeet = DollDressUp_Form_drovinka::kPlace;
// The height of the sheet of sliders. The camera and the stage are given the same number, so that
// they agree on the part of the screen that is covered.
constexpr float kRigSheet = 620;

Callback<> backOf(SampleScreen& screen) { return {&screen, &SampleScreen::Return}; }

// ---- Requests

void buildRequestSamples(Object& root) {
    auto& screen = root.add<SampleScreen>();
    Object& column = samplePage(root, backOf(screen), "REQUESTS");
    // The samples hang from an object of their own, outside the column, so they take no place in
    // its layout.
    Object& host = root.addChild("Samples");
    Object& requests = section(column, "Requests", "送って答えを見る");
    runButton<DiaSample>(requests, host, "DiaSample");
    runButton<EventPayment>(requests, host, "EventPayment");
    runButton<EventRead>(requests, host, "EventRead");
    runButton<FriendSample>(requests, host, "FriendSample");
    runButton<ScheduleSample>(requests, host, "ScheduleSample");
    runButton<ShopBuySample>(requests, host, "ShopBuySample");
    runButton<ShopListRoomSample>(requests, host, "ShopListRoomSample");
    runButton<Oracle>(requests, host, "Oracle");
    runButton<TEST>(requests, host, "TEST");

    Object& songs = section(column, "Music", "音楽");
    // Made together with the page, since two buttons call methods of this one component; neither
    // needs the other to be pressed first.
    auto& music = host.addChild("CdShopSample").add<CdShopSample>();
    actionButton(songs, "ButtonShare", {&music, &CdShopSample::ButtonShare});
    actionButton(songs, "ButtonShopUrl", {&music, &CdShopSample::ButtonShopUrl});
}

// The screen's own class sits on the root here, not a `SampleScreen`. It is named like the scene,
// so the scene's row in the transition table needs no root class.
void buildFriendSerch(Object& root) {
    auto& screen = root.add<FriendSerch>();
    samplePage(root, {&screen, &FriendSerch::Return}, "FRIEND SEARCH");
    // It has no controls, so its console takes the whole page, and shows the whole reply.
    at::fill(kit::kMargin).applyTo(root.child("Body/Console"));
    root.child("Body/Controls").setActive(false);
    root.get<SampleConsole>().width = 1200;
}

// ---- Signing in

void buildSignInSamples(Object& root) {
    auto& screen = root.add<SampleScreen>();
    Object& column = samplePage(root, backOf(screen), "SIGN IN");
    Object& host = root.addChild("Samples");

    Object& signIn = section(column, "SignIn", "サインイン");
    Object& card = kit::card(column, "SignedIn", at::inColumn(kit::kTouch));
    kit::label(card, "Caption", at::left(kit::kMargin, 150), "ユーザー", kit::kSmall.left());
    Text& userId = kit::label(card, "UserId", at::fill(180, 0, kit::kMargin, 0), "", kit::kBody.sized(26).left());
    // The label is captured by reference, which stays good after this builder returns because the
    // `Text` belongs to the scene's objects.
    runButton<Login>(signIn, host, "Login", [&userId](Login& login) { login.text = userId; });

    runButton<MailAuth>(signIn, host, "MailAuth");
    Object* const hostOf = &host;
    actionButton(signIn, "NewUserCreate", {&screen, [hostOf] {
                                               // Looked up at each press and by the name given to
                                               // the run button above, so both names must stay the
                                               // same. Until a `MailAuth` is there, the press only
                                               // reports that it has to be started first.
                                               const Ref<Object> mail = hostOf->findChild("MailAuth");
                                               if (!mail) return report("先に MailAuth を始めてください");
                                               mail->get<MailAuth>().NewUserCreate();
                                           }});

    Object& transfers = section(column, "Transfer", "引き継ぎ");
    // One component serves both buttons, so the two halves of a transfer act on the same object.
    auto& transfer = host.addChild("ModelChange").add<ModelChange>();
    actionButton(transfers, "GetCode", {&transfer, &ModelChange::GetCode});
    actionButton(transfers, "SetModelChange", {&transfer, &ModelChange::SetModelChange});
}

// ---- Loaders

/// Fetches the bundles of the loader samples, which no user downloads, before the scene counts as ready.
class LoaderSamples : public SampleScreen {
    // Replaces the start of `SampleScreen` without calling it, so the event that the scene is
    // ready has to come from `fetchNext`.
    void start() override { fetchNext(); }

    // Fetches one bundle at a time and is its own callback for success and for failure. `next_`
    // moves on before each request, so a failing bundle is tried once and cannot keep the scene
    // from becoming ready. If bundles 0 and 2 are cached, the first call requests 1, the second
    // passes over 2 and requests 3, and the third finds `next_` at 4 and raises the event.
    void fetchNext() {
        static constexpr std::string_view kBundles[] = {
            AssetBundleLoaderSample::kBundles[0], AssetBundleLoaderSample::kBundles[1],
            AssetBundleLoaderSample::kBundles[2], AssetBundleSample::kBundle};
        while (next_ < std::size(kBundles) && bundleCache::has(kBundles[next_])) ++next_;
        if (next_ == std::size(kBundles)) return DispatchEvent(VelmorEvent::SCENE_READY);
        const std::string_view bundle = kBundles[next_++];
        FireBaseManager::Instance().StorageDownLoad(bundle, {this, &LoaderSamples::fetchNext},
                                                    {this, &LoaderSamples::fetchNext});
    }

    size_t next_ = 0;
};

/// A window onto the world in the rectangle of a canvas object, fitted to what a sprite renderer shows: the place
/// of the bundle sample's sprite renderer in a scene that is otherwise all canvas.
class SpriteWindow : public Component {
public:
    Ref<Object> over;
    Ref<SpriteRenderer> shown;

private:
    // Runs every frame, since the rectangle can move with the layout and the sprite can be
    // replaced when a bundle arrives.
    void lateUpdate() override {
        auto& camera = object().get<Camera>();
        camera.viewport = over->worldRect();
        // The orthographic size is half the height in view, and the larger of two heights wins:
        // the sprite's own, and the one at which its width just fits. A sprite of 4 by 2 in a room
        // of 200 by 200 needs max(2, 4) / 2 = 2. While either has no area the old size stays,
        // which also avoids a division by zero.
        const Vec2 size = shown->bounds().size(), room = camera.viewport.size();
        if (size.x > 0 && size.y > 0 && room.x > 0 && room.y > 0)
            camera.orthographicSize = std::max(size.y, size.x * room.y / room.x) / 2;
    }
};

void addSpriteWindow(Object& root, AssetBundleSample& sample, Object& over) {
    Object& stage = root.scene().create("SpriteStage");
    // The sample has to get its renderer before the window is set up, as `shown` is copied from
    // the sample below.
    sample.spriteRenderer = stage.addChild("SpriteRenderer").add<SpriteRenderer>();
    Object& eye = stage.addChild("SpriteCamera");
    // Stands back along z from the sprite, which sits at the stage's origin.
    eye.setLocalPosition({0, 0, -10});
    auto& camera = eye.add<Camera>();
    // Over the page, which would hide it, and under the dialogs.
    camera.order = kit::kOrderPage + 1;
    camera.background.reset();
    auto& window = eye.add<SpriteWindow>();
    window.over = over;
    window.shown = sample.spriteRenderer;
}

/// A window onto the world in the rectangle of a canvas object, in front of the model that the bundle sample places
/// under `placedUnder`: the canvas does not draw models.
class ModelWindow : public Component {
public:
    Ref<Object> over;
    Ref<Object> placedUnder;

    static constexpr float kFieldOfView = 30;

private:
    // Measures the model anew in each frame, so the camera follows it when it is loaded, moved or
    // replaced.
    void lateUpdate() override {
        auto& camera = object().get<Camera>();
        camera.viewport = over->worldRect();
        // Searched for by name, because the model is there only after the bundle has been loaded.
        // The name has to match the one that the placed copy bears.
        const Ref<Object> placed = placedUnder->findChild("TestImage(Clone)");
        // The box starts inside out. `low.x <= high.x` therefore holds only once a vertex has been
        // gathered, and this one test covers a missing model as well as one without an active
        // mesh.
        Vec3 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
        if (placed) gatherBounds(*placed, low, high);
        camera.setEnabled(low.x <= high.x);
        if (low.x > high.x) return;
        // From in front, far enough back that the whole of it fits.
        const Vec3 centre = (low + high) / 2.f;
        // Half the box's diagonal, the radius of a sphere around the whole model. The lower limit
        // keeps the distance above zero for a model that is a single point.
        const float radius = std::max(glm::length(high - low) / 2, 1e-3f);
        // The sphere touches the edges of the view at radius / sin(half the angle), and a tenth is
        // added as a margin. A box of 2 by 2 by 1 has a diagonal of 3 and a radius of 1.5, which
        // gives 1.5 / 0.259 * 1.1, or about 6.4.
        const float distance = radius / std::sin(glm::radians(kFieldOfView / 2)) * 1.1f;
        object().setPosition(centre - Vec3(0, 0, distance));
        // At 30 degrees the distance is about 4.25 radii, so the first branch applies. The other
        // keeps the near plane positive if `kFieldOfView` is ever raised beyond about 94 degrees.
        camera.nearClip = distance - radius * 1.5f > 0 ? distance - radius * 1.5f : distance / 100;
        camera.farClip = distance + radius * 1.5f;
    }

    // Widens `low` and `high` by every vertex of the active meshes in this subtree, so the caller
    // must start them inside out. Going by vertices in world space keeps the box tight when parts
    // are rotated, where turning a local box would enlarge it.
    static void gatherBounds(Object& placed, Vec3& low, Vec3& high) {
        if (auto* renderer = placed.tryGet<MeshRenderer>(); renderer && renderer->mesh && placed.activeInHierarchy()) {
            const Mat4 toWorld = placed.worldMatrix();
            for (const Mesh::Part& part : renderer->mesh->parts) {
                for (const Stage::Point& point : part.points) {
                    const Vec3 world(toWorld * Vec4(point.position, 1));
                    low = glm::min(low, world);
                    high = glm::max(high, world);
                }
            }
        }
        for (Object* child : placed.children()) gatherBounds(*child, low, high);
    }
};

void addModelWindow(Object& root, AssetBundleSample& sample, Object& over) {
    Object& eye = root.scene().create("ModelCamera");
    auto& camera = eye.add<Camera>();
    camera.fieldOfView = ModelWindow::kFieldOfView;
    // Only the layer of the placed model is drawn, so this window does not show things in the
    // world that are on other layers.
    camera.layerMask = 1u << AssetBundleSample::kPlacedLayer;
    // Over the page, which would hide it, and under the dialogs.
    camera.order = kit::kOrderPage + 1;
    camera.background.reset();
    // Off until `ModelWindow` has found a mesh, as the position and the clip planes mean nothing
    // before that.
    camera.setEnabled(false);
    auto& window = eye.add<ModelWindow>();
    window.over = over;
    // The search for the placed model begins at the sample's own object.
    window.placedUnder = sample.object();
}

// Turns a handler that needs the loaded bundle into an action for a button. A press asks the
// manager for the bundle, and the manager's callback passes it to `handler`, so the sample does
// not have to load anything itself.
void addBundleButton(Object& column, AssetBundleSample& sample, std::string caption,
                     void (AssetBundleSample::*handler)(const std::shared_ptr<Bundle>&)) {
    actionButton(column, std::move(caption),
                 {&sample, [&sample, handler] {
                      AssetBundleLoadManager::Instance().Loading(AssetBundleSample::kBundle, {&sample, handler});
                  }});
}

void buildLoaderSamples(Object& root) {
    auto& screen = root.add<LoaderSamples>();
    // Heights of the two areas at the foot of the page, the console and the preview above it.
    // Their sum and a margin are passed on to `samplePage`, so a change here moves all three.
    constexpr float kConsole = 420, kPreview = 300;
    Object& column = samplePage(root, backOf(screen), "LOADERS", kConsole + kPreview + kit::kMargin);
    Object& body = root.child("Body");
    Object& preview = kit::card(body, "Preview", at::bottom(kConsole + 2 * kit::kMargin, kPreview, kit::kMargin));
    // The preview starts at this height plus two margins, so the console must have exactly this
    // height or the two would overlap or drift apart.
    body.child("Console").sizeDelta.y = kConsole;

    // The bundle's pictures and texts on the left, the jacket on the right.
    constexpr float kJackets = 360;
    Object& shown = kit::group(preview, "AssetBundleSample",
                               at::fill(kit::kMargin, kit::kMargin, kJackets + 2 * kit::kMargin, kit::kMargin));
    auto& bundles = shown.add<AssetBundleSample>();
    kit::label(shown, "Text", at::top(0, 60), "フォント Aa", kit::kHeading.left());
    // The sprite on the left of the strip below the text, and the placed model on its right.
    constexpr float kStrip = 170, kGap = 8;
    // Each half is 4 narrower than half the parent. In a parent 400 wide, the left one covers 0 to
    // 196 and the right one 204 to 400, which leaves the gap of 8.
    const Place leftHalf{{0, 0}, {0.5f, 0}, {0, 0}, {0, 0}, {-kGap / 2, kStrip}};
    const Place rightHalf{{0.5f, 0}, {1, 0}, {1, 0}, {0, 0}, {-kGap / 2, kStrip}};
    // These two canvas objects only mark out rectangles for the sprite and the model; the cameras
    // take their viewports from them.
    addSpriteWindow(root, bundles, kit::picture(shown, "Image", leftHalf).object());
    addModelWindow(root, bundles, kit::group(shown, "Model", rightHalf));

    // Lies inside the preview, unlike the hosts of the other pages, because the image sample has
    // its pictures below its own object.
    Object& host = kit::group(preview, "Samples", at::right(kit::kMargin, kJackets, kit::kMargin));
    Object& loads = section(column, "Bundles", "バンドル");
    runButton<AssetBundleLoaderSample>(loads, host, "BundleLoader");
    addBundleButton(loads, bundles, "LoadFont", &AssetBundleSample::AssetLoadFont);
    addBundleButton(loads, bundles, "LoadPrefab", &AssetBundleSample::AssetLoadPrefab);
    addBundleButton(loads, bundles, "LoadSprite", &AssetBundleSample::AssetLoadSprite);
    addBundleButton(loads, bundles, "LoadAudioClip", &AssetBundleSample::AssetLoadAudioClip);

    Object& storage = section(column, "Storage", "ストレージ");
    runButton<CsvSample>(storage, host, "CsvSample");
    runButton<FirebaseImageRawLoad>(storage, host, "ImageRawLoad", [](FirebaseImageRawLoad& sample) {
        // The whole picture and its cut side by side, shown small.
        constexpr float kShrink = 0.38f;
        Object& object = sample.object();
        // Fills the host first: the two pictures below are anchored to the left and right edges of
        // this object.
        at::fill().applyTo(object);
        for (Image* picture : {&kit::picture(object, "RawImage", at::midLeft(0, Vec2(0))),
                               &kit::picture(object, "Image", at::midRight(0, Vec2(0)))}) {
            picture->fit = Image::Fit::Stretch;
            // A scale, unlike a size, still applies when the picture's size is changed later on.
            picture->object().localScale = Vec3(kShrink);
        }
    });

    Object& others = section(column, "Others", "天気とメール");
    Object& weatherCard = kit::card(column, "Weather", at::inColumn(kit::kTouch));
    Text& weather = kit::label(weatherCard, "Text", at::fill(kit::kMargin, 0, kit::kMargin, 0), "", kit::kBody.left());
    runButton<WeatherLoader>(others, host, "WeatherLoader",
                             [&weather](WeatherLoader& loader) { loader.text = weather; });
    runButton<OpneMailer>(others, host, "OpneMailer");
}

// ---- Rig tools, the debug canvas and the present list

/// Hands the first mascot's bones to the rig tools once it is dressed, and holds its animation still so that the
/// sliders' turns stay.
class RigBinding : public Component {
public:
    /// Their `obj` is the mascot's head, once it is there.
    std::vector<AnimSlider*> sliders;

private:
    // Polls in each frame until the mascot's loader has finished, then does its work once. It
    // reads `MascotDataLoad` and `BornSetting` from its own object, so all three have to sit on
    // the same one.
    void update() override {
        auto& mascots = object().get<MascotDataLoad>();
        if (!mascots._initendflag || bound_) return;
        // Set before the check below, so a missing mascot is reported once and not in every frame.
        bound_ = true;
        if (mascots.Charadata.empty() || !mascots.Charadata[0]) return report("マスコットがいません");
        for (Animator* animator : rig::animators(*mascots.ListChara[0])) animator->setEnabled(false);

        Object& body = *mascots.Charadata[0];
        // Bones are found by name anywhere below the body. A field that is null is skipped by
        // `BornSetting::turn`, so its slider does nothing.
        const auto bone = [&body](std::string_view name) { return body.findDescendant(name); };
        auto& rig = object().get<BornSetting>();
        rig.Drovnka = mascots.ListChara[0];
        rig.born = bone("metarig");
        rig.Test = bone("ear_l_001");
        rig.EarY = bone("ear_r_001");
        rig.EarY2 = bone("ear_l_002");
        // Three sliders share this bone without undoing each other, as each replaces another
        // angle: `spin002X_Anim` turns it about y, `spin002Y_Anim` about x and `spin002Z_Anim`
        // about z. The upper arm and the foot are shared by two sliders each in the same way.
        rig.spin_002X = rig.spin_002Y = rig.spin_002Z = bone("spine_002");
        rig.arm_upper1X = rig.arm_upper1Y = bone("arm_upper_l");
        rig.arm_hand1Z = bone("arm_hand_l");
        rig.foot_1Z = rig.foot_1Y = bone("foot_l");
        rig.toe_1 = bone("toe_l");
        // Covers the three head turns and the head scale, since `buildRigTools` puts all four into
        // `sliders`. Until now they had no object, and moving them had no effect.
        for (AnimSlider* slider : sliders) slider->obj = bone("head");
        if (rig.born) rig.getObjChildren(*rig.born);
    }

    bool bound_ = false;
};

// The caption is also the name of the slider's row, by which `buildRigTools` finds the slider
// again.
struct RigSlider {
    const char* caption;
    void (BornSetting::*handler)(const Slider&);
};

// The row is named after its caption, and callers reach the slider as the child "Slider" of that
// row. Captions therefore have to differ within a column.
void addSliderRow(Object& column, std::string caption, float from, float to, Callback<float> onChange) {
    Object& row = kit::card(column, caption, at::inColumn(kit::kTouch));
    kit::label(row, "Caption", at::left(kit::kMargin, 250), caption, kit::kBody.sized(26).left());
    Slider& slider = kit::slider(row, "Slider", at::fill(290, 0, kit::kMargin, 0), std::move(onChange));
    slider.minValue = from;
    slider.maxValue = to;
}

void buildRigTools(Object& root) {
    auto& screen = root.add<SampleScreen>();
    // Names the template that `registerDevTests` defines, which must be registered before the
    // mascot is loaded.
    root.add<MascotDataLoad>()._resouce = kRigMascot;
    auto& rig = root.add<BornSetting>();
    auto& binding = root.add<RigBinding>();
    auto& anim = root.add<AnimBorn>();
    stage::addCamera(root, "RigCamera", kRigFeet, kRigSheet);
    stage::build(root, "RIG", backOf(screen), kRigSheet);

    Object& sheet = kit::card(root.child("Canvas"), "Sheet", at::bottom(0, kRigSheet), kit::kPage, kit::kDialogRadius);
    Object& column = kit::scrollColumn(sheet, "Sliders", at::fill(0, kit::kGap, 0, 0));
    static constexpr RigSlider kBones[] = {
        {"earX", &BornSetting::earX},
        {"earY", &BornSetting::earY},
        {"earY2", &BornSetting::earY2},
        {"spin002X", &BornSetting::spin002X_Anim},
        {"spin002Z", &BornSetting::spin002Z_Anim},
        {"spin002Y", &BornSetting::spin002Y_Anim},
        {"arm_upper1X", &BornSetting::arm_upper1X_Anim},
        {"arm_upper1Y", &BornSetting::arm_upper1Y_Anim},
        {"arm_hand1Z", &BornSetting::arm_hand1Z_Anim},
        {"foot_1Z", &BornSetting::foot_1Z_Anim},
        {"foot_1Y", &BornSetting::foot_1Y_Anim},
        {"toe_1", &BornSetting::toe_1_Anim},
    };
    for (const RigSlider& entry : kBones) {
        // The callback is left empty because the real handler takes the slider itself, which
        // exists only once the row has been built.
        addSliderRow(column, entry.caption, -90, 90, {});
        Slider& slider = column.child(entry.caption).child("Slider").get<Slider>();
        const auto handler = entry.handler;
        // The handler reads the value from the slider, so the number passed in is ignored. Moving
        // "earY" to 30 calls `BornSetting::earY`, which sets the angle of `EarY` about y to 30.
        slider.onChange.add({&rig, [&rig, &slider, handler](float) { (rig.*handler)(slider); }});
    }
    for (const char* axis : {"X", "Y", "Z"}) {
        const std::string caption = fmt::format("head {}", axis);
        addSliderRow(column, caption, -90, 90, {});
        Slider& slider = column.child(caption).child("Slider").get<Slider>();
        auto& setting = slider.object().add<AnimSlider>();
        // Tells `AnimBorn::Animation` which angle to replace: "Z" gives index 2.
        setting.flag = axis;
        binding.sliders.push_back(&setting);
        slider.onChange.add({&anim, [&anim, &slider](float) { anim.Animation(slider); }});
    }
    addSliderRow(column, "head scale", 0.5f, 2, {});
    Slider& scale = column.child("head scale").child("Slider").get<Slider>();
    // Gets no `flag`, as scaling uses only `obj`. It joins `sliders` so that `RigBinding` gives it
    // the head too.
    binding.sliders.push_back(&scale.object().add<AnimSlider>());
    scale.onChange.add({&anim, [&anim, &scale](float) { anim.Scaling(scale); }});
    // Starts at natural size, set after the range of 0.5 to 2 is in place. If this calls the
    // handler, nothing is scaled, because `obj` is still null.
    scale.setValue(1);
}

void buildDebugCanvas(Object& root) {
    Canvas::cover(root, kit::kOrderMenu - 1);
    Object& panel = kit::card(root, "Panel", at::top(kit::kHeaderHeight + kit::kMargin, 300, kit::kMargin));
    // `DebugManager::Instance` looks this text up as "Panel/DebugText", so neither name can change
    // on its own.
    Text& text = kit::label(panel, "DebugText", at::fill(kit::kMargin), "", kit::kSmall.left());
    text.verticalAlign = VerticalAlign::Top;
}

// `GiftProcess::addEntry` relies on what is built here: an `Image` on the root and the children
// "Icon" and "Button", each with an `Image`, the latter also with a `Button`. The texts are the
// same for all entries.
void buildGiftEntry(Object& root) {
    at::inColumn(kit::kListRowHeight).applyTo(root);
    kit::addCard(root);
    kit::addListRow(root, 200);
    root.child("Title").get<Text>().text = "プレゼント";
    root.child("Detail").get<Text>().text = "パズルのクレジット ×1";
    kit::button(root, "Button", at::midRight(kit::kMargin, {170, kit::kTouch}), "受け取る");
}

void buildDebugTools(Object& root) {
    auto& screen = root.add<SampleScreen>();
    Object& column = samplePage(root, backOf(screen), "DEBUG", 240);

    Object& debug = section(column, "Debug", "デバッグ表示");
    actionButton(debug, "DebugManager", {&screen, [] {
                                             // Called for its effect: it makes the canvas if there
                                             // is none yet, and only then may `DebugCanvas` be
                                             // read below.
                                             DebugManager::Instance();
                                             report("DebugCanvas: {}",
                                                    DebugManager::DebugCanvas->active() ? "表示中" : "隠れています");
                                         }});
    actionButton(debug, "ClearText", {&screen, [] {
                                          DebugManager::Instance().ClearText();
                                          report("DebugText を空にしました");
                                      }});
    actionButton(debug, "CloseDebug", {&screen, [] {
                                           DebugManager::Instance().CloseDebug();
                                           report("DebugCanvas を隠しました");
                                       }});

    Object& presents = section(column, "Presents", "プレゼントの見本");
    // Starts at height 0 and grows with its content as entries are added.
    Object& list = kit::column(column, "GiftList", at::inColumn(0), {.fitContent = true});
    auto& gifts = list.add<GiftProcess>();
    gifts.giftObj = templates::get(kGiftEntry);
    // Five pictures, the smallest number with which `addEntry` picks an icon at all.
    for (const char* code : {"0101", "0202", "0303", "0404", "0505"})
        gifts.sprList.push_back(resource<Sprite>(fmt::format("Mascot_Icons/ss{}", code)));
    // Read by `GiftProcess::start`, so it has to be set before that runs, as do the template and
    // the sprites above.
    gifts.giftNum = 3;
    actionButton(presents, "TestFrindAdd", {&gifts, &GiftProcess::TestFrindAdd});

    // What was once on these screens, and does nothing.
    Object& placeholders = root.addChild("Placeholders");
    placeholders.add<BaseList_BannerController>();
    placeholders.add<BatteryProcess>();
    placeholders.add<BuyDiaTutorial>();
    placeholders.add<Call>();
    placeholders.add<CdButtonController>();
    placeholders.add<MascotPick>();
    placeholders.add<PauseController>();
    placeholders.add<ProfileSetSample>();
    placeholders.add<ShotButton>();
    placeholders.add<Texuter2D>();
    placeholders.add<UIColorChange>();
    placeholders.add<UI_>();
}

// ---- Screens that nothing leads to

void buildTop(Object& root) {
    auto& top = root.add<Top>();
    Canvas::cover(root, kit::kOrderPage);
    kit::backdrop(root, "Title/default");
    Object& prompt = kit::card(root, "TouchStart", at::bottomCentre(150, {460, kit::kTouch}), kit::kWhite, kit::kPill);
    kit::label(prompt, "Text", at::fill(), "TOUCH START", kit::kHeading.in(kit::kAccentDeep));
    top.touchStart = prompt;
    // Added last and filling the root, so a tap anywhere counts and not only one on the prompt.
    kit::addButton(kit::group(root, "Touch", at::fill()), {&top, &Top::TouchAction});
}

void buildRoomCamera(Object& root) {
    auto& screen = root.add<RoomCamera>();
    Object& body = kit::page(root, "CAMERA", {&screen, &RoomCamera::BackHome}, {.menu = false});
    kit::emptyNote(body, "Note", "photo_camera", "ここには何もありません");
}

void buildTalentPick(Object& root) {
    auto& screen = root.add<TalentPick>();
    Object& body = kit::page(root, "TALENT", {}, {.menu = false});
    kit::emptyNote(body, "Note", "person_search", "タレントはここでは選べません");
    // The page has no action for going back, which leaves this button as its way on.
    kit::button(body, "Next", at::bottom(80, kit::kTouch, 120), "登録へ", {&screen, &TalentPick::MoveToSceneSSList});
}

}  // namespace
}  // namespace devtests

const std::vector<std::string>& devTestScenes() {
    // The same names as those defined in `registerDevTests`; a new scene has to be added in both
    // places, and to the transition table if its events are to lead anywhere.
    static const std::vector<std::string> names{"RequestSamples", "FriendSerch", "SignInSamples", "LoaderSamples",
                                                "RigTools",       "DebugTools",  "Top",           "RoomCamera",
                                                "TalentPick"};
    return names;
}

void registerDevTests() {
    using namespace devtests;
    // Templates are looked up by name when they are needed: this one on the first use of
    // `DebugManager`, the present's entry while "DebugTools" is being built. All of them must be
    // defined before such a scene is opened.
    templates::define(std::string(DebugManager::kTemplate), buildDebugCanvas);
    templates::define(std::string(kRigMascot), [](Object& root) {
        rig::buildRoot(root);
        // Place and half turn are part of the template, so a mascot made from it stands on the
        // podium without further steps.
        root.setPosition(kRigFeet);
        root.setEuler({0, 180, 0});
    });
    templates::define(std::string(kGiftEntry), buildGiftEntry);
    scenes::define("RequestSamples", buildRequestSamples);
    scenes::define("FriendSerch", buildFriendSerch);
    scenes::define("SignInSamples", buildSignInSamples);
    scenes::define("LoaderSamples", buildLoaderSamples);
    scenes::define("RigTools", buildRigTools);
    scenes::define("DebugTools", buildDebugTools);
    scenes::define("Top", buildTop);
    scenes::define("RoomCamera", buildRoomCamera);
    scenes::define("TalentPick", buildTalentPick);
}

}  // namespace app
