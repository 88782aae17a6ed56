/*
 * Reads a stage that is drawn as two text grids, "land" and "fields", into a StagePlan. Read lays
 * one grid over the other: a land word gives a cell its ground and mark, and the word at the same
 * spot in "fields" gives its field. Letters are looked up in the legend, mark names in the
 * document's own "marks", and buildings in the tables. Faults in a cell are thrown with the file
 * and line of its row. The lookups at the end serve the rules and the tree that are built on the
 * plan.
 */
#include "bake/stages/StagePlan.h"

#include "engine/core/Format.h"
#include "game/map/TileRecord.h"

namespace hexfief {
namespace {

// Such a word makes no StageCell, which is why At returns null for sea.
constexpr std::string_view kSea = ".";

// One drawn line, cut into its cells. The indent tells which way the row is shifted, and the place
// is for error messages.
struct GridRow {
    std::vector<std::string> words;
    size_t indent = 0;
    std::string where;
};

/// The rows of a grid from the south, which is its last line.
std::vector<GridRow> ReadGrid(const Json& document, std::string_view key, Reader& reader) {
    std::string text;
    if (!reader.ReadKey(document, key, text)) reader.Fail(Format("a stage needs '{0}'", key));
    const std::string place = Where(document, key);
    const size_t colon = place.rfind(':');
    int line = ParseInt(place.substr(colon + 1)).value_or(0);

    std::vector<GridRow> rows;
    for (const std::string& drawn : Split(text, '\n')) {
        // A '#' inside a YAML block is plain text, so comments are cut off here. Blank and comment
        // lines pass through too, which keeps the line count right for the rows after them.
        GridRow row{Split(drawn.substr(0, drawn.find('#')), ' '), drawn.find_first_not_of(' '),
                    Format("{0}:{1}", place.substr(0, colon), ++line)};
        // Runs of spaces split into empty words, which would otherwise count as cells.
        std::erase(row.words, "");
        if (!row.words.empty()) rows.insert(rows.begin(), std::move(row));
    }
    for (size_t y = 1; y < rows.size(); ++y) {
        if (rows[y].words.size() != rows[0].words.size()) {
            throw ContentError(rows[y].where, Format("this row has {0} cells, and the last row {1}",
                                                     rows[y].words.size(), rows[0].words.size()));
        }
        // Indents are compared with that of the southernmost row. With indents 0, 1, 0, 1 from the
        // south, rows 1 and 3 are deeper than row 0 and row 2 is not, as it must be.
        if ((rows[y].indent > rows[0].indent) != (y % 2 == 1)) {
            throw ContentError(rows[y].where, "every second row is indented, beginning with the last but one");
        }
    }
    return rows;
}

// The owner of a building whose mark names no faction. Neutral and quest types are tested first,
// so they stay neutral even if they count as strongholds.
FactionType UsualOwner(BuildingTileType type) {
    if (BuildingKind::IsNeut(type) || BuildingKind::IsQuest(type)) return FactionType::Neutral;
    return BuildingKind::IsStronghold(type) ? FactionType::Enemy : FactionType::Player;
}

void ReadGround(StageCell& cell, char letter, const StageLegend& legend) {
    const std::string small = ToLower(std::string(1, letter));
    if (!legend.contains(small)) cell.Fail(Format("there is no ground '{0}'", small));
    cell.ground = legend.at(small);
    // A capital is the same ground one step higher: with a legend height of 0 for "g", "G" gets 1.
    // The cell has its own copy of the ground, so the legend is unchanged.
    if (small[0] != letter) ++cell.ground.height;
}

void ReadMark(StageCell& cell, const std::string& name, const OrderedMap<std::string, StageMark>& marks,
              const TableSet& tables) {
    // An empty optional compares below 0, so a name that is no number falls through to the marks,
    // as does "0". The word "g2" arrives here as "2" and gives a slot of tier 2.
    if (const auto tier = ParseInt(name); tier > 0) {
        cell.mark.emplace().slot = *tier;
        return;
    }
    if (!marks.contains(name)) cell.Fail(Format("there is no mark '{0}'", name));
    cell.mark = marks.at(name);
    // Without a building the row stays null and the faction keeps its default, so test `building`
    // before relying on the faction.
    if (cell.mark->building.empty()) return;
    cell.building = tables.Find<BuildingDataRow>(cell.mark->building);
    if (!cell.building) cell.Fail(Format("there is no Building row '{0}'", cell.mark->building));
    cell.faction = cell.mark->faction.value_or(UsualOwner(cell.building->buildingType));
}

int ReadField(const StageCell& cell, const std::string& word) {
    const auto number = ParseInt(word);
    // The negated comparison catches text and negative numbers alike. So "-1" is refused, and the
    // home field can only be written as "h".
    if (word != "h" && !(number >= 0)) cell.Fail(Format("its field is '{0}', not 'h' or a number", word));
    return number.value_or(StagePlan::kHome);
}

}  // namespace

void StageGround::Describe(Schema<StageGround>& schema) {
    schema.Field("id", &StageGround::id).Required().Names("TerrainTile row");
    schema.Field("tag", &StageGround::tag);
    schema.Field("models", &StageGround::models).Required();
    schema.Field("bare", &StageGround::bare);
    schema.Field("height", &StageGround::height);
    schema.Field("blocked", &StageGround::blocked);
    schema.Field("wet", &StageGround::wet);
    schema.Field("foam", &StageGround::foam);
}

StageSources::StageSources(const FilePath& content, Reader reader) {
    ReadSources(tables, unreported, FilesUnder(content / "tables", ".yaml"), content / "tables");
    reader.Read(LoadYaml(content / "stages" / kLegendFile).at(0), legend);
}

void StageMark::Describe(Schema<StageMark>& schema) {
    schema.Field("building", &StageMark::building);
    schema.Field("faction", &StageMark::faction);
    schema.Field("enemyLevel", &StageMark::enemyLevel);
    schema.Field("main", &StageMark::main);
    schema.Field("entry", &StageMark::entry);
    schema.Field("spawn", &StageMark::spawn).Names("Spawn row");
    schema.Field("object", &StageMark::object).Names("MapObject row");
    schema.Field("troop", &StageMark::troop).Names("EnemyTroop row");
}

void StageCell::Fail(const std::string& reason) const {
    // The place names a whole row, so the message adds the cell; its y counts from the south,
    // starting at 0.
    throw ContentError(where, Format("cell ({0}, {1}): {2}", cell.x, cell.y, reason));
}

StagePlan StagePlan::Read(const Json& document, const StageSources& sources, Reader reader) {
    StagePlan plan;
    OrderedMap<std::string, StageMark> marks;
    reader.At(document);
    reader.Expect(document, {"stage", "marks", "land", "fields"});
    reader.ReadKey(document, "stage", plan.id);
    reader.ReadKey(document, "marks", marks);
    // Qualified because the member function Where hides the free one in here.
    plan.where = hexfief::Where(document);

    const auto land = ReadGrid(document, "land", reader);
    const auto fields = ReadGrid(document, "fields", reader);
    // The order of the tests matters: equal, non-zero heights make fields[0] exist. One row's
    // width is enough, as ReadGrid has made the rows of a grid equally wide.
    if (land.empty() || fields.size() != land.size() || fields[0].words.size() != land[0].words.size()) {
        reader.Fail("'fields' must have the rows and columns of 'land'");
    }
    for (size_t y = 0; y < land.size(); ++y) {
        for (size_t x = 0; x < land[y].words.size(); ++x) {
            const std::string& word = land[y].words[x];
            // The field word under a sea cell is not looked at, so it may be anything, but it must
            // be there to keep the columns in line.
            if (word == kSea) continue;
            StageCell cell{.cell = Vec3i(x, y, 0), .where = land[y].where};
            ReadGround(cell, word[0], sources.legend);
            if (word.size() > 1) ReadMark(cell, word.substr(1), marks, sources.tables);
            cell.field = ReadField(cell, fields[y].words[x]);
            plan.cells.emplace(cell.cell, cell);
        }
    }
    // Check and the tree use Seat() without a test for null, so a plan without one must not leave
    // here.
    if (!plan.Seat()) throw ContentError(plan.where, "the stage needs a castle of the player's");
    return plan;
}

const StageCell* StagePlan::At(Vec3i cell) const { return cells.contains(cell) ? &cells.at(cell) : nullptr; }

std::vector<const StageCell*> StagePlan::Where(const std::function<bool(const StageCell&)>& test) const {
    std::vector<const StageCell*> found;
    for (const auto& [position, cell] : cells) {
        // The pointers lead into `cells`, so they are good only while the plan lives and its cells
        // stay as they are.
        if (test(cell)) found.push_back(&cell);
    }
    return found;
}

int StagePlan::LastField() const {
    // Starting at 0 means that a stage with nothing but home cells still has a last field of 0,
    // not -1.
    int last = 0;
    for (const auto& [position, cell] : cells) last = std::max(last, cell.field);
    return last;
}

const StageCell* StagePlan::Seat() const {
    const auto castles = Where(&StageCell::IsPlayerCastle);
    // Home is -1 and so beats numbered fields; of castles in the same field the first in cell
    // order is taken.
    return castles.empty() ? nullptr : std::ranges::min(castles, {}, &StageCell::field);
}

}  // namespace hexfief
