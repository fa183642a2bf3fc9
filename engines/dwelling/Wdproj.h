// Wdproj.h
#pragma once

#include "engines/utility/EPBase.h"

// The descriptive data of a dwelling project and its EPC requirement.

// Whether the project is one dwelling or a residential building.
EP_ENUM(TEpwSoortBouwwerk, tbEpwWoning, tbWoongebouw)

// A placeholder child of the project data, without properties of its own.
class TSamenvattingsInfo : public TEpBaseData {
    EP_CLASS(TSamenvattingsInfo, TEpBaseData)
public:
    using TEpBaseData::TEpBaseData;
};

// The project data: its descriptions store without marking the tree; the kind of building and the EPC
// requirement are inputs of the calculation, which multiplies the permitted primary energy by the latter.
class TEpwProjectGegevensData : public TEpBaseData {
    EP_CLASS(TEpwProjectGegevensData, TEpBaseData)
public:
    // Makes "SamenvattingsInfo"; the description says "<Nieuw project>", the requirement 0.8.
    explicit TEpwProjectGegevensData(TEpComponent *owner);

    EP_STORED(TLongname, ProjectOmschrijving, "<Nieuw project>")
    EP_STORED(TLongname, Bouwwerk, "")
    EP_STORED(TLongname, Adres, "")
    EP_STORED(TShortname, Postcode, "")
    EP_STORED(TLongname, Plaats, "")
    EP_INPUT(TEpwSoortBouwwerk, SoortBouwwerk, tbEpwWoning)
    EP_INPUT(double, Epc_eis, 0.8)
    // Free lines of building data and on equivalence; setting one replaces the list the object held.
    EP_STORED_LIST(GebouwGegevens)
    EP_STORED_LIST(Gelijkwaardigheid)
    EP_CHILD(TSamenvattingsInfo, SamenvattingsInfo)
};

// Registers the project-data classes for streaming.
void RegisterWdprojClasses();
