/*
 * Makes a folder of its own under the system's temporary path and ties its life to the object,
 * which cannot be copied. Write and Read take names relative to that folder.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

// An empty folder that is removed, with whatever was put in it, at the end of a test.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string name = std::filesystem::temp_directory_path() / "quarnel-XXXXXX";
        // mkdtemp overwrites the six X in place, which is why name is a writable string and path
        // is set afterwards.
        if (mkdtemp(name.data()) == nullptr) {
            throw std::runtime_error("No temporary folder can be made");
        }
        path = name;
    }
    ~TemporaryFolder() {
        // The error code overload reports a failed removal without throwing from the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return path; }

    std::filesystem::path Write(const std::string& name, const std::string& bytes) const {
        std::filesystem::create_directories((path / name).parent_path());
        std::ofstream(path / name, std::ios::binary) << bytes;
        return path / name;
    }

    std::string Read(const std::string& name) const {
        std::ifstream file(path / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), {}};
    }

private:
    std::filesystem::path path;
};
