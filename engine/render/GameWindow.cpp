/*
 * Puts the canvas on a desktop window and turns SDL events into calls on the world, the keyboard
 * state and the current EventSystem. Fit works out one scale and two margins from the window size;
 * ToCanvas uses them to map the mouse back, and Present uses them to place the picture, so drawing
 * and input agree. Open comes first, since Present and Fit return at once without a window.
 */
#include "engine/render/GameWindow.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/Keyboard.h"
#include "engine/core/Log.h"
#include "engine/ui/EventSystem.h"

namespace bw {

GameWindow::~GameWindow() {
  // The window goes before the SDL subsystems it lives on. sdlStarted_ is tested apart from
  // window_ because Open can start SDL and then fail to create the window.
  if (window_) {
    SDL_StopTextInput();
    SDL_DestroyWindow(window_);
  }
  if (sdlStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

bool GameWindow::Open(const std::string& title, int width, int height) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    Log::Error("no display: ", SDL_GetError(), " (try --headless)");
    return false;
  }
  sdlStarted_ = true;
  window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                             SDL_WINDOW_RESIZABLE);
  if (!window_) {
    Log::Error("cannot open a window: ", SDL_GetError());
    return false;
  }
  SDL_StartTextInput();
  Fit();
  return true;
}

void GameWindow::Fit() {
  if (!window_) return;
  SDL_GetWindowSize(window_, &w_, &h_);
  // The smaller ratio makes the whole canvas fit; the other direction gets the bars. With ratios
  // 0.5 and 0.75 the scale is 0.5.
  k_ = std::min(w_ / RectTransform::kCanvasWidth, h_ / RectTransform::kCanvasHeight);
  // ToCanvas divides by k_, so a window of zero size must not leave it at 0.
  if (k_ <= 0) k_ = 1;
  ox_ = (w_ - RectTransform::kCanvasWidth * k_) / 2;
  oy_ = (h_ - RectTransform::kCanvasHeight * k_) / 2;
}

Vec2 GameWindow::ToCanvas(int x, int y) const {
  // SDL counts y downwards and the canvas upwards: the picture's top edge, y == oy_, gives
  // kCanvasHeight. Points on the bars fall outside the canvas range and are not clamped.
  return {(x - ox_) / k_, RectTransform::kCanvasHeight - (y - oy_) / k_};
}

void GameWindow::PumpEvents(World& world) {
  SDL_Event e;
  // Comes before polling, so that the presses recorded below belong to this frame.
  Keyboard::BeginFrame();
  while (SDL_PollEvent(&e)) {
    // Looked up for each event, because handling the one before may have changed the current
    // system.
    EventSystem* es = EventSystem::current();
    switch (e.type) {
      case SDL_QUIT: world.Quit(); break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) world.SetApplicationPaused(true);
        if (e.window.event == SDL_WINDOWEVENT_RESTORED) world.SetApplicationPaused(false);
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) Fit();
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.button == SDL_BUTTON_LEFT && es) {
          down_ = true;
          es->PointerDown(ToCanvas(e.button.x, e.button.y));
        }
        break;
      case SDL_MOUSEMOTION:
        if (down_ && es) es->PointerMove(ToCanvas(e.motion.x, e.motion.y));
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT && down_ && es) {
          down_ = false;
          es->PointerUp(ToCanvas(e.button.x, e.button.y));
        }
        break;
      case SDL_MOUSEWHEEL:
        if (es) {
          int mx, my;
          SDL_GetMouseState(&mx, &my);
          es->Scroll(ToCanvas(mx, my), {float(e.wheel.x), float(e.wheel.y)});
        }
        break;
      case SDL_TEXTINPUT:
        if (es) es->TextInput(e.text.text);
        break;
      case SDL_KEYDOWN:
        // SDL's key codes for letters are their lower-case ASCII codes, hence the plain cast. This
        // stands before the es test so that letters are recorded without an event system too.
        if (e.key.keysym.sym >= SDLK_a && e.key.keysym.sym <= SDLK_z) Keyboard::Press(char(e.key.keysym.sym));
        if (!es) break;
        switch (e.key.keysym.sym) {
          case SDLK_BACKSPACE: es->Key(ITextInputHandler::Key::Backspace); break;
          case SDLK_RETURN:
          case SDLK_KP_ENTER: es->Key(ITextInputHandler::Key::Enter); break;
          case SDLK_ESCAPE: es->Key(ITextInputHandler::Key::Escape); break;
          default: break;
        }
        break;
      default: break;
    }
  }
}

void GameWindow::Present(const SoftwareRenderer& renderer) {
  if (!window_ || !renderer.surface()) return;
  // Fetched each frame, since resizing the window invalidates the surface SDL handed out earlier.
  SDL_Surface* s = SDL_GetWindowSurface(window_);
  if (!s) return;
  SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 30, 24, 28));
  SDL_Rect dst{int(ox_), int(oy_), int(RectTransform::kCanvasWidth * k_), int(RectTransform::kCanvasHeight * k_)};
  SDL_Surface* src = renderer.surface();
  // Copies the pixels as they are; with blending on, the frame's alpha would let the bar colour
  // show through.
  SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_NONE);
  if (dst.w == src->w && dst.h == src->h)
    SDL_BlitSurface(src, nullptr, s, &dst);
  else
    SDL_BlitScaled(src, nullptr, s, &dst);
  SDL_UpdateWindowSurface(window_);
}

}  // namespace bw
