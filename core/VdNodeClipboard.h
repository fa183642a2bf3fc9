// VdNodeClipboard.h
#pragma once

#include <QByteArray>
#include <QString>

class TDataNode;

// The private clipboard format of data nodes. Neighbourhoods and buildings are copied between places of
// a project as their own stream (the sections of the project file) in the binary stream form, preceded
// by two file headers: the class name of the copied node and the name of the tree view it came from.
// The clipboard carries it under the MIME type named after the format.
inline const QString kNodeClipboardFormat = QStringLiteral("VDproprietary");
QString NodeClipboardMimeType();

// What a pasted building's design scenario is called: this prefix and the source's name.
inline const QString kKopieVanPrefix = QStringLiteral("Kopie van ");

// The payload of a node: the two headers and the node's stream.
QByteArray NodeClipboardPayload(const TDataNode &node);
// Whether the clipboard holds a node now; the main window enables its paste command by it.
bool ClipboardHoldsNode();

// While one is alive, every data node read from a stream takes a fresh id from the node id counter
// instead of the id the stream carries, so that a pasted copy never shares an id with its source or
// with any other node of the project. Scopes nest.
class TFreshNodeIds final {
public:
    TFreshNodeIds();
    ~TFreshNodeIds();
    TFreshNodeIds(const TFreshNodeIds &) = delete;
    TFreshNodeIds &operator=(const TFreshNodeIds &) = delete;

    static bool Active();
};
