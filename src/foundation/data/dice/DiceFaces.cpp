/*
 * Loads the face sets and checks that their ids are unique. MetaDiceFaceCollection needs both of
 * its sets, since GetDiceFaces sends types 1 to 3 to the tool set and the rest to the gold one.
 */
#include "foundation/data/dice/DiceFaces.h"

#include "engine/content/Content.h"
#include "engine/content/Fields.h"
#include "engine/render/Mesh.h"
#include "engine/render/SpriteField.h"

namespace Data {

void DiceFaces::Describe(Fields& fields) {
    fields.Optional("instanceID", instanceID);
    fields.Optional("sprites", sprites);
    fields.Optional("values", values);
    fields.Optional("diceMaterial", diceMaterial);
}

void MetaDiceFaceCollection::Describe(Fields& fields) {
    fields.Required("toolDie", toolDie);
    fields.Required("goldDie", goldDie);
}

void DiceFaces::OnValidate(Validation& validation) {
    // An id of 0 may be shared by many sets. For others the count includes this set itself, hence
    // 1 and not 0.
    validation.Check(instanceID == 0 || std::ranges::count(Content::Get().LoadAll<DiceFaces>(), instanceID,
                                                           &DiceFaces::InstanceID) == 1,
                     "another face set has the same instanceID");
}

} // namespace Data
