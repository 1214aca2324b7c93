/*
 * Finds the scene object that a dotted text names. The whole text is parsed before the scene is
 * searched, so a badly written target fails even when its window is closed. The first step picks
 * an active component by class, and each further one follows a field of what was reached. What is
 * absent now travels on as empty contents and ends as null, while an unknown field throws.
 */
#include "playtest/Target.h"

#include <algorithm>
#include <optional>

#include "engine/core/Strings.h"
#include "engine/scene/Scene.h"
#include "framework/util/Numbers.h"

namespace playtest {
namespace {

using namespace engine;

/// "name" or "name[index]".
struct Step {
    std::string_view name;
    std::optional<std::size_t> index;
};

Step ParseStep(std::string_view text) {
    const auto bracket = text.find('[');
    if (bracket == std::string_view::npos && !text.empty()) return {text};

    const bool indexed = bracket != std::string_view::npos && bracket > 0 && text.ends_with(']');
    // For "Window[2]" the bracket is at 6 and the size is 9, which leaves one character, "2".
    const auto index = indexed ? Util::ParseInt(text.substr(bracket + 1, text.size() - bracket - 2)) : std::nullopt;
    // Empty text, a missing name or closing bracket, a bad number and a negative one all end up
    // below 0 here.
    if (index.value_or(-1) < 0) throw Failure(fmt::format("\"{}\" is no part of a target", text));
    return {text.substr(0, bracket), *index};
}

Component* NthActive(std::string_view className, std::size_t n) {
    for (Component* component : Scene::Current().Root().GetAllInChildren<Component>()) {
        // The count comes last in the condition, so only active components of the class use it up.
        if (component->IsActive() && component->Class().name == className && n-- == 0) return component;
    }
    return nullptr;
}

FieldContents Inspect(const Field& field) {
    return field.type->inspect(field.value);
}

FieldContents Follow(FieldContents from, const Step& step) {
    if (auto* component = dynamic_cast<Component*>(from.target)) from.parts = component->FieldList();
    // A null on the way ends the search quietly, before the field name is checked.
    if (!from.target && from.parts.empty()) return {};

    const auto field = std::ranges::find(from.parts, step.name, &Field::name);
    if (field == from.parts.end()) throw Failure(fmt::format("there is no field {}", step.name));
    const FieldContents contents = Inspect(*field);
    // The elements of a list are parts without a name. A list without an index stands for its
    // first element, and a single value accepts no index but 0.
    const bool isList = !contents.parts.empty() && contents.parts.front().name.empty();
    const std::size_t index = step.index.value_or(0);
    if (!isList) return index == 0 ? contents : FieldContents();
    return index < contents.parts.size() ? Inspect(contents.parts[index]) : FieldContents();
}

}  // namespace

SceneObject* FindTarget(std::string_view target) {
    std::vector<Step> steps;
    for (const std::string_view text : Split(target, ".")) steps.push_back(ParseStep(text));

    FieldContents reached{NthActive(steps[0].name, steps[0].index.value_or(0))};
    for (std::size_t i = 1; i < steps.size(); ++i) reached = Follow(std::move(reached), steps[i]);

    if (const auto* component = dynamic_cast<Component*>(reached.target)) return &component->Object();
    return dynamic_cast<SceneObject*>(reached.target);
}

}  // namespace playtest
