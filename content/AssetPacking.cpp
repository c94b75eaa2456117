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
// Takes the next `size` bytes unpacked.
using Drain = std::function<void(const uint8_t* from, size_t size)>;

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

// True only when `data` is one whole stream of exactly `expected` bytes,
// each handed to `drain` as it comes, a piece at a time.
bool Expand(const uint8_t* data, size_t size, size_t expected, const Drain& drain) {
  lzma_stream stream = LZMA_STREAM_INIT;
  if (lzma_stream_decoder(&stream, kReadMemory, 0) != LZMA_OK) return false;
  stream.next_in = data;
  stream.avail_in = size;
  std::vector<uint8_t> chunk(1 << 16);
  size_t total = 0;
  lzma_ret result = LZMA_OK;
  while (result == LZMA_OK) {
    stream.next_out = chunk.data();
    stream.avail_out = chunk.size();
    result = lzma_code(&stream, LZMA_FINISH);
    const size_t got = chunk.size() - stream.avail_out;
    if (got > expected - total) {
      result = LZMA_DATA_ERROR;
      break;
    }
    drain(chunk.data(), got);
    total += got;
  }
  lzma_end(&stream);
  return result == LZMA_STREAM_END && stream.avail_in == 0 && total == expected;
}

// Deflate's counterparts, for the samples.
bool Deflate(const Feed& feed, std::vector<uint8_t>& out) {
  z_stream stream{};
  if (deflateInit(&stream, Z_DEFAULT_COMPRESSION) != Z_OK) return false;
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

bool Inflate(const uint8_t* data, size_t size, size_t expected, const Drain& drain) {
  z_stream stream{};
  if (inflateInit(&stream) != Z_OK) return false;
  stream.next_in = const_cast<uint8_t*>(data);
  stream.avail_in = static_cast<uInt>(size);
  std::vector<uint8_t> chunk(1 << 16);
  size_t total = 0;
  int result = Z_OK;
  while (result == Z_OK) {
    stream.next_out = chunk.data();
    stream.avail_out = static_cast<uInt>(chunk.size());
    result = inflate(&stream, Z_NO_FLUSH);
    const size_t got = chunk.size() - stream.avail_out;
    if (got > expected - total || (result == Z_OK && got == 0 && stream.avail_in == 0)) {
      result = Z_DATA_ERROR;  // too long, or cut short
      break;
    }
    drain(chunk.data(), got);
    total += got;
  }
  inflateEnd(&stream);
  return result == Z_STREAM_END && stream.avail_in == 0 && total == expected;
}
#else
constexpr uint32_t kPicturePreset = 0;
bool Compress(const Feed&, std::vector<uint8_t>&, uint32_t) {
  return false;
}
bool Expand(const uint8_t*, size_t, size_t, const Drain&) {
  return false;
}
bool Deflate(const Feed&, std::vector<uint8_t>&) {
  return false;
}
bool Inflate(const uint8_t*, size_t, size_t, const Drain&) {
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
  // Straight into the picture: the colours of an opaque one, byte after
  // byte, over an alpha of 255, else every byte.
  const bool opaque = bytes[0] == kOpaquePicture;
  image.rgba.assign(pixels * 4, 255);
  size_t at = 0;
  int channel = 0;
  const Drain drain = [&](const uint8_t* from, size_t size) {
    if (!opaque) {
      std::memcpy(&image.rgba[at], from, size);
      at += size;
      return;
    }
    for (size_t i = 0; i < size; ++i) {
      image.rgba[at + channel] = from[i];
      if (++channel == 3) {
        channel = 0;
        at += 4;
      }
    }
  };
  if (!Expand(bytes.data() + 9, bytes.size() - 9, pixels * (opaque ? 3 : 4), drain))
    return std::nullopt;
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
  const size_t frames = count / 2;
  // Each leftover lands where its sample goes (low bytes first, then the
  // high ones), and the samples are then rebuilt in place.
  std::vector<int16_t> samples(count);
  auto* slots = reinterpret_cast<uint16_t*>(samples.data());
  int pass = 0;  // low bytes of the left, of the difference, then the high bytes
  size_t frame = 0;
  const Drain drain = [&](const uint8_t* from, size_t size) {
    for (size_t i = 0; i < size; ++i) {
      uint16_t& slot = slots[2 * frame + pass % 2];
      slot = static_cast<uint16_t>(pass < 2 ? from[i] : slot | (from[i] << 8));
      if (++frame == frames) {
        frame = 0;
        ++pass;
      }
    }
  };
  if (!Inflate(bytes.data() + 5, bytes.size() - 5, count * 2, drain)) return std::nullopt;
  for (int which = 0; which < 2; ++which) {
    uint16_t before = 0, beforeThat = 0;
    for (size_t f = 0; f < frames; ++f) {
      const auto residual = static_cast<uint16_t>(samples[2 * f + which]);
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
