// NodeStreamBytes.h
// A node written into the binary stream, and such bytes read back into a node.
#pragma once

#include "core/VdDataNode.h"
#include "core/VdReadWrite.h"

#include <QBuffer>
#include <QByteArray>

#include <memory>

inline QByteArray WriteNodeBytes(const TDataNode &node)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    {
        const std::unique_ptr<IWriter> writer = TWriterFactory::CreateFromStream(buffer);
        node.WriteToStream(*writer);
    }
    return data;
}

inline void ReadNodeBytes(TDataNode &node, QByteArray data, const TCookie &cookie = kCookieVDFL400)
{
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    const std::unique_ptr<IReader> reader = TReaderFactory::CreateFromStream(buffer);
    node.ReadFromStream(*reader, cookie);
}
