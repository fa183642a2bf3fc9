// VdEnGebouwGebruik.cpp
#include "energy/VdEnGebouwGebruik.h"

#include "core/VdReadWrite.h"
#include "energy/VdEnModuleU.h"

TEnGebouwGebruik::TEnGebouwGebruik(TDataNode *parent) : TEnAlgemeen(parent) {}

double TEnGebouwGebruik::GetTdag() const
{
    const double t1 = FBedrijfTijdVan * 24.0;
    const double t2 = FBedrijfTijdTot * 24.0;
    return t1 < t2 ? t2 - t1 : 24.0 - (t1 - t2);
}

double TEnGebouwGebruik::GetFvent() const
{
    return GetTdag() * FAantalDagen * 52.0 / 8760.0;
}

void TEnGebouwGebruik::SetGebruiksFunctie(TGebruiksFunctie *value)
{
    TEnAlgemeen::SetGebruiksFunctie(value);
    if (!value)
        return;
    switch (value->GetID()) {
    case gfKantoor:
    case gfWinkel:
        FOppWerkNemer = 3;
        break;
    case gfSchool:
    case gfGezondheid:
    case gfSchoolMiddel:
    case gfSchoolHoger:
        FOppWerkNemer = 1;
        break;
    default:
        break;
    }
}

void TEnGebouwGebruik::FillProject(TEpBaseData *)
{
    if (auto *module = dynamic_cast<TEnModule_UN *>(GetParent()))
        module->SetFVent(GetFvent());
}

void TEnGebouwGebruik::WriteToStream(IWriter &writer) const
{
    writer.StartSection(QStringLiteral("TEnGebouwGebruik"), QString());
    TDataNode::WriteToStream(writer);
    writer.WriteDouble(FStoredTdag, QStringLiteral("Tdag"));
    writer.WriteInteger(FAantalDagen, QStringLiteral("AantalDagen"));
    writer.WriteInteger(FOppWerkNemer, QStringLiteral("OppWerkNemer"));
    writer.WriteBlob(&FBedrijfTijdVan, sizeof(double), QStringLiteral("BedrijfTijdVan"));
    writer.WriteBlob(&FBedrijfTijdTot, sizeof(double), QStringLiteral("BedrijfTijdTot"));
    writer.EndSection();
}

void TEnGebouwGebruik::ReadFromStream(IReader &reader, const TCookie &magicCookie)
{
    StartExpectedSection(reader, QStringLiteral("TEnGebouwGebruik"));
    TDataNode::ReadFromStream(reader, magicCookie);
    reader.ReadDouble(FStoredTdag, QStringLiteral("Tdag"));
    reader.ReadInteger(FAantalDagen, QStringLiteral("AantalDagen"));
    reader.ReadInteger(FOppWerkNemer, QStringLiteral("OppWerkNemer"));
    reader.ReadBlob(&FBedrijfTijdVan, sizeof(double), QStringLiteral("BedrijfTijdVan"));
    reader.ReadBlob(&FBedrijfTijdTot, sizeof(double), QStringLiteral("BedrijfTijdTot"));
    reader.EndSection();
}

TEnGebouwgebruik_UI::TEnGebouwgebruik_UI(TDataNode *parent) : TEnGebouwGebruik(parent)
{
    SetHelpContext(1219);
    SetDescription(QStringLiteral("Gebouw gebruik"));
    SetCanChangeDescription(false);
}
