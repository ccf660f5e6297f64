#pragma once

// How a movement gathers and loses speed. After Linear, each family comes as In, Out and InOut.
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuint,
    OutQuint,
    InOutQuint,
    InSine,
    OutSine,
    InOutSine,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// Exactly 0 up to t = 0 and exactly 1 from t = 1; Back and Elastic overshoot in between.
float Eased(Ease ease, float t);
