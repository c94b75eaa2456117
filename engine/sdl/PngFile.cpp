#include "engine/sdl/PngFile.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <spdlog/spdlog.h>

#include <cstring>
#include <string>

#include "engine/store/FileIo.h"

namespace engine {

namespace {

// An SDL stream that appends to a string, so the PNG is encoded in memory and reaches the disk
// only through the store's safe writer.
SDL_RWops* StringWriter(std::string& out) {
  SDL_RWops* ops = SDL_AllocRW();
  if (!ops) return nullptr;
  ops->type = SDL_RWOPS_UNKNOWN;
  ops->hidden.unknown.data1 = &out;
  ops->size = [](SDL_RWops* self) -> Sint64 {
    return static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size());
  };
  ops->seek = [](SDL_RWops* self, Sint64, int whence) -> Sint64 {
    // The encoder only asks where it is; it never seeks back.
    auto* text = static_cast<std::string*>(self->hidden.unknown.data1);
    return whence == RW_SEEK_CUR || whence == RW_SEEK_END ? static_cast<Sint64>(text->size()) : -1;
  };
  ops->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
  ops->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
    static_cast<std::string*>(self->hidden.unknown.data1)
        ->append(static_cast<const char*>(data), size * count);
    return count;
  };
  ops->close = [](SDL_RWops* self) -> int {
    SDL_FreeRW(self);
    return 0;
  };
  return ops;
}

}  // namespace

bool WritePngFile(const RgbImage& image, const std::filesystem::path& file) {
  if (image.empty()) return false;
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.rgb.data()), image.width,
                                         image.height, 24, image.width * 3, SDL_PIXELFORMAT_RGB24);
  if (!surface) {
    spdlog::warn("PNG {} not written: {}", file.string(), SDL_GetError());
    return false;
  }
  std::string png;
  SDL_RWops* out = StringWriter(png);
  const bool encoded = out && IMG_SavePNG_RW(surface, out, /*freedst=*/1) == 0;
  SDL_FreeSurface(surface);
  if (!encoded) {
    spdlog::warn("PNG {} not written: {}", file.string(), IMG_GetError());
    return false;
  }
  // No folders are made: a screenshot goes only where a folder already is. The file is written
  // to an exclusive temporary beside it and renamed, and a link or special file in its place is
  // refused, so no path a script or a stranger plants is followed.
  std::string error;
  if (!WriteFileAtomically(file, png, error)) {
    spdlog::warn("PNG {} not written: {}", file.string(), error);
    return false;
  }
  return true;
}

RgbImage ReadPngFile(const std::filesystem::path& file) {
  SDL_Surface* loaded = IMG_Load(file.string().c_str());
  if (!loaded) return {};
  SDL_Surface* rgb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB24, 0);
  SDL_FreeSurface(loaded);
  if (!rgb) return {};
  RgbImage out(rgb->w, rgb->h);
  SDL_LockSurface(rgb);
  for (int y = 0; y < rgb->h; ++y)
    std::memcpy(out.Pixel(0, y), static_cast<const uint8_t*>(rgb->pixels) + y * rgb->pitch,
                static_cast<size_t>(rgb->w) * 3);
  SDL_UnlockSurface(rgb);
  SDL_FreeSurface(rgb);
  return out;
}

}  // namespace engine
