#include "fuzz/FuzzEngine.h"

// The input is a scene, a template or a data file, by its first word. Its id is "a", so it can refer to itself.
void Fuzz(std::string_view input) {
    static const TypeRegistry Types = AllTypes();
    const Engine engine;
    Content& content = Engine::Provide(std::make_shared<Content>(std::vector<std::filesystem::path>(), Types));
    content.AddFile("project.yaml", "firstScene: a");
    const char* folder = input.starts_with("objects") ? "scenes" : input.starts_with("name") ? "templates" : "data";
    content.AddFile(std::string(folder) + "/a.yaml", std::string(input));
    content.Check();
}
