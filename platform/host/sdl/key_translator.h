#pragma once

#include <SDL.h>

#include <deque>
#include <optional>

#include "platform/host/input.h"

namespace pc {

// Turns SDL's key and text events into the PC's keystrokes. Characters come from the text events,
// which know the layout, and all other keys from the key events. The desktop's repeats are left
// out, since the machine's keyboard repeats at its own rate.
class KeyTranslator {
 public:
  void Translate(const SDL_Event& event, std::deque<Input>& inputs);

  // A key's text comes in the same batch of events as the key, or not at all.
  void EndBatch() { typing_.reset(); }

 private:
  struct Typing {
    SDL_Scancode key;
    bool wanted;
  };

  void OnKeyDown(const SDL_KeyboardEvent& event, std::deque<Input>& inputs);
  void OnText(const SDL_TextInputEvent& event, std::deque<Input>& inputs);

  std::optional<Typing> typing_;  // The key that the next text event belongs to.
  std::optional<SDL_Scancode> held_;
};

}  // namespace pc
