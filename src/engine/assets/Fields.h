#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <fmt/format.h>

#include "engine/assets/Node.h"
#include "engine/assets/Range.h"
#include "engine/assets/Resources.h"
#include "engine/core/Enum.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/OrderedMap.h"

/// A class lists the fields that content may set once, in `Describe`. That list serves loading, copying with
/// references remapped, validation and playtest targets.
///
/// A field can be a bool, number, text, vector, colour, layer mask, named enum, `Handle`, `Asset`, raw `Node`, a struct
/// with its own `Describe`, a type with `static T FromNode(const Node&)`, or a `std::vector`, `std::optional` or
/// `OrderedMap` of these.
namespace engine {

class SceneObject;

/// Finds what a reference in content names.
class References {
public:
    using Cast = bool (*)(Tracked&);
    /// The object of that name, or its first component that `fits`. Throws when there is none.
    virtual Tracked& Resolve(const Node& name, Cast fits, std::string_view className) const;
    /// The first component of the reader's own object that `fits`. Throws at `where` when there is none.
    virtual Tracked& OnOwnObject(const Node& where, Cast fits, std::string_view className) const;

protected:
    ~References() = default;
};

/// For files that hold no objects, where every reference is an error.
const References& NoReferences();

/// Maps each object and component of a copied tree to its copy, and anything else to itself.
class Remap {
public:
    virtual Tracked* CopyOf(Tracked* source) const = 0;

protected:
    ~Remap() = default;
};

struct Field;

/// What lies behind a field: the object it refers to, or its own items or fields.
struct FieldContents {
    Tracked* target = nullptr;
    std::vector<Field> parts;  ///< The items of a list have no names.
};

struct FieldType {
    void (*read)(void* value, const Node&, const References&);
    void (*copy)(void* value, const void* source, const Remap&);
    FieldContents (*inspect)(void* value);
    /// Reads numbers, which a range or else their type bounds; null for a type that holds no numbers.
    void (*readWithin)(void* value, const Node&, const Range&, std::string_view name, bool required) = nullptr;
};

/// One field of one object.
struct Field {
    std::string_view name;
    void* value;
    const FieldType* type;
    bool required;
    /// Set for a field that content never names, since it is taken from the object's own components.
    void (*own)(void* value, const Node& where, const References&) = nullptr;
    std::optional<Range> range;
};

/// Sets the fields that the map `node` gives, and takes the own ones. A missing required field throws.
void ReadFields(const std::vector<Field>& fields, const Node& node, const References& references);
/// Takes the fields that come from the object's own components; a missing one is an error at `where`.
void TakeOwnFields(const std::vector<Field>& fields, const Node& where, const References& references);
/// Sets the field that `name` gives, as a template does: a key that names none, and a value that an optional field
/// cannot take, are logged, and only a required field's fault throws.
void ReadField(const std::vector<Field>& fields, const Node& name, const Node& value, const References& references);
/// The same for one value that someone sets by hand, such as an option, where a name that finds no field, and a value
/// that is no number where one is due, throw.
void SetField(const std::vector<Field>& fields, const Node& name, const Node& value, const References& references);
void CopyFields(const std::vector<Field>& fields, const std::vector<Field>& sources, const Remap& remap);

void ReadValue(bool& value, const Node& node);
void ReadValue(int& value, const Node& node);
void ReadValue(std::int64_t& value, const Node& node);
void ReadValue(float& value, const Node& node);
void ReadValue(double& value, const Node& node);
void ReadValue(std::string& value, const Node& node);
/// A vector is a list of numbers, or one number for all of them.
void ReadValue(Vec2& value, const Node& node);
void ReadValue(Vec3& value, const Node& node);
void ReadValue(Vec4& value, const Node& node);
void ReadValue(Color& value, const Node& node);
void ReadValue(LayerMask& value, const Node& node);
void ReadValue(Node& value, const Node& node);
int ReadLayer(const Node& node);
/// Letter case and dashes do not count, so "top-left" names `TopLeft`.
int ReadEnum(const EnumTable& table, const Node& node);

/// How a type is read, copied and inspected as a field.
template <class T>
struct Codec;

template <class T>
T Read(const Node& node);

/// The number that `node` gives if it lies within `range` and what `Number` can hold; nothing for text, for nothing
/// at all, for a fraction where a whole number is due, and for a number beyond the range or the type. For an int,
/// a 64-bit int, a float and a double.
template <class Number>
std::optional<Number> NumberWithin(const Node& node, const Range& range);
/// The part of `range` that `Number` can hold, as a message names it: "1 to 2147483647" for an int at least 1.
template <class Number>
Range HeldBy(const Range& range);

/// "count is 0, but it must be 1 to 10": what is wrong with the value at `node` for the field `name`. A number beyond
/// what `Number` can hold is told the part of the range that it can.
template <class Number>
std::string Outside(const Node& node, std::string_view name, const Range& range);

/// A number, or a vector, list or optional of numbers: what a `Range` can bound. `Read` gives nothing when a number
/// is not within the range and the type; it throws only for a value of another shape.
template <class T>
struct RangedTraits : std::false_type {};
template <class T>
requires std::is_arithmetic_v<T> &&(!std::is_same_v<T, bool>)struct RangedTraits<T> : std::true_type {
    using Number = T;
    static std::optional<T> Read(const Node& node, const Range& range) { return NumberWithin<T>(node, range); }
    static std::optional<T> Salvage(const Node&, const Range&, std::string_view, const T&) { return std::nullopt; }
};
template <glm::length_t Size>
struct RangedTraits<glm::vec<Size, float>> : std::true_type {
    using Number = float;
    /// One number stands for all axes.
    static std::optional<glm::vec<Size, float>> Read(const Node& node, const Range& range) {
        if (node.IsNull()) return std::nullopt;
        if (node.IsScalar()) {
            const auto each = NumberWithin<float>(node, range);
            return each ? std::optional(glm::vec<Size, float>(*each)) : std::nullopt;
        }
        const auto items = node.Items();
        if (std::ssize(items) != Size) node.Fail(fmt::format("expected {} numbers", Size));
        glm::vec<Size, float> value;
        for (glm::length_t axis = 0; axis < Size; ++axis) {
            const auto each = NumberWithin<float>(items[axis], range);
            if (!each) return std::nullopt;
            value[axis] = *each;
        }
        return value;
    }
    /// A number that cannot be read costs only its axis, which keeps what `kept` holds; nothing for a value of
    /// another shape.
    static std::optional<glm::vec<Size, float>> Salvage(const Node& node, const Range& range, std::string_view name,
                                                        const glm::vec<Size, float>& kept) {
        if (!node.IsList() || std::ssize(node.Items()) != Size) return std::nullopt;
        glm::vec<Size, float> value = kept;
        for (glm::length_t axis = 0; axis < Size; ++axis) {
            const Node item = node.Items()[axis];
            if (const auto each = NumberWithin<float>(item, range)) {
                value[axis] = *each;
            } else {
                item.Report(Outside<float>(item, name, range) + "; that number keeps its default");
            }
        }
        return value;
    }
};
template <class T>
requires RangedTraits<T>::value struct RangedTraits<std::vector<T>> : std::true_type {
    using Number = typename RangedTraits<T>::Number;
    static std::optional<std::vector<T>> Read(const Node& node, const Range& range) {
        std::vector<T> values;
        for (const Node& item : node.Items()) {
            auto each = RangedTraits<T>::Read(item, range);
            if (!each) return std::nullopt;
            values.push_back(std::move(*each));
        }
        return values;
    }
    /// An item that cannot be read costs only itself, and is left out of the list.
    static std::optional<std::vector<T>> Salvage(const Node& node, const Range& range, std::string_view name,
                                                 const std::vector<T>&) {
        if (!node.IsList()) return std::nullopt;
        std::vector<T> values;
        for (const Node& item : node.Items()) {
            try {
                if (auto each = RangedTraits<T>::Read(item, range)) {
                    values.push_back(std::move(*each));
                } else {
                    item.Report(Outside<Number>(item, name, range) + "; it is left out of the list");
                }
            } catch (const ContentError& error) {
                Log::ErrorOnce(fmt::format("{}; it is left out of the list", error.what()));
            }
        }
        return values;
    }
};
template <class T>
requires RangedTraits<T>::value struct RangedTraits<std::optional<T>> : std::true_type {
    using Number = typename RangedTraits<T>::Number;
    static std::optional<std::optional<T>> Read(const Node& node, const Range& range) {
        using Result = std::optional<std::optional<T>>;
        if (node.IsNull()) return Result(std::in_place, std::nullopt);
        auto value = RangedTraits<T>::Read(node, range);
        return value ? Result(std::in_place, std::move(*value)) : Result();
    }
    /// What is left unset has nothing to keep of a vector, so only one that is set keeps its other axes.
    static std::optional<std::optional<T>> Salvage(const Node& node, const Range& range, std::string_view name,
                                                   const std::optional<T>& kept) {
        if (!kept) return std::nullopt;
        auto value = RangedTraits<T>::Salvage(node, range, name, *kept);
        return value ? std::optional<std::optional<T>>(std::in_place, std::move(*value)) : std::nullopt;
    }
};

template <class Key, class T>
requires RangedTraits<T>::value struct RangedTraits<OrderedMap<Key, T>> : std::true_type {
    using Number = typename RangedTraits<T>::Number;
    static std::optional<OrderedMap<Key, T>> Read(const Node& node, const Range& range) {
        OrderedMap<Key, T> map;
        for (const auto& [key, value] : node.Entries()) {
            auto each = RangedTraits<T>::Read(value, range);
            if (!each) return std::nullopt;
            map[engine::Read<Key>(key)] = std::move(*each);
        }
        return map;
    }
    /// An entry that cannot be read costs only itself.
    static std::optional<OrderedMap<Key, T>> Salvage(const Node& node, const Range& range, std::string_view name,
                                                     const OrderedMap<Key, T>&) {
        if (!node.IsMap()) return std::nullopt;
        OrderedMap<Key, T> map;
        for (const auto& [key, value] : node.Entries()) {
            if (auto each = RangedTraits<T>::Read(value, range)) {
                map[engine::Read<Key>(key)] = std::move(*each);
            } else {
                value.Report(Outside<Number>(value, name, range) + "; it is left out");
            }
        }
        return map;
    }
};

template <class T>
concept Ranged = RangedTraits<T>::value;

/// A value that is not within its range and type is logged, and the field keeps its default; a required field, which
/// has no default, refuses its component. Of a vector, list or map, only the numbers that cannot be read are lost.
template <class T>
void ReadWithin(void* value, const Node& node, const Range& range, std::string_view name, bool required) {
    if (required && node.IsNull()) node.Fail(fmt::format("the field {} is required", name));
    T& field = *static_cast<T*>(value);
    if (auto read = RangedTraits<T>::Read(node, range)) {
        field = std::move(*read);
        return;
    }
    if (auto salvaged = RangedTraits<T>::Salvage(node, range, name, field)) {
        field = std::move(*salvaged);
        return;
    }
    const std::string fault = Outside<typename RangedTraits<T>::Number>(node, name, range);
    if (required) node.Fail(fault);
    node.Report(fault + "; the default is used");
}

/// A number, or a vector of them, that content gives outside the fields of a component, as an object's position: read
/// as a field is, so that one that cannot be read, or lies outside `range`, is named where it stands, and nothing is
/// given, for the default to stand. `otherwise` says what then becomes of it.
template <Ranged T>
std::optional<T> ReadOrDefault(const Node& node, std::string_view name, const Range& range = {},
                               std::string_view otherwise = "the default is used") {
    std::string fault;
    try {
        if (auto read = RangedTraits<T>::Read(node, range)) return read;
        fault = Outside<typename RangedTraits<T>::Number>(node, name, range);
    } catch (const ContentError&) {
        if constexpr (requires { T::length(); }) {
            fault = fmt::format("{} holds {} values, but it must hold {} numbers, or one for all", name,
                                node.IsList() ? node.Items().size() : 0, T::length());
        } else {
            fault = fmt::format("{} is not one number", name);
        }
    }
    node.Report(fmt::format("{}; {}", fault, otherwise));
    return std::nullopt;
}

/// The same for a value that has one already, such as a position: a number that cannot be read costs only itself, and
/// the rest of the vector or list is read.
template <Ranged T>
T ReadKeeping(const Node& node, std::string_view name, const T& kept, const Range& range = {}) {
    try {
        if (auto read = RangedTraits<T>::Read(node, range)) return *std::move(read);
        if (auto salvaged = RangedTraits<T>::Salvage(node, range, name, kept)) return *std::move(salvaged);
    } catch (const ContentError&) {
        // Of another shape, which the line below names as such.
    }
    return ReadOrDefault<T>(node, name, range).value_or(kept);
}

template <class T>
inline constexpr FieldType kFieldType{
    [](void* value, const Node& node, const References& references) {
        Codec<T>::Read(*static_cast<T*>(value), node, references);
    },
    [](void* value, const void* source, const Remap& remap) {
        Codec<T>::Copy(*static_cast<T*>(value), *static_cast<const T*>(source), remap);
    },
    [](void* value) { return Codec<T>::Inspect(*static_cast<T*>(value)); },
    [] {
        if constexpr (Ranged<T>) return &ReadWithin<T>;
        return static_cast<void (*)(void*, const Node&, const Range&, std::string_view, bool)>(nullptr);
    }(),
};

/// The list that `T::Describe` fills.
template <class T>
class Fields {
public:
    Fields(T& object, std::vector<Field>& list) : mObject(object), mList(list) {}

