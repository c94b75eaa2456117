#pragma once

#include "content/audio/StereoBuffer.h"

namespace content::audio {

struct EchoSettings {
  int delayFrames = 11025;
  float feedback = 0.3f;   // per repeat
  float wet = 0.25f;       // level of the echoes added to the dry signal
  float dampingHz = 3500;  // each repeat is darker than the last
  bool pingPong = true;    // repeats alternate between the sides
};

// Feedback delay. On a looping buffer the delay line runs round the loop
// twice, so the echoes of the last bar land on the first one and the seam
// sounds like any other bar line.
void ApplyEcho(StereoBuffer& buffer, const EchoSettings& settings);

}  // namespace content::audio
