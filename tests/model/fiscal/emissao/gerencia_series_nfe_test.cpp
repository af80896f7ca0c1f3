// The NF-e series of each workstation and the numbering of each series of a
// branch, as the series management screen reads and saves them.
#include "access/sessao/sessao.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "model/fiscal/emissao/gerencia_series_nfe_controller.h"
#include "support/banco_teste.h"
#include "support/maquina_teste.h"

#include <gtest/gtest.h>

namespace teste_model_fiscal_emissao_gerencia_series_nfe_test {

namespace {

// Fixture for the series tests: members are built first, then SetUp gives the workstation its disk
// serial and branch 01 the integration series 1. Tests call the controller and check what it left
// in the tables through separate queries.
class SeriesNfe : public TesteComBanco {
protected:
    void SetUp() override
    {
        // A workstation is known by name and disk serial together; the row saved for it is looked
        // up below by CAIXA1 and HD1.
        maquina.serieHD = QStringLiteral("HD1");
        filial(QStringLiteral("1"));
    }
    // The session is one shared instance, so without this the branch and user chosen here would
    // carry over into the next test.
    void TearDown() override { TSessao::destruirInstancia(); }

    // Changes the integration series of branch 01 and enters the branch again. The update comes
    // first, so what the session reads from DefineFilial on already holds the new value.
    void filial(const QString& serieIntegra)
    {
        banco.executar(QStringLiteral("UPDATE FILIAIS SET SERIESINTEGRA = '%1' WHERE CODEMPRESA = '01'").arg(serieIntegra));
        TSessao::getInstancia()->DefineFilial(QStringLiteral("01"));
        TSessao::getInstancia()->DefineUsuario(QStringLiteral("ADMIN"));
    }
    // Returns the log as sorted "table|key|text" lines. It reads through a connection of its own,
    // so entries a failed save rolled back do not appear.
    QStringList auditoria()
    {
        QStringList linhas;
        auto cn = banco.novaConexao();
        TSQLQuery q(cn.get());
        q.SQL().append(QStringLiteral("SELECT NOMETAB, CHAVE, ACAO, OBSERVACAO FROM MOVLOG"));
        for (q.Open(); !q.Eof(); q.Next())
            linhas << q.FieldByName(QStringLiteral("NOMETAB")).AsString() + QLatin1Char('|')
                          + q.FieldByName(QStringLiteral("CHAVE")).AsString() + QLatin1Char('|')
                          + q.FieldByName(QStringLiteral("OBSERVACAO")).AsString();
        // The query has no ORDER BY, so sorting makes the comparison independent of the order in
        // which the rows come back.
        linhas.sort();
        return linhas;
    }

