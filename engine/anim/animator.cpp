/*
 * Plays the clips of a controller on the objects below the animator. Setting a controller ties its
 * nodes to objects by name; after that, each run of the animation system picks a clip, samples it
 * into poses and writes them out. Bones are indexed like the controller's nodes, which the tracks
 * rely on.
 */
#include "engine/anim/animator.h"

#include "engine/core/step_time.h"
#include "engine/core/world.h"

namespace engine {

void Animator::setController(Model controller) {
    controller_ = std::move(controller);
    bones_.clear();
    set_.clear();
    clip_ = 0;
    time_ = 0;
    fading_ = false;
    if (!controller_) return;

    const ModelData& data = controller_.data();
    for (const ModelData::Node& node : data.nodes) bones_.push_back({.shown = node.rest});
    for (const AnimationClip& clip : data.clips) {
        for (const AnimationClip::Track& track : clip.tracks) {
            // Looked up once for a node, even if several tracks move it. A bone without an object
            // is skipped in advance().
            Ref<Object>& bone = bones_[track.node].object;
            if (!bone) bone = object().findDescendant(data.nodes[track.node].name);
        }
    }
}

void Animator::setBool(std::string_view parameter, bool value) {
    const auto known = set_.find(parameter);
    if (value && known == set_.end()) set_.emplace(parameter);
    if (!value && known != set_.end()) set_.erase(known);
}

void Animator::awake() { world::addSystem(world::Phase::Animation, advanceAll); }

void Animator::advanceAll() {
    for (Animator* animator : allLive()) {
        if (animator->controller_ && !animator->controller_.data().clips.empty()) animator->advance();
    }
}

size_t Animator::wantedClip() const {
    const auto& clips = controller_.data().clips;
    // Searches from the back and stops at clip 0 without asking for its parameter.
    size_t index = clips.size() - 1;
    while (index > 0 && !getBool(clips[index].parameter)) --index;
    return index;
}

void Animator::advance() {
    if (const size_t wanted = wantedClip(); wanted != clip_) {
        clip_ = wanted;
        time_ = 0;
        fading_ = true;
        // Taken from what is shown, which may itself be mid-fade, so a quick change does not jump.
        for (Bone& bone : bones_) bone.fadingFrom = bone.shown;
    }
    const ModelData& data = controller_.data();
    const AnimationClip& clip = data.clips[clip_];
    time_ += Time::delta();
    fading_ = fading_ && time_ < kFadeSeconds;
    const float moment = clip.loop && clip.duration > 0 ? std::fmod(time_, clip.duration) : time_;
    // Not wrapped during a fade, as time_ measures that too: in a loop of 0.1 seconds it would
    // never reach 0.2.
    if (!fading_) time_ = moment;

    // Starts from rest, so that nothing of the previous clip stays in properties this one does not
    // move.
    for (size_t i = 0; i < bones_.size(); ++i) bones_[i].shown = data.nodes[i].rest;
    for (const AnimationClip::Track& track : clip.tracks)
        bones_[track.node].shown.set(track.property, track.at(moment));
    for (Bone& bone : bones_) {
        if (!bone.object) continue;
        if (fading_) bone.shown = bone.fadingFrom.towards(bone.shown, glm::smoothstep(0.f, kFadeSeconds, time_));
        bone.shown.applyTo(*bone.object);
    }
}

}  // namespace engine
