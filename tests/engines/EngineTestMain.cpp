// The test main of the engine test programs: the engines need Qt Core only, so a core application
// object is all there is.
#include "engines/dwelling/EpwRegistration.h"
#include "engines/utility/EPRegistration.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    RegisterUtilityEngineClasses();
    RegisterDwellingEngineClasses();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