    template <class Member, class Owner>
    void Required(std::string_view name, Member Owner::*member) {
        mList.push_back({name, &(mObject.*member), &kFieldType<Member>, true});
    }

    template <class Member, class Owner>
    void Optional(std::string_view name, Member Owner::*member) {
        mList.push_back({name, &(mObject.*member), &kFieldType<Member>, false});
    }

    /// A number that its use bounds: a value outside `range` is an error, and the field keeps its default. A required
    /// field, which has none, costs its component.
    template <Ranged Member, class Owner>
    void Required(std::string_view name, Member Owner::*member, Range range) {
        mList.push_back({name, &(mObject.*member), &kFieldType<Member>, true, nullptr, range});
    }

    template <Ranged Member, class Owner>
    void Optional(std::string_view name, Member Owner::*member, Range range) {
        mList.push_back({name, &(mObject.*member), &kFieldType<Member>, false, nullptr, range});
    }

    /// A component that the object itself must carry: it is found when the object is loaded or added, and one that a
    /// template gives without it is left out by name.
    template <class Part, class Owner>
    void Own(std::string_view name, Handle<Part> Owner::*member) {
        const auto take = [](void* value, const Node& where, const References& references) {
            const auto fits = [](Tracked& candidate) { return dynamic_cast<Part*>(&candidate) != nullptr; };
            *static_cast<Handle<Part>*>(value) =
                static_cast<Part*>(&references.OnOwnObject(where, fits, TypeName<Part>()));
        };
        mList.push_back({name, &(mObject.*member), &kFieldType<Handle<Part>>, true, take});
    }

