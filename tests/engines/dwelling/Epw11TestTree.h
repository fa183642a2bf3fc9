// Epw11TestTree.h
#pragma once

#include "EpwTestTree.h"

#include "engines/dwelling/EPW_DATA11.h"

#include <QBuffer>

// An existing-dwelling root whose calculation only counts its runs (see TEpwCountingRoot).
using TEpwTestRoot11 = TEpwCountingRoot<TEpwProjectData11>;

// The first zone of a root (the default tree's "Verwarmde zone 1") and its first construction ("Gevel 1").
inline TEpwZone11 *FirstZone11(const TEpwProjectData11 &root)
{
    return root.GetGegevensZones()->GetItems(0);
}

inline TEpwScheidingsconstructieData11 *Gevel11(const TEpwProjectData11 &root)
{
    return FirstZone11(root)->GetScheidingsconstructies()->GetItems(0);
}

// Loads a binary stream into a root.
inline void LoadInto11(TEpwProjectData11 &root, const QByteArray &bytes)
{
    QBuffer input;
    input.setData(bytes);
    input.open(QIODevice::ReadOnly);
    root.LoadFromStream(input);
}
