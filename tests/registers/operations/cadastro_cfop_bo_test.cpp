// The CFOP register without its window: whether invoices or operation
// types use a code in any of their four CFOP places, the entry and exit
// checks, and the writes, each whole with its audit and integration rows or
// not at all.
#include "access/sessao/sessao.h"
#include "core/conexao/conexao.h"
#include "core/db/sql_connection.h"
#include "core/sessao/valores_login.h"
#include "core/sessao/valores_sistema.h"
#include "registers/operations/cadastro_cfop_bo.h"
#include "support/banco_teste.h"
#include "support/conexao_parametros.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_registers_operations_cadastro_cfop_bo_test {

using ::testing::ElementsAre;

namespace {

// Fixture for the register's tests. It signs a user in through process-wide objects (login values,
// system values and the session), which outlive a single test, so whatever SetUp changes there
// TearDown has to put back.
class CadastroCfop : public TesteComBanco {
protected:
    void SetUp() override
    {
        // The connection belongs to the TConexao instance and is only borrowed here; the fixture
        // must not delete it.
        conexao = TConexao::getInstancia()->GetConexao();
        ValoresLogin().UsuarioLogado = QStringLiteral("ADMIN");
        ValoresLogin().DataMovimento = QStringLiteral("10/03/2026");
        ValoresLogin().CodigoSistema = QStringLiteral("KWF");
        // With integration on, each successful write is expected to leave a row in MVINTEG. This
        // does not depend on the audit switch, which auditoria sets separately.
        ValoresSistema().UsaIntegracao = true;
        TSessao::getInstancia()->DefineUsuario(QStringLiteral("ADMIN"));
    }
    void TearDown() override
    {
        // Without these resets the ADMIN user, the date and the integration switch would carry
        // over into whichever test runs next in the same process.
        TSessao::destruirInstancia();
        ValoresSistema() = TValoresSistema{};
        ValoresLogin() = TValoresLogin{};
    }
    // Turns the audit log on or off. Call it before the writes whose MOVLOG rows the test looks
    // at.
    void auditoria(bool Ligada)
    {
        // An UPDATE on an empty PARACAD would change nothing and raise no error, so a row is made
        // first.
        if (banco.valor("SELECT COUNT(*) FROM PARACAD").toInt() == 0)
            banco.executar("INSERT INTO PARACAD (USARLOG) VALUES ('N')");
        banco.executar(QStringLiteral("UPDATE PARACAD SET USARLOG = '%1'").arg(Ligada ? "S" : "N"));
        // Dropping the parameters instance keeps values held from before the UPDATE from being
        // used by the writes that follow.
        TParametrosBO::destruirInstancia();
    }
    // Inserts a row directly, past the register's own checks. The code also goes into the
    // description, so 5102 is stored as "CFOP 5102", which differs from the text novo gives and
    // shows whether a stored row was overwritten.
    void cfop(const char* Codigo, int EntradaSaida)
    {
        banco.executar(QStringLiteral("INSERT INTO CFOP (CFOP, DESCRICAO, ENTRADASAIDA, PROCEDENCIA) VALUES ('%1', "
                                      "'CFOP %1', %2, 0)")
                           .arg(QLatin1String(Codigo))
                           .arg(EntradaSaida));
    }
    // Builds a record without saving it. Origin 1, "12" and "S" differ from what cfop stores or
    // leaves out, so the test that reads the row back can tell that Grava wrote these fields.
    static TCfop novo(const char* Codigo, int EntradaSaida, int NaoCalcCusto)
    {
        TCfop c;
        c.SetCfop(QLatin1String(Codigo));
        c.SetDescricao(QStringLiteral("VENDA DE MERCADORIA"));
        c.SetCoddapi(QStringLiteral("12"));
        c.SetGerarecebercfop(QStringLiteral("S"));
        c.SetEntradasaida(EntradaSaida);
        c.SetProcedencia(1);
        c.SetNaocalcprecocustoentrada(NaoCalcCusto);
        return c;
    }
    // Returns two strings in a fixed order: the audit rows of MOVLOG, then the integration rows of
    // MVINTEG, the rows of each joined by '|'. LIST over an empty table gives NULL, which becomes
    // an empty string, so "no rows" is an empty element and the list still has two.
    QStringList rastros() const
    {
        QStringList r;
        for (const char* sql : {"SELECT LIST(TRIM(NOMETAB) || ' ' || TRIM(CHAVE) || ' ' || TRIM(ACAO) || ' ' || "
                                "TRIM(OBSERVACAO), '|') FROM MOVLOG",
                                "SELECT LIST(TRIM(TABELA) || ' ' || TRIM(CHAVE) || ' ' || TRIM(ACAO), '|') FROM "
                                "MVINTEG"})
            r << banco.valor(sql).toString();
        return r;
    }