    MaquinaDeTeste maquina{QStringLiteral("CAIXA1")};
    // Built before SetUp runs and kept while the first test switches series, so it has to consult
    // the branch at call time, not at construction.
    TGerenciaSeriesNFeController controller;
};

TEST_F(SeriesNfe, PrimeiraAberturaGravaASerieDaEstacao)
{
    // The branch's series becomes two digits: "7" is padded to "07", "123" keeps its last two as
    // "23", and an empty or non-numeric one such as "U" falls back to "01".
    const struct {
        const char* integra;
        const char* serie;
    } casos[] = {{"1", "01"}, {"7", "07"}, {"12", "12"}, {"123", "23"}, {"", "01"}, {"U", "01"}};
    for (const auto& c : casos) {
        // A row left by the previous case would be found and returned, and the new integration
        // series would never be used.
        banco.executar("DELETE FROM SERIESNFMAQUINA");
        filial(QLatin1String(c.integra));
        auto linha = controller.RetornaSerieMaquina();
        ASSERT_TRUE(linha);
        EXPECT_EQ(linha->GetSerie(), QLatin1String(c.serie)) << c.integra;
        // The call that creates the row returns Id 0 although the row is already stored; the
        // generated Id appears from the next read on.
        EXPECT_EQ(linha->GetId(), 0);
        EXPECT_EQ(banco.valor("SELECT SERIE FROM SERIESNFMAQUINA WHERE NOMEMAQUINA = 'CAIXA1' AND SERIALHD = 'HD1'")
                      .toString(),
                  QLatin1String(c.serie));
    }
    // Found from then on, with its Id.
    EXPECT_GT(controller.RetornaSerieMaquina()->GetId(), 0);
    // The last case left one row and reading it again must not add another. Creating it on first
    // opening is not logged either.
    EXPECT_EQ(banco.valor("SELECT COUNT(*) FROM SERIESNFMAQUINA").toInt(), 1);
    EXPECT_TRUE(auditoria().isEmpty());
}

TEST_F(SeriesNfe, UltimoNumeroDaSerieOuContadorAntigoDaSerieIntegracao)
{
    // With no numbering row yet, the old counter answers 345, but for the integration series
    // alone: series 02 gets 0. An empty series argument means the series of the line itself. Once
    // a numbering row exists its 50 wins over 345.
    banco.executar("INSERT INTO NUMERNF (CODEMPRESA, NUMNF) VALUES ('01', 345)");
    auto linha = controller.RetornaSerieMaquina();
    EXPECT_EQ(controller.RetornaUltimoNumero(*linha, {}), 345);
    EXPECT_EQ(controller.RetornaUltimoNumero(*linha, QStringLiteral("02")), 0);
    banco.executar("INSERT INTO NUMERACAOSERIENFE (CODEMPRESA, SERIE, NUMERO, SERIEELETRONICA) VALUES ('01', '01', 50, '7')");
    EXPECT_EQ(controller.RetornaUltimoNumero(*linha, {}), 50);
    // Filled beforehand so that the second call proves the output is emptied when series 02 has no
    // row, rather than left with an earlier value.
    QString eletronica = QStringLiteral("x");
    controller.RetornaSerieEletronica(*linha, {}, eletronica);
    EXPECT_EQ(eletronica, QStringLiteral("7"));
    controller.RetornaSerieEletronica(*linha, QStringLiteral("02"), eletronica);
    EXPECT_EQ(eletronica, QString());
    EXPECT_TRUE(controller.ExisteSerieEletronica(QStringLiteral("7"), QStringLiteral("01")));
}

TEST_F(SeriesNfe, GravacaoComAuditoria)
{
    auto linha = controller.RetornaSerieMaquina();
    controller.GravaSerieNumeracao(*linha, 100, QString());
    // Saving again unchanged writes nothing.
    controller.GravaSerieNumeracao(*linha, 100, QString());
    // The number stays 100 and just the electronic series changes, yet this is saved and logged as
    // a change of number, "De 100 para 100".
    controller.GravaSerieNumeracao(*linha, 100, QStringLiteral("5"));
    // Moves the workstation to series 02 and opens a numbering row for it; the row of series 01
    // keeps its 100.
    linha->SetSerie(QStringLiteral("02"));
    controller.GravaSerieNumeracao(*linha, 7, QString());
    EXPECT_EQ(banco.valor("SELECT SERIE FROM SERIESNFMAQUINA").toString(), QStringLiteral("02"));
    EXPECT_EQ(banco.valor("SELECT NUMERO FROM NUMERACAOSERIENFE WHERE SERIE = '01'").toInt(), 100);
    EXPECT_EQ(banco.valor("SELECT SERIEELETRONICA FROM NUMERACAOSERIENFE WHERE SERIE = '01'").toString(),
              QStringLiteral("5"));
    EXPECT_EQ(banco.valor("SELECT NUMERO FROM NUMERACAOSERIENFE WHERE SERIE = '02'").toInt(), 7);

    // Keys are generated by the database, so they are read back. Creation entries carry key 0,
    // change entries the Id of the row.
    const QString id = banco.valor("SELECT ID FROM SERIESNFMAQUINA").toString();
    const QString idNumeracao = banco.valor("SELECT ID FROM NUMERACAOSERIENFE WHERE SERIE = '01'").toString();
    // Four saves give 1 + 0 + 1 + 2 entries: the creation, nothing for the repeat, the electronic
    // series, then the workstation change together with the new numbering row.
    QStringList esperada{
                  QStringLiteral("NUMERACAOSERIENFE|0|Criação do Registro para filial: 01 / Serie: 01 / Número NF: 100"),
                  QStringLiteral("NUMERACAOSERIENFE|") + idNumeracao
                      + QStringLiteral("|Alteração do Número da NF para filial: 01 / Serie: 01 / Número NF: De 100 para 100"),
                  QStringLiteral("SERIESNFMAQUINA|") + id
                      + QStringLiteral("|Alteração do Serie para filial: 01 / Maquina: CAIXA1 / Serie: De 01 para 02"),
                  QStringLiteral("NUMERACAOSERIENFE|0|Criação do Registro para filial: 01 / Serie: 02 / Número NF: 7"),
              };
    esperada.sort();
    EXPECT_EQ(auditoria(), esperada);
}

TEST_F(SeriesNfe, FalhaNaGravacaoNaoDeixaNada)
{
    // This already stores the workstation with series 01, so that row is the state the failed save
    // must return to.
    auto linha = controller.RetornaSerieMaquina();
    linha->SetSerie(QStringLiteral("03"));
    try {
        controller.GravaSerieNumeracao(*linha, 10, QStringLiteral("1234"));  // longer than the column
        FAIL() << "an electronic series too long must fail";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Falha ao obter dados de série da filial: ")));
    }
    // The save covers the workstation row, the numbering row and the log as one unit: the overlong
    // value also undoes the change to series 03.
    EXPECT_EQ(banco.valor("SELECT SERIE FROM SERIESNFMAQUINA").toString(), QStringLiteral("01"));
    EXPECT_EQ(banco.valor("SELECT COUNT(*) FROM NUMERACAOSERIENFE").toInt(), 0);
    EXPECT_TRUE(auditoria().isEmpty());
}

TEST_F(SeriesNfe, SerieEmOutraMaquinaENotasEmitidas)
{
    // A second workstation holds series 02, so the check is false while the line has 01 and turns
    // true, naming CAIXA2, once it is set to 02.
    banco.executar("INSERT INTO SERIESNFMAQUINA (CODEMPRESA, SERIE, NOMEMAQUINA, SERIALHD) VALUES ('01', '02', 'CAIXA2', 'HD2')");
    auto linha = controller.RetornaSerieMaquina();
    QString maquinaOutra;
    EXPECT_FALSE(controller.SerieUsadaEmOutraMaquina(*linha, maquinaOutra));
    linha->SetSerie(QStringLiteral("02"));
    EXPECT_TRUE(controller.SerieUsadaEmOutraMaquina(*linha, maquinaOutra));
    EXPECT_EQ(maquinaOutra, QStringLiteral("CAIXA2"));

    // Invoice numbers are stored as zero-padded text but handled as integers, so '00000120' must
    // compare as 120.
    banco.executar("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE) VALUES ('01', '00000120', '01')");
    banco.executar("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE) VALUES ('01', '00000130', 'U')");
    // The last issued number ignores the "U" invoice and gives 120, not 130, while the existence
    // check below does count that invoice.
    EXPECT_EQ(controller.RetornaUltimaNotaEmitida(QStringLiteral("01"), QStringLiteral("01")), 120);
    EXPECT_TRUE(controller.ExisteNotaNumero(QStringLiteral("01"), QStringLiteral("01"), 120));
    // Series "U" counts for the branch's integration series alone.
    EXPECT_TRUE(controller.ExisteNotaNumero(QStringLiteral("01"), QStringLiteral("01"), 130));
    EXPECT_FALSE(controller.ExisteNotaNumero(QStringLiteral("01"), QStringLiteral("02"), 130));
    EXPECT_FALSE(controller.ExisteNotaNumero(QStringLiteral("01"), QStringLiteral("01"), 121));
}

}  // namespace

}  // namespace teste_model_fiscal_emissao_gerencia_series_nfe_test
