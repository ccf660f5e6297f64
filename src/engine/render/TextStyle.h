#pragma once

#include "engine/content/DataAsset.h"
#include "engine/render/TextLayout.h"

// A look that many texts share.
class TextStyle : public DataAsset {
public:
    void Describe(Fields& fields) override;

    TextFormat format;
};

// The inline sprites and named styles of every rich text.
class RichTextSheet : public DataAsset {
public:
    // The asset text/sheet, or an empty sheet where the content has none.
    static const MarkupSheet& Current();

    void Describe(Fields& fields) override;

private:
    MarkupSheet sheet;
};
