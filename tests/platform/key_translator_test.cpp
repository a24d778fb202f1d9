/*
 * Feeds made-up SDL events to the translator and spells the resulting inputs as a string, which
 * makes the expected codes easy to compare. Characters come from text events, and the key events
 * add the keys without text, the shortcuts and the releases.
 */
#include "platform/host/sdl/key_translator.h"

#include <gmock/gmock.h>

#include <string>

namespace tests {
namespace {

SDL_Event Down(SDL_Keycode key, int modifiers = 0, Uint8 repeat = 0) {
  // Any place will do as long as a key goes down and up at the same one; the remainder keeps it
  // within SDL's range.
  const auto place = static_cast<SDL_Scancode>(key % 200);
  return {.key = {.type = SDL_KEYDOWN,
                  .repeat = repeat,
                  .keysym = {place, key, static_cast<Uint16>(modifiers)}}};
}

SDL_Event Up(SDL_Keycode key) {
  SDL_Event event = Down(key);
  event.type = SDL_KEYUP;
  return event;
}

SDL_Event Typed(const std::string& text) {
  SDL_Event event{.text = {.type = SDL_TEXTINPUT}};
  // copy adds no end mark, but the rest of the event is zero. The text must be shorter than the 32
  // bytes of SDL's field.
  text.copy(&event.text.text[0], text.size());
  return event;
}

// An extended key is "^" and its scan code, and a release is ".".
std::string Translate(const std::vector<SDL_Event>& events) {
  pc::KeyTranslator translator;
  std::deque<pc::Input> inputs;
  for (const SDL_Event& event : events) translator.Translate(event, inputs);
  std::string codes;
  for (const pc::Input& input : inputs) {
    const auto* press = std::get_if<pc::KeyPress>(&input);
    if (press == nullptr) {
      codes += '.';
    } else if (press->key.character == pc::Key::Extended) {
      codes += {'^', press->key.scanCode};
    } else {
      codes += press->key.character;
    }
  }
  return codes;
}

TEST(KeyTranslator, GivesThePcsCodesAndLeavesRepeatingToTheMachine) {
  // SDL's own repeats give nothing. A character that the PC lacks, such as the euro sign, comes
  // out as a release. Letting go of an older key is silent while a newer one is held. Left Alt
  // with n gives scan code 49, the character 1, and swallows the text, whereas right Alt lets the
  // typed @ through.
  const std::vector<std::pair<std::vector<SDL_Event>, std::string>> cases{
      {{Down(U'ä'), Typed("ä"), Down(U'ä', 0, 1), Typed("ä"), Up(U'ä')}, "\x84."},
      {{Typed("é"), Typed("€")}, "\x82."},
      {{Down(SDLK_LEFT), Down(SDLK_UP), Up(SDLK_LEFT), Down(SDLK_UP, 0, 1), Up(SDLK_UP)}, "^K^H."},
      {{Down(SDLK_KP_8), Down(SDLK_KP_8, KMOD_NUM), Typed("8")}, "^H8"},
      {{Down(SDLK_n, KMOD_LALT), Typed("n"), Down(SDLK_q, KMOD_RALT), Typed("@")}, "^1@"},
      {{Down(SDLK_F10), Down(SDLK_F1, KMOD_LSHIFT), Down(SDLK_DELETE)}, "^D^T^S"},
      {{Down(SDLK_LCTRL), Down(SDLK_c, KMOD_LCTRL), Down(SDLK_PAUSE, KMOD_LCTRL)}, "\x03\x03"},
  };
  for (const auto& [events, codes] : cases) EXPECT_EQ(Translate(events), codes);
}

}  // namespace
}  // namespace tests
