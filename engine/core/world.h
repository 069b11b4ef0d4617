#pragma once

namespace engine::world {

/// The stretches of a step at which other parts of the engine do their work.
enum class Phase {
    Input,   ///< Reading the devices.
    Events,  ///< Handing that input to the interface; then come finished I/O, starts, updates and routines.
    Tweens,
    Animation,
    Contacts,    ///< Then come late updates and destruction.
    Layout,      ///< Arranging the interface for drawing and for the next hit test.
    EndOfFrame,  ///< After the routines that waited for it.
};

/// Has `system` called in every step from now on. Adding the same function again changes nothing.
void addSystem(Phase phase, void (*system)());

/// Advances the app by one step of 1/60 s.
void step();

/// Tells every component that the window went to the background or came back.
void setInBackground(bool inBackground);

/// Waits for the workers and destroys every object.
void shutDown();

}  // namespace engine::world
