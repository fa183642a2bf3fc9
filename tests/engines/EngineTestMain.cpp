// The test main of the engine test programs: the engines need Qt Core only, so a core application
// object is all there is.
#include "engines/utility/EPRegistration.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    RegisterUtilityEngineClasses();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
