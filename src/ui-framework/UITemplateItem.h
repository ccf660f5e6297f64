#pragma once

#include <string>

namespace Orrelin::UI {

// How a piece of interface is listed in a catalogue of templates. An entry without a category is hidden.
struct UITemplateItem {
    UITemplateItem() = default;
    explicit UITemplateItem(std::string category, std::string name = {}, std::string icon = {})
        : category(std::move(category)), name(std::move(name)), icon(std::move(icon)), visible(true) {}

    std::string category;
    std::string name;
    std::string icon;
    bool visible = false;
};

} // namespace Orrelin::UI
