#pragma once

#include "engine/animation/Director.h"

namespace hexfief {

/// One named action of a unit, and the timeline that plays it. Content writes `{evtName: Idle, director: Idle}`.
struct UnitDirectorData {
    static void Describe(Schema<UnitDirectorData>& schema);

    /// Stops the timeline, which runs the earlier callback if it was playing, and starts it afresh. The callback runs
    /// at every stop until the next `Play`, for as long as `owner` lives.
    void Play(Component& owner, Action callback) const;

    std::string evtName;
    Ref<Director> director;
};

/// The actions of a unit, of which one plays at a time. Content writes the list of them.
class UnitDirectors {
public:
    enum class Outcome { Missing, Continued, Started };

    /// An action that is playing goes on, and its callback is dropped; a missing one calls back at once. Otherwise the
    /// callback runs when the timeline ends or is stopped. `owner` is the component that holds this list.
    Outcome Play(Component& owner, std::string_view evtName, Action callback = {});
    bool IsPlaying(std::string_view evtName) const;
    Ref<Director> Playing() const { return playingDirector; }

private:
    friend struct Codec<UnitDirectors>;

    const UnitDirectorData* Find(std::string_view evtName) const;

    std::vector<UnitDirectorData> datas;
    Ref<Director> playingDirector;
};

template <>
struct Codec<UnitDirectors> {
    static void Read(const Json& json, UnitDirectors& list, Reader& reader) { reader.Read(json, list.datas); }
    static void Remap(UnitDirectors& list, const CloneMap& clones) { RemapValue(list.datas, clones); }
};

}  // namespace hexfief
