/*
 * Decides for each SDL key event whether the key has a fixed keystroke or must wait for its text.
 * A key press notes in typing_ whether the text event that follows is wanted, and that event uses
 * the note up. held_ is the key pressed last, and only its release is passed on. Events must
 * therefore arrive in SDL's order.
 */
#include "platform/host/sdl/key_translator.h"

#include <array>
#include <string_view>
#include <utility>

#include "platform/base/code_page.h"

namespace pc {
namespace {

struct NamedKey {
  SDL_Keycode key;
  SDL_Keycode keypadKey;
  Keystroke stroke;
};

constexpr std::array NamedKeys{
    NamedKey{SDLK_RETURN, SDLK_KP_ENTER, {Key::Enter}},
    NamedKey{SDLK_ESCAPE, SDLK_ESCAPE, {Key::Escape}},
    NamedKey{SDLK_BACKSPACE, SDLK_KP_BACKSPACE, {Key::Backspace}},
    NamedKey{SDLK_TAB, SDLK_KP_TAB, {Key::Tab}},
    NamedKey{SDLK_HOME, SDLK_KP_7, ExtendedKey(0x47)},
    NamedKey{SDLK_UP, SDLK_KP_8, ExtendedKey(Key::Up)},
    NamedKey{SDLK_PAGEUP, SDLK_KP_9, ExtendedKey(0x49)},
    NamedKey{SDLK_LEFT, SDLK_KP_4, ExtendedKey(Key::Left)},
    NamedKey{SDLK_RIGHT, SDLK_KP_6, ExtendedKey(Key::Right)},
    NamedKey{SDLK_END, SDLK_KP_1, ExtendedKey(0x4F)},
    NamedKey{SDLK_DOWN, SDLK_KP_2, ExtendedKey(Key::Down)},
    NamedKey{SDLK_PAGEDOWN, SDLK_KP_3, ExtendedKey(0x51)},
    NamedKey{SDLK_INSERT, SDLK_KP_0, ExtendedKey(0x52)},
    NamedKey{SDLK_DELETE, SDLK_KP_PERIOD, ExtendedKey(0x53)},
};

struct LetterRow {
  std::string_view letters;
  int firstScanCode;
};

// Scan codes run on along a row of the keyboard, so a letter's place gives its code: Alt+S is at
// place 1 of the second row, hence 0x1F.
constexpr std::array LetterRows{LetterRow{"qwertyuiop", 0x10}, LetterRow{"asdfghjkl", 0x1E},
                                LetterRow{"zxcvbnm", 0x2C}};

bool With(const SDL_Keysym& key, int modifiers) { return (key.mod & modifiers) != 0; }

Keystroke ScanCode(std::size_t code) { return ExtendedKey(static_cast<char>(code)); }

int FirstFunctionKey(const SDL_Keysym& key) {
  // Alt wins over Ctrl, and Ctrl over Shift. Each set of ten codes is consecutive, so Ctrl+F3
  // gives 0x5E + 2 = 0x60.
  if (With(key, KMOD_ALT)) return 0x68;
  if (With(key, KMOD_CTRL)) return 0x5E;
  return With(key, KMOD_SHIFT) ? 0x54 : 0x3B;
}

std::optional<Keystroke> ModifiedLetter(const SDL_Keysym& key) {
  // Ctrl+A gives 1 and Ctrl+Z gives 26. Ctrl+C thus gives 3, the same as Key::Break.
  if (With(key, KMOD_CTRL)) return Keystroke{static_cast<char>(key.sym - SDLK_a + 1)};
  // The right Alt key types characters on many layouts.
  if (!With(key, KMOD_LALT)) return std::nullopt;
  for (const LetterRow& row : LetterRows) {
    const std::size_t place = row.letters.find(static_cast<char>(key.sym));
    if (place != std::string_view::npos) return ScanCode(row.firstScanCode + place);
  }
  return std::nullopt;
}

// Gives nothing for a key that types text or does nothing.
std::optional<Keystroke> ToKeystroke(const SDL_Keysym& key) {
  if (key.sym >= SDLK_a && key.sym <= SDLK_z) return ModifiedLetter(key);
  if (key.sym >= SDLK_F1 && key.sym <= SDLK_F10) {
    return ScanCode(FirstFunctionKey(key) + (key.sym - SDLK_F1));
  }
  if (key.sym == SDLK_CANCEL || (key.sym == SDLK_PAUSE && With(key, KMOD_CTRL))) {
    return Keystroke{Key::Break};
  }
  for (const NamedKey& named : NamedKeys) {
    // With Num Lock on, the keypad's digits and its point are left to the text events, but its
    // Enter, Tab and Backspace keep their strokes.
    const bool typesDigit = With(key, KMOD_NUM) && named.stroke.character == Key::Extended;
    if (key.sym == named.key || (key.sym == named.keypadKey && !typesDigit)) return named.stroke;
  }
  return std::nullopt;
}

}  // namespace

void KeyTranslator::Translate(const SDL_Event& event, std::deque<Input>& inputs) {
  if (event.type == SDL_KEYDOWN) {
    OnKeyDown(event.key, inputs);
  } else if (event.type == SDL_TEXTINPUT) {
    OnText(event.text, inputs);
  } else if (event.type == SDL_KEYUP && event.key.keysym.scancode == held_) {
    held_.reset();
    inputs.emplace_back(KeyRelease{});
  }
}

void KeyTranslator::OnKeyDown(const SDL_KeyboardEvent& event, std::deque<Input>& inputs) {
  const std::optional<Keystroke> stroke = ToKeystroke(event.keysym);
  // This is noted even for a key with a stroke and for a repeat, so that OnText drops any text
  // they bring. Otherwise Alt with a letter could count twice, and a held letter would repeat at
  // the desktop's rate.
  typing_ = {.key = event.keysym.scancode, .wanted = !stroke && event.repeat == 0};
  if (!stroke || event.repeat != 0) return;
  held_ = event.keysym.scancode;
  inputs.emplace_back(KeyPress{*stroke});
}

void KeyTranslator::OnText(const SDL_TextInputEvent& event, std::deque<Input>& inputs) {
  // Text without a note comes from no key in this batch, as with an input method, and is accepted.
  const std::optional<Typing> typing = std::exchange(typing_, std::nullopt);
  if (typing && !typing->wanted) return;

  for (std::string_view text = &event.text[0]; !text.empty();) {
    const std::optional<char> code = TakeCharacter(text);
    // Characters without a code are skipped. The loop ends only because TakeCharacter shortens the
    // text.
    if (!code) continue;
    inputs.emplace_back(KeyPress{{*code}});
    held_ = typing ? std::optional{typing->key} : std::nullopt;
    // Composed text has no key whose release could end its repeating.
    if (!held_) inputs.emplace_back(KeyRelease{});
  }
}

}  // namespace pc
