/*
 * Checks a simulated fingerprint reader whose finger is the content of a text file. Writing a
 * template into the file presses the finger; the device takes it, empties the file and calls
 * AoCapturar. That happens while the event loop runs, so the test waits with qWaitFor and not with
 * a plain sleep.
 */
#include "platform/dispositivo_biometrico_simulado.h"

#include "support/pasta_temporaria.h"

#include <QFile>
#include <QTest>
#include <gtest/gtest.h>

namespace teste_platform_dispositivo_biometrico_simulado_test {

namespace {

// The file is closed on return, so the template is complete before the caller starts waiting.
void colocaDedo(const QString& arquivo, const QByteArray& modelo)
{
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(modelo);
}

TEST(DispositivoBiometricoSimulado, FingerWrittenIntoTheFileIsCapturedThroughTheEventLoop)
{
    PastaProgramaTemporaria pasta;
    const QString arquivo = pasta.arquivo(QStringLiteral("leitor.txt"));
    TDispositivoBiometricoSimulado dispositivo(arquivo);
    QStringList capturas;
    dispositivo.AoCapturar = [&] { capturas << dispositivo.TemplateCapturado(); };
    ASSERT_TRUE(dispositivo.Abre());

    colocaDedo(arquivo, "POLEGAR\n");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !capturas.isEmpty(); }, 3000));
    EXPECT_EQ(capturas, QStringList{QStringLiteral("POLEGAR")});
    // The finger was lifted: the file is empty again.
    EXPECT_EQ(QFile(arquivo).size(), 0);
    // Blanks around a template do not count, but two empty templates never match.
    EXPECT_TRUE(dispositivo.Compara(QStringLiteral("POLEGAR"), QStringLiteral(" POLEGAR ")));
    EXPECT_FALSE(dispositivo.Compara(QString(), QString()));

    // A closed device captures nothing.
    dispositivo.Fecha();
    colocaDedo(arquivo, "INDICADOR");
    // Both an explicit check and the event loop get their chance to capture.
    dispositivo.VerificaDedo();
    QTest::qWait(50);
    EXPECT_EQ(capturas.size(), 1);
}

TEST(DispositivoBiometricoSimulado, OpeningWithoutAUsableFileFails)
{
    for (const QString& arquivo : {QString(), QStringLiteral("/pasta/que/nao/existe/leitor.txt")}) {
        TDispositivoBiometricoSimulado dispositivo(arquivo);
        EXPECT_THROW(dispositivo.Abre(), std::runtime_error);
        EXPECT_FALSE(dispositivo.Aberto());
    }
}

}  // namespace

}  // namespace teste_platform_dispositivo_biometrico_simulado_test
