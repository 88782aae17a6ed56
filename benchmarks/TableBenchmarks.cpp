#include <benchmark/benchmark.h>

#include "engine/assets/Assets.h"
#include "game/tables/LocalDb.h"

namespace hexfief {
namespace {

/// From the files to the rows, as at start-up. The budget is 10 ms.
void LoadAllTables(benchmark::State& state) {
    for (auto _ : state) {
        Assets::SetRoot(ProgramFolder() / "../share/hexfief");
        LocalDb::Init();
        ResetGlobals();
    }
}
BENCHMARK(LoadAllTables)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hexfief
