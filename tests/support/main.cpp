// Test entry point: one QApplication for the process (screens run headless
// on the offscreen platform), then every test of the executable.
#include "support/pasta_temporaria.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <gmock/gmock.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The embedded engine's lock files stay in the run's own folder for the
    // whole process, whichever test program folder comes and goes.
    if (!qEnvironmentVariableIsSet("FIREBIRD_LOCK")) {
        const QString bloqueios = raizTemporariaTestes() + QStringLiteral("/firebird");
        QDir().mkpath(bloqueios);
        qputenv("FIREBIRD_LOCK", QFile::encodeName(bloqueios));
    }
    QApplication app(argc, argv);
    ::testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
