#pragma once

#include "app/frame/sound/sound_manager.h"
#include "app/frame/state/status_keeper.h"
#include "app/room/behaviour/chara_ai.h"
#include "app/room/scene/object_controller.h"
#include "engine/physics/navigation.h"
#include "server/core/belongings.h"
#include "server/core/rooms.h"
#include "server/server.h"
#include "tests/driver/journey.h"

namespace app {

/// A user with two dressed mascots, the first of whom holds balloons, and an official account's on a visit.
struct RoomJourney : driver::Journey {
    using State = CharaAI::State;
    using enum CharaAI::State;

    static constexpr driver::Point kFloor{60, 1150};

    void arriveHome() {
        launch("TopMenu");
        home();
        app().server().transact([](server::Context& context) {
            const int user = std::stoi(StatusKeeper::UserID);
            for (int mascot : {30, 66}) server::belongings::grant(context, user, mascot);
            server::rooms::saveDoll(context, user, 0, {30, 1006, 2001, 3005, 4001, 5008, 6001, 7001});
            server::rooms::saveDoll(context, user, 1, {.bodytype = 66, .head = 1002, .scaley = 1.2f});
        });
    }

    void enter() {
        tap("@Icons/room");
        untilScene("Pirel");
        wait(0.5f);
        if (canTap("OK")) tap("OK");
        wait(0.5f);
    }

    /// The mascots stand apart and in view, and stay there unless they are called.
    void enterQuietRoom() {
        arriveHome();
        enter();
        constexpr Vec3 kPlaces[] = {{-5.2f, 0, -5}, {-9.5f, 0, -3}, {-1, 0, -5}};
        for (int i = 0; i < 3; ++i) {
            mascot(i).mainActionRatio = {{CharaAI::IDOL, 1}};
            mascot(i).ResetSubcol();
            mascot(i).Roulette(mascot(i).mainActionRatio);
            mascot(i).object().get<NavAgent>().resetPath();
            mascot(i).object().setPosition(kPlaces[i]);
        }
        frames(2);
    }

    static ObjectController& room() { return Object::find("ObjectController")->get<ObjectController>(); }
    static CharaAI& mascot(int index) { return room().ListChara.at(index)->get<CharaAI>(); }
    static Vec3 placeOf(int index) { return mascot(index).object().position(); }
    static Vec3 cameraPlace() { return Camera::main()->object().position(); }
    static std::string lastSound() { return SoundManager::Instance().seSource.clip().name(); }

    /// Whether the body and all that it wears are told to play that.
    static bool plays(int index, std::string_view parameter) {
        return std::ranges::all_of(rig::animators(mascot(index).object()),
                                   [&](const Animator* part) { return part->getBool(parameter); });
    }

    static bool faces(int index, Vec3 point) {
        const Vec3 direction = glm::normalize((point - placeOf(index)) * Vec3(1, 0, 1));
        return glm::dot(mascot(index).object().rotation() * Vec3(0, 0, 1), direction) > 0.98f;
    }

    /// Where its head is drawn.
    void tapMascot(int index) {
        const Vec3 head = mascot(index).object().toWorld({0, 0.36f, 0});
        tap(driver::Point::fromScreen(Camera::main()->worldToScreen(head)));
    }

    void untilState(int index, State state) {
        until([&] { return mascot(index).state() == state; });
    }

    /// Until it waits at the camera and heeds taps.
    void call(int index) {
        tapMascot(index);
        untilState(index, TouchcommWait);
        wait(1);
    }

    /// Taps a waiting mascot whose draw is rigged.
    void askFor(int index, std::string_view act) {
        mascot(index).actRatio = {{act, 1}};
        tapMascot(index);
    }

    void toggleMenu() {
        tap("メニュー");
        wait(1.2f);
    }
};

}  // namespace app
