/*
 * Turns a named list of keys into a track that sets one property of its target for whatever time
 * the playhead shows. `ReadKeyTrack` picks the value type and a way to set it from the name: a
 * setter of the object, or a search for a component's field. `KeyTrack` does the rest alike for
 * each type: it reads and checks the keys once, then finds the two around the time and blends
 * them.
 */
#include "engine/animation/KeyTracks.h"

#include "engine/animation/Fields.h"
#include "engine/core/Format.h"

namespace hexfief {
namespace {

using TrackPtr = std::shared_ptr<const Track>;

/// Euler angles, which content may give as one number: a turn in the plane of the screen.
struct Angles {
    Vec3 degrees{0};
};

template <class T>
T ReadValue(const Json& json, Reader& reader) {
    if constexpr (std::is_same_v<T, Angles>) {
        return {json.is_number() ? kForward * reader.Read<float>(json) : reader.Read<Vec3>(json)};
    } else {
        return reader.Read<T>(json);
    }
}

/// What cannot be blended, a switch or a count, changes when its key is reached.
template <class T>
T Blend(const T& from, const T& to, float t) {
    // Blended number by number, not along the shorter arc: from 350 to 10 degrees the turn runs
    // back through 180. Content that wants the short way writes 370.
    if constexpr (std::is_same_v<T, Angles>) {
        return {LerpUnclamped(from.degrees, to.degrees, t)};
    } else if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, int>) {
        // The old value holds right up to the next key; at that key's own time `Show` already
        // picks it as `from`.
        return from;
    } else {
        // Unclamped, so that an ease which leaves the range 0 to 1 can overshoot the key.
        return LerpUnclamped(from, to, t);
    }
}

template <class T>
class KeyTrack final : public Track {
public:
    using Set = std::function<void(GameObject&, const T&)>;
    using Fits = std::function<bool(GameObject&)>;

    // `Show` and `End` read the first or last key without a test, so they rely on the check for an
    // empty list here.
    KeyTrack(const Json& json, Reader& reader, Set set, Fits fits) : set(std::move(set)), fits(std::move(fits)) {
        for (const Json& key : ExpectList(json, reader)) {
            if (!key.is_array() || key.size() < 2 || key.size() > 3)
                reader.Fail("a key is [time, value] or [time, value, ease]");
            const float time = reader.Read<float>(key[0]);
            // Equal times are allowed and make a jump: with keys [1, 0] and [1, 5] the value is 5
            // from time 1 on.
            if (!keys.empty() && time < keys.back().time) reader.Fail("a track's keys must ascend in time");
            keys.push_back(
                {time, ReadValue<T>(key[1], reader), key.size() == 3 ? reader.Read<Ease>(key[2]) : Ease::Linear});
        }
        if (keys.empty()) reader.Fail("a track needs a key");
    }

    void Show(GameObject& target, const Playhead& playhead) const override {
        // The first key later than the playhead, so `from.time <= time < next->time` and the blend
        // never divides by an empty stretch. With linear keys [1, 0] and [3, 10], time 2 gives 5;
        // before 1 the value stays 0 and after 3 it stays 10.
        const auto next = std::ranges::upper_bound(keys, playhead.time, {}, &Key::time);
        if (next == keys.begin()) return set(target, next->value);
        const Key& from = *(next - 1);
        if (next == keys.end()) return set(target, from.value);
        set(target,
            Blend(from.value, next->value, Evaluate(next->ease, InverseLerp(from.time, next->time, playhead.time))));
    }

    float End() const override { return keys.back().time; }

    void Check(GameObject& target, Reader& reader) const override {
        if (fits && !fits(target)) reader.Fail(Format("'{0}' has nothing for this track to drive", target.Name()));
    }

private:
    struct Key {
        float time;
        T value;
        /// Of the way to this key.
        Ease ease;
    };

