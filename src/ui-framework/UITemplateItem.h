#pragma once

#include <concepts>
#include <string>

namespace Orrelin::UI {

// How a piece of interface is listed in a catalogue of templates.
class UITemplateItem {
public:
    explicit UITemplateItem(std::string category, std::string name = {}, std::string icon = {})
        : category(std::move(category)), name(std::move(name)), icon(std::move(icon)), visible(true) {}

    // A hidden entry, whatever the flag. A template, so that a category in quotes is not taken for one.
    explicit UITemplateItem(std::same_as<bool> auto /*visible*/) {}

    const std::string& Category() const { return category; }
    const std::string& Name() const { return name; }
    const std::string& Icon() const { return icon; }
    bool Visible() const { return visible; }

private:
    std::string category;
    std::string name;
    std::string icon;
    bool visible = false;
};

} // namespace Orrelin::UI
