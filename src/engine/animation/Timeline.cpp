/*
 * Reads a timeline from JSON into tracks grouped by target object and markers in order of time.
 * Track ends and marker times stretch the duration as they are read, so a written `duration` is
 * read last and replaces the measured one. It may cut tracks short, but not fall before the last
 * marker.
 */
#include "engine/animation/Timeline.h"

#include "engine/animation/KeyTracks.h"

namespace hexfief {
namespace {

Timeline::Group ReadGroup(const std::string& name, const Json& tracks, Reader& reader) {
    if (!tracks.is_object()) reader.Fail("expected a map of tracks, not " + tracks.dump());
    // A timeline written into a template can be checked against its objects at once.
    GameObject* target = reader.Owner() ? &reader.FindObject(name) : nullptr;
    Timeline::Group group{name, {}};
    for (const auto& [kind, json] : Entries(tracks)) {
        reader.At(tracks, kind);
        auto track = ReadKeyTrack(kind, json, reader);
        // A null from `ReadKeyTrack` passes the name on to the registered kinds, which fail on one
        // they do not know.
        if (!track) track = TimelineKinds<Track>::Read(kind, json, reader);
        if (target) track->Check(*target, reader);
        group.tracks.push_back(std::move(track));
    }
    return group;
}

std::shared_ptr<const Marker> ReadMarker(const Json& json, Reader& reader) {
    reader.At(json);
    const auto entries = Entries(json);
    float time = 0;
    if (entries.size() != 2 || !reader.ReadKey(json, "at", time)) reader.Fail("a marker is {at: time, Kind: {fields}}");
    // With two entries, one of them `at`, the other must be the kind, whichever was written first.
    const Entry& kind = entries[entries[0].key == "at" ? 1 : 0];
    const auto marker = TimelineKinds<Marker>::Read(kind.key, kind.value, reader);
    marker->time = time;
    return marker;
}

}  // namespace

HEXFIEF_DATA(Timeline);

void Clip::Describe(Schema<Clip>& schema) {
    schema.Field("from", &Clip::from);
    schema.Field("to", &Clip::to).Required();
    schema.Field("blendIn", &Clip::blendIn);
    schema.Field("blendOut", &Clip::blendOut);
}

float Clip::BlendWeight(float time) const {
    if (time < from || time > to) return 0;
    // The lower ramp wins where the two overlap: from 0 to 1 with both blends 1, the weight peaks
    // at 0.5 halfway. A blend of 0 counts as full weight and avoids a division by zero.
    return std::min(blendIn > 0 ? Clamp01((time - from) / blendIn) : 1,
                    blendOut > 0 ? Clamp01((to - time) / blendOut) : 1);
}

void Codec<Timeline>::Read(const Json& json, Timeline& timeline, Reader& reader) {
    reader.Expect(json, {"duration", "tracks", "markers"});
    Json tracks, markers;
    reader.ReadKey(json, "tracks", tracks);
    if (tracks.is_array()) reader.Fail("tracks are a map, by the names of their objects");
    for (const auto& [name, group] : Entries(tracks)) {
        reader.At(tracks, name);
        for (const auto& track : timeline.groups.emplace_back(ReadGroup(name, group, reader)).tracks) {
            timeline.duration = std::max(timeline.duration, track->End());
        }
    }
    reader.ReadKey(json, "markers", markers);
    for (const Json& marker : ExpectList(markers, reader)) timeline.markers.push_back(ReadMarker(marker, reader));
    // Stable, so markers at the same time keep the order in which they were written.
    std::ranges::stable_sort(timeline.markers, {}, [](const auto& marker) { return marker->time; });
    const float lastMarker = timeline.markers.empty() ? 0 : timeline.markers.back()->time;
    timeline.duration = std::max(timeline.duration, lastMarker);

    reader.ReadKey(json, "duration", timeline.duration);
    if (timeline.duration <= 0) reader.Fail("the timeline needs a duration");
    if (timeline.duration < lastMarker) reader.Fail("a marker lies beyond the timeline's end");
}

void Codec<Asset<Timeline>>::Read(const Json& json, Asset<Timeline>& value, Reader& reader) {
    // An object is a timeline written in place; anything else is read as an address, which must
    // name an asset of the timeline kind.
    if (json.is_object()) {
        value = Asset<Timeline>(std::make_shared<const Timeline>(reader.Read<Timeline>(json)));
    } else {
        value = reader.Read<std::string>(json);
        reader.Require(Timeline::kKind, value.Address());
    }
}

}  // namespace hexfief
