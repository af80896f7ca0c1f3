// Test entry point: the application object of the executable's kind, then
// every test of the executable. A business executable has no widgets: a
// QCoreApplication, or a QGuiApplication where fonts, PDF pages or windows
// are needed. A screens executable runs a QApplication (its screens
// headless on the offscreen platform) and focuses controls as the real
// dialogs do.
#include "support/pasta_temporaria.h"

#if defined(MOVANTA_TESTES_TELAS)
#include "core/screens/apresentador_qt.h"
#include "support/dialogos_roteirizados.h"

#include <QApplication>
using AplicacaoTestes = QApplication;
#elif defined(MOVANTA_TESTES_GUI)
#include <QGuiApplication>
using AplicacaoTestes = QGuiApplication;
#else
#include <QCoreApplication>
using AplicacaoTestes = QCoreApplication;
#endif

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
    AplicacaoTestes app(argc, argv);
#if defined(MOVANTA_TESTES_TELAS)
    DialogosRoteirizados::definirFoco(apresentadorQt::focarSePuder);
#endif
    ::testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
