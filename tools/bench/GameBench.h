#pragma once

namespace quillrun {

/// The benchmarks that play the whole game: what building each view of the gallery costs, the frame times on
/// the map, the league tables and in every run, and the memory after an hour of play. They are registered at
/// run time, once the gallery has listed its pictures.
void RegisterGameBenchmarks();

/// The restless player of MemoryOverAnHour for this many hours, printing the heap at each. Answers the exit
/// status.
int Soak(int hours);

} // namespace quillrun
