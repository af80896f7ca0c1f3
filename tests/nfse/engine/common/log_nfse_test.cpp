/*
 * Checks the process-wide log of the engine by writing through it and reading the file back.
 * CriarLogNFSe sets it up, GetLogNFSe hands out the shared instance and LiberarLogNFSe ends it, so
 * the order of these calls decides what is written. The clock is fixed, which makes the file name
 * and the time stamps predictable.
 */
#include "nfse/engine/common/log_nfse.h"

#include "core/funcoes/relogio.h"
#include "support/pasta_temporaria.h"

#include <QFile>
#include <gtest/gtest.h>
#include <unistd.h>

// The engine's daily log: its file, its lines, and the first creation
// deciding the switch.

namespace teste_nfse_engine_common_log_nfse_test {

namespace {

class LogNFSe : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The log outlives a test, so it is released on both sides; otherwise the first creation
        // of an earlier test would decide for this one.
        LiberarLogNFSe();
        // Two seconds before midnight, so a test can cross into the next day with a small step.
        relogio::fixar(QDateTime(QDate(2026, 12, 19), QTime(23, 59, 58)));
    }
    void TearDown() override
    {
        LiberarLogNFSe();
        relogio::fixar(QDateTime());
    }

    QStringList linhas(const QString& Nome)
    {
        QFile f(pasta.arquivo(QStringLiteral("log/LogNFSE") + Nome + QStringLiteral("20261219.txt")));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        QStringList l = QString::fromUtf8(f.readAll()).split(QStringLiteral("\r\n"));
        // Empty pieces are dropped because the line break at the end of the file would count as
        // one more line. A missing file gives an empty list.
        l.removeAll(QString());
        return l;
    }

    PastaProgramaTemporaria pasta;
};


TEST_F(LogNFSe, LinhasDoLogLigado)
{
    CriarLogNFSe(QStringLiteral("NFSe"), QStringLiteral("S"));
    // This call changes neither the name nor the switch: the log stays on and writes to the NFSe
    // file.
    CriarLogNFSe(QStringLiteral("Outro"), QStringLiteral("N"));
    TLogNFSe* log = GetLogNFSe();
    EXPECT_TRUE(log->Ativo());
    log->Debug(nullptr, QStringLiteral("depurando"));
    log->Info("TClassTransmiteNFSeBHAbcdefghijk", QStringLiteral("enviado"));
    log->Erro("TClassProcessaNFSe", QStringLiteral("falhou"));
    // After midnight it keeps the file of its creation.
    relogio::fixar(QDateTime(QDate(2026, 12, 20), QTime(0, 0, 1)));
    log->Info(nullptr, QStringLiteral("depois"));
    // Releasing writes the closing line, so the four messages make five lines.
    LiberarLogNFSe();

    const QString tid = QString::asprintf("%08X", static_cast<unsigned>(gettid()));
    const QStringList l = linhas(QStringLiteral("NFSe"));
    ASSERT_EQ(l.size(), 5);
    EXPECT_EQ(l[0], QStringLiteral("2026-12-19 23:59:58 %1 DEBUG  : [*] depurando").arg(tid));
    // This class name has exactly 32 characters and needs no padding; the 18 of TClassProcessaNFSe
    // are filled up to 32, and a null class is written as a bare asterisk.
    EXPECT_EQ(l[1], QStringLiteral("2026-12-19 23:59:58 %1 INFO   : [TClassTransmiteNFSeBHAbcdefghijk] enviado").arg(tid));
    EXPECT_EQ(l[2], QStringLiteral("2026-12-19 23:59:58 %1 ERRO   : [%2] falhou")
                        .arg(tid, QStringLiteral("TClassProcessaNFSe").leftJustified(32)));
    EXPECT_TRUE(l[3].endsWith(QStringLiteral("depois")));
    EXPECT_TRUE(l[4].endsWith(QStringLiteral("[%1] **** Log finalizado ****").arg(QStringLiteral("TLogNFSe").leftJustified(32))));
}

TEST_F(LogNFSe, LogAlcancadoAntesDeCriadoFicaMudo)
{
    // Asking for the log first already creates it, switched off; the later creation with S keeps
    // the same instance and does not turn it on.
    TLogNFSe* log = GetLogNFSe();
    CriarLogNFSe(QStringLiteral("NFSe"), QStringLiteral("S"));
    EXPECT_EQ(GetLogNFSe(), log);
    EXPECT_FALSE(log->Ativo());
    log->Info(nullptr, QStringLiteral("nada"));
    EXPECT_TRUE(linhas(QStringLiteral("NFSe")).isEmpty());
}

}  // namespace

}  // namespace teste_nfse_engine_common_log_nfse_test
