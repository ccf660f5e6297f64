#pragma once

#include "engine/animation/Ease.h"

#include <functional>
#include <vector>

struct FieldSource;

// A number that changes with time, given by keys; before the first and after the last it holds still.
// It is authored as `[[time, value], [time, value, OutBack]]`, as a constant, or as an ease that runs from 0 to 1.
class Curve {
public:
    // How the curve gets to a key from the one before. Smooth flows through the keys and never overshoots.
    enum class Approach { Smooth, Eased, Step };

    struct Key {
        float time = 0;
        float value = 0;
        Approach approach = Approach::Smooth;
        Ease ease = Ease::Linear;
    };

    Curve() = default;
    explicit Curve(float constant) : keys{{.value = constant}} {}
    explicit Curve(Ease ease) : keys{{}, {1, 1, Approach::Eased, ease}} {}

    // Keys are added in order of time.
    void Add(const Key& key) { keys.push_back(key); }

    // A curve without keys is 0.
    float Evaluate(float time) const;
    float EndTime() const { return keys.empty() ? 0 : keys.back().time; }

private:
    float Slope(std::size_t index) const;

    std::vector<Key> keys;
};

void ReadField(const FieldSource& source, Curve& curve);

// Reads keys whose values need not be numbers: hands on each key, and its value unread.
void ReadKeys(const FieldSource& source, const std::function<void(Curve::Key, const FieldSource&)>& take);
