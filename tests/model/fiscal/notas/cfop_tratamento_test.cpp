// The CFOP of an invoice item chosen among the item's own and the operation
// type's CFOPs by the CSOSN, CST and product links.
#include "core/db/cache_execucao.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "model/fiscal/notas/cfop_tratamento.h"
#include "support/banco_teste.h"
#include "support/conexao_parametros.h"
#include "support/sessao_teste.h"

#include <gtest/gtest.h>

namespace teste_model_fiscal_notas_cfop_tratamento_test {

namespace {

// Seeds the links that the rules consult. CST 090 and CSOSN 0900 are left without links on
// purpose, so the tests can use them to reach the later rules.
class CfopTratamento : public TesteComConexao {
protected:
    void SetUp() override
    {
        TesteComConexao::SetUp();
        for (const char* ligacao : {"('000', '5102')", "('000', '6102')", "('060', '5405')", "('060', '6404')"})
            banco.executar(QStringLiteral("INSERT INTO CST_CFOP (CODTRIBUT, CFOP) VALUES ") + QLatin1String(ligacao));
        // CSOSN codes are stored with four digits while the tests also pass "102" and "500", so
        // the lookup has to pad them.
        for (const char* ligacao : {"('0102', '6102')", "('0102', '5102')", "('0500', '5405')"})
            banco.executar(QStringLiteral("INSERT INTO CSOSN_CFOP (CSOSN, CFOP) VALUES ") + QLatin1String(ligacao));
        // The product's CFOPs differ from the operation's first one, 5102, so an answer of 5405
        // for CST 090 can only come from here. The tests ask for "123", which must find '000123'.
        banco.executar("INSERT INTO PRODUTO (CODPROD, DESCRICAO, CFOPDENTROUF, CFOPFORAUF) "
                       "VALUES ('000123', 'CAFE', '5405', '6404')");
    }
    // The branch issues NF-e; under the Simples Nacional when Simples.
    void nfe(bool Simples)
    {
        // Adds a row without removing an earlier one; a test that changes the regime must delete
        // the row first or update it.
        banco.executar(QStringLiteral("INSERT INTO PARANFE (CODEMPRESA, TIPOAMBIENTE, CODREGTRIBUT) "
                                      "VALUES ('01', '2', '%1')")
                           .arg(Simples ? QStringLiteral("1") : QStringLiteral("3")));
    }
    // With the default texts the candidates are tried in the order 5102, 5405, 6102, 6404.
    QString operacao(const QString& Cst, const QString& Csosn = {}, const char* Cfops1 = "5102/5405",
                     const char* Cfops2 = "6102/6404")
    {
        QString cfop;
        TCFOPTratamento::RetornaCFOPOperacao(cn.get(), QStringLiteral("123"), cfop, QLatin1String(Cfops1),
                                             QLatin1String(Cfops2), Csosn, Cst);
        return cfop;
    }

