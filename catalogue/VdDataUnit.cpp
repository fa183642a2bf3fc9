// VdDataUnit.cpp
#include "catalogue/VdDataUnit.h"

std::unique_ptr<TVdData> VdDataInstance;

double TVdData::GetMilieuEffect(TMilieuAspect, int) const
{
    return 0.0;
}

void TVdData::SetMilieuEffect(TMilieuAspect, int, double) {}