    /// Adds the fields of a base class. A class with no `Describe` of its own has them anyway.
    template <class Base>
    void Include() {
        Add(&Base::Describe);
    }

private:
    template <class Described>
    void Add(void (*describe)(Fields<Described>&)) {
        Fields<Described> fields(mObject, mList);
        describe(fields);
    }

    T& mObject;
    std::vector<Field>& mList;
};

template <class T>
concept Described = requires {
    &T::Describe;
};

template <class T>
std::vector<Field> FieldsOf(T& object) {
    std::vector<Field> list;
    if constexpr (Described<T>) Fields<T>(object, list).template Include<T>();
    return list;
}

/// Reads any field type that holds no references.
template <class T>
T Read(const Node& node) {
    T value{};
    Codec<T>::Read(value, node, NoReferences());
    return value;
}

/// Base of an asset that is a YAML map of its described fields.
template <class T>
struct DataAsset {
    static constexpr std::string_view kExtension = ".yaml";

    static Asset<T> Load(const ResourceFile& file) {
        auto asset = std::make_shared<T>();
        ReadFields(FieldsOf(*asset), file.Yaml(), NoReferences());
        return asset;
    }
};

template <class T>
struct PlainCodec {
    static void Copy(T& value, const T& source, const Remap&) { value = source; }
    static FieldContents Inspect(T&) { return {}; }
};

template <class T>
struct Codec : PlainCodec<T> {
    static void Read(T& value, const Node& node, const References&) {
        if constexpr (NamedEnum<T>) {
            value = static_cast<T>(ReadEnum(TableOf<T>(), node));
        } else if constexpr (requires { T::FromNode(node); }) {
            value = T::FromNode(node);
        } else {
            ReadValue(value, node);
        }
    }
};

template <class T>
requires(Described<T> && !requires(const Node& node) { T::FromNode(node); }) struct Codec<T> {
    /// A field that its struct must have and lacks costs the whole struct, which keeps what it held.
    static void Read(T& value, const Node& node, const References& references) {
        if constexpr (std::is_copy_assignable_v<T>) {
            T read = value;
            ReadFields(FieldsOf(read), node, references);
            value = std::move(read);
        } else {
            ReadFields(FieldsOf(value), node, references);
        }
    }
    static void Copy(T& value, const T& source, const Remap& remap) {
        CopyFields(FieldsOf(value), FieldsOf(const_cast<T&>(source)), remap);
    }
    static FieldContents Inspect(T& value) { return {nullptr, FieldsOf(value)}; }
};

template <class T>
struct Codec<Handle<T>> {
    static void Read(Handle<T>& value, const Node& node, const References& references) {
        const auto fits = [](Tracked& candidate) { return dynamic_cast<T*>(&candidate) != nullptr; };
        value = node.IsNull() ? nullptr : static_cast<T*>(&references.Resolve(node, fits, TypeName<T>()));
    }
    static void Copy(Handle<T>& value, const Handle<T>& source, const Remap& remap) {
        value = static_cast<T*>(remap.CopyOf(source.Get()));
    }
    static FieldContents Inspect(Handle<T>& value) { return {value.Get(), {}}; }
};

template <class T>
struct Codec<Asset<T>> : PlainCodec<Asset<T>> {
    static void Read(Asset<T>& value, const Node& node, const References&) {
        value = node.IsNull() ? nullptr : Resources::Load<T>(node.Text());
        if (!value && !node.IsNull()) node.Fail(fmt::format("there is no file {}{}", node.Text(), T::kExtension));
    }
};

template <class T>
struct Codec<std::vector<T>> {
    /// An item that cannot be read costs only itself, and is left out of the list.
    static void Read(std::vector<T>& values, const Node& node, const References& references) {
        std::vector<T> read;
        for (const Node& item : node.Items()) {
            try {
                Codec<T>::Read(read.emplace_back(), item, references);
            } catch (const ContentError& error) {
                read.pop_back();
                Log::ErrorOnce(fmt::format("{}; it is left out of the list", error.what()));
            }
        }
        values = std::move(read);
    }
    static void Copy(std::vector<T>& values, const std::vector<T>& sources, const Remap& remap) {
        values.clear();
        for (const T& source : sources) Codec<T>::Copy(values.emplace_back(), source, remap);
    }
    static FieldContents Inspect(std::vector<T>& values) {
        FieldContents contents;
        for (T& value : values) contents.parts.push_back({{}, &value, &kFieldType<T>, false});
        return contents;
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(std::optional<T>& value, const Node& node, const References& references) {
        if (node.IsNull()) return value.reset();
        T read{};
        Codec<T>::Read(read, node, references);
        value = std::move(read);
    }
    static void Copy(std::optional<T>& value, const std::optional<T>& source, const Remap& remap) {
        value.reset();
        if (source) Codec<T>::Copy(value.emplace(), *source, remap);
    }
    static FieldContents Inspect(std::optional<T>& value) {
        return value ? Codec<T>::Inspect(*value) : FieldContents{};
    }
};

template <class Key, class Value>
struct Codec<OrderedMap<Key, Value>> {
    using Map = OrderedMap<Key, Value>;

    /// An entry that cannot be read costs only itself.
    static void Read(Map& map, const Node& node, const References& references) {
        Map read;
        for (const auto& [key, value] : node.Entries()) {
            try {
                Value each{};
                Codec<Value>::Read(each, value, references);
                read[engine::Read<Key>(key)] = std::move(each);
            } catch (const ContentError& error) {
                Log::ErrorOnce(fmt::format("{}; it is left out", error.what()));
            }
        }
        map = std::move(read);
    }
    static void Copy(Map& map, const Map& sources, const Remap& remap) {
        map.Clear();
        for (const auto& [key, source] : sources) Codec<Value>::Copy(map[key], source, remap);
    }
    static FieldContents Inspect(Map&) { return {}; }
};

}  // namespace engine
