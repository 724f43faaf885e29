/*
 * Checks how the engine turns normalised values into plain ones and back, and what it applies to
 * its gains, mix and target delay as a result. Most tests start from makeConfiguredEngine, which
 * defines the records and then applies the defaults, and go through the engine's setters and
 * getters; the skew test works on a bare EngineParameter record. The sync choice recurs as a
 * special case: it is decoded to an index, where -1 means free time, and it is exempt from the
 * test that skips unchanged values.
 */
#include "EngineTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

using enginetest::makeConfiguredEngine;

TEST(EngineParameter, MappingsFromNormalisedToPlain)
{
    struct Case
    {
        int index;
        float normalised;
        float expectedPlain;
        float tolerance;
    };
    // Shift is bipolar with skew 0.2: 0.75 lies halfway from the centre to the top, and 0.5 to the
    // power 1 / 0.2 is 0.03125, so 31.25 of 1000 Hz. Wet/dry is limited to 0 to 100, while stereo
    // keeps a plain 1.5.
    const Case cases[] = {
        {shiftParam, 0.5f, 0.0f, 0.0f},
        {shiftParam, 0.75f, 31.25f, 1e-3f},
        {shiftParam, 0.25f, -31.25f, 1e-3f},
        {shiftParam, 1.0f, 1000.0f, 1e-2f},
        {shiftParam, 0.0f, -1000.0f, 1e-2f},
        {delayParam, 0.5f, 100.0f, 1e-2f},
        {delayParam, 1.0f, 1000.0f, 1e-3f},
        {delayParam, 0.0f, 0.01f, 0.0f},
        {wetDryParam, 1.2f, 100.0f, 0.0f},
        {wetDryParam, -0.3f, 0.0f, 0.0f},
        {wetDryParam, 0.25f, 25.0f, 0.0f},
        {feedbackParam, 0.5f, 50.0f, 0.0f},
        {lowCutParam, 0.0604026839f, 200.0f, 1e-3f},
        {highCutParam, 0.331103683f, 5000.0f, 1e-2f},
        {stereoParam, 1.5f, 1.5f, 0.0f},
        {stereoParam, 0.5f, 0.5f, 0.0f},
        {syncParam, 5.0f / 23.0f, 5.0f, 1e-5f},
    };
    for (const auto& c : cases)
    {
        auto engine = makeConfiguredEngine();
        engine->setNormalisedValue(c.index, c.normalised);
        EXPECT_NEAR(engine->getPlainValue(c.index), c.expectedPlain, c.tolerance)
            << "index " << c.index << " value " << c.normalised;
        // The stored normalised value is the clamped one, even where the plain value was made from
        // the raw input.
        EXPECT_EQ(engine->getNormalisedValue(c.index), clampNormalised(c.normalised));
    }
}

TEST(EngineParameter, DefaultsGiveThePracticalValues)
{
    auto engine = makeConfiguredEngine();
    EXPECT_EQ(engine->getPlainValue(wetDryParam), 50.0f);
    // The default sits just off centre: 0.000074983 x 2 is about 0.00015, whose fifth power times
    // 1000 is 7.6e-17 Hz. The shift is therefore tiny but not exactly zero.
    EXPECT_NEAR(engine->getPlainValue(shiftParam), 7.6e-17, 1e-17);
    EXPECT_NEAR(engine->getPlainValue(delayParam), 0.0100001f, 1e-7f);
    // The sync default of 0 decodes to -1, the free time.
    EXPECT_EQ(engine->getSyncIndex(), -1);
    EXPECT_EQ(engine->getPlainValue(feedbackParam), 50.0f);
    EXPECT_NEAR(engine->getPlainValue(lowCutParam), 200.0f, 1e-3f);
    EXPECT_NEAR(engine->getPlainValue(highCutParam), 5000.0f, 1e-2f);
    EXPECT_EQ(engine->getSumGain(), 0.0f);
    EXPECT_EQ(engine->getDifferenceGain(), 1.0f);

    const float expectedDefaults[] = {0.5f, 0.500074983f,  0.000990009867f, 0.0f,
                                      0.5f, 0.0604026839f, 0.331103683f,    1.0f};
    for (int i = 0; i < numParams; ++i)
        EXPECT_EQ(ShiftDelayEngine::getDefaultNormalisedValue(i), expectedDefaults[i]) << i;
    // An index outside the eight parameters has a default of 0.
    EXPECT_EQ(ShiftDelayEngine::getDefaultNormalisedValue(8), 0.0f);
    EXPECT_EQ(ShiftDelayEngine::getDefaultNormalisedValue(-1), 0.0f);
}

