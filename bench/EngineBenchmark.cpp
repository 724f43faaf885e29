// ns per sample of ShiftDelayEngine::process at 48 kHz, stereo, blocks of 512.
#include "ShiftDelayEngine.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <ctime>
#include <vector>

namespace
{
constexpr int blockSize = 512;
constexpr double sampleRate = 48000.0;

void configureDefaults(ShiftDelayEngine& engine)
{
    for (int i = 0; i < numParams; ++i)
        engine.defineParameter(i);
    for (int i = 0; i < numParams; ++i)
        engine.setNormalisedValue(i, ShiftDelayEngine::getDefaultNormalisedValue(i));
}

void runEngine(benchmark::State& state, float delayNormalised, float feedbackNormalised)
{
    ShiftDelayEngine engine;
    configureDefaults(engine);
    engine.setSampleRate(48000);
    if (delayNormalised >= 0.0f)
        engine.setNormalisedValue(delayParam, delayNormalised);
    engine.setNormalisedValue(feedbackParam, feedbackNormalised);
    engine.setNormalisedValue(shiftParam, 0.75f);

    std::vector<float> left(blockSize), right(blockSize);
    for (int i = 0; i < blockSize; ++i)
    {
        left[i] = 0.5f * std::sin(0.05f * static_cast<float>(i));
        right[i] = 0.5f * std::cos(0.031f * static_cast<float>(i));
    }
    float* channels[2] = {left.data(), right.data()};

    // The counters are plain numbers computed from the CPU time of the timed loop: a rate
    // counter would be printed with a unit ("52.67s", "398/s") that reads wrongly here.
    const std::clock_t start = std::clock();
    for (auto _ : state)
    {
        engine.process(channels, channels, blockSize);
        benchmark::DoNotOptimize(left.data());
        benchmark::ClobberMemory();
    }
    const double cpuSeconds = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;

    const double samples = static_cast<double>(state.iterations()) * blockSize;
    state.SetItemsProcessed(static_cast<int64_t>(samples));
    if (cpuSeconds > 0.0)
    {
        state.counters["ns_per_sample"] = cpuSeconds * 1e9 / samples;
        // Real-time factor: seconds of audio processed per second of CPU.
        state.counters["realtime_factor"] = samples / sampleRate / cpuSeconds;
    }
}

void BM_DefaultSettings(benchmark::State& state)
{
    runEngine(state, -1.0f, 0.5f);
}

void BM_Delay250msFeedback60(benchmark::State& state)
{
    // 250 ms under the skewed delay mapping: ((250 - 0.01) / 999.99)^0.301018238.
    const float delay = std::pow((250.0f - 0.01f) / (1000.0f - 0.01f), 0.301018238f);
    runEngine(state, delay, 0.6f);
}
} // namespace

BENCHMARK(BM_DefaultSettings);
BENCHMARK(BM_Delay250msFeedback60);
BENCHMARK_MAIN();
