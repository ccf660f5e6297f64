/*
 * Reads talents and their tiers from content fields, and finds the tier now on offer by an index
 * that is kept as the amount of an inventory item.
 */
#include "foundation/data/progress/Talents.h"

#include "engine/content/Fields.h"
#include "foundation/data/loot/LootItem.h"

namespace Data {

void StatTalentData::Describe(Fields& fields) {
    TalentData::Describe(fields);
    fields.Optional("reward", reward);
}

void TalentDataCollection::Describe(Fields& fields) {
    fields.Optional("talents", talents);
}

void TalentTierData::Describe(Fields& fields) {
    fields.Optional("talentData", talentData);
    fields.Optional("cost", cost);
    fields.Required("currency", currency);
    fields.Optional("levelRequirement", levelRequirement);
}

void TalentTierDataCollection::Describe(Fields& fields) {
    fields.Optional("talentTiers", talentTiers);
    fields.Required("talentTierIndex", talentTierIndex);
}

TalentTierData* TalentTierDataCollection::GetNextTalentTierData() const {
    // With three tiers, amounts 0 to 2 give a tier; 3, a negative amount or an empty list gives
    // null.
    const int index = talentTierIndex->Amount();
    return index >= 0 && index < std::ssize(talentTiers) ? talentTiers[index] : nullptr;
}

} // namespace Data
