/*
 * Reads YAML files from memory or from the content folders and turns them into assets, templates
 * and scenes, each made once and then kept. ReadFile is the way in for all of them; assets and
 * templates are filed under the address of the node they came from, so a tree has to stay in place
 * once read. Faults do not stop a load midway: Report counts them, and the public loads compare
 * the count before and after, and throw if it rose. Check runs the loads over the whole content
 * and returns the faults gathered.
 */
#include "engine/content/Content.h"

#include "engine/content/Fields.h"
#include "engine/content/ObjectBuilder.h"
#include "engine/content/TemplateExpander.h"
#include "engine/di/Installer.h"
#include "engine/scene/Scene.h"

#include <condition_variable>
#include <deque>
#include <fstream>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <unordered_map>

namespace {

// A data file is one asset, which says its type, or a map of named assets.
bool IsSingleAsset(const ContentNode& file) {
    // A map of assets may hold one named "type", as long as that entry is not a scalar.
    const ContentNode* type = file.Find("type");
    return type != nullptr && type->IsScalar();
}

// A file's tree, or what was wrong with it.
struct ParsedFile {
    std::optional<ContentNode> node;
    std::string fault;
};

// Also runs on the worker thread, where an exception could not reach the caller. The fault is
// handed back as text, and ReadFile reports it.
ParsedFile Parse(const std::string& text, const std::string& relativePath) {
    try {
        return {ContentNode::Parse(text, relativePath), {}};
    } catch (const std::runtime_error& error) {
        return {std::nullopt, error.what()};
    }
}

// A file that cannot be opened gives an empty text here, not an exception.
std::string ReadText(const std::filesystem::path& path) {
    std::ostringstream text;
    text << std::ifstream(path).rdbuf();
    return text.str();
}

} // namespace

// Parses files in turn on a thread of its own, and hands each over once.
class Content::Ahead {
public:
    // The thread starts after both containers are filled. From then on `order` is not changed, so
    // Run goes through it without the lock, while `entries` is touched only under it.
    explicit Ahead(std::vector<std::pair<std::string, std::filesystem::path>> files) {
        for (auto& [relativePath, path] : files) {
            order.push_back(relativePath);
            entries[relativePath].path = std::move(path);
        }
        worker = std::jthread([this](const std::stop_token& stop) { Run(stop); });
    }

    // Nothing if the file was not among them or its turn has not come, in which case it is left to the caller.
    std::optional<ParsedFile> Take(const std::string& relativePath) {
        std::unique_lock lock(mutex);
        const auto found = entries.find(relativePath);
        if (found == entries.end()) {
            return std::nullopt;
        }
        Entry& entry = found->second;
        // Waits only if the worker is in the middle of this very file. The reference outlasts the
        // wait, since other entries can leave a std::map without moving this one.
        done.wait(lock, [&entry] { return entry.state != State::Parsing; });
        std::optional<ParsedFile> parsed;
        // An entry still waiting yields nothing, and the caller parses the file itself. Erasing it
        // makes Run pass over it, so the work is not done twice.
        if (entry.state == State::Parsed) {
            parsed = std::move(entry.parsed);
        }
        entries.erase(found);
        return parsed;
    }

private:
    enum class State { Waiting, Parsing, Parsed };

    struct Entry {
        std::filesystem::path path;
        State state = State::Waiting;
        ParsedFile parsed;
    };

    void Run(const std::stop_token& stop) {
        for (const std::string& relativePath : order) {
            std::filesystem::path path;
            {
                const std::scoped_lock lock(mutex);
                const auto found = entries.find(relativePath);
                // Looked at between files, so the destructor waits for one file at most.
                if (stop.stop_requested()) {
                    return;
                }
                if (found == entries.end()) {
                    continue;
                }
                found->second.state = State::Parsing;
                path = found->second.path;
            }
            // Done without the lock, so that Take can fetch other files meanwhile.
            ParsedFile parsed = Parse(ReadText(path), relativePath);
            {
                const std::scoped_lock lock(mutex);
                // The entry is sure to be there, because Take does not erase one that is being
                // parsed.
                Entry& entry = entries.at(relativePath);
                entry.parsed = std::move(parsed);
                entry.state = State::Parsed;
            }
            done.notify_all();
        }
    }

    std::vector<std::string> order;
    std::map<std::string, Entry> entries;
    std::mutex mutex;
    std::condition_variable done;
    // Last, so that it is stopped and joined before what it uses goes.
    std::jthread worker;
};

