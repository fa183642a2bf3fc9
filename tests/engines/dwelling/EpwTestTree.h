// EpwTestTree.h
#pragma once

#include "engines/dwelling/Epw_Data.h"
#include "engines/utility/EPStream.h"

#include <QBuffer>

#include <functional>
#include <memory>

// A root of either dwelling engine whose calculation only counts its runs and runs what a test gives it,
// in place of the calculation steps. It streams as the root it stands in for.
template <class TRoot> class TEpwCountingRoot : public TRoot {
public:
    TEpwCountingRoot() : TRoot(nullptr) {}

    int Runs() const { return FRuns; }
    // Runs inside the calculation, with the tree counting as calculated.
    std::function<void(TRoot &)> DuringCalculation;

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

using TEpwTestRoot = TEpwCountingRoot<TEpwProjectData>;

// The first zone of a root (the default tree's "Verwarmde zone 1").
inline TEpwZone *FirstZone(const TEpwProjectData &root)
{
    return root.GetGegevensZones()->GetItems(0);
}

// The stream forms of a root of either dwelling engine.
template <class TRoot> QByteArray BinaryOf(TRoot &root)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    root.SaveToStream(buffer);
    return bytes;
}

template <class TRoot> QString TextOf(TRoot &root)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    root.SaveToStreamAsText(buffer);
    return QString::fromUtf8(bytes);
}

// The binary form of a text form.
inline QByteArray BinaryOfText(const QString &text)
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

// A root read back from its binary stream; nullptr when the stream holds another class.
inline std::unique_ptr<TEpwProjectData> ReadBack(TEpwProjectData &root)
{
    QBuffer input;
    input.setData(BinaryOf(root));
    input.open(QIODevice::ReadOnly);
    std::unique_ptr<TEpComponent> read = TEpReader(input).ReadRootComponent();
    if (dynamic_cast<TEpwProjectData *>(read.get()) == nullptr)
        return nullptr;
    return std::unique_ptr<TEpwProjectData>(static_cast<TEpwProjectData *>(read.release()));
}
