#include "engine/locale/Localization.h"

#include <algorithm>
#include <set>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/ParseNumber.h"
#include "engine/core/Runtime.h"
#include "engine/core/Strings.h"
#include "engine/prefs/Prefs.h"

namespace engine {

namespace {

constexpr std::string_view kLanguageKey = "Localization_Language";

/// The values that a text takes, as the game fills them in: "{0}" is the first, "{1:F1}" the second with a style, and
/// "{{" and "}}" are braces. `fault` says why a text cannot be filled in, in which case it would show as it stands.
struct Placeholders {
    std::set<int> indexes;
    std::string fault;
};

Placeholders PlaceholdersOf(std::string_view text) {
    Placeholders found;
    for (std::size_t brace; (brace = text.find_first_of("{}")) != std::string_view::npos;) {
        text.remove_prefix(brace);
        if (text.starts_with("{{") || text.starts_with("}}")) {
            text.remove_prefix(2);
            continue;
        }
        const std::size_t close = text.find('}');
        if (text.starts_with('}')) return {{}, "has a } that closes nothing"};
        if (close == std::string_view::npos) return {{}, "leaves a brace open"};
        const std::string_view inside = text.substr(1, close - 1);
        const auto index = ParseNumber<int>(inside.substr(0, inside.find(':')));
        if (!index || *index < 0) return {{}, fmt::format("has {{{}}}, which takes no value", inside)};
        found.indexes.insert(*index);
        text.remove_prefix(close + 1);
    }
    return found;
}

/// Why a translation cannot stand in for `english`, or nothing when it can.
std::string FaultOf(std::string_view text, const Placeholders& english) {
    if (!IsUtf8(text)) return "is not UTF-8 text";
    Placeholders own = PlaceholdersOf(text);
    if (!own.fault.empty()) return std::move(own.fault);
    for (const int index : own.indexes) {
        if (!english.indexes.contains(index)) return fmt::format("has {{{}}}, which the English lacks", index);
    }
    return {};
}

}  // namespace

Localization& Localization::Current() {
    return RunLocal<Localization>();
}

Localization::Localization() {
    for (const std::string& path : Resources::List("Locale", ".yaml")) {
        try {
            if (const auto file = Resources::Read(path, ".yaml")) AddTable(file->Yaml());
        } catch (const ContentError& error) {
            Log::Error("{}; its terms show in English", error.what());
        }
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
    // An entry that is at fault costs only itself, or only its faulty texts, which show in English.
    for (const auto& [term, entry] : table.Entries()) {
        try {
            AddEntry(term, entry);
        } catch (const ContentError& error) {
            Log::ErrorOnce(fmt::format("{}; the term shows as it stands", error.what()));
        }
    }
}

void Localization::AddEntry(const Node& term, const Node& entry) {
    if (!IsUtf8(term.Text())) return term.Report("the term is not UTF-8 text, so it is left out");
    // A single text is a list of one.
    std::vector<Node> given{entry};
    if (!entry.IsScalar()) given.assign(entry.Items().begin(), entry.Items().end());
    Texts texts;
    if (given.size() > texts.size()) {
        return entry.Report(fmt::format("{} has {} texts, but there are {} languages; it shows as it stands",
                                        term.Text(), given.size(), texts.size()));
    }
    // Without its English, which is then the term itself, an entry starts with the second language.
    const std::size_t first = given.size() == texts.size() ? 0 : 1;
    texts[0] = first == 0 ? given[0].Text() : term.Text();
    if (!IsUtf8(texts[0])) return given[0].Report("the English text is not UTF-8 text, so the term is left out");
    const Placeholders english = PlaceholdersOf(texts[0]);
    if (!english.fault.empty()) term.Report(fmt::format("the English text of {} {}", term.Text(), english.fault));

    for (std::size_t language = 1; language < texts.size(); ++language) {
        texts[language] = texts[0];
        if (language - first >= given.size()) continue;
        const Node& text = given[language - first];
        const std::string fault = FaultOf(text.Text(), english);
        if (fault.empty()) {
            texts[language] = text.Text();
        } else {
            text.Report(
                fmt::format("the {} text of {} {}, so it shows in English", kLanguages[language], term.Text(), fault));
        }
    }
    if (const std::size_t shortOf = texts.size() - first - given.size(); shortOf > 0) {
        const std::vector<std::string_view> missing(kLanguages.end() - static_cast<std::ptrdiff_t>(shortOf),
                                                    kLanguages.end());
        entry.Report(
            fmt::format("{} has no text in {}, so it shows in English there", term.Text(), fmt::join(missing, " or ")));
    }

    const auto [known, isNew] = mTerms.try_emplace(std::string(term.Text()), texts);
    // The same words twice do no harm; other words would leave one of two labels in the wrong language.
    if (!isNew && known->second != texts) term.Report("this term is translated otherwise in another place");
}

}  // namespace engine
