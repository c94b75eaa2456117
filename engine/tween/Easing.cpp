/*
 * Maps tween progress t to an eased fraction with one closed formula per curve. t is not clamped,
 * and the Back curves leave the 0 to 1 range on the way.
 */
#include "engine/tween/Easing.h"

namespace engine {

float Evaluate(Ease ease, float t) {
  constexpr float c1 = 1.70158f;  // the classic 10% overshoot
  constexpr float c2 = c1 * 1.525f;
  constexpr float c3 = c1 + 1.0f;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::OutBack: {
      const float u = t - 1.0f;
      // At t = 0, u is -1 and the sum is 1 - c3 + c1 = 0.
      return 1.0f + c3 * u * u * u + c1 * u * u;
    }
    case Ease::InOutBack:
      if (t < 0.5f) {
        const float u = 2.0f * t;
        return u * u * ((c2 + 1.0f) * u - c2) / 2.0f;
      } else {
        const float u = 2.0f * t - 2.0f;
        return (u * u * ((c2 + 1.0f) * u + c2) + 2.0f) / 2.0f;
      }
    case Ease::OutQuad:
      return 1.0f - (1.0f - t) * (1.0f - t);
    case Ease::InOutQuad:
      return t < 0.5f ? 2.0f * t * t : 1.0f - (-2.0f * t + 2.0f) * (-2.0f * t + 2.0f) / 2.0f;
  }
  return t;
}

}  // namespace engine
