#include "tools/bench/GameBench.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string_view>

int main(int argc, char** argv) {
    // Not a benchmark but a long watch of the memory, so it goes its own way.
    if (argc == 3 && std::string_view(argv[1]) == "--soak")
        return quillrun::Soak(std::atoi(argv[2]));
    quillrun::RegisterGameBenchmarks();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
