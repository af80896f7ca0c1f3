// The tax data lookups of the billing screens, over a real database.
#include "core/db/sql_connection.h"
#include "rotinas/fiscal/consultas_tributarias.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"

#include <gtest/gtest.h>

namespace teste_rotinas_fiscal_consultas_tributarias_test {

using namespace consultasTributarias;

namespace {

// Gives each test a branch and two municipalities that tax the same service differently. The tests
// add product, state or segment rows through banco and read them back through cn.
class ConsultasTributarias : public TesteComBanco {
protected:
    void SetUp() override
    {
        // Branch 01 sits in city 00001, whose municipality is 3550308. That chain from branch to
        // city to municipality is what picks the ISS rate when no city is given.
        banco.executar("UPDATE FILIAIS SET CODCIDADE = '00001', ESTADO = 'SP' WHERE CODEMPRESA = '01'");
        banco.executar("INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO, CODMUNICIPIO) VALUES ('00001', 'X', 'SP', "
                       "'3550308')");
        banco.executar("INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO, CODMUNICIPIO) VALUES ('00002', 'Y', 'RJ', "
                       "'3304557')");
        banco.executar("INSERT INTO LISTASERVICOSNFSE (CODMUNICIPIO, CODIGOATIVIDADE, DESCRICAOATIVIDADE, "
                       "CODIGOLISTASERVICO, DESCRICAOLISTASERVICO, ALIQUOTAISS, ISENTO) VALUES ('3550308', 'A1', "
                       "'MANUTENCAO', '14.01', 'REPARO', 5, 'N')");
        banco.executar("INSERT INTO LISTASERVICOSNFSE (CODMUNICIPIO, CODIGOATIVIDADE, DESCRICAOATIVIDADE, "
                       "CODIGOLISTASERVICO, DESCRICAOLISTASERVICO, ALIQUOTAISS, ISENTO) VALUES ('3304557', 'A1', "
                       "'MANUTENCAO RJ', '14.01', 'REPARO', 2, 'S')");
        // Service S00001 has the same activity and list code in both municipalities. Only the
        // municipality separates 5% taxed from 2% exempt.
        banco.executar("INSERT INTO SERVICO_CODATIVIDADE (CODPROD, CODIGOATIVIDADE, CODMUNICIPIO, CODIGOLISTASERVICO) "
                       "VALUES ('S00001', 'A1', '3550308', '14.01')");
        banco.executar("INSERT INTO SERVICO_CODATIVIDADE (CODPROD, CODIGOATIVIDADE, CODMUNICIPIO, CODIGOLISTASERVICO) "
                       "VALUES ('S00001', 'A1', '3304557', '14.01')");
        cn = banco.novaConexao();
    }

    void produtoDetalhe(const char* colunas, const char* valores)
    {
        // Both pieces go into the SQL as they are, so text values must bring their own quotes and
        // the two lists must match in number and order. The product is always 000001, the one
        // pisCofins() asks for.
        banco.executar(QStringLiteral("INSERT INTO PRODUTODETALHE (CODPROD, %1) VALUES ('000001', %2)")
                           .arg(QLatin1String(colunas), QLatin1String(valores)));
    }
    // The defaults describe a branch with regime "3" that does generate the credit, with fallback
    // rates of 1.65 for PIS and 7.6 for COFINS. A test overrides only what it is about.
    TDadosPisCofins pisCofins(bool Entrada, const char* Regime = "3", const char* NaoGera = "0", double Perc = 1.65)
    {
        TDadosPisCofins d;
        // Junk goes in first, so a result that comes back empty or with a code proves that the
        // routine reset the field.
        d.CstPis = QStringLiteral("lixo");
        PRetornaPisCofins(cn.get(), QStringLiteral("01"), QStringLiteral("000001"), QString::fromLatin1(Regime),
                          QString::fromLatin1(NaoGera), Perc, 7.6, Entrada, d);
        return d;
    }

