/*
 * Reads the figure definitions and works each skin out into a `Look` with bones, colours and posed
 * moves. The constructor loads the palette, kinds and rigs, and then calls `ReadLook` for each
 * skin in the cast files. `Derive` folds the definitions a thing is `like` into one value, for
 * members, rigs and clips alike. `ReadMove` turns a clip into keys with a pose for every bone, and
 * asks the `PartLibrary` which shapes hang on each slot. Bones are known by their position in the
 * rig, so the rig's order runs through parents, poses and cut-outs.
 */
#include "bake/FigureCast.h"

#include "engine/core/Format.h"
#include "engine/scene/Schema.h"

namespace hexfief {
namespace {

using Names = std::vector<std::string>;
using NameMap = OrderedMap<std::string, std::string>;
using Definitions = OrderedMap<std::string, Json>;

/// What may be `like` others of its kind.
struct Derived {
    // One name or a list of names; in a list, later ones go over earlier ones.
    Json like;
    Names wear;
};

struct Bone {
    static void Describe(Schema<Bone>& schema) {
        schema.Field("parent", &Bone::parent);
        schema.Field("at", &Bone::at);
        schema.Field("rest", &Bone::rest);
        schema.Field("hidden", &Bone::hidden);
    }

    std::string parent;
    // Added to the x and y channels of every pose, so rest and keys are offsets from here.
    Vec2 at{0};
    // An angle, or a list of channels, used in each key that does not mention the bone.
    Json rest = 0;
    // The last channel is then 0 unless a key mentions the bone.
    bool hidden = false;
};

struct Slot {
    static void Describe(Schema<Slot>& schema) {
        schema.Field("bone", &Slot::bone).Required();
        schema.Field("at", &Slot::at);
        schema.Field("layers", &Slot::layers).Required();
        schema.Field("dim", &Slot::dim);
    }

    std::string bone;
    Vec2 at{0};
    // Shapes are gathered layer by layer in this order, so those of later layers are painted over
    // earlier ones.
    Names layers;
    bool dim = false;
};

struct Clip : Derived {
    static void Describe(Schema<Clip>& schema) {
        schema.Field("like", &Clip::like);
        schema.Field("wear", &Clip::wear);
        schema.Field("seconds", &Clip::seconds);
        schema.Field("loop", &Clip::loop);
        schema.Field("events", &Clip::events);
        schema.Field("keys", &Clip::keys);
    }

    float seconds = 1;
    bool loop = false;
    // Times are on the scale of the keys and are stretched with them.
    OrderedMap<std::string, float> events;
    // The time of each key, written as text, with the bones it poses.
    Definitions keys;
};

struct Rig : Derived {
    static void Describe(Schema<Rig>& schema) {
        schema.Field("like", &Rig::like);
        schema.Field("wear", &Rig::wear);
        schema.Field("bones", &Rig::bones);
        schema.Field("slots", &Rig::slots);
        schema.Field("face", &Rig::face);
        schema.Field("bust", &Rig::bust);
        schema.Field("moves", &Rig::moves);
        schema.Field("animations", &Rig::animations);
    }

    // The position in the map is the index used in `Look::parents`, in the poses of a key and in
    // `Cutout::bone`.
    int BoneIndex(const std::string& name, const Reader& reader) const {
        if (!bones.contains(name)) reader.Fail("there is no bone " + name);
        return static_cast<int>(bones.find(name) - bones.begin());
    }

    OrderedMap<std::string, Bone> bones;
    std::vector<Slot> slots;
    Vec3 face{0};
    std::optional<Vec3> bust;
    // From the name of a move to the name of the animation that plays it.
    NameMap moves;
    Definitions animations;
};

struct Member : Derived {
    static void Describe(Schema<Member>& schema) {
        schema.Field("like", &Member::like);
        schema.Field("wear", &Member::wear);
        schema.Field("rig", &Member::rig);
        schema.Field("atlas", &Member::atlas);
        schema.Field("paint", &Member::paint);
        schema.Field("scale", &Member::scale);
        schema.Field("face", &Member::face);
        schema.Field("moves", &Member::moves);
        schema.Field("portraits", &Member::portraits);
    }

