/*
 * Plays a unit's timelines and effects and keeps its list of debuffs. One timeline plays at a
 * time, tracked by `playingDirector`, and its completion learns through `isStoppedByUser` whether
 * `StopDirector` ended it. Effects run as sequences beside it; those that are not async are
 * recorded by event in `managedFxCoroutine`, so that a new play can stop the old one. Debuffs
 * report back through callbacks, which also take them off the list.
 */
#include "game/legacy/units/BattleUnit.h"

#include "engine/core/Time.h"
#include "game/framework/NDebug.h"
#include "game/framework/extras/ShaderParam.h"

namespace hexfief {

void BattleUnitFxData::Describe(Schema<BattleUnitFxData>& schema) {
    schema.Field("evt", &BattleUnitFxData::evt);
    schema.Field("fxDirector", &BattleUnitFxData::fxDirector);
    schema.Field("fxObject", &BattleUnitFxData::fxObject);
    schema.Field("fxRefer", &BattleUnitFxData::fxRefer);
    schema.Field("fxStartDelay", &BattleUnitFxData::fxStartDelay);
    schema.Field("fxDuration", &BattleUnitFxData::fxDuration);
    schema.Field("useAsync", &BattleUnitFxData::useAsync);
    schema.Field("useColorCurve", &BattleUnitFxData::useColorCurve);
    schema.Field("colorShaderKeyward", &BattleUnitFxData::colorShaderKeyward);
    schema.Field("colorCurve", &BattleUnitFxData::colorCurve);
    schema.Field("colorTarget", &BattleUnitFxData::colorTarget);
}

// Only the set-up and `unitState` are described; the playing timeline, running effects and debuffs
// exist at run time alone.
void BattleUnit::Describe(Schema<BattleUnit>& schema) {
    schema.Base<NUnit>();
    schema.Field("unitState", &BattleUnit::unitState);
    schema.Field("unitDirectors", &BattleUnit::unitDirectors);
    schema.Field("fxRoot", &BattleUnit::fxRoot);
    schema.Field("isInvincible", &BattleUnit::isInvincible);
    schema.Field("projectileInitPos", &BattleUnit::projectileInitPos);
    schema.Field("battleUnitFxDatas", &BattleUnit::battleUnitFxDatas);
    schema.Action("PlayUnitFx", &BattleUnit::PlayUnitFx);
    schema.Action("StopDirector", &BattleUnit::StopDirector);
}

bool BattleUnit::PlayDirectorCB(std::string_view evtName, Completion callback, const Bindings& binding) {
    const auto entry = std::ranges::find(unitDirectors, evtName, &UnitDirectorData::evtName);
    if (entry == unitDirectors.end() || !entry->director) return false;
    // `isStoppedByUser` is false here, so a timeline that is merely replaced reports false to its
    // completion.
    if (playingDirector) playingDirector->Stop();
    for (const auto& [name, object] : binding) entry->director->Bind(name, object);
    entry->Play(*this, [this, callback = std::move(callback)] {
        // Both members are reset before the callback runs, so that it can start another timeline
        // without having the new state wiped afterwards.
        playingDirector = {};
        const bool wasRequested = std::exchange(isStoppedByUser, false);
        if (callback) callback(wasRequested);
    });
    playingDirector = entry->director;
    return true;
}

void BattleUnit::PlayDirectorWithFx(BattleUnitFxEvent evt, Completion onComplete, const Bindings& binding) {
    // The result is ignored: when the unit has no timeline for the event, `onComplete` is dropped
    // without being called, so nothing should depend on it.
    PlayDirectorCB(EnumName(evt), std::move(onComplete), binding);
    PlayUnitFx(evt);
}

void BattleUnit::StopDirector() {
    if (!playingDirector) return;
    // Set before the stop, because the completion reads and clears it while the director is
    // stopping.
    isStoppedByUser = true;
    playingDirector->Stop();
    // A hidden director never began, and has not announced a stop.
    isStoppedByUser = false;
}

void BattleUnit::PlayUnitFx(BattleUnitFxEvent evt) {
    for (BattleUnitFxData& entry : battleUnitFxDatas) {
        if (entry.evt != evt) continue;
        // The timeline restarts from its beginning at once; `fxStartDelay` holds back only the
        // object and the flash.
        if (entry.fxDirector) {
            entry.fxDirector->Stop();
            entry.fxDirector->Play();
        }
        if (!entry.useAsync && managedFxCoroutine.contains(evt)) {
            managedFxCoroutine.extract(evt).mapped().Stop();
            // A run stopped midway does not reach the hiding at its own end, so the object is
            // hidden here.
            if (entry.fxObject) entry.fxObject->SetActive(false);
        }
        const Ref<GameObject> fxObject = entry.fxObject ? entry.fxObject : CreateFxObject(entry);
        // The clone is kept for later plays to reuse. An async entry stays empty instead, which is
        // how `CoActiveUnitFx` knows that the object is a clone to destroy.
        if (!entry.useAsync) entry.fxObject = fxObject;
        // With neither an object nor a flash of some length there is nothing left to time.
        if (!fxObject && !(entry.useColorCurve && entry.fxDuration > 0)) continue;
        const SequenceHandle running = Run(CoActiveUnitFx(entry, fxObject));
        if (!entry.useAsync) managedFxCoroutine[evt] = running;
    }
}

// Null when the entry names no prefab, which is silent, or when loading fails, which is logged.
// The caller can still play the flash. The clone sits at the origin of `fxRoot`, or of the unit
// when there is no root.
Ref<GameObject> BattleUnit::CreateFxObject(const BattleUnitFxData& entry) const {
    if (!entry.fxRefer) return {};
    const Ref<GameObject> original = LoadTemplate(entry.fxRefer.Address());
    if (!original) {
        NDebug::LogErrorFormat("Fx Instantiate Fail : {0}", "Failed");
        return {};
    }
    const Ref<GameObject> fxObject = Instantiate(original, fxRoot ? *fxRoot : Object());
    fxObject->SetLocalPosition(Vec3(0));
    return fxObject;
}

// Takes the entry by value, so the run keeps its own copy across waits. With a delay of 0.5 and a
// duration of 2, and no timeline, the object appears at 0.5, the effect lasts until 2.5 and the
// object goes at 4.5.
Sequence BattleUnit::CoActiveUnitFx(BattleUnitFxData entry, Ref<GameObject> fxObject) {
    const float duration = entry.fxDuration;
    if (entry.fxStartDelay > 0) co_await Seconds(entry.fxStartDelay);
    if (fxObject) fxObject->SetActive(true);

    if (entry.useColorCurve && !Materials().empty()) {
        // Time advances before sampling, so the curve is not read at 0 and may be read past 1:
        // with a duration of 0.1 and frames of 0.04, at 0.4, 0.8 and 1.2. A zero duration skips
        // the loop, and so the division. The last colour stays on the materials.
        for (float time = 0; time < duration;) {
            time += Time::Delta();
            SetFxColor(entry.colorTarget.WithAlpha(entry.colorCurve.Evaluate(time / duration)));
            co_await NextFrame();
        }
    } else if (entry.fxDirector) {
        const double end = Time::Now() + duration;
        // Waits for whichever is later, the timeline's end or the duration. A reference that has
        // become empty counts as finished, so the wait cannot hang on it.
        co_await Until([&] { return (!entry.fxDirector || !entry.fxDirector->IsPlaying()) && Time::Now() >= end; });
    } else {
        co_await Seconds(duration);
    }
    if (duration > 0) co_await Seconds(duration);

    if (entry.useAsync) {
        // An object placed in the template is not ours to destroy.
        if (!entry.fxObject) Destroy(fxObject);
    } else if (managedFxCoroutine.erase(entry.evt) && fxObject) {
        fxObject->SetActive(false);
    }
}

void BattleUnit::SetFxColor(Color color) {
    for (const Ref<Renderer>& renderer : Materials()) {
        if (renderer) renderer->material.SetColor(ShaderParam::FXColor, color);
    }
}

void BattleUnit::AddBuffDebuff(BuffDebuffInfo::BuffDebuffType type, float duration, std::vector<float> values) {
    const auto active = std::ranges::find(buffDebuffInfo, type, &BuffDebuffInfo::buffDebuffType);
    // The `values` of a repeated call are dropped; the debuff keeps those it started with.
    if (active != buffDebuffInfo.end()) return (*active)->SetupEndTime(duration);
    buffDebuffInfo.push_back(BuffDebuffInfo::Start(*this, type, duration, std::move(values),
                                                   std::bind_front(&BattleUnit::OnBuffDebuffProc, this),
                                                   std::bind_front(&BattleUnit::OnBuffDebuffEnd, this)));
}

// This may release the last owner of `info`, so an override should finish with it before calling
// here.
void BattleUnit::OnBuffDebuffEnd(BuffDebuffInfo& info) { std::erase(buffDebuffInfo, info.shared_from_this()); }

void BattleUnit::ClearBuffDebuff() {
    Guard([this] {
        // Loops over a copy, since ending a debuff can erase it from the list; the copy also keeps
        // each one alive during its clean-up. The final `clear` drops whatever is still listed.
        for (const auto& info : std::vector(buffDebuffInfo)) info->CleanUp();
    });
    buffDebuffInfo.clear();
}

}  // namespace hexfief
