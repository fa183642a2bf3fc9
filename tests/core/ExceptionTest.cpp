/*
 * Checks that a caught exception returns its text unchanged, as a QString and through the UTF-8
 * bytes of what(), and that RangeCheckError throws an ERangeError with a fixed text.
 */
#include "core/VdException.h"

#include <gtest/gtest.h>

TEST(Exceptions, CarryTheirMessageInUtf8)
{
    try {
        throw EConvertError(QStringLiteral("Geen geldige waarde: “12,3,4”"));
    } catch (const EVdException &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Geen geldige waarde: “12,3,4”"));
        EXPECT_EQ(QString::fromUtf8(e.what()), e.Message());
    }
}

TEST(Exceptions, RangeCheckErrorRaisesThePlatformsMessage)
{
    try {
        RangeCheckError();
        FAIL() << "no exception";
    } catch (const ERangeError &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Range check error"));
    }
}
