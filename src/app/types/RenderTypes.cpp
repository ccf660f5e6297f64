/*
 * Registers the engine's types for the world's picture, such as cameras, renderers and sorting
 * groups, with the box collider, materials, meshes and text styles.
 */
#include "app/types/Types.h"
#include "engine/render/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"

void AddRenderTypes(TypeRegistry& types) {
    types.Add<BoxCollider, Camera, MeshRenderer, SortingGroup, SpriteRenderer, WorldText>();
    types.Add<Material, Mesh, RichTextSheet, TextStyle>();
}
