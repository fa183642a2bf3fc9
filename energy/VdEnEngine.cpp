// VdEnEngine.cpp
#include "energy/VdEnEngine.h"

#include "energy/VdEnModule.h"
#include "engines/dwelling/EPW_DATA11.h"
#include "engines/dwelling/Epw_Data.h"

#include <cstdlib>

// Recognises an engine tree by its run-time type and turns a choice-list orientation into the
// engine's code.
TEpwProjectData *EpwRoot(TEpEngineObject *project)
{
    return dynamic_cast<TEpwProjectData *>(project);
}

TEpwProjectData11 *EpwRoot11(TEpEngineObject *project)
{
    return dynamic_cast<TEpwProjectData11 *>(project);
}

uint8_t EngineOrientatie(int orientatieItem)
{
    // Only the size of the boundary code counts here: item 1, north, gives -5 and so 5; item 5,
    // south, gives -1 and so 1.
    return EngineWaarde<uint8_t>(std::abs(TEnModule::BegrenzingVanStringIndexNaarEPIndex(orientatieItem)));
}
