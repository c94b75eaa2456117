#pragma once

namespace engine {

enum class Ease { Linear, OutBack, InOutBack, OutQuad, InOutQuad };

// The standard (Penner) easing equations over t in [0, 1].
float Evaluate(Ease ease, float t);

}  // namespace engine
