#include "content/audio/Echo.h"

#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

namespace content::audio {

void ApplyEcho(StereoBuffer& buffer, const EchoSettings& settings) {
  const int frames = buffer.frames();
  const int delay = settings.delayFrames;
  if (delay <= 0 || delay >= frames) return;

  // wet[n] = dry[n - D] + feedback * wet[n - D] (sides swapped for ping-pong),
  // with a one-pole low-pass in the loop. After two rounds of a loop the
  // echoes still missing have decayed by feedback^(frames / delay): nothing.
  std::vector<float> wet(2 * static_cast<size_t>(frames), 0.0f);
  const float* dry = buffer.data();
  const float damp =
      1.0f - std::exp(-2.0f * std::numbers::pi_v<float> * settings.dampingHz / engine::kPcmRate);
  float lowLeft = 0.0f, lowRight = 0.0f;
  const int rounds = buffer.loops() ? 2 : 1;
  for (int round = 0; round < rounds; ++round) {
    for (int n = 0; n < frames; ++n) {
      int from = n - delay;
      if (from < 0) {
        if (!buffer.loops()) continue;
        from += frames;
      }
      float inLeft = dry[2 * from] + settings.feedback * wet[2 * from];
      float inRight = dry[2 * from + 1] + settings.feedback * wet[2 * from + 1];
      if (settings.pingPong) std::swap(inLeft, inRight);
      lowLeft += damp * (inLeft - lowLeft);
      lowRight += damp * (inRight - lowRight);
      wet[2 * n] = lowLeft;
      wet[2 * n + 1] = lowRight;
    }
  }
  float* out = buffer.data();
  for (size_t i = 0; i < wet.size(); ++i) out[i] += settings.wet * wet[i];
}

}  // namespace content::audio
