#pragma once

#include <limits>

#include "engine/scene/Component.h"
#include "engine/scene/DataAsset.h"

namespace hexfief {

/// Where a director stands, and what it has passed since it last showed its tracks.
struct Playhead {
    static constexpr float kBeforeStart = -std::numeric_limits<float>::infinity();

    bool Passed(float moment) const { return previous < moment && moment <= time; }

    float time = 0;
    /// `kBeforeStart` when a play or a round of a loop begins.
    float previous = kBeforeStart;
    /// Rounds of a loop completed.
    int round = 0;
};

/// Drives one aspect of one object. Every director of a timeline shares it, so it keeps no state of a play.
/// A kind of track is read through its `Describe` or `Codec`, and named for content by `HEXFIEF_TRACK`.
class Track {
public:
    virtual ~Track() = default;

    virtual void Show(GameObject& target, const Playhead& playhead) const = 0;
    /// When its last key or clip ends.
    virtual float End() const { return 0; }
    /// Fails when the target lacks what the track drives.
    virtual void Check(GameObject& /*target*/, Reader& /*reader*/) const {}
};

/// A stretch of a track; the base of a track's own clips.
struct Clip {
    static void Describe(Schema<Clip>& schema);

    /// 0 outside the clip and 1 inside, with a straight ramp over each blend.
    float BlendWeight(float time) const;

    float from = 0;
    float to = 0;
    float blendIn = 0;
    float blendOut = 0;
};

/// A notice at one moment of a timeline. A kind of marker is named for content by `HEXFIEF_MARKER`.
class Marker {
public:
    static void Describe(Schema<Marker>&) {}
    virtual ~Marker() = default;

    /// Whether it also fires when playback starts after its time.
    virtual bool Retroactive() const { return false; }
    /// Whether it stays silent in the later rounds of a loop.
    virtual bool EmitOnce() const { return false; }

    float time = 0;
};

/// For a component that hears markers. They go to the director's object, or its nearest ancestor with a receiver.
class MarkerReceiver {
public:
    virtual void OnNotify(const Marker& marker) = 0;

protected:
    ~MarkerReceiver() = default;
};

/// Tracks and markers over a length of time; a `Director` plays it. docs/motion.md has the format.
struct Timeline : DataAsset<Timeline> {
    static constexpr std::string_view kKind = "timeline";

    /// The tracks of one object.
    struct Group {
        std::string target;
        std::vector<std::shared_ptr<const Track>> tracks;
    };

    float duration = 0;
    std::vector<Group> groups;
    /// In order of time.
    std::vector<std::shared_ptr<const Marker>> markers;
};

HEXFIEF_CODEC(Timeline);

/// An address, or a timeline written in place.
HEXFIEF_CODEC(Asset<Timeline>);

/// The kinds of `Track` or `Marker` that content can name.
template <class Base>
class TimelineKinds {
public:
    template <class T>
    static bool Register(std::string_view name) {
        const Make make = [](const Json& json, Reader& reader) -> std::shared_ptr<Base> {
            return std::make_shared<T>(reader.Read<T>(json));
        };
        return All().emplace(name, make).second;
    }

    static std::shared_ptr<Base> Read(const std::string& name, const Json& json, Reader& reader) {
        const auto found = All().find(name);
        if (found == All().end()) reader.Fail("unknown track or marker '" + name + "'");
        return found->second(json, reader);
    }

private:
    using Make = std::shared_ptr<Base> (*)(const Json&, Reader&);

    static std::unordered_map<std::string_view, Make>& All() {
        static std::unordered_map<std::string_view, Make> kinds;
        return kinds;
    }
};

#define HEXFIEF_TRACK(Type, name) \
    [[maybe_unused]] static const bool kRegistered##Type = ::hexfief::TimelineKinds<Track>::Register<Type>(name)
#define HEXFIEF_MARKER(Type) \
    [[maybe_unused]] static const bool kRegistered##Type = ::hexfief::TimelineKinds<Marker>::Register<Type>(#Type)

}  // namespace hexfief