Content::Content(std::vector<std::filesystem::path> folders, TypeRegistry types)
    : folders(std::move(folders)), types(std::move(types)) {}

// Defined here, where Ahead is complete, so that it can be deleted.
Content::~Content() = default;

void Content::ParseAhead() {
    std::vector<std::pair<std::string, std::filesystem::path>> wanted;
    for (const std::string folder : {"scenes", "templates"}) {
        for (const std::string& id : ListIds(folder)) {
            std::string relativePath = folder + "/" + id + ".yaml";
            // Files already read, or given in memory, would not be asked of the worker. Paths are
            // looked up here, on the calling thread, so the worker needs nothing of Content.
            if (!files.contains(relativePath) && !memoryFiles.contains(relativePath)) {
                std::filesystem::path path = FindFile(relativePath);
                wanted.emplace_back(std::move(relativePath), std::move(path));
            }
        }
    }
    ahead = std::make_unique<Ahead>(std::move(wanted));
}

std::filesystem::path Content::FindFile(const std::string& relativePath) const {
    // The first folder that has the file wins, so an earlier folder overrides a later one. One
    // that cannot be looked into counts as not having it. An empty path means that none does.
    for (const std::filesystem::path& folder : folders) {
        std::error_code ignored;
        if (std::filesystem::is_regular_file(folder / relativePath, ignored)) {
            return folder / relativePath;
        }
    }
    return {};
}

// Has to come before the file is first read, since ReadFile keeps its first answer, even that
// there is no such file.
void Content::AddFile(const std::string& relativePath, std::string text) {
    memoryFiles[relativePath] = std::move(text);
}

const ContentNode* Content::ReadFile(const std::string& relativePath) {
    // The entry is made before the file is looked for. A missing or faulty file thus stays in the
    // map as an empty one, and later calls return null without searching or reporting again.
    const auto [entry, isNew] = files.try_emplace(relativePath);
    std::optional<ContentNode>& file = entry->second;
    if (isNew) {
        // Memory comes before the folders, so an added file hides one on disk. What the worker has
        // not parsed is parsed on the spot.
        const auto inMemory = memoryFiles.find(relativePath);
        std::optional<ParsedFile> parsed;
        if (inMemory != memoryFiles.end()) {
            parsed = Parse(inMemory->second, relativePath);
        } else if (ahead) {
            parsed = ahead->Take(relativePath);
        }
        if (!parsed) {
            const std::filesystem::path path = FindFile(relativePath);
            if (path.empty()) {
                return nullptr;
            }
            parsed = Parse(ReadText(path), relativePath);
        }
        file = std::move(parsed->node);
        if (!parsed->fault.empty()) {
            Report(parsed->fault);
        }
    }
    return file ? &*file : nullptr;
}

DataAsset* Content::FindAsset(const std::string& id) {
    const ContentNode* node = nullptr;
    // An id such as "enemies/orc" is first sought as the entry "orc" of data/enemies.yaml, then as
    // the file data/enemies/orc.yaml. A file that is itself a single asset is not searched for
    // entries.
    if (const std::size_t slash = id.rfind('/'); slash != std::string::npos) {
        const ContentNode* group = ReadFile("data/" + id.substr(0, slash) + ".yaml");
        node = group != nullptr && !IsSingleAsset(*group) ? group->Find(id.substr(slash + 1)) : nullptr;
    }
    if (node == nullptr) {
        node = ReadFile("data/" + id + ".yaml");
    }
    return node != nullptr ? MakeAsset(*node, id, "") : nullptr;
}

DataAsset* Content::MakeAsset(const ContentNode& node, const std::string& id, const std::string& defaultType) {
    // One node gives one asset, however often it is asked for. If its type was unknown, the null
    // stays, and the fault is not reported a second time.
    const auto [entry, isNew] = assets.try_emplace(&node);
    if (!isNew) {
        return entry->second.get();
    }
    const FieldContext context{.assetId = id};
    const FieldSource source{node, context};
    Fields fields(source);
    std::string type = defaultType;
    fields.Optional("type", type);

    // Registered before its fields are read, so that assets can refer to each other.
    entry->second = types.MakeAsset(type);
    DataAsset* asset = entry->second.get();
    if (asset == nullptr) {
        Report(node, id, node.Find("type") != nullptr ? "there is no asset type '" + type + "'" : "'type' is required");
        return nullptr;
    }
    // "enemies/orc" is named "orc". An asset made with a default type goes by its type instead, as
    // the id it is given need not be a name of its own.
    asset->assetName = defaultType.empty() ? id.substr(id.rfind('/') + 1) : type;
    loadedAssets.push_back({asset, &node, id});
    asset->Describe(fields);
    fields.ReportUnknown();
    return asset;
}

