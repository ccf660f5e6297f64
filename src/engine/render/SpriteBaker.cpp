/*
 * Turns a folder of SVG drawings into QOI pictures and an index with a line for each good one.
 * BakeSprites lists the drawings as jobs, and worker threads share them out through an atomic
 * counter, each calling Bake. A worker writes only to the job it drew, so the jobs need no lock.
 * The index and the faults are put together once the workers have joined.
 */
#include "engine/render/SpriteBaker.h"

#include "engine/render/Picture.h"
#include "engine/render/SpriteLibrary.h"

#include <fmt/format.h>

#include <atomic>
#include <fstream>
#include <sstream>
#include <thread>

namespace fs = std::filesystem;

namespace {

// Every GL ES 3.0 device takes a texture that holds this and its margins.
constexpr int LargestSide = 2040;

struct Job {
    fs::path source;
    std::string indexLine;
    std::string fault;
};

// Searches only the opening svg tag, so that inner elements cannot supply the value. A missing
// attribute gives nullopt, but one with too few numbers throws. The numbers must be parted by
// white space, since a comma stops the stream.
template <std::size_t Count>
std::optional<std::array<float, Count>> RootAttribute(std::string_view svg, std::string_view name) {
    svg.remove_prefix(std::min(svg.find("<svg"), svg.size()));
    svg = svg.substr(0, svg.find('>'));
    const std::string opening = fmt::format("{}=\"", name);
    const std::size_t start = svg.find(opening);
    if (start == std::string_view::npos) {
        return std::nullopt;
    }
    std::istringstream values(std::string(svg.substr(start + opening.size())));
    std::array<float, Count> numbers{};
    for (float& number : numbers) {
        if (!(values >> number)) {
            throw std::runtime_error(fmt::format("expected {} numbers in {}", Count, name));
        }
    }
    return numbers;
}

std::string Bake(const fs::path& source, const std::string& id, const fs::path& target) {
    const std::string svg = (std::ostringstream() << std::ifstream(source).rdbuf()).str();
    const auto viewBox = RootAttribute<4>(svg, "viewBox");
    if (!viewBox) {
        throw std::runtime_error("expected an <svg> element with a viewBox");
    }
    const auto [left, top, width, height] = *viewBox;
    const auto border = RootAttribute<4>(svg, "data-border").value_or(std::array<float, 4>{});
    const float scale = RootAttribute<1>(svg, "data-scale").value_or(std::array{1.0F})[0];
    // Rounded up here and cropped down below: a width of 10.5 is drawn 11 pixels wide and saved
    // with 10, while one of 0.4 stays at 1.
    const Vec2Int size(glm::ceil(Vec2(width, height) * scale));
    if (std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > LargestSide) {
        throw std::runtime_error(fmt::format("expected sides of 1 to {} pixels once scaled", LargestSide));
    }

    // A baked file carries its source's time, so one that was left half written never passes for current.
    const auto time = fs::last_write_time(source);
    // Any difference counts, so a source put back with an older time is baked again too.
    if (!fs::exists(target) || fs::last_write_time(target) != time) {
        fs::create_directories(target.parent_path());
        Picture picture = Picture::FromSvg(svg, size);
        // A last row or column that the drawing only partly covers would show as a seam between tiles.
        picture.Crop(glm::clamp(Vec2Int(Vec2(width, height) * scale), Vec2Int(1), picture.size));
        picture.SaveQoi(target);
        fs::last_write_time(target, time);
    }
    // Size and pivot are in viewBox units, before data-scale, so the scale changes the sharpness
    // and not the size in the world. The pivot is the drawing's origin, counted from the bottom
    // left: a viewBox of -50 -80 100 100 gives 50 20. SpriteLibrary::Add reads the values in this
    // same order.
    return fmt::format("\"{}\" {} {} {} {} {}\n", id, width, height, -left, top + height, fmt::join(border, " "));
}

} // namespace

std::vector<std::string> BakeSprites(const fs::path& artFolder, const fs::path& bakedFolder) {
    std::vector<Job> jobs;
    if (fs::exists(artFolder)) {
        for (const fs::path& file : fs::recursive_directory_iterator(artFolder)) {
            if (file.extension() == ".svg") {
                jobs.push_back({.source = file});
            }
        }
    }
    // A directory walk has no set order; sorting keeps the index and the faults in the same order
    // from run to run.
    std::ranges::sort(jobs, {}, &Job::source);

    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t i = next++; i < jobs.size(); i = next++) {
            Job& job = jobs[i];
            const std::string id = job.source.lexically_relative(artFolder).replace_extension().generic_string();
            // An exception that left the thread would end the program, so it becomes the job's
            // fault and the worker goes on.
            try {
                job.indexLine = Bake(job.source, id, bakedFolder / (id + ".qoi"));
            } catch (const std::exception& error) {
                job.fault = fmt::format("{}: {}", job.source.string(), error.what());
            }
        }
    };
    // hardware_concurrency may return 0, and one worker is needed even then.
    std::vector<std::jthread> workers(std::max(1U, std::thread::hardware_concurrency()));
    std::ranges::generate(workers, [&] { return std::jthread(work); });
    // Destroying the threads joins them, so the jobs are finished before they are read below.
    workers.clear();

    fs::create_directories(bakedFolder);
    std::ofstream index(bakedFolder / SpriteLibrary::IndexFile);
    std::vector<std::string> faults;
    for (const Job& job : jobs) {
        // A faulty drawing has an empty line here, which leaves it out of the index.
        index << job.indexLine;
        if (!job.fault.empty()) {
            faults.push_back(job.fault);
        }
    }
    if (!index.flush()) {
        faults.push_back(fmt::format("Cannot write the index in {}", bakedFolder.string()));
    }
    return faults;
}
