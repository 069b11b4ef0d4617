#pragma once

#include <array>

#include "app/prelude.h"

// The player's side of the mascots' two games.
namespace app {

/// The three buttons of rock-paper-scissors. There is never a draw, and the player wins half of the games.
class JankenSystem : public Component {
public:
    /// Set while no game is decided.
    bool _jankenflag = true;
    bool _playerwin = false;
    std::string _mascothand, _myhand;
    /// The player's hand, as an index into `hand`.
    int _handnum = 0;
    /// Each beats the one after it.
    std::array<std::string, 5> hand{"Per", "Gu", "Choki", "Per", "Gu"};

    void StartJankenGu() { choose(1); }
    void StartJankenChoki() { choose(2); }
    void StartJankenPer() { choose(3); }

    /// Decides the game.
    void Roulette();
    /// Makes the buttons interactable again.
    void HitBoxReset();
    void showButtons(bool shown);

    /// How the pictures and models of a hand are named.
    static std::string_view assetWord(std::string_view hand);

private:
    void choose(int number);
};

/// The ring of the high-five.
class Circle : public Component {
public:
    /// It is shown and has not been tapped.
    bool _touchflag = false;

    void TouchAction();

private:
    void onEnable() override { _touchflag = true; }
};

/// Puts its object where the main camera sees `target`, once each time that it is shown, and always within reach.
class LockOnPointer : public Component {
public:
    Ref<Object> rectTransform;
    Ref<Object> target;

private:
    void awake() override { rectTransform = object(); }
    void onEnable() override;
};

/// Adds "JankenSystem" and "WorldSpaceUI", with their controls hidden.
void buildGames(Object& root);

}  // namespace app
