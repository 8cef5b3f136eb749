#pragma once

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

namespace vizlume {

/// An X server of the test's own, with a mouse and a way to see its screen. The programs on it end with it.
class VirtualDisplay {
public:
    explicit VirtualDisplay(QSize size) : _size(size) {
        const QString geometry = QString("%1x%2x24").arg(size.width()).arg(size.height());
        _server.start("Xvfb", {"-displayfd", "1", "-screen", "0", geometry, "-fbdir", _directory.path(), "-nolisten",
                               "tcp", "-noreset"});
        while (!_server.canReadLine() && _server.waitForReadyRead(kPatience)) {
        }
        _environment.insert("DISPLAY", ":" + _server.readLine().trimmed());
        _environment.insert("QT_QPA_PLATFORM", "xcb");
    }

    ~VirtualDisplay() {
        for (QProcess* process : {&_program, &_server}) {
            process->terminate();
            process->waitForFinished();
        }
    }

    void launch(const QString& program, const QStringList& arguments) { start(_program, program, arguments); }
    bool isRunning() { return !_program.waitForFinished(0) && _program.state() == QProcess::Running; }

    /// Runs xdotool with these words.
    void work(const QString& commands) {
        QProcess tool;
        start(tool, "xdotool", commands.split(' '));
        EXPECT_TRUE(tool.waitForFinished(kPatience) && tool.exitCode() == 0) << qPrintable(commands);
    }

    /// The server keeps its screen in a window dump, whose last bytes are the pixels.
    QImage screen() const {
        QFile dump(_directory.filePath("Xvfb_screen0"));
        const qint64 bytes = 4 * _size.width() * _size.height();
        if (!dump.open(QIODevice::ReadOnly) || !dump.seek(dump.size() - bytes)) return {};
        const QByteArray pixels = dump.read(bytes);
        return QImage(reinterpret_cast<const uchar*>(pixels.data()), _size.width(), _size.height(),
                      QImage::Format_RGB32)
            .copy();
    }

    /// In milliseconds; only a failing test waits this long.
    static constexpr int kPatience = 90'000;

private:
    void start(QProcess& process, const QString& program, const QStringList& arguments) const {
        process.setProcessEnvironment(_environment);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(program, arguments);
    }

    QSize _size;
    QTemporaryDir _directory;
    QProcessEnvironment _environment = QProcessEnvironment::systemEnvironment();
    QProcess _server;
    QProcess _program;
};

}  // namespace vizlume