// Gives null for an id that does not exist, where LoadTemplate and LoadScene throw.
DataAsset* Content::LoadAsset(const std::string& id) {
    const int earlier = faultCount;
    DataAsset* asset = FindAsset(id);
    ThrowIfFaultsSince(earlier, id);
    return asset;
}

std::vector<DataAsset*> Content::LoadAllAssets() {
    const int earlier = faultCount;
    for (const std::string& id : ListIds("data")) {
        const ContentNode* file = ReadFile("data/" + id + ".yaml");
        if (file == nullptr) {
            continue;
        }
        // A file that is not a map has no named entries to walk, so it goes to MakeAsset whole.
        if (IsSingleAsset(*file) || !file->IsMap()) {
            MakeAsset(*file, id, "");
            continue;
        }
        for (const ContentNode& entry : file->items) {
            MakeAsset(entry, id + "/" + entry.key, "");
        }
    }
    ThrowIfFaultsSince(earlier, "The data");
    std::vector<DataAsset*> all;
    all.reserve(loadedAssets.size());
    // Holds more than the loop above made: assets loaded earlier and those created while others
    // were described are in it too.
    for (const LoadedAsset& loaded : loadedAssets) {
        all.push_back(loaded.asset);
    }
    return all;
}

const ObjectTemplate* Content::FindTemplate(const std::string& id) {
    const ContentNode* file = ReadFile("templates/" + id + ".yaml");
    if (file == nullptr) {
        return nullptr;
    }
    if (!templates.contains(file)) {
        ContentNode blueprint = TemplateExpander(*this, nestedTemplates).ExpandFile(*file, id);
        // loadedTemplates points into the map, whose elements stay where they are as more are
        // added. Check goes through that list.
        loadedTemplates.push_back(&templates.emplace(file, std::move(blueprint)).first->second);
    }
    return &templates.at(file);
}

// A map is a template described in place, kept under its own node; anything else is taken as the
// id of a template file.
const ObjectTemplate* Content::MakeTemplate(const FieldSource& source) {
    const ContentNode& node = source.node;
    if (node.IsMap()) {
        if (!templates.contains(&node)) {
            ContentNode blueprint = TemplateExpander(*this, nestedTemplates).Expand(node);
            loadedTemplates.push_back(&templates.emplace(&node, std::move(blueprint)).first->second);
        }
        return &templates.at(&node);
    }
    const ObjectTemplate* found = FindTemplate(node.text);
    if (found == nullptr) {
        source.Fail(fmt::format("there is no template '{}'", node.text));
    }
    return found;
}

// Visits the texts with a slash that can be reached from a scene, or from the project file if
// `scene` is empty. A text may be visited more than once, but the asset or template it names is
// followed once, so references that run in a circle come to an end.
void Content::ForEachText(const std::string& scene, const std::function<void(const std::string&)>& visit) {
    // Breadth first, so that what is named more directly comes sooner.
    std::deque<const ContentNode*> pending;
    if (scene.empty()) {
        pending.push_back(ReadFile("project.yaml"));
    } else if (const auto found = scenes.find(scene); found != scenes.end()) {
        for (const ContentNode& object : found->second) {
            pending.push_back(&object);
        }
        pending.push_back(ReadFile("scenes/" + scene + ".yaml"));
    }
    std::erase(pending, nullptr);
    // Listed on the first call and kept, so template files added later are not followed.
    if (!templateIds) {
        const std::set<std::string> ids = ListIds("templates");
        templateIds.emplace(ids.begin(), ids.end());
    }
    std::unordered_map<std::string_view, const ContentNode*> assetNodes;
    // Only assets loaded by now are followed. The text of any other is visited, but not what it
    // refers to.
    for (const LoadedAsset& loaded : loadedAssets) {
        assetNodes.emplace(loaded.id, loaded.node);
    }
    std::unordered_set<std::string_view> followed;
    while (!pending.empty()) {
        const ContentNode& node = *pending.front();
        pending.pop_front();
        // Every id of a file or a sprite has a folder.
        if (node.IsScalar() && node.text.find('/') != std::string::npos) {
            visit(node.text);
            if (const auto asset = assetNodes.find(node.text); asset != assetNodes.end()) {
                pending.push_back(asset->second);
                assetNodes.erase(asset);
            }
            const auto named = templateIds->find(node.text);
            if (named != templateIds->end() && followed.insert(*named).second) {
                const ObjectTemplate* followedTemplate = FindTemplate(*named);
                if (followedTemplate != nullptr) {
                    pending.push_back(&followedTemplate->Blueprint());
                }
            }
        }
        // A template described in place was expanded with what it was given.
        if (const auto expanded = node.IsMap() ? templates.find(&node) : templates.end(); expanded != templates.end()) {
            pending.push_back(&expanded->second.Blueprint());
        }
        for (const ContentNode& item : node.items) {
            pending.push_back(&item);
        }
    }
}