    std::string rig;
    std::string atlas{Look::kAtlases.front()};
    NameMap paint;
    float scale = 1;
    // Takes the place of the rig's face when given.
    std::optional<Vec3> face;
    NameMap moves;
    // Patterns for sprite names, into which `ReadLook` puts the figure's name.
    NameMap portraits;
};

const Json& Find(const Definitions& definitions, const std::string& name, const Reader& reader) {
    if (!definitions.contains(name)) reader.Fail("there is nothing named '" + name + "'");
    return definitions.at(name);
}

/// Reads what a definition is like, and then the definition over it: maps merge, and what is worn adds up.
template <class T>
void Derive(const Json& json, const Definitions& kin, T& value, Reader& reader, int depth = 0) {
    reader.At(json);
    // A chain without a loop can pass through each of the kin only once. With three kin, depth 3
    // is still possible from a definition outside them, but depth 4 must have met one twice.
    if (depth > std::ssize(kin)) reader.Fail("it is like itself");
    const Json like = json.value("like", Json::array());
    for (const Json& name : like.is_array() ? like : Json::array({like})) {
        Derive(Find(kin, reader.Read<std::string>(name), reader), kin, value, reader, depth + 1);
    }
    // Reading the definition sets its own `wear`, so the inherited list is put aside and placed in
    // front afterwards. A parent's [shirt] and a child's [coat] give [shirt, coat]; the order
    // matters, as `ShapesOn` lets the last of a family win.
    const Names worn = std::exchange(value.wear, {});
    reader.Read(json, value);
    value.wear.insert(value.wear.begin(), worn.begin(), worn.end());
}

/// A key gives a bone an angle, or a list of as many channels as it needs.
SkeletonData::BonePose ReadPose(const Bone& bone, const Json* keyed, Reader& reader) {
    // Channels that are not given keep these values. A key replaces the bone's rest as a whole: if
    // rest is [10, 5] and the key is 20, the 5 is gone.
    SkeletonData::BonePose pose{0, 0, 0, 1, 1, bone.hidden && !keyed ? 0.0f : 1.0f};
    const Json& given = keyed ? *keyed : bone.rest;
    const auto channels = reader.Read<std::vector<float>>(given.is_array() ? given : Json::array({given}));
    // Checked before the copy, which would otherwise run past the end of the pose.
    if (channels.size() > pose.size()) reader.Fail("a bone has six channels");
    std::ranges::copy(channels, pose.begin());
    pose[SkeletonData::kX] += bone.at.x;
    pose[SkeletonData::kY] += bone.at.y;
    return pose;
}

Look::Move ReadMove(const std::string& name, const Json& source, const Rig& rig, Names wear, const PartLibrary& parts) {
    Reader reader;
    Clip clip;
    Derive(source, rig.animations, clip, reader);
    // One that is like another is that one, stretched to its own length.
    const float authored =
        source.contains("like") ? Find(rig.animations, source["like"], reader).value("seconds", 1.0f) : clip.seconds;
    // Something like a 2 second clip, but lasting 1 second, has a stretch of 0.5: a key written at
    // 1 lands at 0.5.
    const float stretch = clip.seconds / authored;

    Look::Move move{{.name = name, .seconds = clip.seconds}};
    for (const auto& [event, time] : clip.events) move.animation.events.emplace_back(event, time * stretch);
    auto& keys = move.animation.keys;
    for (const auto& [time, bones] : clip.keys) {
        reader.At(bones);
        // Called only for its failure. The loop below asks for the rig's own bones, so a misspelt
        // name would otherwise be ignored.
        for (const Entry& entry : Entries(bones)) rig.BoneIndex(entry.key, reader);
        SkeletonData::Key key{std::stof(time) * stretch};
        // The first key must be at 0 and each later one strictly after the last.
        if (keys.empty() ? key.time != 0 : key.time <= keys.back().time) reader.Fail("keys must rise from time 0");
        // Each key gets a pose for every bone, in rig order. A bone that a key leaves out returns
        // to its rest there and does not hold its earlier pose.
        for (const auto& [boneName, bone] : rig.bones) {
            key.bones.push_back(ReadPose(bone, bones.contains(boneName) ? &bones[boneName] : nullptr, reader));
        }
        keys.push_back(std::move(key));
    }
    if (keys.empty()) reader.Fail("an animation needs a key");
    // Fills the clip up to its full length. A looping clip of 1 second with keys at 0 and 0.5 gets
    // the first pose again at 1, so it joins up; others hold their last pose.
    if (keys.back().time < clip.seconds) keys.push_back({clip.seconds, (clip.loop ? keys.front() : keys.back()).bones});

    // Put on last, so the clip's garment replaces one of the same family that the figure wears.
    wear.insert(wear.end(), clip.wear.begin(), clip.wear.end());
    for (const Slot& slot : rig.slots) {
        Look::Cutout cutout{static_cast<size_t>(rig.BoneIndex(slot.bone, reader)), slot.at, slot.dim};
        for (const std::string& layer : slot.layers) {
            // `name` is the move, not the animation behind it, so the conditions in the drawings
            // must use names of moves.
            std::ranges::copy(parts.ShapesOn(layer, wear, name), std::back_inserter(cutout.shapes));
        }
        if (!cutout.shapes.empty()) move.cutouts.push_back(std::move(cutout));
    }
    return move;
}

struct Sources {
    static void Describe(Schema<Sources>& schema) {
        schema.Field("materials", &Sources::materials);
        schema.Field("swatches", &Sources::swatches);
    }

