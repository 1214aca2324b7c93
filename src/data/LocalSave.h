#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/EnumText.h"

/// The save format: how each type of value is kept in the preferences store.
///
/// An absent entry, or one of another kind, reads as the default, and so does a double, long or enum whose text cannot
/// be read; a list skips the items that it cannot read. An integer or a real is a number under any key, and a key of
/// text reads it as its text: a save edited by hand holds whatever its editor typed. The text of a double beyond the
/// range reads as the nearest there is, infinity or 0.
namespace Veltrix::LocalSave {

bool HasKey(std::string_view key);
void DeleteAll();

int Get(std::string_view key, int fallback);
void Set(std::string_view key, int value);

/// The integer 1 or 0.
bool Get(std::string_view key, bool fallback);
void Set(std::string_view key, bool value);

float Get(std::string_view key, float fallback);
void Set(std::string_view key, float value);

/// Text of 15 significant digits.
double Get(std::string_view key, double fallback);
void Set(std::string_view key, double value);

/// Text.
std::int64_t Get(std::string_view key, std::int64_t fallback);
void Set(std::string_view key, std::int64_t value);

std::string Get(std::string_view key, const std::string& fallback);
void Set(std::string_view key, const std::string& value);
// A literal would be taken for a bool.
void Get(std::string_view key, const char* fallback) = delete;
void Set(std::string_view key, const char* value) = delete;

/// Items joined by ",,". Empty items are lost.
std::vector<std::string> Get(std::string_view key, const std::vector<std::string>& fallback);
void Set(std::string_view key, const std::vector<std::string>& value);

/// Items joined by ",". An empty list reads back as the default.
std::vector<int> Get(std::string_view key, const std::vector<int>& fallback);
void Set(std::string_view key, const std::vector<int>& value);
std::vector<double> Get(std::string_view key, const std::vector<double>& fallback);
void Set(std::string_view key, const std::vector<double>& value);

/// The member's name.
template <engine::NamedEnum E>
E Get(std::string_view key, E fallback) {
    return ParseEnumText<E>(Get(key, engine::EnumName(fallback))).value_or(fallback);
}

template <engine::NamedEnum E>
void Set(std::string_view key, E value) {
    Set(key, engine::EnumName(value));
}

/// By name, for a caller that wants one form whatever the type of its argument.
inline int GetInt(std::string_view key, int fallback = {}) {
    return Get(key, fallback);
}

inline void SetInt(std::string_view key, int value) {
    Set(key, value);
}

inline bool GetBool(std::string_view key, bool fallback = {}) {
    return Get(key, fallback);
}

inline void SetBool(std::string_view key, bool value) {
    Set(key, value);
}

inline float GetFloat(std::string_view key, float fallback = {}) {
    return Get(key, fallback);
}

inline void SetFloat(std::string_view key, float value) {
    Set(key, value);
}

inline double GetDouble(std::string_view key, double fallback = {}) {
    return Get(key, fallback);
}

inline void SetDouble(std::string_view key, double value) {
    Set(key, value);
}

inline std::int64_t GetLong(std::string_view key, std::int64_t fallback = {}) {
    return Get(key, fallback);
}

inline void SetLong(std::string_view key, std::int64_t value) {
    Set(key, value);
}

inline std::string GetString(std::string_view key, const std::string& fallback = {}) {
    return Get(key, fallback);
}

inline void SetString(std::string_view key, const std::string& value) {
    Set(key, value);
}

/// Under a key that is an enum member's name.
int GetInt(engine::NamedEnum auto key, int fallback = 0) {
    return Get(engine::EnumName(key), fallback);
}

void SetInt(engine::NamedEnum auto key, int value) {
    Set(engine::EnumName(key), value);
}

}  // namespace Veltrix::LocalSave
