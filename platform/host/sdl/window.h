#pragma once

#include <SDL.h>

#include <memory>
#include <optional>
#include <string>

#include "platform/host/frame.h"
#include "platform/host/input.h"
#include "platform/host/scaler.h"
#include "platform/host/sdl/subsystem.h"

namespace pc {

// The monitor. It draws straight onto the window's surface, and only the rows that changed: a
// blinking cursor costs next to nothing, and no vertical sync can hold the machine up.
class Window {
 public:
  // Throws std::runtime_error when there is no display.
  explicit Window(const std::string& title);

  // Takes the frame that the next Present draws.
  void Show(const Frame& frame);
  void Present();

  // The window was resized or uncovered.
  void Invalidate();
  void ToggleFullScreen();
  PointerMove ToScreen(int x, int y) const;

 private:
  using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

  void Reset(SDL_Surface& surface);

  Subsystem video_{SDL_INIT_VIDEO};
  std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window_{nullptr, SDL_DestroyWindow};
  Surface canvas_{nullptr, SDL_FreeSurface};  // Only when the window has another pixel format.
  Rectangle screen_ = FitScreen(0, 0);
  std::optional<Scaler> scaler_;
  Frame frame_;
  Raster raster_;
  bool pending_ = false;
};

}  // namespace pc
