/*
 * Starts the built programs as separate processes and checks exit status, output and errors
 * against a table. Each case gets a fresh process, its input in full and then the end of input.
 * The programs are looked up in the directory of the test program itself.
 */
#include <gmock/gmock.h>

#include <QCoreApplication>
#include <QProcess>

namespace vizlume {
namespace {

using testing::MatchesRegex;

TEST(Programs, AnswerOrEndWithAClearLineAndTheirStatus) {
    const struct {
        QString command;
        QByteArray input;
        int status;
        const char* output;
        const char* errors;
    } cases[] = {
        {"vizlume --version", "", 0, "Vizlume [0-9.]+\n", ""},
        {"vizlume --help", "", 0, "usage: vizlume .*--size WxH.*VIZLUME_AP_KEY.*", ""},
        {"vizlume --size 1x1", "", 2, "", "vizlume: --size [^\n]*\n"},
        {"vizlume", "", 1, "", "vizlume: [^\n]*no display[^\n]*\n"},
        {"vizlume-drive", "wait 1\njump\nwait 1\n", 1, "", ".*vizlume: jump: no such command\n"},
        {"vizlume-drive --lang de --service http://127.0.0.1:1", "wait 1\n", 0,
         "(alert Netzwerkfehler \\| [^\n]+\n){3}", ".*"},
    };
    // The xcb platform without `DISPLAY` cannot open a window, which brings about the "no display"
    // case on any machine.
    QProcessEnvironment noDisplay = QProcessEnvironment::systemEnvironment();
    noDisplay.insert("QT_QPA_PLATFORM", "xcb");
    noDisplay.remove("DISPLAY");
    for (const auto& [command, input, status, output, errors] : cases) {
        SCOPED_TRACE(qPrintable(command));
        QStringList words = command.split(' ');
        const QString name = words.takeFirst();
        QProcess program;
        program.setProcessEnvironment(noDisplay);
        program.start(QCoreApplication::applicationDirPath() + '/' + name, words);
        program.write(input);
        // Ends the program's input; one that reads commands until the end would otherwise wait for
        // more.
        program.closeWriteChannel();
        ASSERT_TRUE(program.waitForFinished(120'000));
        // The exit code has meaning only after a normal exit.
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), status);
        // The pattern must match the whole text, so an empty one demands that nothing was printed.
        EXPECT_THAT(program.readAllStandardOutput().toStdString(), MatchesRegex(output));
        EXPECT_THAT(program.readAllStandardError().toStdString(), MatchesRegex(errors));
    }
}

}  // namespace
}  // namespace vizlume
