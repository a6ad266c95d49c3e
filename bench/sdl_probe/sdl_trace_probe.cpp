// SPDX-License-Identifier: MIT
// Preloaded into the window host by the benchmark (LD_PRELOAD): notes when the process starts,
// when SDL presents a frame (a renderer's or the window surface's) and when the host takes an input
// event from SDL, in the trace format of the window host ("<nanoseconds on CLOCK_MONOTONIC>
// start|present|input"), into the file that PICSWAP_PROBE_TRACE names. It times the real program
// from outside its code.
#include <SDL.h>
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

std::FILE* TraceFile() {
  static std::FILE* file = [] {
    const char* name = std::getenv("PICSWAP_PROBE_TRACE");
    return name != nullptr ? std::fopen(name, "w") : nullptr;
  }();
  return file;
}

void Note(const char* event) {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  if (std::FILE* file = TraceFile()) {
    std::fprintf(file, "%lld %s\n",
                 static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec, event);
    std::fflush(file);
  }
}

bool IsInput(Uint32 type) {
  switch (type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
    case SDL_TEXTINPUT:
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEWHEEL:
      return true;
    default:
      return false;
  }
}

template <typename Function>
Function Real(const char* name) {
  return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

__attribute__((constructor)) void NoteStart() { Note("start"); }

}  // namespace

extern "C" {

void SDL_RenderPresent(SDL_Renderer* renderer) {
  static const auto real = Real<void (*)(SDL_Renderer*)>("SDL_RenderPresent");
  real(renderer);
  Note("present");
}

// The window's own surface, handed over whole or a few rows at a time.
int SDL_UpdateWindowSurface(SDL_Window* window) {
  static const auto real = Real<int (*)(SDL_Window*)>("SDL_UpdateWindowSurface");
  const int result = real(window);
  Note("present");
  return result;
}

int SDL_UpdateWindowSurfaceRects(SDL_Window* window, const SDL_Rect* rects, int count) {
  static const auto real =
      Real<int (*)(SDL_Window*, const SDL_Rect*, int)>("SDL_UpdateWindowSurfaceRects");
  const int result = real(window, rects, count);
  Note("present");
  return result;
}

int SDL_PeepEvents(SDL_Event* events, int count, SDL_eventaction action, Uint32 minType,
                   Uint32 maxType) {
  static const auto real =
      Real<int (*)(SDL_Event*, int, SDL_eventaction, Uint32, Uint32)>("SDL_PeepEvents");
  const int got = real(events, count, action, minType, maxType);
  if (action == SDL_GETEVENT && events != nullptr) {
    for (int i = 0; i < got; ++i) {
      if (IsInput(events[i].type)) Note("input");
    }
  }
  return got;
}

int SDL_PollEvent(SDL_Event* event) {
  static const auto real = Real<int (*)(SDL_Event*)>("SDL_PollEvent");
  const int got = real(event);
  if (got == 1 && event != nullptr && IsInput(event->type)) Note("input");
  return got;
}

}  // extern "C"