const ObjectTemplate& Content::LoadTemplate(const std::string& id) {
    const int earlier = faultCount;
    const ObjectTemplate* found = FindTemplate(id);
    // Checked before the null, so that a file which is there but cannot be parsed is called
    // faulty, not missing.
    ThrowIfFaultsSince(earlier, id);
    if (found == nullptr) {
        ThrowMissing("template", id);
    }
    return *found;
}

Content::SceneFile Content::LoadScene(const std::string& name) {
    const int earlier = faultCount;
    const ContentNode* file = ReadFile("scenes/" + name + ".yaml");
    if (file == nullptr) {
        ThrowMissing("scene", name);
    }
    const FieldContext context{.assetId = name};
    const FieldSource source{*file, context};
    Fields fields(source);
    SceneFile scene;
    fields.Optional("installers", scene.installers);
    const ContentNode* objects = fields.Take("objects", true);
    fields.ReportUnknown();

    // The objects are expanded on the first load and kept by name; later loads hand out the same
    // ones.
    const auto [expanded, isNew] = scenes.try_emplace(name);
    if (isNew && objects != nullptr && source.At(*objects).Expect(objects->IsList(), "a list")) {
        for (const ContentNode& object : objects->items) {
            expanded->second.push_back(TemplateExpander(*this, nestedTemplates).Expand(object));
        }
    }
    scene.objects = expanded->second;
    // Its faults are reported once, but every load of it fails.
    if (faultCount > earlier) {
        faultyScenes.insert(name);
    }
    if (faultyScenes.contains(name)) {
        throw std::runtime_error(fmt::format("{} has faulty content", name));
    }
    return scene;
}

Content::Project Content::LoadProject() {
    const int earlier = faultCount;
    const ContentNode* file = ReadFile("project.yaml");
    if (file == nullptr) {
        ThrowMissing("file", "project.yaml");
    }
    const FieldContext context{.assetId = "project"};
    Fields fields({*file, context});
    Project project;
    // Taken and dropped, so that ReportUnknown does not object to it. Layers reads the field.
    fields.Take("layers", false);
    fields.Optional("installers", project.installers);
    fields.Required("firstScene", project.firstScene);
    fields.ReportUnknown();
    ThrowIfFaultsSince(earlier, "The project");
    return project;
}

const std::vector<std::string>& Content::Layers() {
    constexpr std::size_t MostLayers = 32;
    if (layers.empty()) {
        if (const ContentNode* file = ReadFile("project.yaml")) {
            const FieldContext context{.assetId = "project"};
            Fields({*file, context}).Optional("layers", layers);
        }
        // "Default" is always layer 0, and the file's own start at 1. The limit counts it: of 40
        // names in the file, the first 31 are kept. It also means that the list is no longer
        // empty, so the file is read once.
        layers.insert(layers.begin(), "Default");
        layers.resize(std::min(layers.size(), MostLayers));
    }
    return layers;
}

