// Two workstations on one server database at the same time: what both write
// is kept, the numbers the database draws never collide, a row one holds
// makes the other wait and then hear about the lock, and the stock writer's
// retries between them lose no movement.
#include "support/auditoria_dao_teste.h"
#include "banco_servidor.h"

#include "access/usuarios/aberturacaixa_dao.h"
#include "core/conexao/conexao.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>
#include <gtest/gtest.h>

namespace teste_servidor_estacoes_test {

namespace {

// A workstation program running as a process of its own; killed when the
// test ends, whatever happened.
class ProcessoEstacao {
public:
    ProcessoEstacao(const QString& usuario, int rodadas, int primeiraPausaMs, const PastaProgramaTemporaria& pasta)
        : pronto_(pasta.arquivo(QStringLiteral("pronto"))), pasta_(pasta.caminho())
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("MOVANTA_HOME"), pasta_);
        processo_.setProcessEnvironment(env);
        processo_.start(QStringLiteral(MOVANTA_ESTACAO_SERVIDOR),
                        {usuario, QString::number(rodadas), QString::number(primeiraPausaMs), pronto_,
                         pasta.arquivo(QStringLiteral("largada"))});
    }
    ~ProcessoEstacao()
    {
        if (processo_.state() != QProcess::NotRunning) {
            processo_.kill();
            processo_.waitForFinished(5000);
        }
    }
    bool pronta() const { return QFile::exists(pronto_); }
    bool rodando() const { return processo_.state() != QProcess::NotRunning; }
    void largar() const { QFile(pasta_ + QStringLiteral("largada")).open(QIODevice::WriteOnly); }
    bool terminar(int ms) { return processo_.waitForFinished(ms); }
    int codigo() const { return processo_.exitStatus() == QProcess::NormalExit ? processo_.exitCode() : -1; }
    int esperas()
    {
        saida_ += processo_.readAllStandardOutput();
        const auto m = QRegularExpression(QStringLiteral("esperas=(\\d+)")).match(QString::fromUtf8(saida_));
        return m.hasMatch() ? m.captured(1).toInt() : 0;
    }
    std::string relato()
    {
        saida_ += processo_.readAllStandardOutput();
        return (QString::fromUtf8(saida_) + QString::fromUtf8(processo_.readAllStandardError())).toStdString();
    }

private:
    QProcess processo_;
    QString pronto_;
    QString pasta_;
    QByteArray saida_;
};

class DuasEstacoes : public TesteNoServidor {
protected:
    void SetUp() override
    {
        TesteNoServidor::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        executar(QStringLiteral("INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADESAIDA) VALUES ('000001', 'CAFÉ', 'UN')"));
    }
    // A workstation's settings: the database on the server and the
    // installation's administrator password.
    void configurar(const PastaProgramaTemporaria& estacao, const QString& arquivoConfig, const QString& texto,
                    int esperaBloqueio)
    {
        estacao.escrever(QStringLiteral("MovantaInstalacao.ini"),
                         QStringLiteral("[Instalacao]\nSenhaPadraoAdministrador=%1\nTempoEsperaBloqueio=%2\n")
                             .arg(servidor().senhaSysdba())
                             .arg(esperaBloqueio));
        estacao.escrever(arquivoConfig, texto);
    }
};

