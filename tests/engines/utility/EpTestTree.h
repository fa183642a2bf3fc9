// EpTestTree.h
#pragma once

#include "engines/utility/EPBase.h"
#include "engines/utility/EPStream.h"

#include <QBuffer>

#include <functional>
#include <memory>

// A small engine tree for the tests of the component layer and the engine base: one property of each kind,
// a named child held by an object property, a list whose items draw reference numbers, and a root with a
// reference source and a calculation that counts its runs.

EP_ENUM(TTestKleur, tkRood, tkGroen, tkBlauw)

class TTestItem : public TEpBaseData {
    EP_CLASS(TTestItem, TEpBaseData)
public:
    explicit TTestItem(TEpComponent *owner) : TEpBaseData(owner) { SetReference(NextReference()); }

    EP_INPUT(double, Waarde, 0)
};

class TTestItems : public TEpList<TTestItem> {
    EP_CLASS(TTestItems, TEpList<TTestItem>)
public:
    using TEpList<TTestItem>::TEpList;
};

// The defaults of the stream rules: a real and a description whose constructor values are not 0 or
// empty, a date without constant default, a CO2 source with its stream default 1 (while a new one holds 0).
class TTestPart : public TEpBaseData {
    EP_CLASS(TTestPart, TEpBaseData)
public:
    explicit TTestPart(TEpComponent *owner) : TEpBaseData(owner) { SetDatum(QStringLiteral("vandaag")); }

    EP_STORED(TShortname, Code, "")
    EP_INPUT(double, PsiGr, -0.1)
    EP_STORED(TLongname, Omschrijving, "<Nieuw project>")
    EP_STORED(TLongname, Datum, "", EpAlwaysWritten)
    EP_INPUT_CALC(uint8_t, BronCO2, 0, EpStreamDefault(1))
    EP_STORED(QString, Tekst, "")
    EP_RESULT(double, Uitkomst)
};

class TTestRoot : public TEpBaseData {
    EP_CLASS(TTestRoot, TEpBaseData)
public:
    explicit TTestRoot(TEpComponent *owner) : TEpBaseData(owner)
    {
        CreateReference();
        CreateDeel();
        CreateLijst();
        FLijst->CreateChild<TTestItem>();
        FLijst->CreateChild<TTestItem>();
    }

    EP_CHILD(TReferenceData, Reference)
    EP_STORED(TDataversie, Dataversie, "T1.0", EpAlwaysWritten)
    EP_INPUT(int16_t, Klein, 0)
    EP_INPUT(int32_t, Groot, 0)
    EP_INPUT(uint16_t, Woord, 0)
    EP_INPUT(uint8_t, Code, 0)
    EP_INPUT(bool, Vlag, false)
    EP_INPUT(TTestKleur, Kleur, tkRood)
    EP_INPUT(double, Getal, 0)
    EP_STORED(QString, Tekst, "")
    EP_STORED_LIST(Regels)
    EP_CHILD(TTestPart, Deel)
    EP_CHILD(TTestItems, Lijst)
    EP_RESULT(double, Dubbel)
    EP_RESULT_ARRAY(Maand, 1, 12)

    void Calculate() override
    {
        CalculateTree([this] {
            ++FRuns;
            SetDubbel(2 * GetGetal());
            for (int month = 1; month <= 12; ++month)
                SetMaand(month, month * GetGetal());
            if (DuringCalculation)
                DuringCalculation(*this);
        });
    }

    int Runs() const { return FRuns; }
    // Runs inside the calculation, after the results are set.
    std::function<void(TTestRoot &)> DuringCalculation;

private:
    int FRuns = 0;
};

inline void RegisterTestTreeClasses()
{
    RegisterEpClasses<TTestItem, TTestItems, TTestPart, TTestRoot>();
}

// The stream forms of a tree, through buffers.
inline QByteArray BinaryOf(TEpComponent &root)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    TEpWriter(buffer).WriteRootComponent(root);
    return bytes;
}

inline QString TextOfBinary(const QByteArray &binary)
{
    QBuffer input;
    input.setData(binary);
    input.open(QIODevice::ReadOnly);
    QByteArray text;
    QBuffer output(&text);
    output.open(QIODevice::WriteOnly);
    EpObjectBinaryToText(input, output);
    return QString::fromUtf8(text);
}

inline QByteArray BinaryOfText(const QString &text)
{
    QBuffer input;
    input.setData(text.toUtf8());
    input.open(QIODevice::ReadOnly);
    QByteArray binary;
    QBuffer output(&binary);
    output.open(QIODevice::WriteOnly);
    EpObjectTextToBinary(input, output);
    return binary;
}

inline std::unique_ptr<TEpComponent> ReadBinary(const QByteArray &binary)
{
    QBuffer input;
    input.setData(binary);
    input.open(QIODevice::ReadOnly);
    return TEpReader(input).ReadRootComponent();
}

inline void ReadBinaryInto(TEpComponent &root, const QByteArray &binary)
{
    QBuffer input;
    input.setData(binary);
    input.open(QIODevice::ReadOnly);
    TEpReader(input).ReadRootComponent(root);
}

template <class T> std::unique_ptr<T> ReadBinaryAs(const QByteArray &binary)
{
    std::unique_ptr<TEpComponent> read = ReadBinary(binary);
    auto *typed = dynamic_cast<T *>(read.get());
    if (typed == nullptr)
        return nullptr;
    read.release();
    return std::unique_ptr<T>(typed);
}