// Every id / 23 rounded to single precision must decode to id - 1, including the ids
// whose product with 23 lands a hair below the integer.
TEST(EngineParameter, SyncDecodeGivesIdMinusOneForEveryChoice)
{
    for (int id = 1; id <= numSyncChoices; ++id)
    {
        const float x = static_cast<float>(id) / 23.0f;
        EXPECT_EQ(ShiftDelayEngine::syncIndexFromNormalised(x), id - 1) << "id " << id;
        const float xFromDouble = static_cast<float>(id / 23.0);
        EXPECT_EQ(ShiftDelayEngine::syncIndexFromNormalised(xFromDouble), id - 1) << "id " << id;
    }

    struct Case
    {
        float x;
        int expected;
    };
    // Between two choices the decoder takes the upper id and then subtracts 1: 0.5 x 23 = 11.5
    // goes to id 12, index 11, and -0.2 x 23 = -4.6 goes to -4, index -5. It does not limit its
    // result, so 1.5 gives 34.
    const Case between[] = {{0.0f, -1},  {0.5f, 11}, {0.01f, 0},        {0.999f, 22},
                            {-0.2f, -5}, {1.5f, 34}, {2.5f / 23.0f, 2}, {(7.0f + 0.5f) / 23.0f, 7}};
    for (const auto& c : between)
        EXPECT_EQ(ShiftDelayEngine::syncIndexFromNormalised(c.x), c.expected) << c.x;
}

TEST(EngineParameter, EqualityTestSkipsUnchangedValuesButNotSync)
{
    auto engine = makeConfiguredEngine();
    engine->setTempo(120.0f);
    engine->setNormalisedValue(syncParam, 5.0f / 23.0f);
    EXPECT_EQ(engine->getSyncIndex(), 4);
    // Index 4 is an eighth of a whole note: 60 / 120 s per beat x 0.125 x 4 beats x 48000 = 12000
    // samples.
    EXPECT_EQ(engine->getTargetDelay(), 12000.0f);

    // The sync value is applied again even when unchanged: a changed tempo shows it.
    engine->setTempo(60.0f);
    engine->setNormalisedValue(syncParam, 5.0f / 23.0f);
    EXPECT_EQ(engine->getTargetDelay(), 24000.0f);

    // A value already stored for any other parameter is not applied again. A plain value
    // set on its own leaves the normalised one in place, so re-applying it would show.
    for (int index = 0; index < numParams; ++index)
    {
        if (index == syncParam)
            continue;
        const float stored = engine->getNormalisedValue(index);
        const float plain = engine->getPlainValue(index);
        // Halving and adding 1 changes any plain value but 2, for example 50 to 26. The assertion
        // below stops the test if the value did not move, since the comparison after it would then
        // prove nothing.
        engine->setPlainValue(index, plain * 0.5f + 1.0f);
        const float moved = engine->getPlainValue(index);
        ASSERT_NE(moved, plain) << index;
        engine->setNormalisedValue(index, stored);
        EXPECT_EQ(engine->getPlainValue(index), moved) << index;
    }
    // The normalised value is still 0.5 here, so setting 0.5 is skipped and the mix stays at 20 %.
    // Applied again, it would return to 0.5.
    engine->setPlainValue(wetDryParam, 20.0f);
    engine->setNormalisedValue(wetDryParam, 0.5f);
    EXPECT_FLOAT_EQ(engine->getMix(), 0.2f);
}

TEST(EngineParameter, OutOfRangeIndicesAndNaNChangeNothing)
{
    auto engine = makeConfiguredEngine();
    engine->setNormalisedValue(9, 0.3f);
    engine->setNormalisedValue(-1, 0.3f);
    engine->setPlainValue(9, 3.0f);
    EXPECT_EQ(engine->getNormalisedValue(8), 0.0f);
    EXPECT_EQ(engine->getNormalisedValue(-1), 0.0f);
    EXPECT_EQ(engine->getPlainValue(8), 0.0f);

    for (int i = 0; i < numParams; ++i)
    {
        const float before = engine->getNormalisedValue(i);
        // NaN compares unequal to everything, so an equality test alone would take it for a new
        // value.
        engine->setNormalisedValue(i, NAN);
        EXPECT_EQ(engine->getNormalisedValue(i), before) << i;
    }
    engine->setOutputMode(NAN);
    EXPECT_EQ(engine->getDifferenceGain(), 1.0f);
    EXPECT_EQ(engine->getMix(), 0.5f);
}