    ConexaoDosParametros parametros;
    // Null until SetUp runs; the tests pass it to every object they build.
    TSQLConnection* conexao = nullptr;
};

}  // namespace

// A code is in use wherever it stands among the four CFOPs (characters 1 to
// 4 and 6 to 9 of NOP and of NOP2) of an issued invoice, a received invoice
// or an operation type; a code that only overlaps a place is not.
TEST_F(CadastroCfop, CfopEmUsoNasQuatroPosicoesDeCadaTabela)
{
    // One row to insert, the code to ask about and the expected answer.
    struct Caso {
        const char* Insercao;
        const char* Cfop;
        bool EmUso;
    };
    // In '5102/6102' the two codes stand at characters 1 to 4 and 6 to 9. The code 1026 would turn
    // up only if the slash were dropped (51026102), so it must answer false. The last case asks
    // for a code that the inserted row does not hold at all.
    const Caso casos[] = {
        {"INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, NOP) VALUES ('01', '1', '5102/6102')", "5102", true},
        {"INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, NOP) VALUES ('01', '1', '5102/6102')", "6102", true},
        {"INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, NOP2) VALUES ('01', '1', '5405/6404')", "6404", true},
        {"INSERT INTO NFENTRC (CODEMPRESA, NOP) VALUES ('01', '1102')", "1102", true},
        {"INSERT INTO NFENTRC (CODEMPRESA, NOP2) VALUES ('01', '2102')", "2102", true},
        {"INSERT INTO CDOPERC (CODOPER, NOP) VALUES ('001', '5102/6102')", "5102", true},
        // Only the fourth CFOP of an operation type: the second of NOP2.
        {"INSERT INTO CDOPERC (CODOPER, NOP, NOP2) VALUES ('002', '5102/6102', '5405/6404')", "6404", true},
        {"INSERT INTO CDOPERC (CODOPER, NOP, NOP2) VALUES ('003', '5102/6102', '5405/6404')", "1026", false},
        {"INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, NOP) VALUES ('01', '1', '5102/6102')", "5405", false},
    };
    for (const Caso& c : casos) {
        // Each case must see its own row alone. Left in place, the '5405/6404' row of the third
        // case would make the last case find 5405.
        banco.executar("DELETE FROM NFSAIDC");
        banco.executar("DELETE FROM NFENTRC");
        banco.executar("DELETE FROM CDOPERC");
        banco.executar(QLatin1String(c.Insercao));
        EXPECT_EQ(TCadastroCfopBO(conexao).EmUso(QLatin1String(c.Cfop)), c.EmUso) << c.Insercao << " " << c.Cfop;
    }
}

// The number beside each code is the direction: 0 for an entry, 1 for an exit. The first digit
// must then be 1 to 3 or 5 to 7.
TEST_F(CadastroCfop, EntradaESaidaPeloPrimeiroDigito)
{
    // The texts are compared whole, so the carriage return and the double space in the exit
    // message count.
    const QString entrada = QStringLiteral("CFOP inválido. \rCFOP de entrada deve iniciar com 1,2 ou 3.");
    const QString saida = QStringLiteral("CFOP inválido. \rCFOP de saída  deve iniciar com 5,6 ou 7.");
    // 4102 is refused both ways, because 4 lies in neither range. An accepted code answers an
    // empty string.
    const std::tuple<const char*, int, QString> casos[] = {
        {"5102", 0, entrada}, {"1102", 1, saida}, {"4102", 0, entrada}, {"4102", 1, saida},
        {"1102", 0, {}},      {"3101", 0, {}},    {"5102", 1, {}},      {"7101", 1, {}},
    };
    for (const auto& [codigo, entradaSaida, recusa] : casos)
        EXPECT_EQ(TCadastroCfopBO::ValidaEntradaSaida(QLatin1String(codigo), entradaSaida), recusa)
            << codigo << " " << entradaSaida;
}

