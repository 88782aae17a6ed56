/*
 * Plays a unit's named timelines one at a time: the current one is kept in playingDirector until
 * its stopped signal clears it.
 */
#include "game/battle/UnitDirectorData.h"

namespace hexfief {

void UnitDirectorData::Describe(Schema<UnitDirectorData>& schema) {
    schema.Field("evtName", &UnitDirectorData::evtName).Required();
    schema.Field("director", &UnitDirectorData::director);
}

void UnitDirectorData::Play(Component& owner, Action callback) const {
    director->Stop();
    director->Play();
    // Only after the Stop above, so that the earlier callback still hears it.
    director->stopped.Disconnect(&owner);
    if (callback) director->stopped.Connect(&owner, std::move(callback));
}

const UnitDirectorData* UnitDirectors::Find(std::string_view evtName) const {
    const auto found = std::ranges::find(datas, evtName, &UnitDirectorData::evtName);
    // An entry without a director counts as missing, and of equal names the first wins.
    return found != datas.end() && found->director ? &*found : nullptr;
}

bool UnitDirectors::IsPlaying(std::string_view evtName) const {
    const UnitDirectorData* data = Find(evtName);
    return data && data->director == playingDirector && playingDirector->IsPlaying();
}

UnitDirectors::Outcome UnitDirectors::Play(Component& owner, std::string_view evtName, Action callback) {
    const UnitDirectorData* data = Find(evtName);
    if (!data) {
        if (callback) callback();
        return Outcome::Missing;
    }
    if (IsPlaying(evtName)) return Outcome::Continued;
    if (playingDirector) playingDirector->Stop();
    data->Play(owner, [this, callback = std::move(callback)] {
        // Cleared before the callback, which may start another action that must not be wiped.
        playingDirector = {};
        if (callback) callback();
    });
    // Set last, because the Stop inside Play may run an earlier handler that clears it.
    playingDirector = data->director;
    return Outcome::Started;
}

}  // namespace hexfief
