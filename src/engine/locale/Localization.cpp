#include "engine/locale/Localization.h"

#include <algorithm>

#include "engine/assets/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/prefs/Prefs.h"

namespace engine {

namespace {

constexpr std::string_view kLanguageKey = "Localization_Language";

}  // namespace

Localization& Localization::Current() {
    return RunLocal<Localization>();
}

Localization::Localization() {
    for (const std::string& path : Resources::List("Locale", ".yaml")) {
        Guarded("Localization", [&] { AddTable(Resources::Read(path, ".yaml").value().Yaml()); });
    }
    if (const auto remembered = Prefs::Current().FindString(kLanguageKey)) Select(*remembered);
}

void Localization::SetLanguage(std::string_view name) {
    const std::size_t before = mLanguage;
    if (!Select(name)) return;
    Prefs::Current().SetString(kLanguageKey, Language());
    if (mLanguage != before) Changed.Invoke();
}

std::string Localization::Translate(std::string_view term) const {
    const auto entry = mTerms.find(term);
    return entry == mTerms.end() ? std::string(term) : entry->second[mLanguage];
}

bool Localization::Select(std::string_view name) {
    const auto language = std::ranges::find(kLanguages, name);
    if (language == kLanguages.end()) {
        Log::Warning("There is no language '{}'", name);
        return false;
    }
    mLanguage = static_cast<std::size_t>(language - kLanguages.begin());
    return true;
}

void Localization::AddTable(const Node& table) {
    for (const auto& [term, entry] : table.Entries()) {
        const auto given = entry.Items();
        Texts texts{term.Text()};
        if (given.size() != texts.size() && given.size() != texts.size() - 1) {
            entry.Fail("expected [Spanish, German] or [English, Spanish, German]");
        }
        std::ranges::transform(given, texts.end() - given.size(), &Node::Text);
        const auto [known, isNew] = mTerms.try_emplace(term.Text(), texts);
        // The same words twice do no harm; other words would leave one of two labels in the wrong language.
        if (!isNew && known->second != texts) {
            Guarded("Localization",
                    [&place = term] { place.Fail("this term is translated otherwise in another place"); });
        }
    }
}

}  // namespace engine
