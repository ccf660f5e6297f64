#pragma once

#include <string>

class Fields;
class Validation;

// Authored data that is loaded on first use and lives for the whole run, so a plain pointer to one is always safe.
class DataAsset {
public:
    DataAsset() = default;
    DataAsset(const DataAsset&) = delete;
    DataAsset& operator=(const DataAsset&) = delete;
    virtual ~DataAsset() = default;

    // The last part of the id: "Gold" for items/Gold. An asset written in place is named after its type.
    const std::string& AssetName() const { return assetName; }

    // Lists the authored fields. Assets may refer to one another, so those it points at may not be filled in yet.
    virtual void Describe(Fields& /*fields*/) {}

    // Checks authored values. Runs in the content check only, once every asset has been loaded.
    virtual void OnValidate(Validation& /*validation*/) {}

private:
    friend class Content;

    std::string assetName;
};
