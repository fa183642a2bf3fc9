// RWSampleTree.h: a small tree of nested sections holding every kind of value, written and read the way
// persistent classes do it, so that every medium is tested on the same data.
#pragma once

#include "core/VdReadWrite.h"

#include <QBuffer>
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <cstring>

// The defaults are picked to break a careless medium. Name has letters outside Latin-1 and a
// number with leading zeros, Big needs more than 32 bits, Memo has an equals sign and ends with an
// empty line, Data starts with a zero byte, and KidText would turn into 1.1 if it were taken as a
// number.
struct RWSampleTree {
    QString Header = QStringLiteral("VDFL400");
    QString Name = QStringLiteral("Café Ĳsselmeer € 0012");
    int32_t Id = -7;
    int64_t Big = -(int64_t(1) << 40) - 3;
    double Area = 1234.56789012345;
    bool Active = true;
    QStringList Memo{QStringLiteral("eerste regel"), QStringLiteral("a=b"), QString()};
    QByteArray Data = QByteArray::fromHex("00ff10203040");
    std::array<unsigned char, 8> Stamp{1, 2, 3, 4, 5, 6, 7, 0xFF};
    int32_t KidId = 8;
    QString KidText = QStringLiteral("1.10");
    int32_t After = 9;
    int32_t GatedValue = 42; // written from version 400 on

    // Compares each member, the header included, and doubles exactly, so Area must return to the
    // last bit.
    bool operator==(const RWSampleTree &) const = default;
};

// Takes three digits after the first four characters: VDFL400 gives 400. Text that is no number
// gives 0, which leaves the gated value out.
inline int SampleVersion(const QString &cookie)
{
    return cookie.mid(4, 3).toInt();
}

inline void WriteSampleTree(IWriter &writer, const RWSampleTree &tree)
{
    writer.WriteFileHeader(tree.Header);
    writer.StartSection(QStringLiteral("TProject"), QString());
    writer.WriteString(tree.Name, QStringLiteral("Naam"));
    writer.WriteInteger(tree.Id, QStringLiteral("ID"));
    writer.WriteInt64(tree.Big, QStringLiteral("Groot"));
    writer.WriteDouble(tree.Area, QStringLiteral("Oppervlak"));
    writer.WriteBoolean(tree.Active, QStringLiteral("Actief"));
    writer.WriteStringList(tree.Memo, QStringLiteral("Memo"));
    QBuffer data;
    data.setData(tree.Data);
    data.open(QIODevice::ReadOnly);
    writer.WriteStream(data, QStringLiteral("Data"));
    writer.WriteBlob(tree.Stamp.data(), int(tree.Stamp.size()), QStringLiteral("Stamp"));
    // The reader has the same condition. If the two differed, the reads after this point would no
    // longer match what was written.
    if (SampleVersion(tree.Header) >= 400)
        writer.WriteInteger(tree.GatedValue, QStringLiteral("Nieuw"));

    // The key ID is used again here, so a medium must keep the names of a section apart from those
    // of its parent.
    writer.StartSection(QStringLiteral("TWijk"), QString());
    writer.WriteInteger(tree.KidId, QStringLiteral("ID"));
    writer.StartSection(QStringLiteral("BouwdeelMat"), QString());
    writer.WriteString(tree.KidText, QStringLiteral("Code"));
    writer.EndSection();
    // A section without values, which must still be found and closed on reading.
    writer.StartSection(QStringLiteral("Leeg"), QString());
    writer.EndSection();
    writer.EndSection();

    // Written after the nested sections, so a reader must pick up its place in the outer section
    // again.
    writer.WriteInteger(tree.After, QStringLiteral("Na"));
    writer.EndSection();
}

// Reads what WriteSampleTree wrote; raises whatever the reader raises on damaged input.
inline RWSampleTree ReadSampleTree(IReader &reader)
{
    // A new tree already holds the sample values. Clearing these members first keeps a read that
    // does nothing from looking like a success.
    RWSampleTree tree;
    tree.Name.clear();
    tree.Memo.clear();
    tree.Data.clear();
    tree.Stamp.fill(0);
    // Remains 0 when the header's version is below 400, since the value is not read then.
    tree.GatedValue = 0;
    reader.ReadFileHeader(tree.Header);
    StartExpectedSection(reader, QStringLiteral("TProject"));
    reader.ReadString(tree.Name, QStringLiteral("Naam"));
    reader.ReadInteger(tree.Id, QStringLiteral("ID"));
    reader.ReadInt64(tree.Big, QStringLiteral("Groot"));
    reader.ReadDouble(tree.Area, QStringLiteral("Oppervlak"));
    reader.ReadBoolean(tree.Active, QStringLiteral("Actief"));
    reader.ReadStringList(tree.Memo, QStringLiteral("Memo"));
    QBuffer data;
    data.open(QIODevice::ReadWrite);
    reader.ReadStream(data, QStringLiteral("Data"));
    tree.Data = data.data();
    reader.ReadBlob(tree.Stamp.data(), int(tree.Stamp.size()), QStringLiteral("Stamp"));
    if (SampleVersion(tree.Header) >= 400)
        reader.ReadInteger(tree.GatedValue, QStringLiteral("Nieuw"));

    StartExpectedSection(reader, QStringLiteral("TWijk"));
    reader.ReadInteger(tree.KidId, QStringLiteral("ID"));
    StartExpectedSection(reader, QStringLiteral("BouwdeelMat"));
    reader.ReadString(tree.KidText, QStringLiteral("Code"));
    reader.EndSection();
    StartExpectedSection(reader, QStringLiteral("Leeg"));
    reader.EndSection();
    reader.EndSection();

    reader.ReadInteger(tree.After, QStringLiteral("Na"));
    reader.EndSection();
    return tree;
}