TEST(EngineParameter, TypedPlainValuesConvertThroughTheRecordsMapping)
{
    auto engine = makeConfiguredEngine();
    struct Case
    {
        int index;
        float plain;
        float expected;
        float tolerance;
    };
    // Shift runs backwards here: (31.25 / 1000) to the power 0.2 is 0.5, half of that is 0.25, and
    // added to the centre it gives 0.75. Sync and stereo give 0 for the values tried, as does the
    // unknown index 12.
    const Case cases[] = {
        {wetDryParam, 150.0f, 1.0f, 0.0f},
        {wetDryParam, 75.0f, 0.75f, 0.0f},
        {lowCutParam, 200.0f, 0.0604026839f, 1e-7f},
        {shiftParam, 0.0f, 0.5f, 0.0f},
        {shiftParam, 31.25f, 0.75f, 1e-6f},
        {shiftParam, -31.25f, 0.25f, 1e-6f},
        {delayParam, 100.0f, 0.5f, 1e-6f},
        {delayParam, 0.0f, 0.0f, 0.0f},
        {syncParam, 5.0f, 0.0f, 0.0f},
        {stereoParam, 1.0f, 0.0f, 0.0f},
        {12, 1.0f, 0.0f, 0.0f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(engine->plainToNormalised(c.index, c.plain), c.expected, c.tolerance)
            << "index " << c.index << " plain " << c.plain;
}

TEST(EngineParameter, DefiningResetsRecordsToNotYetSet)
{
    auto engine = makeConfiguredEngine();
    for (int i = 0; i < numParams; ++i)
        engine->defineParameter(i);
    for (int i = 0; i < numParams; ++i)
    {
        // -1 and -10000 mark a record that has been defined but not yet set. No default is applied
        // by defining alone.
        EXPECT_EQ(engine->getNormalisedValue(i), -1.0f);
        EXPECT_EQ(engine->getPlainValue(i), -10000.0f);
    }
    // Set this way, the record keeps the index, 3 - 1 = 2, and not the id. A normalised 5 / 23
    // instead leaves a plain value of 5 beside index 4, so the plain sync value depends on which
    // setter came last.
    engine->setPlainValue(syncParam, 3.0f);
    EXPECT_EQ(engine->getPlainValue(syncParam), 2.0f);
    EXPECT_EQ(engine->getSyncIndex(), 2);
    EXPECT_EQ(engine->getNormalisedValue(syncParam), -1.0f);
}

// The plain sync value is the choice id; its floor minus 1 becomes the index. Any float
// gives a defined index: one that is not a number or does not fit selects the free time.
TEST(EngineParameter, PlainSyncValueGivesADefinedIndexForAnyFloat)
{
    struct Case
    {
        float plain;
        int expectedIndex;
    };
    // Here a fraction is floored, so 6.99 becomes id 6 and index 5, unlike the normalised decoder,
    // which moves up to the next id.
    const Case cases[] = {{3.0f, 2},       {23.5f, 22},   {6.99f, 5},     {NAN, -1},    {INFINITY, -1},
                          {-INFINITY, -1}, {1.0e10f, -1}, {-1.0e10f, -1}, {-3.0e9f, -1}};
    for (const auto& c : cases)
    {
        auto engine = makeConfiguredEngine();
        // Starting from index 9 shows that a -1 comes from the value under test and is not left
        // over from the default.
        engine->setPlainValue(syncParam, 10.0f);
        engine->setPlainValue(syncParam, c.plain);
        EXPECT_EQ(engine->getSyncIndex(), c.expectedIndex) << c.plain;
    }
}

TEST(EngineParameter, DelaySkewPutsTheMidpointAtOneHalf)
{
    EngineParameter record;
    record.min = 0.01f;
    record.max = 1000.0f;
    record.mappingType = skewedMapping;
    record.setSkewFromMidpoint(100.0f);
    // The skew is log(0.5) / log((100 - 0.01) / (1000 - 0.01)), that is -0.6931 / -2.3027 =
    // 0.30102, so that 0.5 maps to 100.
    EXPECT_NEAR(record.skew, 0.301018238f, 1e-7f);

    // With min equal to max the position of the midpoint would be 0 / 0; the skew must come out as
    // 1.
    EngineParameter degenerate;
    degenerate.min = 1.0f;
    degenerate.max = 1.0f;
    degenerate.setSkewFromMidpoint(1.0f);
    EXPECT_EQ(degenerate.skew, 1.0f);

    // An unknown mapping converts nothing.
    record.plain = 42.0f;
    record.normalised = 0.3f;
    record.updatePlainValue(static_cast<MappingType>(7));
    EXPECT_EQ(record.plain, 42.0f);
}

// What a host is shown for a value it has not set yet must be the value it would get.
TEST(EngineParameter, PlainForNormalisedIsWhatSettingStores)
{
    auto probe = makeConfiguredEngine();
    for (int index = 0; index < numParams; ++index)
        for (float x : {0.0f, 0.1f, 0.37f, 0.5f, 0.75f, 1.0f, 1.3f, -0.2f})
        {
            const float predicted = probe->plainForNormalised(index, x);
            // A fresh engine for each value keeps earlier settings out of the comparison, and the
            // probe itself is never set, so its prediction comes from the argument alone.
            auto engine = makeConfiguredEngine();
            engine->setNormalisedValue(index, x);
            EXPECT_EQ(predicted, engine->getPlainValue(index)) << "index " << index << " value " << x;
        }
    EXPECT_EQ(probe->plainForNormalised(8, 0.5f), 0.0f);
}