    std::vector<Key> keys;
    Set set;
    Fits fits;
};

template <class T>
TrackPtr PropertyTrack(const Json& json, Reader& reader, typename KeyTrack<T>::Set set) {
    // Without a `fits`, `Check` accepts any target.
    return std::make_shared<KeyTrack<T>>(json, reader, std::move(set), nullptr);
}

/// Drives a field of the first component in which `find` finds one.
template <class T, class Find>
TrackPtr FieldTrack(const Json& json, Reader& reader, Find find) {
    // Searches anew at each call instead of keeping a pointer, so components may come and go
    // between frames. The same lambda serves as `fits`, where a null pointer counts as false.
    const auto locate = [find](GameObject& target) {
        std::invoke_result_t<Find, Component&> field = nullptr;
        for (size_t i = 0; !field && i < target.Components().size(); ++i) field = find(*target.Components()[i]);
        return field;
    };
    const auto set = [locate](GameObject& target, const T& value) {
        // For an optional field this assignment also gives it a value if it had none.
        if (auto* field = locate(target)) *field = value;
    };
    return std::make_shared<KeyTrack<T>>(json, reader, set, locate);
}

/// Null unless the field is a `T` or an optional one.
template <class T>
TrackPtr NamedFieldTrack(const ComponentType& type, const FieldSchema& field, const Json& json, Reader& reader) {
    // The pointer argument is always null; it only tells the lambda which stored type to try.
    const auto make = [&]<class Stored>(Stored*) -> TrackPtr {
        if (field.operations->type != typeid(Stored)) return nullptr;
        return FieldTrack<T>(json, reader, [typeName = type.name, name = field.name](Component& component) {
            // Matching the type's name keeps the track off another component that has a field of
            // the same name.
            return ComponentType::Of(component).name == typeName ? FieldOf<Stored>(component, name) : nullptr;
        });
    };
    const TrackPtr plain = make(static_cast<T*>(nullptr));
    return plain ? plain : make(static_cast<std::optional<T>*>(nullptr));
}

TrackPtr ReadNamedField(const std::string& typeName, const std::string& name, const Json& json, Reader& reader) {
    const ComponentType* type = ComponentType::Find(typeName);
    const FieldSchema* field = type ? type->schema().FindField(name) : nullptr;
    // The lines below dereference `type` and `field`, so they rely on `Fail` not returning.
    if (!field) reader.Fail(Format("unknown field '{0}.{1}'", typeName, name));
    // Each reader compares the field's type before it touches the keys, so those that do not match
    // return null without complaint and the order of the list does not matter.
    for (const auto read : {NamedFieldTrack<float>, NamedFieldTrack<Vec2>, NamedFieldTrack<Vec3>,
                            NamedFieldTrack<Color>, NamedFieldTrack<bool>, NamedFieldTrack<int>}) {
        if (TrackPtr track = read(*type, *field, json, reader)) return track;
    }
    reader.Fail(Format("'{0}.{1}' cannot be animated", typeName, name));
}

}  // namespace

TrackPtr ReadKeyTrack(const std::string& name, const Json& keys, Reader& reader) {
    if (const auto parts = Split(name, '.'); parts.size() == 2) return ReadNamedField(parts[0], parts[1], keys, reader);
    if (name == "position") return PropertyTrack<Vec3>(keys, reader, &GameObject::SetLocalPosition);
    if (name == "scale") return PropertyTrack<Vec3>(keys, reader, &GameObject::SetLocalScale);
    if (name == "rotation") {
        return PropertyTrack<Angles>(keys, reader,
                                     [](GameObject& o, Angles angles) { o.SetLocalEuler(angles.degrees); });
    }
    if (name == "at")
        return PropertyTrack<Vec2>(keys, reader, [](GameObject& o, Vec2 at) { o.Rect().SetAnchoredPosition(at); });
    if (name == "size")
        return PropertyTrack<Vec2>(keys, reader, [](GameObject& o, Vec2 size) { o.Rect().SetSizeDelta(size); });
    // Takes the first component with such a field, whatever its type; "Image.color" would pick the
    // type as well.
    if (name == "color") return FieldTrack<Color>(keys, reader, ColorOf);
    if (name == "alpha") return FieldTrack<float>(keys, reader, AlphaOf);
    if (name == "fill") return ReadNamedField("Image", "fillAmount", keys, reader);
    return nullptr;
}

}  // namespace hexfief
