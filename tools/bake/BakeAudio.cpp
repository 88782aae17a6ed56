/*
 * Turns the recipes for sound effects and the playlists of songs into encoded audio and the data
 * that describes it. Each entry of a YAML file becomes a job of its own. An effect is mixed from
 * layers, varied into takes and brought to a level; a song is performed from its ABC tune,
 * measured against the bars its playlist states, and folded into a loop. A result outside the
 * limits below throws, and the job reports that at the entry.
 */
#include <regex>

#include "bake/Baker.h"
#include "bake/Studio.h"
#include "engine/audio/Sound.h"
#include "engine/core/Format.h"
#include "engine/scene/Schema.h"

namespace hexfief {
namespace {

/// Leaves room for the sounds that play beside it.
constexpr float kMaxPeak = -3;
// Effects are so short that their loudness is measured over a window of this length; a song is
// measured over its whole length.
constexpr float kEffectWindowSeconds = 0.1f;
constexpr float kMinEffectSeconds = 0.03f;
constexpr float kMaxEffectSeconds = 6;
constexpr float kMinSongSeconds = 60;
constexpr float kSongLevel = -23;
/// How long the last notes of a song may ring on.
constexpr float kMaxTailSeconds = 3;
/// Layers are brought to this peak before they are mixed, so that their `gain`s compare.
constexpr float kLayerPeak = -20;

// One sound within an effect. Without a `tune`, `sox` synthesizes it; with one, the tune is
// performed and `sox` is the processing applied to it.
struct Layer {
    static void Describe(Schema<Layer>& schema) {
        schema.Field("sox", &Layer::sox);
        schema.Field("tune", &Layer::tune);
        schema.Field("gain", &Layer::gain);
        schema.Field("at", &Layer::at);
    }

    std::string sox;
    std::string tune;
    // In decibels, relative to the common peak of the layers.
    float gain = 0;
    // The seconds at which the layer sounds, once for each number. An empty list would leave it
    // out of the mix.
    std::vector<float> at = {0};
};

// One effect as written in YAML. `layers` must be given; the other fields fall back to the values
// here.
struct Recipe {
    static void Describe(Schema<Recipe>& schema) {
        schema.Field("bus", &Recipe::bus);
        schema.Field("voices", &Recipe::voices);
        schema.Field("gap", &Recipe::gap);
        schema.Field("level", &Recipe::level);
        schema.Field("takes", &Recipe::takes);
        schema.Field("layers", &Recipe::layers).Required();
        schema.Field("then", &Recipe::then);
    }

