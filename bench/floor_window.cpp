// The floor a window of the game is measured against: the least a program can do through the
// same window and renderer, one full-screen textured quad a frame at 60 frames a second, and
// what that costs in memory, in the whole process's processor time per frame (the GL
// rasteriser's threads included) and in time to its first frame. It prints those as the game's
// `--measure` does, so bench/window_bench.sh reads both alike.
//
//   floor_window [--size WxH] [--quit-after SECONDS]

#include <SDL2/SDL.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <vector>

#include "app/Window.h"
#include "engine/sdl/SdlWindow.h"

int main(int argc, char** argv) {
  engine::WindowSettings settings;
  settings.title = "floor";
  double seconds = 10;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--size") == 0) {
      if (std::sscanf(argv[i + 1], "%dx%d", &settings.width, &settings.height) != 2) return 2;
    } else if (std::strcmp(argv[i], "--quit-after") == 0) {
      seconds = std::atof(argv[i + 1]);
    } else {
      std::cerr << "usage: floor_window [--size WxH] [--quit-after SECONDS]\n";
      return 2;
    }
  }
  auto window = engine::SdlWindow::Open(settings);
  if (!window) return 1;
  int w = 0, h = 0;
  window->OutputSize(w, h);
  // A picture that is not one colour, so no driver can skip the copy.
  std::vector<uint32_t> pixels(static_cast<size_t>(w) * static_cast<size_t>(h));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      pixels[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)] =
          0xff000000u | static_cast<uint32_t>((x * 255 / w) << 16) |
          static_cast<uint32_t>((y * 255 / h) << 8) | 0x40u;
  SDL_Texture* texture = SDL_CreateTexture(window->renderer(), SDL_PIXELFORMAT_ARGB8888,
                                           SDL_TEXTUREACCESS_STATIC, w, h);
  SDL_UpdateTexture(texture, nullptr, pixels.data(), w * 4);
  pixels = {};

  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  const Uint64 start = SDL_GetPerformanceCounter();
  const Uint64 frame = static_cast<Uint64>(frequency / 60.0);
  Uint64 due = start;
  long frames = 0;
  double cpuAtFirst = 0;
  bool quit = false;
  while (!quit) {
    SDL_Event event;
    while (SDL_PollEvent(&event))
      if (event.type == SDL_QUIT) quit = true;
    SDL_RenderClear(window->renderer());
    SDL_RenderCopy(window->renderer(), texture, nullptr, nullptr);
    window->Present();
    if (frames++ == 0) {
      std::cout << "first frame: " << static_cast<int>(app::ProcessAgeSeconds() * 1000 + 0.5)
                << " ms" << std::endl;
      cpuAtFirst = app::ProcessCpuSeconds();
    }
    // Paced to 60 a second whether the present waits for the display or not.
    due += frame;
    const Uint64 now = SDL_GetPerformanceCounter();
    if (due > now)
      SDL_Delay(static_cast<Uint32>(static_cast<double>(due - now) * 1000.0 / frequency));
    else
      due = now;
    if (static_cast<double>(now - start) / frequency >= seconds) quit = true;
  }
  const double perFrame =
      frames > 1 ? (app::ProcessCpuSeconds() - cpuAtFirst) / static_cast<double>(frames - 1) : 0;
  std::cout << "peak memory: " << static_cast<int>(app::PeakResidentMiB() + 0.5) << " MiB\n"
            << "frames shown: " << frames << "\n"
            << "cpu per frame: " << perFrame * 1000 << " ms\n";
  SDL_DestroyTexture(texture);
  return 0;
}
