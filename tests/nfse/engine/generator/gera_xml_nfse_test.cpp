/*
 * Tests the base generator directly, without a city's layout. RPS added to it are split into
 * batches, which are then validated, numbered and written to LOTENFSE and COMPLNFSE. The tests
 * check each of these steps by itself, setting by hand what an earlier step would have supplied.
 * Several of them repeat a call to pin down what happens the second time.
 */
#include "nfse/engine/generator/gera_xml_nfse.h"

#include "access/sessao/sessao.h"
#include "core/funcoes/excecao.h"
#include "nfse/engine/common/log_nfse.h"
#include "support/banco_teste.h"
#include "support/consultas_teste.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

// The shared steps of the NFS-e generators: validation, numbering, the
// provider's data and a batch's bookkeeping rows.

namespace teste_nfse_engine_generator_gera_xml_nfse_test {

namespace {

class GeraXMLNFSe : public TesteComConexao {
protected:
    void SetUp() override
    {
        TesteComConexao::SetUp();
        TSessao::get()->DefineFilial(QStringLiteral("01"));
    }
    void TearDown() override { LiberarLogNFSe(); }

    // Sets the identifying fields alone, with no amounts or taker. The invoice number equals the
    // RPS number, so the default leaves both blank.
    static std::unique_ptr<TObjRPS> rps(const QString& Numero = {}, const QString& Documento = {})
    {
        auto r = std::make_unique<TObjRPS>();
        r->SetNumeroRPS(Numero);
        r->CodDocto = Documento;
        r->CodCliente = QStringLiteral("00000001");
        r->NumNF = Numero;
        r->SerieNF = QStringLiteral("A");
        return r;
    }

