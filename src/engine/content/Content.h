#pragma once

#include "engine/content/FieldSource.h"
#include "engine/content/ObjectTemplate.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Engine.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <unordered_set>

class Installer;

// The authored files of the game. Each is parsed once, when first needed.
// A fault is logged with file, line and object; the load that ran into it reads on to find more, and then throws.
class Content {
public:
    struct Project {
        std::vector<Installer*> installers;
        std::string firstScene;
    };

    struct SceneFile {
        std::vector<Installer*> installers;
        std::span<const ContentNode> objects;
    };

    // A file is taken from the first folder that has it.
    Content(std::vector<std::filesystem::path> folders, TypeRegistry types);
    ~Content();

    static Content& Get() { return Engine::Service<Content>(); }

    // Empty if no folder has the file.
    std::filesystem::path FindFile(const std::string& relativePath) const;

    // Adds a file that exists in memory only and hides any of the same path. It must not have been read yet.
    void AddFile(const std::string& relativePath, std::string text);

    // Throws unless there is a sound asset of this id and type.
    template <class T>
    T& Load(const std::string& id) {
        T* asset = dynamic_cast<T*>(LoadAsset(id));
        if (asset == nullptr) {
            ThrowMissing(TypeName<T>(), id);
        }
        return *asset;
    }

    // Every T among the assets, loading them all.
    template <class T>
    std::vector<T*> LoadAll() {
        std::vector<T*> matches;
        for (DataAsset* asset : LoadAllAssets()) {
            if (T* match = dynamic_cast<T*>(asset)) {
                matches.push_back(match);
            }
        }
        return matches;
    }

    const ObjectTemplate& LoadTemplate(const std::string& id);
    SceneFile LoadScene(const std::string& name);
    Project LoadProject();

    // Loads and validates everything, and returns the faults found. In full, it also reads to its end every file that
    // an asset names, which takes much longer.
    const std::set<std::string>& Check(bool inFull = false);
    // For the readers of fields.
    bool IsCheckingInFull() const { return isCheckingInFull; }

    TypeRegistry& Types() { return types; }
    const std::vector<std::string>& Layers();

    // What follows serves the readers of fields.

    void Report(const ContentNode& node, std::string_view subject, std::string_view fault);
    int FaultCount() const { return faultCount; }
    void ThrowIfFaultsSince(int earlierCount, std::string_view what) const;

    DataAsset* FindAsset(const std::string& id);
    DataAsset* MakeAsset(const ContentNode& node, const std::string& id, const std::string& defaultType);

    // The template that a field names, or describes in place.
    const ObjectTemplate* MakeTemplate(const FieldSource& source);

    // Null if there is no such file.
    const ContentNode* ReadFile(const std::string& relativePath);

    // The paths below a folder of its files of one kind, without their extension.
    std::set<std::string> ListIds(const std::string& folder, std::string_view extension = ".yaml") const;

    // Gives every path in a loaded scene's objects, and in the templates and assets that these name, and in those that
    // they name, and so on: whatever the scene may show is named among them. Loads the templates found. Without a
    // scene, it starts from the project, whose installers serve every scene.
    void ForEachText(const std::string& scene, const std::function<void(const std::string&)>& visit);

    // Starts parsing the scenes and templates on another thread, so that a scene's first load need not. A file that is
    // read before its turn is parsed by the reader, and one in memory is never taken from there.
    void ParseAhead();

private:
    class Ahead;

    struct LoadedAsset {
        DataAsset* asset;
        const ContentNode* node;
        std::string id;
    };

    [[noreturn]] static void ThrowMissing(std::string_view kind, std::string_view id);
    void Report(const std::string& fault);
    DataAsset* LoadAsset(const std::string& id);
    std::vector<DataAsset*> LoadAllAssets();
    const ObjectTemplate* FindTemplate(const std::string& id);

    void CheckObjects(std::span<const ContentNode> objects, bool isScene);

    std::vector<std::filesystem::path> folders;
    TypeRegistry types;
    std::map<std::string, std::string> memoryFiles;
    std::map<std::string, std::optional<ContentNode>> files;
    std::map<const ContentNode*, std::unique_ptr<DataAsset>> assets;
    std::vector<LoadedAsset> loadedAssets;
    std::map<const ContentNode*, ObjectTemplate> templates;
    std::vector<const ObjectTemplate*> loadedTemplates;
    std::map<std::string, std::vector<ContentNode>> scenes;
    std::set<std::string> faultyScenes;
    std::set<std::string> nestedTemplates;
    std::optional<std::unordered_set<std::string>> templateIds;
    std::vector<std::string> layers;
    std::set<std::string> faults;
    int faultCount = 0;
    bool isCheckingInFull = false;
    std::unique_ptr<Ahead> ahead;
};