    NameMap materials;
    NameMap swatches;
    // Filled by the constructor from the kinds and rigs files, so the schema leaves these two out.
    Definitions kinds;
    Definitions rigs;
};

Look ReadLook(const std::string& figure, const std::string& skin, const Json& json, const Sources& sources,
              const PartLibrary& parts) {
    Reader reader;
    Member member;
    // Starts from the palette's own materials, so a member need only name those it paints
    // differently.
    member.paint = sources.materials;
    Derive(json, sources.kinds, member, reader);
    Rig rig;
    Derive(Find(sources.rigs, member.rig, reader), sources.rigs, rig, reader);
    if (rig.bones.size() > SkeletonData::kMaxBones) reader.Fail("too many bones");

    Look look{.figure = figure,
              .skin = skin,
              .atlas = member.atlas,
              .scale = member.scale,
              .face = member.face.value_or(rig.face),
              .bust = rig.bust};
    for (const auto& [name, bone] : rig.bones) {
        const int parent = bone.parent.empty() ? -1 : rig.BoneIndex(bone.parent, reader);
        // Only earlier bones are in `parents` yet: the third bone may hang on 0 or 1, and one that
        // names itself fails too.
        if (parent >= std::ssize(look.parents)) reader.Fail("the bone " + name + " comes before its parent");
        look.parents.push_back(parent);
    }

    reader.At(json);
    if (std::ranges::count(Look::kAtlases, look.atlas) == 0) reader.Fail("there is no atlas " + look.atlas);
    for (const auto& [material, paint] : member.paint) {
        // The paint is the name of a swatch or, when there is none, a colour written out.
        const auto color = Color::Parse(ValueOr(sources.swatches, paint, paint));
        if (!color || !sources.materials.contains(material)) reader.Fail("cannot paint " + material + " " + paint);
        look.materials[material] = *color;
    }
    for (const auto& [kind, name] : member.portraits) look.portraits[kind] = Format(name, figure);
    for (const std::string& part : member.wear) {
        // `ShapesOn` passes over an unknown part silently, so a wrong name has to be caught here.
        if (!parts.Has(part)) reader.Fail("there is no part " + part);
        // After the rig's own wear, so the member's garments win within a family.
        rig.wear.push_back(part);
    }
    // A member's move replaces the rig's move of the same name, and new names are added.
    for (const auto& [name, clip] : member.moves) rig.moves[name] = clip;
    for (const auto& [name, clip] : rig.moves) {
        look.moves.push_back(ReadMove(name, Find(rig.animations, clip, reader), rig, rig.wear, parts));
    }
    // The animation named "portrait" need not be among the moves. Without one the first move
    // serves, so the figure must then have a move.
    const auto sitting = rig.animations.find("portrait");
    look.sitting = sitting == rig.animations.end() ? look.moves.at(0)
                                                   : ReadMove(sitting->first, sitting->second, rig, rig.wear, parts);
    return look;
}

}  // namespace

// The looks hold pointers to shapes in `parts`, so they are good only as long as this object
// lives.
FigureCast::FigureCast(const FilePath& folder) : parts(FilesUnder(folder / "parts", ".svg")) {
    Reader reader;
    auto sources = reader.Read<Sources>(LoadYaml(folder / "palette.yaml").at(0));
    reader.Read(LoadYaml(folder / "kinds.yaml").at(0), sources.kinds);
    for (const FilePath& file : FilesUnder(folder / "rigs", ".yaml")) sources.rigs[file.stem()] = LoadYaml(file).at(0);

    for (const FilePath& file : FilesUnder(folder / "cast", ".yaml")) {
        const Json figures = LoadYaml(file).at(0);
        for (const auto& [figure, json] : Entries(figures)) {
            // A figure without skins is read as a single skin called "default".
            const Json skins = json.value("skins", Json{{"default", json}});
            for (const auto& [skin, look] : Entries(skins))
                groups[file.stem()].push_back(ReadLook(figure, skin, look, sources, parts));
        }
    }
}

}  // namespace hexfief
