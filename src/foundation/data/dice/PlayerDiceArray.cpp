/*
 * Converts the village dice between MetaDie objects and the JSON text of the save. CanRead is the
 * gate for loading: FromJson unwraps the parsed list with value(), which throws if the text gave
 * no list, while odd fields inside an entry are replaced or clamped. Face sets are saved by
 * instance ID only and looked up again among the loaded DiceFaces.
 */
#include "foundation/data/dice/PlayerDiceArray.h"

#include "engine/content/Content.h"
#include "engine/content/Fields.h"
#include "foundation/data/dice/MetaDie.h"
#include "foundation/data/inventory/JsonHelper.h"
#include "foundation/services/Saturate.h"

#include <algorithm>
#include <cstdint>

namespace Data {

namespace {

using Inventory::JsonHelper;
using Json = JsonHelper::Json;

// The save may have been edited, so nothing about a member is taken for granted.
const Json& Member(const Json& object, const char* name) {
    // Static, so that the returned reference outlives the call. It is a null value, in which a
    // search finds nothing, so lookups can be nested without testing the outer one.
    static const Json Missing;
    const auto found = object.find(name);
    return found != object.end() ? *found : Missing;
}

int Number(const Json& number) {
    // Reading 64 bits first lets Saturate see a number such as 3000000000 whole. Fractions,
    // strings and null become 0.
    return number.is_number_integer() ? Utility::Saturate(number.get<std::int64_t>()) : 0;
}

bool IsDie(const Json& die) {
    const Json& type = Member(die, "diceType");
    // Gold is the upper bound, so a type placed after it in the enum would be refused until this
    // line changes. The value only has to be an integer here, because FromJson clamps it.
    return type.is_number_integer() && Number(type) > 0 && Number(type) <= static_cast<int>(DiceType::Gold) &&
           Member(die, "value").is_number_integer();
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
        // Each call makes new dice, so changing one does not touch the authored list.
        dice.push_back(std::make_shared<MetaDie>(die.diceType, die.value, die.diceFaces));
    }
    return dice;
}

bool PlayerDiceArray::CanRead(std::string_view json) const {
    const auto items = JsonHelper::FromJson<Json>(json);
    return items && std::ranges::all_of(*items, IsDie);
}

std::string PlayerDiceArray::ToJson(const MetaDice& items) const {
    std::vector<Json> dice;
    for (const auto& die : items) {
        // ID 0 stands for a die without a face set, and FromJson turns it back into null.
        const int id = die->DiceFaces() != nullptr ? die->DiceFaces()->InstanceID() : 0;
        dice.push_back({{"diceType", static_cast<int>(die->DiceType())},
                        {"value", die->Value()},
                        {"diceFaces", {{"instanceID", id}}}});
    }
    return JsonHelper::ToJson(std::move(dice));
}

MetaDice PlayerDiceArray::FromJson(std::string_view json) const {
    const std::vector<DiceFaces*> faceSets = Content::Get().LoadAll<DiceFaces>();
    const std::vector<Json> entries = JsonHelper::FromJson<Json>(json).value();
    MetaDice dice;
    for (const Json& entry : entries) {
        const int id = Number(Member(Member(entry, "diceFaces"), "instanceID"));
        const auto faces = std::ranges::find(faceSets, id, &DiceFaces::InstanceID);
        // The die starts at value 1 because its face count is only known once it exists with its
        // faces. An ID that matches no loaded face set gives null faces, like ID 0.
        const auto& die =
            dice.emplace_back(std::make_shared<MetaDie>(static_cast<DiceType>(Number(Member(entry, "diceType"))), 1,
                                                        id != 0 && faces != faceSets.end() ? *faces : nullptr));
        // A saved value of 9 on a die with six faces becomes 6, and 0 becomes 1.
        die->SetValue(std::clamp(Number(Member(entry, "value")), 1, die->FaceCount()));
    }
    return dice;
}

} // namespace Data