// Two rows are enough here: one entry and one exit.
TEST_F(CadastroCfop, CfopPadraoDeEntradaTemDeSerUmaEntradaCadastrada)
{
    cfop("1102", 0);
    cfop("5102", 1);
    const QString naoCadastrado = QStringLiteral("CFOP de entrada não cadastrado.");
    // 5102 is registered, but as an exit, so it gets the same answer as 1999, which has no row,
    // and as the empty code. 11a2 holds a letter and gets a different message, about its form and
    // not about the register.
    const std::pair<const char*, QString> casos[] = {
        {"1102", {}}, {"5102", naoCadastrado}, {"1999", naoCadastrado}, {"", naoCadastrado},
        {"11a2", QStringLiteral("CFOP inválido.")},
    };
    TCadastroCfopBO bo(conexao);
    for (const auto& [codigo, recusa] : casos)
        EXPECT_EQ(bo.ValidaCfopEntrada(QLatin1String(codigo)), recusa) << codigo;
}

TEST_F(CadastroCfop, GravacaoComAuditoriaEIntegracao)
{
    auditoria(true);
    TCadastroCfopBO bo(conexao);
    bo.Grava(novo("1102", 0, 1), true);
    TCfop alterado = novo("1102", 0, 0);
    alterado.SetDescricao(QStringLiteral("COMPRA PARA COMERCIALIZACAO"));
    bo.Grava(alterado, false);
    // The query has no WHERE, so it reads the table's single row. The description and the last
    // field are the altered ones (1 became 0); the others keep what the insertion stored.
    EXPECT_EQ(banco.valor("SELECT CFOP || '/' || DESCRICAO || '/' || CODDAPI || '/' || ENTRADASAIDA || '/' || "
                          "PROCEDENCIA || '/' || GERARECEBERCFOP || '/' || NAOCALCPRECOCUSTOENTRADA FROM CFOP")
                  .toString(),
              QStringLiteral("1102/COMPRA PARA COMERCIALIZACAO/12/0/1/S/0"));
    // The audit note follows the cost flag: 1 on the insertion reads "Não calcula", 0 on the
    // alteration reads "Calcula". The integration rows carry only the letter of the write.
    EXPECT_THAT(rastros(), ElementsAre(QStringLiteral("CFOP 1102 Inclusão Não calcula preço de custo do item na "
                                                      "entrada de produtos|CFOP 1102 Alteração Calcula preço de custo "
                                                      "do item na entrada de produtos"),
                                       QStringLiteral("CFOP 1102 I|CFOP 1102 A")));
}

TEST_F(CadastroCfop, FalhaNaGravacaoNaoDeixaRastroEExclusaoIntegraAntes)
{
    auditoria(true);
    // This row takes the code first, so the insertion below collides with it.
    cfop("5102", 1);
    TCadastroCfopBO bo(conexao);
    // A code already there: the insert fails and takes its audit and
    // integration rows with it.
    EXPECT_ANY_THROW(bo.Grava(novo("5102", 1, 0), true));
    // A single "CFOP 5102" shows both that no second row went in and that the stored description
    // was not replaced by "VENDA DE MERCADORIA".
    EXPECT_EQ(banco.valor("SELECT LIST(DESCRICAO) FROM CFOP").toString(), QStringLiteral("CFOP 5102"));
    EXPECT_THAT(rastros(), ElementsAre(QString(), QString()));

    // From here only the integration rows are expected, which shows that the two trails are
    // switched separately.
    auditoria(false);
    bo.Grava(novo("6102", 1, 0), true);
    bo.Exclui(QStringLiteral("5102"));
    EXPECT_EQ(banco.valor("SELECT LIST(CFOP) FROM CFOP").toString(), QStringLiteral("6102"));
    EXPECT_THAT(rastros(), ElementsAre(QString(), QStringLiteral("CFOP 6102 I|CFOP 5102 E")));
}

}  // namespace teste_registers_operations_cadastro_cfop_bo_test
