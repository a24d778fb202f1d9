/*
 * Shows the machine's frames in an SDL window by drawing on its surface in software. Show only
 * stores a frame; Present rasterises it, scales it onto the surface or, where the pixel format
 * differs, onto a canvas that is then blitted, and updates the rectangle that changed. An empty
 * scaler_ means that the layout is out of date: Invalidate empties it and Reset fills it again.
 */
#include "platform/host/sdl/window.h"

#include <array>
#include <stdexcept>
#include <string_view>

namespace pc {
namespace {

constexpr Uint32 DotFormat = SDL_PIXELFORMAT_RGB888;

// Largest first. The first doubles the 720 dots of a text row exactly.
constexpr std::array WindowSizes{SDL_Point{1440, 1080}, SDL_Point{960, 720}, SDL_Point{720, 540}};
constexpr int RoomForTitleBar = 40;

// With no display SDL falls back, without a word, to a driver that shows nothing.
bool IsUnwantedStandIn(std::string_view driver) {
  // A driver that was asked for by name is accepted, even one that shows nothing. An empty
  // variable counts as unset.
  const char* wanted = SDL_getenv("SDL_VIDEODRIVER");
  return (driver == "offscreen" || driver == "dummy") && (wanted == nullptr || *wanted == '\0');
}

SDL_Point FittingSize() {
  SDL_Rect desktop{};
  // Should this fail, the rectangle stays zero, no size fits and the smallest is returned. On a
  // usable area of 1366 × 728, the 960 × 720 window would need 760 lines, so 720 × 540 is chosen.
  SDL_GetDisplayUsableBounds(0, &desktop);
  for (const SDL_Point& size : WindowSizes) {
    if (size.x <= desktop.w && size.y + RoomForTitleBar <= desktop.h) return size;
  }
  return WindowSizes.back();
}

}  // namespace

Window::Window(const std::string& title) {
  // The order matters: without a started subsystem the driver's name is null, which a string_view
  // must not be made from.
  if (!video_.Started() || IsUnwantedStandIn(SDL_GetCurrentVideoDriver())) {
    throw std::runtime_error{"there is no display to open a window on"};
  }
  // X11 takes the surface as it is. Going through OpenGL would only add a hundred megabytes.
  if (std::string_view{SDL_GetCurrentVideoDriver()} == "x11") {
    // SDL looks at this hint when it first makes the window's surface, so it has to be set before
    // the call below.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
  const SDL_Point size = FittingSize();
  window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                 size.x, size.y, SDL_WINDOW_RESIZABLE));
  if (!window_ || SDL_GetWindowSurface(window_.get()) == nullptr) {
    throw std::runtime_error{std::string{"cannot open a window: "} + SDL_GetError()};
  }
  SDL_SetWindowMinimumSize(window_.get(), GraphicsWidth, GraphicsWidth * 3 / 4);
}

void Window::Show(const Frame& frame) {
  frame_ = frame;
  pending_ = true;
}

void Window::Present() {
  if (!pending_ || frame_.memory.empty()) return;
  SDL_Surface* surface = SDL_GetWindowSurface(window_.get());
  if (surface == nullptr) return;
  // Cleared only once there is a surface, so that a failed attempt leaves the frame for the next
  // Present.
  pending_ = false;

  const bool whole = !scaler_ || screen_ != FitScreen(surface->w, surface->h);
  if (whole) Reset(*surface);
  SDL_Surface& target = canvas_ ? *canvas_ : *surface;
  // SDL gives the pitch in bytes, padding included; the scaler steps through 32-bit pixels.
  const int pitch = target.pitch / target.format->BytesPerPixel;
  const std::span pixels{static_cast<std::uint32_t*>(target.pixels),
                         static_cast<std::size_t>(pitch * target.h)};
  Rasterise(frame_, raster_);
  const Rectangle rows =
      scaler_->Draw(raster_, pixels.subspan(screen_.y * pitch + screen_.x), pitch);

  // After a reset the borders around the picture need updating as well. Otherwise the rows that
  // Draw reports, counted from the picture's top, are moved to their place in the window.
  SDL_Rect changed = whole ? SDL_Rect{0, 0, surface->w, surface->h}
                           : SDL_Rect{screen_.x, screen_.y + rows.y, rows.width, rows.height};
  if (changed.h == 0) return;
  if (canvas_) SDL_BlitSurface(canvas_.get(), &changed, surface, &changed);
  SDL_UpdateWindowSurfaceRects(window_.get(), &changed, 1);
}

void Window::Invalidate() {
  scaler_.reset();
  pending_ = true;
}

void Window::ToggleFullScreen() {
  const bool full = (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN) != 0;
  SDL_SetWindowFullscreen(window_.get(), full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  Invalidate();
}

PointerMove Window::ToScreen(int x, int y) const {
  // Multiplying first keeps the precision that an early integer division would lose. Nothing is
  // clamped, so a point beside the picture gives a place outside the screen.
  return {(x - screen_.x) * PointerMove::Width / screen_.width,
          (y - screen_.y) * PointerMove::Height / screen_.height};
}

void Window::Reset(SDL_Surface& surface) {
  screen_ = FitScreen(surface.w, surface.h);
  scaler_.emplace(screen_.width, screen_.height);
  canvas_.reset();
  if (surface.format->format == DotFormat) {
    // The borders still hold what an earlier layout drew there, and the scaler is only given the
    // picture's area.
    SDL_FillRect(&surface, nullptr, 0);
    return;
  }
  canvas_.reset(SDL_CreateRGBSurfaceWithFormat(0, surface.w, surface.h, 32, DotFormat));
  if (!canvas_) throw std::runtime_error{SDL_GetError()};
}

}  // namespace pc
