#pragma once
// The desktop window: shows the rendered canvas scaled to fit (letterboxed)
// and feeds the mouse to the event system as a finger (pressed: touch
// down, moved while pressed, released: touch up), the wheel as scrolling,
// typed text and editing keys to the focused field. Closing the window
// quits; minimising pauses the application.
#include <string>

#include "engine/core/World.h"
#include "engine/render/SoftwareRenderer.h"

struct SDL_Window;

namespace bw {

class GameWindow {
 public:
  GameWindow() = default;
  ~GameWindow();
  GameWindow(const GameWindow&) = delete;
  GameWindow& operator=(const GameWindow&) = delete;

  // False (with the reason logged) when there is no display.
  bool Open(const std::string& title, int width = 540, int height = 960);
  bool isOpen() const { return window_ != nullptr; }
  // Handles pending window events.
  void PumpEvents(World& world);
  // Shows the frame.
  void Present(const SoftwareRenderer& renderer);

  // Window pixel to canvas point (y up).
  Vec2 ToCanvas(int x, int y) const;

 private:
  void Fit();
  SDL_Window* window_ = nullptr;
  int w_ = 0, h_ = 0;
  float k_ = 1, ox_ = 0, oy_ = 0;
  bool down_ = false;
  bool sdlStarted_ = false;
};

}  // namespace bw
