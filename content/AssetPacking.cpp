#include "content/AssetPacking.h"

#if !defined(__EMSCRIPTEN__)
#include <lzma.h>
#include <zlib.h>
#endif

#include <cstring>
#include <functional>
#include <mutex>

namespace content::packing {

namespace {

constexpr uint8_t kOpaquePicture = 'O';
constexpr uint8_t kPicture = 'A';
constexpr uint8_t kSamples = 'S';
// Ten minutes of stereo: more than any sound of ours, so a count above it is
// damage, not a sound to make room for.
constexpr uint64_t kMostSamples = 2ull * 44100 * 600;
// Far more than any picture of ours: 16384 x 16384.
constexpr uint64_t kMostPixels = 1ull << 28;

void PutU32(std::vector<uint8_t>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

uint32_t GetU32(const uint8_t* p) {
  uint32_t v = 0;
  for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(p[i]) << (8 * i);
  return v;
}

// Fills up to `room` bytes of the input to pack; 0 at its end.
using Feed = std::function<size_t(uint8_t* to, size_t room)>;

#if !defined(__EMSCRIPTEN__)
// Pictures go through xz at level 1: a ground packs in about a tenth of a
// second with a 9 MiB encoder, within 5 % of level 3's size (which takes
// twice as long and 32 MiB), and 15 % under deflate's. The samples'
// leftovers have no far repeats for a larger dictionary to find: deflate
// packs them as small as xz does and reads a music loop back in a fifth of
// xz's time, while the title waits for it.
constexpr uint32_t kPicturePreset = 1;
// What reading a picture may take: level 1's dictionary is 1 MiB.
constexpr uint64_t kReadMemory = 64ull << 20;

// Appends what `feed` gives, compressed; false when it could not be. The
// input is made a piece at a time and the output grows as it comes, so a
// packing holds little beyond the encoder and what it has packed.
bool Compress(const Feed& feed, std::vector<uint8_t>& out, uint32_t preset) {
  lzma_stream stream = LZMA_STREAM_INIT;
  if (lzma_easy_encoder(&stream, preset, LZMA_CHECK_CRC32) != LZMA_OK) return false;
  std::vector<uint8_t> in(1 << 16), chunk(1 << 16);
  lzma_action action = LZMA_RUN;
  lzma_ret result = LZMA_OK;
  while (result == LZMA_OK) {
    if (stream.avail_in == 0 && action == LZMA_RUN) {
      stream.next_in = in.data();
      stream.avail_in = feed(in.data(), in.size());
      if (stream.avail_in == 0) action = LZMA_FINISH;
    }
    stream.next_out = chunk.data();
    stream.avail_out = chunk.size();
    result = lzma_code(&stream, action);
    out.insert(out.end(), chunk.data(), chunk.data() + (chunk.size() - stream.avail_out));
  }
  lzma_end(&stream);
  return result == LZMA_STREAM_END;
}

// True only when `data` is one whole stream of exactly `expected` bytes.
bool Expand(const uint8_t* data, size_t size, std::vector<uint8_t>& out, size_t expected) {
  out.resize(expected);
  uint64_t memory = kReadMemory;
  size_t read = 0, written = 0;
  return lzma_stream_buffer_decode(&memory, 0, nullptr, data, &read, size, out.data(), &written,
                                   out.size()) == LZMA_OK &&
         read == size && written == expected;
}

// Deflate's counterparts, for the samples.
bool Deflate(const Feed& feed, std::vector<uint8_t>& out) {
  z_stream stream{};
  if (deflateInit(&stream, Z_BEST_COMPRESSION) != Z_OK) return false;
  std::vector<uint8_t> in(1 << 16), chunk(1 << 16);
  int flush = Z_NO_FLUSH;
  int result = Z_OK;
  while (result == Z_OK) {
    if (stream.avail_in == 0 && flush == Z_NO_FLUSH) {
      stream.next_in = in.data();
      stream.avail_in = static_cast<uInt>(feed(in.data(), in.size()));
      if (stream.avail_in == 0) flush = Z_FINISH;
    }
    stream.next_out = chunk.data();
    stream.avail_out = static_cast<uInt>(chunk.size());
    result = deflate(&stream, flush);
    if (result == Z_BUF_ERROR) result = Z_OK;  // no progress possible yet: more input comes
    out.insert(out.end(), chunk.data(), chunk.data() + (chunk.size() - stream.avail_out));
  }
  deflateEnd(&stream);
  return result == Z_STREAM_END;
}

bool Inflate(const uint8_t* data, size_t size, std::vector<uint8_t>& out, size_t expected) {
  out.resize(expected);
  z_stream stream{};
  if (inflateInit(&stream) != Z_OK) return false;
  stream.next_in = const_cast<uint8_t*>(data);
  stream.avail_in = static_cast<uInt>(size);
  // One byte of room more than expected, so that a longer stream shows.
  out.push_back(0);
  stream.next_out = out.data();
  stream.avail_out = static_cast<uInt>(out.size());
  const int result = inflate(&stream, Z_FINISH);
  const bool whole = result == Z_STREAM_END && stream.avail_in == 0 && stream.total_out == expected;
  out.pop_back();
  inflateEnd(&stream);
  return whole;
}
#else
constexpr uint32_t kPicturePreset = 0;
bool Compress(const Feed&, std::vector<uint8_t>&, uint32_t) {
  return false;
}
bool Expand(const uint8_t*, size_t, std::vector<uint8_t>&, size_t) {
  return false;
}
bool Deflate(const Feed&, std::vector<uint8_t>&) {
  return false;
}
bool Inflate(const uint8_t*, size_t, std::vector<uint8_t>&, size_t) {
  return false;
}
#endif

// One packing at a time: the sounds are packed on several workers at once,
// and their buffers and encoders would add up in the game's peak memory.
std::mutex& OnePacking() {
  static std::mutex one;
  return one;
}

bool Opaque(const engine::Bitmap& image) {
  for (size_t i = 3; i < image.rgba.size(); i += 4)
    if (image.rgba[i] != 255) return false;
  return true;
}

}  // namespace

std::vector<uint8_t> PackPicture(const engine::Bitmap& image) {
  const size_t pixels = static_cast<size_t>(image.width) * static_cast<size_t>(image.height);
  if (image.empty() || image.width < 0 || image.height < 0 || pixels > kMostPixels ||
      image.rgba.size() != pixels * 4)
    return {};
  std::lock_guard lock(OnePacking());
  const bool opaque = Opaque(image);
  std::vector<uint8_t> out{opaque ? kOpaquePicture : kPicture};
  PutU32(out, static_cast<uint32_t>(image.width));
  PutU32(out, static_cast<uint32_t>(image.height));
  // The colours alone of an opaque picture, else every byte.
  const size_t step = opaque ? 3 : 4;
  size_t next = 0;
  const Feed feed = [&](uint8_t* to, size_t room) {
    size_t written = 0;
    for (; next < pixels && written + step <= room; ++next, written += step)
      std::memcpy(to + written, &image.rgba[next * 4], step);
    return written;
  };
  const bool packed = Compress(feed, out, kPicturePreset);
  if (!packed) out.clear();
  return out;
}

std::optional<engine::Bitmap> UnpackPicture(const std::vector<uint8_t>& bytes, int width,
                                            int height) {
  if (bytes.size() < 9 || width <= 0 || height <= 0 ||
      static_cast<uint64_t>(width) * static_cast<uint64_t>(height) > kMostPixels ||
      (bytes[0] != kOpaquePicture && bytes[0] != kPicture) ||
      GetU32(&bytes[1]) != static_cast<uint32_t>(width) ||
      GetU32(&bytes[5]) != static_cast<uint32_t>(height))
    return std::nullopt;
  const size_t pixels = static_cast<size_t>(width) * static_cast<size_t>(height);
  engine::Bitmap image;
  image.width = width;
  image.height = height;
  if (bytes[0] == kPicture) {
    if (!Expand(bytes.data() + 9, bytes.size() - 9, image.rgba, pixels * 4)) return std::nullopt;
    return image;
  }
  std::vector<uint8_t> rgb;
  if (!Expand(bytes.data() + 9, bytes.size() - 9, rgb, pixels * 3)) return std::nullopt;
  image.rgba.resize(pixels * 4);
  for (size_t i = 0; i < pixels; ++i) {
    std::memcpy(&image.rgba[i * 4], &rgb[i * 3], 3);
    image.rgba[i * 4 + 3] = 255;
  }
  return image;
}

namespace {

// The two channels as the packing keeps them: the left, and the right's
// difference from it, which is small wherever the two sides sound alike.
// All sums wrap at 16 bits, so the way back is exact.
uint16_t Channel(const std::vector<int16_t>& samples, size_t frame, int which) {
  const auto left = static_cast<uint16_t>(samples[2 * frame]);
  if (which == 0) return left;
  return static_cast<uint16_t>(left - static_cast<uint16_t>(samples[2 * frame + 1]));
}

}  // namespace

std::vector<uint8_t> PackSamples(const std::vector<int16_t>& samples) {
  if (samples.size() % 2 != 0 || samples.size() > kMostSamples) return {};
  std::lock_guard lock(OnePacking());
  const size_t frames = samples.size() / 2;
  // Low bytes of both channels first, then the high bytes, which are
  // mostly 0 and 255 and pack to little: four passes over the samples.
  int pass = 0;
  size_t frame = 0;
  uint16_t before = 0, beforeThat = 0;
  const Feed feed = [&](uint8_t* to, size_t room) {
    size_t written = 0;
    while (written < room && pass < 4) {
      if (frame == frames) {
        ++pass;
        frame = 0;
        before = beforeThat = 0;
        continue;
      }
      const uint16_t value = Channel(samples, frame, pass % 2);
      const auto residual = static_cast<uint16_t>(value - (2 * before - beforeThat));
      to[written++] = static_cast<uint8_t>(pass < 2 ? residual : residual >> 8);
      beforeThat = before;
      before = value;
      ++frame;
    }
    return written;
  };
  std::vector<uint8_t> out{kSamples};
  PutU32(out, static_cast<uint32_t>(samples.size()));
  if (!Deflate(feed, out)) return {};
  return out;
}

std::optional<std::vector<int16_t>> UnpackSamples(const std::vector<uint8_t>& bytes) {
  if (bytes.size() < 5 || bytes[0] != kSamples) return std::nullopt;
  const uint64_t count = GetU32(&bytes[1]);
  if (count % 2 != 0 || count > kMostSamples) return std::nullopt;
  std::vector<uint8_t> planes;
  if (!Inflate(bytes.data() + 5, bytes.size() - 5, planes, count * 2)) return std::nullopt;
  const size_t frames = count / 2;
  std::vector<int16_t> samples(count);
  for (int which = 0; which < 2; ++which) {
    uint16_t before = 0, beforeThat = 0;
    for (size_t f = 0; f < frames; ++f) {
      const size_t at = static_cast<size_t>(which) * frames + f;
      const auto residual = static_cast<uint16_t>(planes[at] | (planes[count + at] << 8));
      const auto value = static_cast<uint16_t>(residual + (2 * before - beforeThat));
      if (which == 0)
        samples[2 * f] = static_cast<int16_t>(value);
      else
        samples[2 * f + 1] = static_cast<int16_t>(static_cast<uint16_t>(samples[2 * f]) - value);
      beforeThat = before;
      before = value;
    }
  }
  return samples;
}

}  // namespace content::packing
