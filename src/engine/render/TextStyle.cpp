/*
 * Lists the authored fields of the two text assets and hands out the one markup sheet that rich
 * text is laid out with.
 */
#include "engine/render/TextStyle.h"

#include "engine/content/Content.h"
#include "engine/content/Fields.h"
#include "engine/render/SpriteField.h"

void TextStyle::Describe(Fields& fields) {
    fields.Optional("font", format.font);
    fields.Optional("size", format.size);
    fields.Optional("color", format.color);
    fields.Optional("italic", format.italic);
    fields.Optional("outline", format.outline);
    fields.Optional("outlineColor", format.outlineColor);
    fields.Optional("shadow", format.shadow);
    fields.Optional("shadowColor", format.shadowColor);
    fields.Optional("lineHeight", format.lineHeight);
}

// The asset is looked up when the cache service is made, and later calls reuse that answer. An
// asset of another type fails the cast and counts as none. The empty sheet lives in the cache as
// well, so the returned reference outlasts the call.
const MarkupSheet& RichTextSheet::Current() {
    struct Cache {
        MarkupSheet empty;
        const RichTextSheet* asset = dynamic_cast<RichTextSheet*>(Content::Get().FindAsset("text/sheet"));
    };
    const Cache& cache = Engine::Service<Cache>();
    return cache.asset != nullptr ? cache.asset->sheet : cache.empty;
}

void RichTextSheet::Describe(Fields& fields) {
    fields.Optional("sprites", sheet.sprites);
    fields.Optional("styles", sheet.styles);
}
