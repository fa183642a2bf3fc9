// Epw11TestTree.h
#pragma once

#include "engines/dwelling/EPW_DATA11.h"
#include "engines/utility/EPStream.h"

#include <QBuffer>

#include <functional>
#include <memory>

// An existing-dwelling root whose calculation only counts its runs and runs what a test gives it, in place
// of the calculation steps. It streams as a TEpwProjectData11.
class TEpwTestRoot11 : public TEpwProjectData11 {
public:
    TEpwTestRoot11() : TEpwProjectData11(nullptr) {}

    int Runs() const { return FRuns; }
    // Runs inside the calculation, with the tree counting as calculated.
    std::function<void(TEpwProjectData11 &)> DuringCalculation;

protected:
    void RunCalculation() override
    {
        ++FRuns;
        if (DuringCalculation)
            DuringCalculation(*this);
    }

private:
    int FRuns = 0;
};

// The first zone of a root (the default tree's "Verwarmde zone 1") and its first construction ("Gevel 1").
inline TEpwZone11 *FirstZone11(const TEpwProjectData11 &root)
{
    return root.GetGegevensZones()->GetItems(0);
}

inline TEpwScheidingsconstructieData11 *Gevel11(const TEpwProjectData11 &root)
{
    return FirstZone11(root)->GetScheidingsconstructies()->GetItems(0);
}

// The stream forms of a root.
inline QByteArray BinaryOf11(TEpwProjectData11 &root)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    root.SaveToStream(buffer);
    return bytes;
}

inline QString TextOf11(TEpwProjectData11 &root)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    root.SaveToStreamAsText(buffer);
    return QString::fromUtf8(bytes);
}

// The binary stream of a text form.
inline QByteArray BinaryOfText11(const QString &text)
{
    QBuffer input;
    input.setData(text.toUtf8());
    input.open(QIODevice::ReadOnly);
    QByteArray bytes;
    QBuffer output(&bytes);
    output.open(QIODevice::WriteOnly);
    EpObjectTextToBinary(input, output);
    return bytes;
}

// Loads a binary stream into a root.
inline void LoadInto11(TEpwProjectData11 &root, const QByteArray &bytes)
{
    QBuffer input;
    input.setData(bytes);
    input.open(QIODevice::ReadOnly);
    root.LoadFromStream(input);
}
