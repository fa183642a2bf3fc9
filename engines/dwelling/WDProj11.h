// WDProj11.h
// Mirrors Wdproj.h for the existing-dwelling method; the two differ in the EPC requirement (1.0, stored
// without marking the tree) and in the lines on equivalence, which this method lacks.
#pragma once

#include "engines/dwelling/EPBase11.h"
#include "engines/dwelling/Wdproj.h"

// The descriptive data of an existing-dwelling project and its EPC requirement.

// One dwelling or a residential building; the identifiers of the new-dwelling engine.
using TEpwSoortBouwwerk11 = TEpwSoortBouwwerk;

// A placeholder child of the project data, without properties of its own.
class TSamenvattingsInfo11 : public TEpBaseData11 {
    EP_CLASS(TSamenvattingsInfo11, TEpBaseData11)
public:
    using TEpBaseData11::TEpBaseData11;
};

// The project data. The descriptions store without marking the tree, and so does the EPC requirement: the
// allowed primary energy is computed from it whenever it is read.
class TEpwProjectGegevensData11 : public TEpBaseData11 {
    EP_CLASS(TEpwProjectGegevensData11, TEpBaseData11)
public:
    // Makes "SamenvattingsInfo"; the description says "<Nieuw project>".
    explicit TEpwProjectGegevensData11(TEpComponent *owner);

    EP_STORED(TLongname, ProjectOmschrijving, "<Nieuw project>")
    EP_STORED(TLongname, Bouwwerk, "")
    EP_STORED(TLongname, Adres, "")
    EP_STORED(TShortname, Postcode, "")
    EP_STORED(TLongname, Plaats, "")
    EP_INPUT(TEpwSoortBouwwerk11, SoortBouwwerk, tbEpwWoning)
    EP_STORED(double, Epc_eis, 1.0)
    // Free lines of building data; setting them replaces the lines the object held.
    EP_STORED_LIST(GebouwGegevens)
    EP_CHILD(TSamenvattingsInfo11, SamenvattingsInfo)
};

// Registers the project-data classes for streaming.
void RegisterWDProj11Classes();
