#include "foundation/data/dice/PlayerDiceArray.h"

#include "engine/content/Content.h"
#include "engine/content/Fields.h"
#include "foundation/data/dice/MetaDie.h"
#include "foundation/services/Saturate.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>

namespace Data {

namespace {

using Json = nlohmann::ordered_json;

// The save may have been edited, so nothing about a member is taken for granted.
const Json& Member(const Json& object, const char* name) {
    static const Json Missing;
    const auto found = object.find(name);
    return found != object.end() ? *found : Missing;
}

int Number(const Json& number) {
    return number.is_number_integer() ? Utility::Saturate(number.get<std::int64_t>()) : 0;
}

bool IsDie(const Json& die) {
    const Json& type = Member(die, "diceType");
    return type.is_number_integer() && Number(type) >= 0 && Number(type) <= static_cast<int>(DiceType::Gold) &&
           Member(die, "value").is_number_integer();
}

// Discarded if it is not well formed, or nested deeper than any list of dice.
Json Parse(std::string_view json) {
    constexpr int MaxDepth = 8;
    return Json::parse(json, [](int depth, Json::parse_event_t, Json&) { return depth < MaxDepth; }, false);
}

} // namespace

void InitialDie::Describe(Fields& fields) {
    fields.Required("diceType", diceType);
    fields.Required("value", value);
    fields.Optional("diceFaces", diceFaces);
}

void PlayerDiceArray::Describe(Fields& fields) {
    PlayerInventoryArray::Describe(fields);
    fields.Optional("initialItems", initialItems);
}

MetaDice PlayerDiceArray::InitialItems() const {
    MetaDice dice;
    for (const InitialDie& die : initialItems) {
        dice.push_back(std::make_shared<MetaDie>(die.diceType, die.value, die.diceFaces));
    }
    return dice;
}

bool PlayerDiceArray::CanRead(std::string_view json) const {
    const Json stored = Parse(json);
    const Json& items = Member(stored, "Items");
    return items.is_array() && std::all_of(items.begin(), items.end(), IsDie);
}

std::string PlayerDiceArray::ToJson(const MetaDice& items) const {
    Json dice = Json::array();
    for (const auto& die : items) {
        const int id = die->DiceFaces() != nullptr ? die->DiceFaces()->InstanceID() : 0;
        dice.push_back({{"diceType", static_cast<int>(die->DiceType())},
                        {"value", die->Value()},
                        {"diceFaces", {{"instanceID", id}}}});
    }
    return Json{{"Items", dice}}.dump();
}

MetaDice PlayerDiceArray::FromJson(std::string_view json) const {
    const std::vector<DiceFaces*> faceSets = Content::Get().LoadAll<DiceFaces>();
    const Json stored = Parse(json);
    MetaDice dice;
    for (const Json& entry : Member(stored, "Items")) {
        const int id = Number(Member(Member(entry, "diceFaces"), "instanceID"));
        const auto faces = std::ranges::find(faceSets, id, &DiceFaces::InstanceID);
        const auto& die =
            dice.emplace_back(std::make_shared<MetaDie>(static_cast<DiceType>(Number(Member(entry, "diceType"))), 1,
                                                        id != 0 && faces != faceSets.end() ? *faces : nullptr));
        die->SetValue(std::clamp(Number(Member(entry, "value")), 1, die->FaceCount()));
    }
    return dice;
}

} // namespace Data
