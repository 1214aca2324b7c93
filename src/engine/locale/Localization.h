#pragma once

#include <array>
#include <map>
#include <span>
#include <string>
#include <string_view>

#include "engine/assets/Node.h"
#include "engine/core/Signal.h"

namespace engine {

/// The translations of content/Locale and the language in force, which is remembered across runs.
/// A term is its own English text, unless its entry gives another. A text that is missing or faulty (not UTF-8, or
/// with a placeholder that the English lacks) is named once, and the English stands in for it.
class Localization {
public:
    static Localization& Current();
    /// Each under its own name: English, Español, Deutsch.
    static std::span<const std::string_view> Languages() { return kLanguages; }

    Localization();

    std::string Language() const { return std::string(kLanguages[mLanguage]); }
    /// A name that is not in the list is logged and changes nothing.
    void SetLanguage(std::string_view name);

    /// A term that no table has shows itself.
    std::string Translate(std::string_view term) const;
    bool Knows(std::string_view term) const { return mTerms.contains(term); }

    Signal<> Changed;

private:
    static constexpr std::array<std::string_view, 3> kLanguages{"English", "Español", "Deutsch"};
    using Texts = std::array<std::string, kLanguages.size()>;

    bool Select(std::string_view name);
    void AddTable(const Node& table);
    void AddEntry(const Node& term, const Node& entry);

    std::map<std::string, Texts, std::less<>> mTerms;
    std::size_t mLanguage = 0;
};

/// The term in the current language.
inline std::string Translate(std::string_view term) {
    return Localization::Current().Translate(term);
}

}  // namespace engine