// Goes through the project, the data, the scenes and the templates, then validates the assets. A
// step run through `attempt` can fail without keeping the next from being checked. Faults reported
// before the call are in the result as well.
const std::set<std::string>& Content::Check(bool inFull) {
    isCheckingInFull = inFull;
    // A load that throws for its faults has reported them; any other failure is a fault of its own.
    const auto attempt = [this](const auto& step) {
        const int earlier = faultCount;
        try {
            step();
        } catch (const std::exception& error) {
            if (faultCount == earlier) {
                Report(error.what());
            }
        }
    };

    std::string firstScene;
    attempt([&] { firstScene = LoadProject().firstScene; });
    attempt([this] { LoadAllAssets(); });
    for (const std::string& name : ListIds("scenes")) {
        attempt([&] { LoadScene(name); });
        // If the scene failed before its objects were expanded, this makes an empty list, and
        // there is nothing to build.
        attempt([&] { CheckObjects(scenes[name], true); });
    }
    // A template that only ever serves as a piece of others is checked there, where its references make sense.
    const std::set<std::string> templateIds = ListIds("templates");
    for (const std::string& id : templateIds) {
        if (const ContentNode* file = ReadFile("templates/" + id + ".yaml")) {
            // The blueprint is dropped. This pass lets the expander note which templates serve as
            // pieces of others, and has to be complete before the next loop picks those to load by
            // themselves.
            TemplateExpander(*this, nestedTemplates).ExpandFile(*file, id);
        }
    }
    for (const std::string& id : templateIds) {
        if (!nestedTemplates.contains(id)) {
            FindTemplate(id);
        }
    }
    // Both lists grow as what is in them leads to more.
    for (std::size_t i = 0; i < loadedTemplates.size(); ++i) { // NOLINT(modernize-loop-convert)
        attempt([&] { CheckObjects({&loadedTemplates[i]->Blueprint(), 1}, false); });
    }
    // Validation relies on required fields being there.
    const bool loadedSoundly = faults.empty();
    for (std::size_t i = 0; loadedSoundly && i < loadedAssets.size(); ++i) {
        // A copy, as validating may load further assets and so move the list's elements.
        const LoadedAsset loaded = loadedAssets[i];
        Validation validation(*loaded.node, loaded.id);
        attempt([&] { loaded.asset->OnValidate(validation); });
    }
    if (!firstScene.empty() && !ListIds("scenes").contains(firstScene)) {
        // A first scene is known only if LoadProject succeeded, so the file and its field are
        // there.
        Report(*ReadFile("project.yaml")->Find("firstScene"), "project",
               fmt::format("there is no scene '{}'", firstScene));
    }
    isCheckingInFull = false;
    return faults;
}

// Builds the objects in a scene that lasts just for this call, so that faults in their fields come
// out. `isScene` tells the builder whether it has all that the objects may refer to.
void Content::CheckObjects(std::span<const ContentNode> objects, bool isScene) {
    const Scene dormant("", nullptr);
    ObjectBuilder builder(dormant.Root(), {.seesWholeScene = isScene});
    builder.Build(objects);
    // Looks at the faults of the whole content, not just of these objects: one found anywhere
    // before skips validation.
    if (faults.empty()) {
        builder.Validate();
    }
}

// Ids are paths below the folder, without the extension and with forward slashes on any platform:
// templates/enemies/orc.yaml is "enemies/orc". The set merges a file found in several folders or
// in memory.
std::set<std::string> Content::ListIds(const std::string& folder, std::string_view extension) const {
    std::set<std::string> ids;
    const auto add = [&ids, extension](std::filesystem::path relative) {
        if (relative.extension() == extension) {
            ids.insert(relative.replace_extension().generic_string());
        }
    };
    for (const std::filesystem::path& root : folders) {
        // With an error code, a folder that does not exist gives an empty range instead of an
        // exception.
        std::error_code absent;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder, absent)) {
            add(entry.path().lexically_relative(root / folder));
        }
    }
    for (const auto& [path, text] : memoryFiles) {
        // The slash keeps "data" from matching a path such as "database/a.yaml".
        if (path.starts_with(folder + "/")) {
            add(path.substr(folder.size() + 1));
        }
    }
    return ids;
}

void Content::Report(const ContentNode& node, std::string_view subject, std::string_view fault) {
    Report(fmt::format("{}: {}: {}", node.Place(), subject, fault));
}

void Content::Report(const std::string& fault) {
    // Counts a known fault again, though it is logged once, so that a load which runs into it anew
    // still fails.
    ++faultCount;
    if (faults.insert(fault).second) {
        Log::Error("{}", fault);
    }
}

void Content::ThrowIfFaultsSince(int earlierCount, std::string_view what) const {
    if (faultCount > earlierCount) {
        throw std::runtime_error(fmt::format("{} has faulty content", what));
    }
}

void Content::ThrowMissing(std::string_view kind, std::string_view id) {
    throw std::runtime_error(fmt::format("The content has no {} '{}'", kind, id));
}