    // Joins the rows with commas, so a whole result set can be compared as one string. Queries
    // that return several rows need an ORDER BY for this.
    QString coluna(const QString& Sql) { return consultaTeste::coluna(cn.get(), Sql).join(QLatin1Char(',')); }
};

TEST_F(GeraXMLNFSe, ValidacaoDosLotes)
{
    TClassGeraXMLNFSe gerador(cn.get(), QStringLiteral("01"));
    try {
        // A generator with no RPS is refused at validation, not at construction.
        gerador.PValidaLotesRPS();
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Erro ao validar Lote de RPS: Não existem RPS para enviar!"));
    }
    // A batch takes 50 RPS: the 51st opens a second batch, which holds 1. Blank RPS pass here
    // because the base validation does not ask for their fields.
    for (int i = 0; i < 51; ++i)
        gerador.AdicionaRPS(rps());
    EXPECT_EQ(gerador.Lotes().Count(), 2);
    EXPECT_EQ(gerador.Lotes().Lote(1).Count(), 1);
    EXPECT_NO_THROW(gerador.PValidaLotesRPS());
}

TEST_F(GeraXMLNFSe, NumeracaoDosLotesEDosRPS)
{
    banco.executar("CREATE SEQUENCE G_NUMERORPS01");
    TClassGeraXMLNFSe gerador(cn.get(), QStringLiteral("01"));
    gerador.AdicionaRPS(rps(QStringLiteral("00000123")));
    gerador.AdicionaRPS(rps());
    gerador.GeraIdsLotes(true);
    const QString previa = gerador.Lotes().Lote(0).NumeroLote();
    // Repeating a preview keeps its number, so looking at a request several times does not use up
    // numbers.
    gerador.GeraIdsLotes(true);
    EXPECT_EQ(gerador.Lotes().Lote(0).NumeroLote(), previa);
    // The first real numbering takes over the number shown in the preview. The second one finds it
    // used and moves to the next, previa + 1.
    gerador.GeraIdsLotes(false);
    EXPECT_EQ(gerador.Lotes().Lote(0).NumeroLote(), previa);
    gerador.GeraIdsLotes(false);
    EXPECT_EQ(gerador.Lotes().Lote(0).NumeroLote().toLongLong(), previa.toLongLong() + 1);
    const TObjRPS& primeiro = gerador.Lotes().Lote(0).RPS(0);
    const TObjRPS& segundo = gerador.Lotes().Lote(0).RPS(1);
    EXPECT_EQ(primeiro.GetNumeroRPS(), QStringLiteral("00000123"));
    // The RPS that came with a number keeps it, and the blank one takes 1 from the new sequence.
    // After four numbering calls it is still 1, so it was numbered once. Its series and type
    // receive the defaults 00001 and 1.
    EXPECT_EQ(segundo.GetNumeroRPS(), QStringLiteral("1"));
    EXPECT_EQ(segundo.GetSerieRPS(), QStringLiteral("00001"));
    EXPECT_EQ(segundo.GetTipoRPS(), QStringLiteral("1"));
}

TEST_F(GeraXMLNFSe, DadosDoPrestador)
{
    banco.executar("UPDATE FILIAIS SET CGC = '11222333000181', INSCMUNICIPAL = NULL WHERE CODEMPRESA = '01'");
    TClassGeraXMLNFSe gerador(cn.get(), QStringLiteral("01"));
    try {
        gerador.PAbreDadosBasicos();
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Inscrição Municipal da FILIAL está em branco!"));
    }
    // The tax number is already loaded when the blank registration raises, so a failed opening
    // leaves the generator partly filled.
    EXPECT_EQ(gerador.Cnpj, QStringLiteral("11222333000181"));
    // Branch 99 is not set up here. Opening its data raises nothing, so a caller cannot take the
    // absence of an exception as proof that the branch exists.
    TClassGeraXMLNFSe semFilial(cn.get(), QStringLiteral("99"));
    EXPECT_NO_THROW(semFilial.PAbreDadosBasicos());
}

TEST_F(GeraXMLNFSe, LinhasDoLoteEFalha)
{
    QTemporaryDir pasta;
    const QString assinado = pasta.filePath(QStringLiteral("lote.xml"));
    QFile f(assinado);
    f.open(QIODevice::WriteOnly);
    f.write("<EnviarLoteRpsEnvio/>");
    // Closing flushes the text to disk before GravaComplNFSe reads the file by its path.
    f.close();

    TClassGeraXMLNFSe gerador(cn.get(), QStringLiteral("01"));
    gerador.AdicionaRPS(rps(QStringLiteral("00000001")));
    gerador.AdicionaRPS(rps(QStringLiteral("00000002"), QStringLiteral("000009")));
    TObjLoteRPS& lote = gerador.Lotes().Lote(0);
    lote.SetNumeroLote(QStringLiteral("500"));
    // GeraIdsLotes is not called in this test, so the number, series and type it would assign are
    // set by hand.
    for (int i = 0; i < lote.Count(); ++i) {
        lote.RPS(i).SetSerieRPS(QStringLiteral("A"));
        lote.RPS(i).SetTipoRPS(QStringLiteral("1"));
    }
    banco.executar("INSERT INTO PARANFSE (CODEMPRESA, TIPOAMBIENTE) VALUES ('01', '2')");
    gerador.GravaLoteNFSe(lote);
    // Simulates a batch that has moved on. Saving it again must return the status to 0 and replace
    // the two rows, not add two more.
    banco.executar("UPDATE LOTENFSE SET STATUS = 2");
    gerador.GravaLoteNFSe(lote);
    // The fields are number, status, environment, invoice and document. The first row ends in a
    // colon because its document is blank; COALESCE keeps a null from turning the whole string
    // null.
    EXPECT_EQ(coluna(QStringLiteral("SELECT NUMERORPS || ':' || STATUS || ':' || TIPOAMBIENTE || ':' || NUMNF || ':' "
                                    "|| COALESCE(CODDOCTO, '') FROM LOTENFSE WHERE LOTE = 500 ORDER BY NUMERORPS")),
              QStringLiteral("00000001:0:2:00000001:,00000002:0:2:00000002:000009"));

    gerador.GravaComplNFSe(lote, assinado);
    // A second save of the same batch leaves one row, holding the file's text and the count of 2
    // RPS.
    gerador.GravaComplNFSe(lote, assinado);
    EXPECT_EQ(coluna(QStringLiteral("SELECT LOTERPSASSINADO || ':' || QUANTIDADERPS FROM COMPLNFSE WHERE LOTE = 500")),
              QStringLiteral("<EnviarLoteRpsEnvio/>:2"));
    banco.executar("UPDATE COMPLNFSE SET PROTOCOLO = 'P9' WHERE LOTE = 500");
    EXPECT_EQ(gerador.RetornaProtocolo(500), QStringLiteral("P9"));
    // The second argument is a column name. One that carries further SQL raises instead of
    // returning a value.
    EXPECT_THROW(gerador.RetornaCampoComplNFSe(500, QStringLiteral("PROTOCOLO FROM RDB$DATABASE --")), Exception);

    // A failed batch with an RPS without a document is removed whole.
    gerador.ExcluiLoteRPS(lote);
    // The rows stay in the table with status 7. That includes the RPS with document 000009,
    // because its companion has none.
    EXPECT_EQ(coluna(QStringLiteral("SELECT STATUS FROM LOTENFSE WHERE LOTE = 500 ORDER BY NUMERORPS")),
              QStringLiteral("7,7"));
}

}  // namespace

}  // namespace teste_nfse_engine_generator_gera_xml_nfse_test
