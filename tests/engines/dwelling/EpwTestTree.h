// EpwTestTree.h
#pragma once

#include "engines/dwelling/Epw_Data.h"
#include "engines/utility/EPStream.h"

#include <QBuffer>

#include <functional>
#include <memory>

// A dwelling root whose calculation only counts its runs and runs what a test gives it, in place of the
// calculation steps. It streams as a TEpwProjectData.
class TEpwTestRoot : public TEpwProjectData {
public:
    TEpwTestRoot() : TEpwProjectData(nullptr) {}

    int Runs() const { return FRuns; }
    // Runs inside the calculation, with the tree counting as calculated.
    std::function<void(TEpwProjectData &)> DuringCalculation;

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

// The first zone of a root (the default tree's "Verwarmde zone 1").
inline TEpwZone *FirstZone(const TEpwProjectData &root)
{
    return root.GetGegevensZones()->GetItems(0);
}

// The stream forms of a root.
inline QByteArray BinaryOf(TEpwProjectData &root)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    root.SaveToStream(buffer);
    return bytes;
}

inline QString TextOf(TEpwProjectData &root)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    root.SaveToStreamAsText(buffer);
    return QString::fromUtf8(bytes);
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
