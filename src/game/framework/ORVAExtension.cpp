/*
 * Wraps the save file's operations for the game, formats numbers, times and tiers as text, and
 * compares two sets of counts. The save functions go through the one global Storage; the rest keep
 * no state here.
 */
#include "game/framework/ORVAExtension.h"

#include <cmath>

#include "engine/core/Format.h"
#include "engine/core/Global.h"
#include "engine/storage/Storage.h"
#include "game/framework/ORVATextUtil.h"
#include "game/tables/Rows.h"

namespace hexfief::ORVAExtension {
namespace {

std::string NumeralUpTo(int highest, int number) {
    return number >= 1 && number <= highest ? ORVATextUtil::GetNumberToRomanString(number) : std::string();
}

}  // namespace

void Save(const std::string& key, Json value) { Global<Storage>().Saves().Set(key, std::move(value)); }

bool KeyExists(const std::string& key) { return Global<Storage>().Saves().Find(key) != nullptr; }

const Json& LoadJson(const std::string& key) {
    const Json* value = Global<Storage>().Saves().Find(key);
    if (!value) throw std::out_of_range("the save file has no \"" + key + "\"");
    return *value;
}

bool SetSaveAside(const std::string& reason) { return Global<Storage>().Saves().SetAside(reason); }

void KeepSaveAside(const std::string& reason) { Global<Storage>().Saves().KeepAside(reason); }

bool SavingFails() { return Global<Storage>().Saves().Failing(); }

void SaveAtFrameEnd(std::function<void()> save) { Global<Storage>().BeforeCommit(std::move(save)); }

std::string ToStringK(float value, bool showN1) {
    // Negative values are below 1000 too and stay unshortened: -5000 does not get a K.
    return value < 1000 ? ToText(value) : ToText(value * 0.001f, showN1 ? "N1" : "N0") + "K";
}

std::string ToTimeString(float seconds) {
    // Rounding to milliseconds first lifts a value just under a whole second: 59.9999 becomes 60
    // and shows as 00:01:00.
    const int whole = ToInt(std::round(seconds * 1000.0) / 1000);
    return Format("{0:D2}:{1:D2}:{2:D2}", whole / 3600 % 24, whole / 60 % 60, whole % 60);
}

std::string TierToString(int tier) { return NumeralUpTo(10, tier); }

// Null counts as grade 0, which is out of range and gives an empty text.
std::string GetUnitGradeString(const UnitDataRow* data) { return NumeralUpTo(4, data ? data->grade : 0); }

OrderedMap<std::string, int> GetDifference(const OrderedMap<std::string, int>& prevDict,
                                           const OrderedMap<std::string, int>& currDict) {
    OrderedMap<std::string, int> result;
    for (const auto& [key, current] : currDict) {
        const int previous = ValueOr(prevDict, key);
        // The contains test keeps a new key whose count is 0, which the comparison alone would
        // miss.
        if (previous != current || !prevDict.contains(key)) result[key] = previous - current;
    }
    // Keys that vanished count as fallen to 0: from {a: 5, b: 2} to {a: 3, c: 4} the result is a
    // 2, c -4, b 2.
    for (const auto& [key, previous] : prevDict) {
        if (!currDict.contains(key)) result[key] = previous;
    }
    return result;
}

}  // namespace hexfief::ORVAExtension
