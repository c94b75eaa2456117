/*
 * Serialises a clip as a 44-byte RIFF header followed by its raw samples. The fields go out in
 * file order through PutU16 and PutU32, which emit the low byte first, so the data size is worked
 * out before anything is written.
 */
#include "content/audio/WavWriter.h"

#include <cstdint>
#include <fstream>

namespace content {
namespace {

// WAV is little-endian whatever the host is.
void PutU32(std::ofstream& out, uint32_t v) {
  const char bytes[] = {static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16),
                        static_cast<char>(v >> 24)};
  out.write(bytes, 4);
}

void PutU16(std::ofstream& out, uint16_t v) {
  const char bytes[] = {static_cast<char>(v), static_cast<char>(v >> 8)};
  out.write(bytes, 2);
}

}  // namespace

bool WriteWav(const engine::Pcm& pcm, const std::filesystem::path& path) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  constexpr uint16_t kChannels = 2;
  constexpr uint16_t kBytesPerSample = 2;
  const auto dataBytes = static_cast<uint32_t>(pcm.samples.size() * kBytesPerSample);
  out.write("RIFF", 4);
  // This size leaves out the 8 bytes before it ends: 4 for WAVE, 24 for the format chunk and 8 for
  // the data header make 36.
  PutU32(out, 36 + dataBytes);
  out.write("WAVEfmt ", 8);
  PutU32(out, 16);
  PutU16(out, 1);  // integer PCM
  PutU16(out, kChannels);
  PutU32(out, engine::kPcmRate);
  PutU32(out, engine::kPcmRate * kChannels * kBytesPerSample);
  PutU16(out, kChannels * kBytesPerSample);
  PutU16(out, 16);
  out.write("data", 4);
  PutU32(out, dataBytes);
  for (int16_t s : pcm.samples) PutU16(out, static_cast<uint16_t>(s));
  // Flushing first lets a write error still hidden by buffering reach the result.
  return static_cast<bool>(out.flush());
}

}  // namespace content
