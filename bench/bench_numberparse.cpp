/*
 * Times the two number readers, each on one fixed text: a German text with a decimal comma, and
 * one with a point.
 */
#include "platform/NumberParse.h"

#include <benchmark/benchmark.h>

static void BM_ParseLocaleNumber(benchmark::State &state)
{
    // Built outside the loop, so only the parsing is timed.
    const QLocale locale(QLocale::German);
    const QString text = QStringLiteral("1360,25");
    for (auto _ : state)
        benchmark::DoNotOptimize(NumberParse::parseLocaleNumber(text, locale));
}
BENCHMARK(BM_ParseLocaleNumber);

static void BM_ReadPointNumber(benchmark::State &state)
{
    const QString text = QStringLiteral("68.9");
    for (auto _ : state)
        benchmark::DoNotOptimize(NumberParse::readPointNumber(text));
}
BENCHMARK(BM_ReadPointNumber);
