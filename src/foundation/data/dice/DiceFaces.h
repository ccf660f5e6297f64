#pragma once

#include "engine/content/DataAsset.h"
#include "foundation/GameTypes.h"

#include <algorithm>
#include <vector>

namespace Data {

// The kinds of village dice. The values are stored in the save.
enum class DiceType { None = 0, Wood = 1, Stone = 2, Gold = 4, Tool = 3 };

// The faces of one die: their pictures and, for a village die, what each is worth.
class DiceFaces : public DataAsset {
public:
    void Describe(Fields& fields) override;

    int InstanceID() const { return instanceID; }
    const std::vector<int>& Values() const { return values; }
    const Material* DiceMaterial() const { return diceMaterial; }

    void OnValidate(Validation& validation) override;

    // The picture of face index + 1, or of the nearest face that there is.
    const Sprite* Item(int index) const {
        return sprites.empty() ? nullptr : sprites[std::clamp(index, 0, Count() - 1)];
    }
    int Count() const { return static_cast<int>(sprites.size()); }

private:
    int instanceID = 0; // What a saved die finds its faces by, so it must never change.
    std::vector<const Sprite*> sprites;
    std::vector<int> values;
    const Material* diceMaterial = nullptr;
};

// The pictures of village dice, by type.
class MetaDiceFaceCollection : public DataAsset {
public:
    void Describe(Fields& fields) override;
    DiceFaces* GetDiceFaces(DiceType type) const {
        return type >= DiceType::Wood && type <= DiceType::Tool ? toolDie : goldDie;
    }

private:
    DiceFaces* toolDie = nullptr;
    DiceFaces* goldDie = nullptr;
};

} // namespace Data