    std::unique_ptr<TSQLConnection> cn;
};

TEST_F(ConsultasTributarias, IssDoServicoNoMunicipioDaFilialOuDaCidade)
{
    EXPECT_EQ(FAliquotaISSProduto(cn.get(), QStringLiteral("S00001"), QStringLiteral("01")), 5.0);
    // A service with no activity row gives -1 here, which keeps "not found" apart from a genuine
    // rate of 0. PRetornaDadosISS has no such marker and leaves 0.
    EXPECT_EQ(FAliquotaISSProduto(cn.get(), QStringLiteral("S00009"), QStringLiteral("01")), -1.0);

    TListaServicosNfe dados;
    // The empty city means the branch's own city: 00001, municipality 3550308, 5%.
    PRetornaDadosISS(cn.get(), QStringLiteral("S00001"), QStringLiteral("01"), QString(), dados);
    EXPECT_EQ(dados.AliquotaISS, 5.0);
    EXPECT_EQ(dados.CodMunicipio, QStringLiteral("3550308"));
    EXPECT_FALSE(dados.Isento);
    // A given city wins over the branch's: 00002 leads to municipality 3304557, so the rate falls
    // to 2 and the service is exempt.
    PRetornaDadosISS(cn.get(), QStringLiteral("S00001"), QStringLiteral("01"), QStringLiteral("00002"), dados);
    EXPECT_EQ(dados.AliquotaISS, 2.0);
    EXPECT_TRUE(dados.Isento);
    // The same structure is reused while it still holds the 2% exempt answer, so this also checks
    // that old values are cleared when nothing is found.
    PRetornaDadosISS(cn.get(), QStringLiteral("S00009"), QStringLiteral("01"), QString(), dados);
    EXPECT_TRUE(dados.CodMunicipio.isEmpty());
    EXPECT_EQ(dados.AliquotaISS, 0.0);

    TListaServicosNfe servico;
    // Set to true on purpose, because the matching row holds ISENTO 'N'. If the routine copied
    // that column, the flag would turn false.
    servico.Isento = true;
    PRetornaServicoNFSe(QStringLiteral("14.01"), QStringLiteral("A1"), QStringLiteral("3550308"), cn.get(), servico);
    EXPECT_EQ(servico.DescricaoAtividade, QStringLiteral("MANUTENCAO"));
    EXPECT_TRUE(servico.Isento);  // left as it was
    PRetornaServicoNFSe(QStringLiteral("99.99"), QStringLiteral("A1"), QStringLiteral("3550308"), cn.get(), servico);
    EXPECT_EQ(servico.DescricaoAtividade, QStringLiteral("MANUTENCAO"));  // no row: unchanged
}

TEST_F(ConsultasTributarias, AliquotaInternaDoEstadoOu18)
{
    // A state's own rate is used only when it is not zero: RJ gives 20, AC has a row with 0 and
    // falls to 18, and ZZ has no row and also falls to 18.
    banco.executar("INSERT INTO ESTADOS (ESTADO, ALIQICM, ALIQICMSST) VALUES ('RJ', 20, 0)");
    banco.executar("INSERT INTO ESTADOS (ESTADO, ALIQICM, ALIQICMSST) VALUES ('AC', 0, 0)");
    EXPECT_EQ(FAliquotaICMSEstado(QStringLiteral("RJ"), cn.get()), 20.0);
    EXPECT_EQ(FAliquotaICMSEstado(QStringLiteral("AC"), cn.get()), 18.0);
    EXPECT_EQ(FAliquotaICMSEstado(QStringLiteral("ZZ"), cn.get()), 18.0);
}

TEST_F(ConsultasTributarias, PisCofinsDeSaida)
{
    // Sales read the columns without ENT, while purchases read the PISENT and COFINSENT ones. Both
    // rates are 0 here, so the CST alone decides whether the fallback applies.
    produtoDetalhe("PIS_CST, ALIQPIS, PIS_ST, COFINS_CST, ALIQCOFINS, COFINS_ST", "'01', 0, 0, '02', 0, 0");
    TDadosPisCofins d = pisCofins(false);
    EXPECT_EQ(d.CstPis, QStringLiteral("01"));
    EXPECT_EQ(d.AliqPis, 1.65);  // "01" without a rate of its own takes the fallback
    EXPECT_EQ(d.CstCofins, QStringLiteral("02"));
    EXPECT_EQ(d.AliqCofins, 0.0);  // "02" keeps the product's 0

    // A branch that issues NF-e under the simplified regime: "99" without reading the product.
    banco.executar("INSERT INTO PARANFE (CODEMPRESA, TIPOAMBIENTE) VALUES ('01', '2')");
    // Regime "1" and a filled NF-e environment are both needed for this shortcut. The product
    // still says "01" and "02", so "99" cannot have come from it.
    d = pisCofins(false, "1");
    EXPECT_EQ(d.CstPis, QStringLiteral("99"));
    EXPECT_EQ(d.CstCofins, QStringLiteral("99"));
    EXPECT_EQ(d.AliqPis, 0.0);
    banco.executar("UPDATE PARANFE SET TIPOAMBIENTE = ''");
    EXPECT_EQ(pisCofins(false, "1").CstPis, QStringLiteral("01"));  // no NF-e environment: the product is read

    // With PIS substitution on, the missing code becomes "99" and the rate stays 0 instead of
    // taking the 1.65 fallback.
    banco.executar("UPDATE PRODUTODETALHE SET PIS_CST = NULL, PIS_ST = 1");
    d = pisCofins(false);
    EXPECT_TRUE(d.PisST);
    EXPECT_EQ(d.CstPis, QStringLiteral("99"));
    EXPECT_EQ(d.AliqPis, 0.0);
}

TEST_F(ConsultasTributarias, PisCofinsDeEntrada)
{
    // The two taxes are set up differently in one row: PIS has no code and no substitution, while
    // COFINS has a code, a rate and substitution.
    produtoDetalhe("PISENT_CST, ALIQPISENT, PISENT_ST, COFINSENT_CST, ALIQCOFINSENT, COFINSENT_ST",
                   "'', 0, 0, '50', 7.6, 1");
    TDadosPisCofins d = pisCofins(true);
    // An empty purchase code becomes "50", and its zero rate takes the fallback of 1.65.
    EXPECT_EQ(d.CstPis, QStringLiteral("50"));
    EXPECT_EQ(d.AliqPis, 1.65);
    EXPECT_TRUE(d.CofinsST);
    EXPECT_EQ(d.CstCofins, QStringLiteral("99"));  // substitution, whatever the code says
    EXPECT_EQ(d.AliqCofins, 0.0);

    // The "1" for NaoGera forces "99" on PIS, which had "50" a moment ago. CofinsST still comes
    // back true, so the product row is read in this case too.
    d = pisCofins(true, "3", "1");
    EXPECT_EQ(d.CstPis, QStringLiteral("99"));
    EXPECT_TRUE(d.CofinsST);

    banco.executar("DELETE FROM PRODUTODETALHE");
    d = pisCofins(true);
    EXPECT_TRUE(d.CstPis.isEmpty());  // no product row: everything stays cleared
    EXPECT_TRUE(d.CstCofins.isEmpty());
}

TEST_F(ConsultasTributarias, RetencaoProdutoFilialECfop)
{
    banco.executar("INSERT INTO CADSEGM (CODSEGMENTO, DESCRICAO, RETEMPISCOFINS) VALUES ('001', 'ATACADO', 'S')");
    EXPECT_TRUE(FSegmentoRetemPisCofins(QStringLiteral("001"), cn.get()));
    EXPECT_FALSE(FSegmentoRetemPisCofins(QStringLiteral("1234"), cn.get()));
    // The four calls share the second argument. Here the segment says yes and the fifth argument
    // says no. In the next call segment 999 has no row and the fifth argument says yes. Either
    // source is enough.
    EXPECT_TRUE(FRetemPisCofins(QStringLiteral("1"), QStringLiteral("S"), QStringLiteral("N"), QStringLiteral("001"), QStringLiteral("N"), cn.get()));
    EXPECT_TRUE(FRetemPisCofins(QStringLiteral("3"), QStringLiteral("S"), QStringLiteral("N"), QStringLiteral("999"), QStringLiteral("S"), cn.get()));
    // In this call and the next the segment and the fifth argument both say yes, so the refusal
    // can only come from the third argument "S" here and the first argument "2" there.
    EXPECT_FALSE(FRetemPisCofins(QStringLiteral("1"), QStringLiteral("S"), QStringLiteral("S"), QStringLiteral("001"), QStringLiteral("S"), cn.get()));  // simplified regime
    EXPECT_FALSE(FRetemPisCofins(QStringLiteral("2"), QStringLiteral("S"), QStringLiteral("N"), QStringLiteral("001"), QStringLiteral("S"), cn.get()));  // a sale

    banco.executar("INSERT INTO PRODUTO (CODPROD, DESCRICAO, TIPOPROD, CFOPDENTROUF, CFOPFORAUF) "
                   "VALUES ('000001', 'X', 'P', '5102', '6102')");
    QString texto;
    FTipoProduto(QStringLiteral("000001"), cn.get(), texto);
    EXPECT_EQ(texto, QStringLiteral("P"));
    // The trailing blank in "SP " must not make the states differ. Compared without trimming, this
    // would return the outside code 6102.
    PRetornaCFOPProduto(QStringLiteral("000001"), QStringLiteral("SP "), QStringLiteral("SP"), cn.get(), texto);
    EXPECT_EQ(texto, QStringLiteral("5102"));
    // Different states select CFOPFORAUF, so the same product now gives 6102.
    PRetornaCFOPProduto(QStringLiteral("000001"), QStringLiteral("SP"), QStringLiteral("RJ"), cn.get(), texto);
    EXPECT_EQ(texto, QStringLiteral("6102"));
    PRetornaEstadoFilial(cn.get(), QStringLiteral("01"), texto);
    EXPECT_EQ(texto, QStringLiteral("SP"));
}

// A plain TEST without the database fixture, since none of these routines takes a connection.
TEST(ConsultasTributariasSemBanco, AvisoDoCstIpiConformeOCfop)
{
    // Has to exist before the first call, because it collects the messages that are checked below.
    DialogosRoteirizados dialogos;
    PAvisaCSTIPICFOP(QStringLiteral("5102"), QStringLiteral("49"));
    // First digit 4 belongs to neither group, so there is no message even with CST 00.
    PAvisaCSTIPICFOP(QStringLiteral("4102"), QStringLiteral("00"));
    PAvisaCSTIPICFOP(QStringLiteral("1102"), QStringLiteral("50"));
    PAvisaCSTIPICFOP(QStringLiteral("6102"), QStringLiteral("50"));
    // An empty CFOP has no first digit to judge and is passed over in silence.
    PAvisaCSTIPICFOP(QStringLiteral(""), QStringLiteral("50"));
    // Five calls and exactly two texts, in call order. 5102 with 49 breaks the minimum of 50 and
    // 1102 with 50 breaks the maximum of 49, while 6102 with 50 sits on the limit and passes.
    EXPECT_EQ(dialogos.textos(),
              QStringList({QStringLiteral("Para operações de saída(CFOP iniciando por 5, 6 ou 7), o CST IPI deve ser "
                                          "maior ou igual a 50."),
                           QStringLiteral("Para operações de entrada(CFOP iniciando por 1, 2 ou 3), o CST IPI deve "
                                          "ser menor que 50.")}));
    // A CST that is not a number raises an exception instead of being treated as 0.
    EXPECT_ANY_THROW(PAvisaCSTIPICFOP(QStringLiteral("5102"), QStringLiteral("X")));
    // Each call fills only one of the two codes. "060" with the flag false counts as substitution,
    // and "0102" with the flag true does not.
    EXPECT_TRUE(FCSTComSubstituicao(QString(), QStringLiteral("060"), false));
    EXPECT_FALSE(FCSTComSubstituicao(QStringLiteral("0102"), QString(), true));
}

}  // namespace

}  // namespace teste_rotinas_fiscal_consultas_tributarias_test
