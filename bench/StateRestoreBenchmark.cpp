// Time to restore (or refuse) a saved state of about 1 MB in each of the shapes a damaged or hostile
// preset may take, through the processor's setStateInformation as a host calls it.
//
// With --check-growth it checks instead that the work grows linearly with the size: each shape is
// restored at 1 MB and at 8 MB, and the check fails when the larger state takes far more than eight
// times as long as the smaller one.
#include "GrowthCheck.h"
#include "HostileStateShapes.h"
#include "TarnwickSkewtideJuce.h"

#include <benchmark/benchmark.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace
{
constexpr size_t megabyte = 1 << 20;

void restoreShape(benchmark::State& state, const HostileStateShape& shape)
{
    const auto blob = settingsBlob(shape.document(megabyte));
    TarnwickSkewtideJuce processor;

    for (auto _ : state)
        processor.setStateInformation(blob.data(), (int)blob.size());

    state.SetBytesProcessed((int64_t)state.iterations() * (int64_t)blob.size());
    state.counters["state_kB"] = (double)blob.size() / 1024.0;
}

int checkGrowth()
{
    constexpr size_t smallSize = megabyte, largeSize = (size_t)GrowthCheck::sizeFactor * megabyte;
    TarnwickSkewtideJuce processor;
    int failures = 0;

    std::printf("%-44s %10s %10s %7s\n", "shape", "1 MB ms", "8 MB ms", "growth");
    for (const auto& shape : hostileStateShapes())
    {
        const auto smallBlob = settingsBlob(shape.document(smallSize));
        const auto largeBlob = settingsBlob(shape.document(largeSize));
        const auto restore = [&processor](const std::vector<uint8_t>& blob)
        { return [&processor, &blob] { processor.setStateInformation(blob.data(), (int)blob.size()); }; };

        const auto check = GrowthCheck::measure(restore(smallBlob), restore(largeBlob));
        failures += check.isLinear() ? 0 : 1;
        std::printf("%-44s %10.3f %10.3f %7.1f%s\n", shape.name, check.smallSeconds * 1.0e3,
                    check.largeSeconds * 1.0e3, check.growth(),
                    check.isLinear() ? "" : "  FAILED: grows faster than the size");
    }
    std::printf(
        "%d of %zu shapes grow faster than linearly (limit: %.0f times the time for %.0f times the size)\n",
        failures, hostileStateShapes().size(), GrowthCheck::growthLimit, GrowthCheck::sizeFactor);
    return failures == 0 ? 0 : 1;
}
} // namespace

int main(int argc, char** argv)
{
    juce::ScopedJuceInitialiser_GUI juceRuntime;

    if (argc == 2 && std::strcmp(argv[1], "--check-growth") == 0)
        return checkGrowth();

    for (const auto& shape : hostileStateShapes())
        benchmark::RegisterBenchmark((std::string("StateRestore/") + shape.name).c_str(), restoreShape, shape)
            ->Unit(benchmark::kMillisecond);

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
