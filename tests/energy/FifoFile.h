// FifoFile.h
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// A FIFO in a folder of the test's own that holds `bytes` behind a write end the object keeps open. A
// reader that opened it would neither wait for a writer nor find it empty, so a test that expects the
// FIFO refused fails, rather than hangs, when it is opened after all.
class TFilledFifo {
public:
    explicit TFilledFifo(const QByteArray &bytes, const QString &name = QStringLiteral("pijp.csv"))
        : FPath(FDir.filePath(name))
    {
        const QByteArray path = QFile::encodeName(FPath);
        EXPECT_EQ(::mkfifo(path.constData(), 0600), 0);
        FWriter = ::open(path.constData(), O_RDWR | O_NONBLOCK);
        EXPECT_GE(FWriter, 0);
        EXPECT_EQ(::write(FWriter, bytes.constData(), bytes.size()),
                  bytes.size()); // within the pipe's buffer
    }
    ~TFilledFifo()
    {
        if (FWriter >= 0)
            ::close(FWriter);
    }
    TFilledFifo(const TFilledFifo &) = delete;
    TFilledFifo &operator=(const TFilledFifo &) = delete;

    const QString &Path() const { return FPath; }

private:
    QTemporaryDir FDir;
    QString FPath;
    int FWriter = -1;
};
