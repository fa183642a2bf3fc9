// UDEisen.cpp
#include "engines/utility/UDEisen.h"

#include <QDate>

namespace {

// The table that a new list of tables holds.
const char *const kEisentabel2009 = "EPC-eisen Bouwbesluit 1 januari 2009";
// Written out in words, unlike the d-M-yyyy form of VandaagKort, so Datum is a text to show and
// cannot be parsed as one fixed format.
const char *const kDatum2009 = "1 januari 2009";

// Today in the Dutch short date form, day and month without leading zero; the format is fixed, so the
// machine's locale does not change it.
QString VandaagKort()
{
    return QDate::currentDate().toString(QStringLiteral("d-M-yyyy"));
}

} // namespace

// ---------------------------------------------------------------------------------------------------------
// TEpuEisFunctieData

QString TEpuEisFunctieData::GetBOmschrijving(int index) const
{
    if (index < 0 || index > 4)
        return QString();
    // The index counts from 0 and the names from 1: index 0 gives "B1" and index 4 gives "B5".
    return QStringLiteral("B%1").arg(index + 1);
}

// The 0 for a wrong index looks the same as a class without a figure, such as B5 of function 1, so
// a caller that must tell them apart has to check the index first.
double TEpuEisFunctieData::GetBgetal(int index) const
{
    switch (index) {
    case 0:
        return GetB1();
    case 1:
        return GetB2();
    case 2:
        return GetB3();
    case 3:
        return GetB4();
    case 4:
        return GetB5();
    default:
        return 0.0;
    }
}

void TEpuEisFunctieData::SetKlassen(const std::array<double, 5> &klassen)
{
    SetB1(klassen[0]);
    SetB2(klassen[1]);
    SetB3(klassen[2]);
    SetB4(klassen[3]);
    SetB5(klassen[4]);
}

// ---------------------------------------------------------------------------------------------------------
// TEpuEisenFunctiesData

TEpuEisenFunctiesData::TEpuEisenFunctiesData(TEpComponent *owner) : TEpList<TEpuEisFunctieData>(owner)
{
    // Starts at 1 to pass over the empty row, which puts function n at index n - 1.
    // TEpuEisentabellenData relies on that when it fills in the figures.
    for (std::size_t row = 1; row < kEpuGebouwfuncties.size(); ++row) {
        const TEpuGebouwfunctieRij &functie = kEpuGebouwfuncties[row];
        auto *entry = CreateChild<TEpuEisFunctieData>();
        entry->SetNummer(functie.Nummer);
        entry->SetOmschrijving(QString::fromUtf8(functie.Naam));
        // Each table repeats the references 1 to 12, so they identify an entry only within its own
        // list.
        entry->SetReference(functie.Nummer);
    }
}

int TEpuEisenFunctiesData::GetSubCount() const
{
    return Count();
}

// Counts changes of number between neighbours, not distinct numbers: 1, 1, 2, 1 gives 3. A newly
// made list gives 12 and an empty one 0.
int TEpuEisenFunctiesData::GetMainCount() const
{
    int runs = 0;
    int previous = -1; // no entry yet: the first always counts
    for (int i = 0; i < Count(); ++i) {
        const int nummer = GetItems(i)->GetNummer();
        if (nummer != previous)
            ++runs;
        previous = nummer;
    }
    return runs;
}

// ---------------------------------------------------------------------------------------------------------
// TEpuEisData

TEpuEisData::TEpuEisData(TEpComponent *owner) : TEpBaseData(owner)
{
    SetDatum(VandaagKort());
    // The entries made here have numbers and names, but their figures are still 0.
    CreateFuncties();
}

// ---------------------------------------------------------------------------------------------------------
// TEpuEisentabellenData

TEpuEisentabellenData::TEpuEisentabellenData(TEpComponent *owner) : TEpList<TEpuEisData>(owner)
{
    // Creating the table runs its constructor, so its 12 function entries already exist and the
    // loop below only has to fill them.
    auto *tabel = CreateChild<TEpuEisData>();
    tabel->SetReference(tabel->NextReference());
    tabel->SetOmschrijving(QString::fromUtf8(kEisentabel2009));
    // Replaces the date of today that the constructor of the table has set.
    tabel->SetDatum(QString::fromUtf8(kDatum2009));
    tabel->SetEpcEisWoon(0.8);
    tabel->SetCEpcWoon(1.12);
    tabel->SetYverlies(1.2);
    tabel->SetCvent(135);
    tabel->SetYvent(1.25);
    tabel->SetCkoel(4);
    tabel->SetYkoel(3);
    tabel->SetCgtoel(330);
    tabel->SetCverlies(65);
    TEpuEisenFunctiesData &functies = *tabel->GetFuncties();
    // The records count from 1 and the entries from 0: record 3, with EpcEis 1.8 and Epc 0.99,
    // goes to entry 2, which is function 3. A change in the number or order of the functions must
    // be made in both constant tables and in this limit.
    for (int i = 1; i <= 12; ++i) {
        const TEpuEisWaarden &eis = kEpuEisWaarden[static_cast<std::size_t>(i)];
        TEpuEisFunctieData &entry = *functies.GetItems(i - 1);
        entry.SetEpcEis(eis.EpcEis);
        entry.SetEpc(eis.Epc);
        entry.SetUvMin(eis.UvMin);
        entry.SetKlassen(eis.Klassen);
    }
}

void RegisterUDEisenClasses()
{
    RegisterEpClasses<TEpuEisFunctieData, TEpuEisenFunctiesData, TEpuEisData, TEpuEisentabellenData>();
}
