/*
 * Checks the text forms the trace produces and its cap on the number of lines kept.
 */
#include "runtime/core/trace.h"

#include <gtest/gtest.h>

namespace rt {
namespace {

TEST(Trace, QuotesTextsAsJsonAndKeepsTheNewestLinesWhenCapped) {
    EXPECT_EQ(Trace::quote("a\"b\\c\n\x01"), "\"a\\\"b\\\\c\\n\\u0001\"");
    Trace trace;
    double now = 12.25;
    trace.setClock([&] { return now; });
    trace.write("store", "write");
    EXPECT_EQ(Trace::format(trace.lines()[0]), "12.2 store write");
    trace.setKeep(3);
    for (int i = 0; i < 20; ++i) trace.write("n", std::to_string(i));
    // After 21 writes with a keep of 3, anything from 3 to 6 lines may remain, which leaves room
    // for dropping old lines in batches.
    ASSERT_GE(trace.lines().size(), 3u);
    EXPECT_LE(trace.lines().size(), 6u);
    EXPECT_EQ(trace.lines().back().details, "19");
}

TEST(Trace, NumbersArePlainWithAtMostFourDecimals) {
    // A tiny negative value gives "0" and not "-0", and 1e7 is written without an exponent.
    for (auto [value, text] : std::vector<std::pair<double, std::string>>{
             {320, "320"}, {0.5, "0.5"}, {125.0 / 3, "41.6667"}, {7.27596e-12, "0"}, {-7.27596e-12, "0"},
             {-2.5, "-2.5"}, {1e7, "10000000"}, {1234.56789, "1234.5679"}, {0.00004, "0"}, {0.00005, "0.0001"}}) {
        EXPECT_EQ(Trace::number(value), text) << value;
    }
}

}  // namespace
}  // namespace rt