    ConexaoDosParametros conexaoParametros;
    SessaoDeTeste sessao{QStringLiteral("01")};
};

}  // namespace

TEST_F(CfopTratamento, CandidatosDoTipoDeOperacao)
{
    TCandidatosCFOP c;
    // The second text has five characters after the slash; only four are taken, giving 6404.
    TCFOPTratamento::MontaCFOPsOperacao(QStringLiteral("5102/5405"), QStringLiteral("6102/64041"), c);
    EXPECT_EQ(c, (TCandidatosCFOP{"5102", "5405", "6102", "6404"}));
    // The same variable is reused to show that the candidates of the earlier call are cleared, not
    // merged.
    TCFOPTratamento::MontaCFOPsOperacao(QStringLiteral("5102"), {}, c);
    EXPECT_EQ(c, (TCandidatosCFOP{"5102", "", "", ""}));
    try {
        TCFOPTratamento::MontaCFOPsOperacao(QStringLiteral("51"), QStringLiteral("6102/6404"), c);
        FAIL() << "a first text shorter than a CFOP must be refused";
    } catch (const std::exception& e) {
        EXPECT_EQ(MensagemDe(e), QStringLiteral("O Primeiro CFOP do tipo de operação passado não está preenchido corretamente."));
    }
}

TEST_F(CfopTratamento, CfopDoItemPermitidoPeloCstFica)
{
    TBaseAnaliseCFOP base;
    base.CodProd = QStringLiteral("123");
    base.Cst = QStringLiteral("0");  // padded to 000
    // 6102 is linked to CST 000 but is not among the operation's CFOPs, so getting it back proves
    // that the item's own CFOP was accepted.
    base.Cfop = QStringLiteral("6102");
    base.CfopsOperacao = {QStringLiteral("5102"), QStringLiteral("5405"), {}, {}};
    QString cfop;
    TCFOPTratamento::RetornaCFOPItem(cn.get(), base, cfop);
    EXPECT_EQ(cfop, QStringLiteral("6102"));

    base.Cfop = QStringLiteral("5933");  // not linked: the operation's CFOPs decide
    TCFOPTratamento::RetornaCFOPItem(cn.get(), base, cfop);
    EXPECT_EQ(cfop, QStringLiteral("5102"));
}

TEST_F(CfopTratamento, EscolhaPelasRegras)
{
    // Each expected CFOP tells the rules apart. With CSOSN 102 under the Simples, 5102 comes from
    // the CSOSN link, as CST 060 would give 5405. With CSOSN 500 outside it, 5102 is the
    // operation's first CFOP, as the CSOSN link would give 5405.
    struct Caso {
        const char* nome;
        const char* cst;
        const char* csosn;
        bool simples;
        const char* importaCfop;
        const char* cfop;
    } casos[] = {
        {"CST 060 liga 5405 e 6404: o primeiro candidato que liga", "060", "", false, "N", "5405"},
        {"nenhuma regra: o primeiro CFOP da operação", "090", "", false, "N", "5102"},
        {"CFOPs do produto quando a NF os importa", "090", "", false, "S", "5405"},
        {"CSOSN no Simples vem antes do CST", "060", "102", true, "N", "5102"},
        {"CSOSN fora do Simples não conta", "090", "500", false, "N", "5102"},
        {"CSOSN sem ligação: o CST decide", "060", "0900", true, "N", "5405"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Leaves exactly one parameter row for the case, since nfe() only inserts.
        banco.executar("DELETE FROM PARANFE");
        nfe(c.simples);
        banco.executar(QStringLiteral("UPDATE PARANF SET IMPORTACFOPORCPDV = '%1'").arg(QLatin1String(c.importaCfop)));
        EXPECT_EQ(operacao(QLatin1String(c.cst), QLatin1String(c.csosn)), QLatin1String(c.cfop));
    }
}

TEST_F(CfopTratamento, CfopsDaOperacaoPeloCsosn)
{
    // The result joins the linked candidates, four characters each, without a separator: CSOSN
    // 0102 gives 5102 and 6102, hence "51026102".
    const auto cfops = [&](const char* Csosn, const char* Cst) {
        QString r;
        TCFOPTratamento::RetornaCFOPsCsosnOperacao(cn.get(), QLatin1String(Csosn), r, QStringLiteral("5102/5405"),
                                                   QStringLiteral("6102/6404"), QLatin1String(Cst));
        return r;
    };
    nfe(false);
    EXPECT_EQ(cfops("102", "060"), QString());  // not under the Simples Nacional
    banco.executar("UPDATE PARANFE SET CODREGTRIBUT = '1'");
    EXPECT_EQ(cfops("102", "060"), QStringLiteral("51026102"));
    EXPECT_EQ(cfops("900", "060"), QStringLiteral("54056404"));  // no CSOSN link: the CST's
    // The CST is consulted only when a CSOSN was given and had no link; without a CSOSN the result
    // is empty even though CST 060 has links.
    EXPECT_EQ(cfops("", "060"), QString());
    // The row still says Simples Nacional, but without an environment the branch does not count as
    // issuing NF-e.
    banco.executar("UPDATE PARANFE SET TIPOAMBIENTE = NULL");  // no NF-e
    EXPECT_EQ(cfops("102", "060"), QString());
}

// A billing asks the same question at every line: within a run the links
// and parameters are read once, each question kept apart by its codes and
// candidates.
TEST_F(CfopTratamento, MesmaPerguntaNaExecucaoLidaUmaVez)
{
    nfe(true);
    // Must stay in scope for the whole test, as it keeps the run open. The other tests have no
    // such object and see their parameter changes at the next call.
    const TCacheExecucao execucao;
    EXPECT_EQ(operacao("060"), QStringLiteral("5405"));
    // Taken after the first question has filled the cache, so an equal count later means that the
    // repeat ran no command at all.
    const quint64 antes = cn->ComandosExecutados();
    EXPECT_EQ(operacao("060"), QStringLiteral("5405"));
    EXPECT_EQ(cn->ComandosExecutados(), antes);
    // Swapping the texts makes the order 6102, 6404, 5102, 5405, and the first one linked to CST
    // 060 is 6404. A cache key that ignored the candidates would answer 5405 again.
    EXPECT_EQ(operacao("060", {}, "6102/6404", "5102/5405"), QStringLiteral("6404"));
    EXPECT_EQ(operacao("060", "102"), QStringLiteral("5102"));
    EXPECT_EQ(operacao("000"), QStringLiteral("5102"));
}

TEST_F(CfopTratamento, FalhaComProdutoECst)
{
    banco.executar("DROP TABLE CST_CFOP");  // a rule whose query cannot run
    TBaseAnaliseCFOP base;
    base.CodProd = QStringLiteral("123");
    base.Cst = QStringLiteral("060");
    base.CfopsOperacao = {QStringLiteral("5102"), {}, {}, {}};
    QString cfop;
    try {
        TCFOPTratamento::RetornaCFOPItem(cn.get(), base, cfop);
        FAIL() << "the failure must reach the caller";
    } catch (const std::exception& e) {
        // Only the start is compared, because the reason after it is the database's own text. The
        // product appears as the caller gave it, "123", without padding.
        EXPECT_TRUE(MensagemDe(e).startsWith(
            QStringLiteral("Ocorreu um problema ao buscar CFOP do Item.\rProduto: 123\rCST: 060\rMotivo: ")))
            << e.what();
    }
}

}  // namespace teste_model_fiscal_notas_cfop_tratamento_test
