/*
 * Evaluates keyed curves and reads them from content. Each key says how it is approached from the
 * one before: by a step, by a named ease, or by a smooth cubic whose slopes come from the
 * neighbouring keys. ReadKeys is shared with clips, whose keys may hold other things than numbers.
 */
#include "engine/animation/Curve.h"

#include "engine/content/Fields.h"

#include <cctype>

float Curve::Evaluate(float time) const {
    if (keys.empty()) {
        return 0;
    }
    // The first key later than `time`. Of several keys at the same time the last one counts, which
    // makes a jump, and the span below cannot be 0.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) {
        return next->value;
    }
    const Key& from = *(next - 1);
    if (next == keys.end() || next->approach == Approach::Step) {
        return from.value;
    }

    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    if (next->approach == Approach::Eased) {
        return std::lerp(from.value, next->value, Eased(next->ease, t));
    }
    const auto index = static_cast<std::size_t>(next - keys.begin());
    // With both slopes 0 this vanishes and leaves a plain ease in and out.
    const float bend = (Slope(index - 1) * (1 - t) - Slope(index) * t) * span * t * (1 - t);
    return std::lerp(from.value, next->value, t * t * (3 - 2 * t)) + bend;
}

// Flat at the ends and at turning points; elsewhere the harmonic mean of both sides, which cannot overshoot.
float Curve::Slope(std::size_t index) const {
    if (index == 0 || index + 1 == keys.size()) {
        return 0;
    }
    const auto slope = [](const Key& a, const Key& b) {
        return b.time > a.time ? (b.value - a.value) / (b.time - a.time) : 0;
    };
    const float before = slope(keys[index - 1], keys[index]);
    const float after = slope(keys[index], keys[index + 1]);
    // Slopes of 1 and 3 give 1.5. If either is 0 the product is too, so the sum is never 0 when it
    // divides.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

void ReadKeys(const FieldSource& source, const std::function<void(Curve::Key, const FieldSource&)>& take) {
    // A lone value stands for one key at time 0.
    if (source.node.items.empty() || !source.node.items.front().IsList()) {
        take({}, source);
        return;
    }
    Curve::Key last;
    for (const ContentNode& item : source.node.items) {
        const std::vector<ContentNode>& parts = item.items;
        if (!source.At(item).Expect(item.IsList() && (parts.size() == 2 || parts.size() == 3),
                                    "[time, value] or [time, value, ease]")) {
            continue;
        }
        Curve::Key key;
        ReadField(source.At(parts[0]), key.time);
        if (parts.size() == 3 && parts[2].text == "Step") {
            key.approach = Curve::Approach::Step;
        } else if (parts.size() == 3) {
            key.approach = Curve::Approach::Eased;
            ReadField(source.At(parts[2]), key.ease);
        }
        // Equal times pass. With times 0, 2, 1, 3, the 1 is reported and left out, and 3 is still
        // compared with 2.
        if (source.At(item).Expect(key.time >= last.time, "keys in order of time, from 0")) {
            take(key, source.At(parts[1]));
            last = key;
        }
    }
}

void ReadField(const FieldSource& source, Curve& curve) {
    // A capital first letter marks the name of an ease, such as Linear; anything else is read as
    // keys.
    if (!source.node.text.empty() && std::isupper(static_cast<unsigned char>(source.node.text.front())) != 0) {
        Ease ease = Ease::Linear;
        ReadField(source, ease);
        curve = Curve(ease);
        return;
    }
    curve = {};
    ReadKeys(source, [&curve](Curve::Key key, const FieldSource& value) {
        ReadField(value, key.value);
        curve.Add(key);
    });
}