TEST_F(DuasEstacoes, GravamAoMesmoTempoSemColisaoESemPerderMovimento)
{
    constexpr int kRodadas = 15;
    // Lock waits of one second; each station's first round holds the stock
    // for longer, so whichever comes second has its wait run out at least
    // once and its writer tries again.
    PastaProgramaTemporaria pasta1, pasta2;
    configurar(pasta1, QStringLiteral("Caminho.Dir"), remoto() + QStringLiteral("\n"), 1);
    configurar(pasta2, QStringLiteral("AliasBDE.ini"),
               QStringLiteral("[MOVANTA]\nSERVER NAME=%1\n").arg(remotoSemPorta()), 1);
    ProcessoEstacao caixa1(QStringLiteral("CAIXA1"), kRodadas, 1500, pasta1);
    ProcessoEstacao caixa2(QStringLiteral("CAIXA2"), kRodadas, 1500, pasta2);

    // Both connected before either starts, so that their rounds overlap.
    const QDeadlineTimer prazo(30000);
    while (!(caixa1.pronta() && caixa2.pronta())) {
        ASSERT_FALSE(prazo.hasExpired()) << caixa1.relato() << caixa2.relato();
        ASSERT_TRUE(caixa1.rodando() && caixa2.rodando()) << caixa1.relato() << caixa2.relato();
        QThread::msleep(10);
    }
    caixa1.largar();
    caixa2.largar();
    ASSERT_TRUE(caixa1.terminar(60000)) << caixa1.relato();
    ASSERT_TRUE(caixa2.terminar(60000)) << caixa2.relato();
    EXPECT_EQ(caixa1.codigo(), 0) << caixa1.relato();
    EXPECT_EQ(caixa2.codigo(), 0) << caixa2.relato();
    // They met on the product's stock, and a writer tried again.
    EXPECT_GT(caixa1.esperas() + caixa2.esperas(), 0);

    constexpr int kTotal = 2 * kRodadas;
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM ABERTURACAIXA")).toInt(), kTotal);
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(DISTINCT ID) FROM ABERTURACAIXA WHERE ID > 0")).toInt(), kTotal);
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM MVGERAL WHERE CODPROD = '000001'")).toInt(), kTotal);
    EXPECT_DOUBLE_EQ(valor(QStringLiteral("SELECT ESTOQUE FROM COMPPROD WHERE CODPROD = '000001' AND "
                                          "CODGRADE = '0000' AND CODEMPRESA = '01'"))
                         .toDouble(),
                     kTotal);
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(DISTINCT ID) FROM AUDITORIA")).toInt(), kTotal);
    for (const char* usuario : {"CAIXA1", "CAIXA2"}) {
        SCOPED_TRACE(usuario);
        EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM MOVLOG WHERE NOMETAB = 'ESTACAO' AND USUARIO = '%1'")
                            .arg(QLatin1String(usuario)))
                      .toInt(),
                  kRodadas);
    }
    // A third station sees both stations' cash open.
    auto cn = conectar();
    TAberturacaixaDao aberturas(cn.get());
    EXPECT_TRUE(aberturas.ExisteCaixaAberto(QStringLiteral("01"), QStringLiteral("CAIXA1"), 0, QDateTime(), 1));
    EXPECT_TRUE(aberturas.ExisteCaixaAberto(QStringLiteral("01"), QStringLiteral("CAIXA2"), 0, QDateTime(), 1));
}

TEST_F(DuasEstacoes, LinhaPresaPorUmaFazAOutraEsperarEReceberOAvisoDeBloqueio)
{
    // The server counts a lock wait in whole seconds, so the wait is at least
    // one second long with a setting of two.
    pasta.escrever(QStringLiteral("MovantaInstalacao.ini"), QStringLiteral("[Instalacao]\nTempoEsperaBloqueio=2\n"));
    auto estacao1 = conectar();
    auto estacao2 = conectar(remotoSemPorta());
    TAuditoriaDaoTeste auditoria1(estacao1.get()), auditoria2(estacao2.get());
    const TCondicaoSQL propria(QStringLiteral("ID = :ID"));

    TAuditoria linha;
    linha.Id = QStringLiteral("1");
    linha.Motivo = QStringLiteral("original");
    ASSERT_TRUE(auditoria1.Inserir(&linha));

    estacao1->StartTransaction({});
    linha.Motivo = QStringLiteral("estação 1");
    ASSERT_TRUE(auditoria1.Atualizar(&linha, propria));

    estacao2->StartTransaction({});
    TAuditoria mesma = linha;
    mesma.Motivo = QStringLiteral("estação 2");
    QElapsedTimer relogio;
    relogio.start();
    try {
        auditoria2.Atualizar(&mesma, propria);
        FAIL() << "a segunda estação gravou sobre a linha presa";
    } catch (const std::exception& e) {
        EXPECT_GE(relogio.elapsed(), 1000);
        EXPECT_LT(relogio.elapsed(), 20000);
        EXPECT_TRUE(TraduzirMensagemErroBanco(e).startsWith(
            QStringLiteral("Interrompa o processo que está executando, está sendo executada uma ação no mesmo "
                           "registro")))
            << TraduzirMensagemErroBanco(e).toStdString();
    }

    // Once the first station is done, the second's new attempt goes through.
    estacao1->Commit({});
    ASSERT_TRUE(auditoria2.Atualizar(&mesma, propria));
    estacao2->Commit({});
    EXPECT_EQ(valor(QStringLiteral("SELECT MOTIVO FROM AUDITORIA WHERE ID = '1'")).toString(), QStringLiteral("estação 2"));
}

}  // namespace

}  // namespace teste_servidor_estacoes_test