    std::string bus = "SFX";
    int voices = 3;
    float gap = 0.05f;
    float level = -20;
    // In semitones, one take for each: -2, 0 and 2 make three variants of the same mix.
    std::vector<float> takes = {0};
    std::vector<Layer> layers;
    std::string then;
};

void Check(bool holds, const std::string& reason) {
    if (!holds) throw std::runtime_error(reason);
}

void BringToLevel(Recording& recording, float level, float windowSeconds) {
    // Levels are in decibels, so the difference is the gain. A recording at -26 that should be at
    // -20 gains 6; if it peaked at -8 it now peaks at -2, above the limit, and is refused instead
    // of being turned down.
    recording.Amplify(level - recording.Loudness(windowSeconds));
    Check(recording.Peak() <= kMaxPeak,
          Format("at its level it peaks at {0:F1} dB, above {1}", recording.Peak(), kMaxPeak));
}

Recording MixLayers(const Studio& studio, const Recipe& recipe) {
    Recording mix;
    for (const Layer& layer : recipe.layers) {
        Recording one = layer.tune.empty()
                            ? studio.Synthesize(layer.sox)
                            : studio.Process(studio.Perform("X:1\nM:none\nL:1/8\n" + layer.tune, 1), layer.sox);
        // Bringing a silent layer to the common peak would take an enormous gain.
        Check(one.Peak() > -80, "a layer is silent");
        // With a gain of 6, a layer that peaks at -9 is changed by -20 + 6 + 9 = -5 and then peaks
        // at -14.
        one.Amplify(kLayerPeak + layer.gain - one.Peak());
        for (const float seconds : layer.at) {
            // Silence is put before a copy, as the layer itself is needed again for the next time
            // in the list.
            Recording delayed = one;
            delayed.samples.insert(delayed.samples.begin(), one.Count(std::max(seconds, 0.0f)), 0.0f);
            mix.Mix(delayed);
        }
    }
    // What lies below hearing would count towards the level, and thump.
    return studio.Process(mix, recipe.then + " highpass 40");
}

void BakeEffect(BakeJob& job, const std::string& name, const Recipe& recipe) {
    Check(!recipe.takes.empty() && recipe.voices > 0, "it needs a take and a voice");
    const Studio studio;
    const Recording mix = MixLayers(studio, recipe);
    Json takes;
    for (const float semitones : recipe.takes) {
        // Every take starts from the same mix, so changes do not add up. SoX's `speed` takes
        // cents, 100 to a semitone, and alters length along with pitch, which is why the length is
        // checked for each take.
        Recording take = studio.Process(mix, semitones == 0 ? "" : Format("speed {0}c", semitones * 100));
        take.Trim();
        Check(take.Seconds() >= kMinEffectSeconds && take.Seconds() <= kMaxEffectSeconds,
              Format("it lasts {0:F2} s, not {1} to {2}", take.Seconds(), kMinEffectSeconds, kMaxEffectSeconds));
        BringToLevel(take, recipe.level, kEffectWindowSeconds);
        // The size is read before the take is entered, so the first is `name-0` and the next
        // `name-1`.
        const std::string address = Format("{0}-{1}", name, takes.size());
        job.Write(Sound::kTakeKind, address, studio.Encode(take));
        takes[address] = take.Seconds();
    }
    job.WriteData(Sound::kKind, name,
                  {{"bus", recipe.bus}, {"voices", recipe.voices}, {"gap", recipe.gap}, {"takes", takes}});
}

/// From the bars that the playlist states, and the tune's metre and tempo.
double LoopSeconds(const std::string& abc, int bars) {
    // Both patterns begin with a line break, so neither line can be the first of the file. The
    // first match counts; a change of metre or tempo later in the tune is not taken into account.
    std::smatch metre;
    std::smatch tempo;
    Check(std::regex_search(abc, metre, std::regex(R"(\nM:(\d+)/(\d+))")) &&
              std::regex_search(abc, tempo, std::regex(R"(\nQ:(\d+)/(\d+)=(\d+))")),
          "it needs lines like M:3/4 and Q:1/4=100");
    // With M:3/4 and Q:1/4=100 a bar has 3/4 * 4 / 1 = 3 beats, and 40 bars last 40 * 3 * 60 / 100
    // = 72 seconds.
    const double beatsPerBar = std::stod(metre[1]) / std::stod(metre[2]) * std::stod(tempo[2]) / std::stod(tempo[1]);
    return bars * beatsPerBar * 60 / std::stod(tempo[3]);
}

float BakeSong(BakeJob& job, const FilePath& file, int bars) {
    const auto abc = ReadFile(file);
    Check(abc.has_value(), "there is no " + file.filename().string());
    const double seconds = LoopSeconds(*abc, bars);
    Check(seconds >= kMinSongSeconds, Format("it lasts {0:F1} s, less than {1}", seconds, kMinSongSeconds));

    const Studio studio;
    Recording song = studio.Perform(*abc, 2);
    // A trimmed copy is measured, while the song keeps its silence, so that the fold counts from
    // its true start.
    Recording audible = song;
    audible.Trim();
    // This catches a wrong number of bars. A tune of 72 seconds listed with 36 bars instead of 40
    // should last 64.8, and plays more than 3 seconds beyond that.
    Check(audible.Seconds() >= seconds && audible.Seconds() <= seconds + kMaxTailSeconds,
          Format("it plays for {0:F1} s, but {1} bars take {2:F1}", audible.Seconds(), bars, seconds));
    song.FoldIntoLoop(seconds);
    // The level is set after the fold, since folding changes what is heard.
    BringToLevel(song, kSongLevel, song.Seconds());
    job.Write(Playlist::kSongKind, file.stem(), studio.Encode(song));
    return song.Seconds();
}

/// One job for each entry of a file's map. What goes wrong in it is reported at the entry.
void JobPerEntry(Baker& baker, const FilePath& file, std::vector<FilePath> inputs, const auto& bake) {
    // A file that is not there simply gives no jobs.
    if (!std::filesystem::exists(file)) return;
    inputs.push_back(file);
    const Json map = LoadYaml(file).at(0);
    for (const auto& [key, value] : Entries(map)) {
        // The job keeps copies of all it needs, so it does not depend on the loop's variables or
        // on `map`.
        const auto work = [bake, name = key, entry = value, where = Where(map, key)](BakeJob& job) {
            try {
                Reader reader = job.MakeReader(where);
                bake(job, name, entry, reader);
            } catch (const ContentError&) {
                // These pass through unchanged; other exceptions know no place in the content, so
                // they are reported below with the entry's place and name.
                throw;
            } catch (const std::exception& error) {
                job.Error(where, name + ": " + error.what());
            }
        };
        baker.Job(Format("audio/{0}/{1}", file.stem().string(), key), inputs, work);
    }
}

void BakeAudio(Baker& baker) {
    const FilePath folder = baker.Content() / "audio";
    // The source of the synthesizer counts as an input, as it shapes the sound just as the recipe
    // does.
    const FilePath studio = baker.Content().parent_path() / "tools/bake/Studio.cpp";
    // Which songs a playlist names is known only once its job reads the entry, so every tune is an
    // input of every playlist.
    std::vector<FilePath> tunes = baker.Files("audio/music", ".abc");
    tunes.push_back(studio);

    JobPerEntry(baker, folder / "playlists.yaml", tunes,
                [folder](BakeJob& job, const std::string& name, const Json& entry, Reader& reader) {
                    Json songs;
                    // The ordered map keeps the songs in the order in which the playlist lists
                    // them.
                    for (const auto& [song, bars] : reader.Read<OrderedMap<std::string, int>>(entry)) {
                        const float seconds = BakeSong(job, folder / "music" / (song + ".abc"), bars);
                        songs.push_back({{"name", song}, {"seconds", seconds}});
                    }
                    Check(!songs.empty(), "it has no song");
                    job.WriteData(Playlist::kKind, name, songs);
                });
    for (const FilePath& file : baker.Files("audio/effects")) {
        JobPerEntry(baker, file, {studio},
                    [](BakeJob& job, const std::string& name, const Json& entry, Reader& reader) {
                        BakeEffect(job, name, reader.Read<Recipe>(entry));
                    });
    }
}

HEXFIEF_BAKE_STEP(BakeAudio);

}  // namespace
}  // namespace hexfief
