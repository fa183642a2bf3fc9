// GebouwTestSupport.h
// What the building tests share: a node through the binary stream and back, and a building given another
// use function by id.
#pragma once

#include "core/VdDataNode.h"
#include "core/VdReadWrite.h"
#include "model/VdGebouw.h"

#include <QBuffer>
#include <QByteArray>

#include <memory>

inline QByteArray WriteNode(const TDataNode &node)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    auto writer = TWriterFactory::CreateFromBinStream(buffer);
    node.WriteToStream(*writer);
    return bytes;
}

inline void ReadNode(TDataNode &node, QByteArray bytes, const TCookie &cookie = kCookieVDFL400)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    auto reader = TReaderFactory::CreateFromBinStream(buffer);
    node.ReadFromStream(*reader, cookie);
}

// The building's use function with another id, the rest as it was.
inline void SetFunctie(TGebouw &gebouw, TGebouwFunctie id)
{
    TGebruiksFunctie functie;
    functie.Assign(*gebouw.GetGebruiksFunctie());
    functie.SetID(id);
    gebouw.SetGebruiksFunctie(functie);
}
