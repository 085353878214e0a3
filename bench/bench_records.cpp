// Record benchmarks: writing and reading a .kif file of a full game.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "records/RecordFile.h"

namespace {

// A full game: always the first legal square in column order.
void FillGame(CGameRecord& r) {
    int color = BLACK;
    while (!r.IsGameOver()) {
        // A side without a move passes here: if black has none, white plays this turn and the flip
        // below hands the turn back to black.
        if (!r.HasMove(color)) color = Opponent(color);
        bool played = false;
        // The first accepted move sets played, which ends both loops, so a turn adds one move.
        for (int x = 1; x <= 8 && !played; ++x)
            for (int y = 1; y <= 8 && !played; ++y) played = r.Play(x, y, color);
        color = Opponent(color);
    }
}

std::string TempPath() {
    return (std::filesystem::temp_directory_path() / "orvalis-bench-record.kif").string();
}

void BM_RecordWriteFile(benchmark::State& state) {
    CGameRecord r;
    FillGame(r);
    const std::string path = TempPath();
    for (auto _ : state) benchmark::DoNotOptimize(WriteRecordFile(r, BLACK, path));
    state.counters["moves"] = r.Length();
}
BENCHMARK(BM_RecordWriteFile);

void BM_RecordReadFile(benchmark::State& state) {
    CGameRecord r;
    FillGame(r);
    const std::string path = TempPath();
    // Written once before timing starts, so the loop measures reading and rebuilding only and
    // needs no earlier benchmark to have left the file.
    WriteRecordFile(r, BLACK, path);
    CGameRecord back;
    int firstColor = BLACK;
    for (auto _ : state) {
        const CRecordFileRead read = ReadRecordFile(path);
        LoadImportedGame(read.game, back, firstColor);
        benchmark::DoNotOptimize(back.Length());
    }
    // Taken from the reloaded game, so a record that came back short would show up against the
    // write benchmark's count.
    state.counters["moves"] = back.Length();
    std::filesystem::remove(path);
}
BENCHMARK(BM_RecordReadFile);

// Takes no path, so the text is timed apart from BM_RecordWriteFile.
void BM_RecordFormat(benchmark::State& state) {
    CGameRecord r;
    FillGame(r);
    for (auto _ : state) benchmark::DoNotOptimize(FormatRecordFile(r, BLACK));
}
BENCHMARK(BM_RecordFormat);

}  // namespace
