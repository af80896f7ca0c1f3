// The supplier types register without its window: the checks of a typed
// code, the code proposed for a new type, the test that a supplier has a
// type, and the writes, each whole or not at all with its integration row.
#include "core/conexao/conexao.h"
#include "core/db/field.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/sessao/valores_login.h"
#include "core/sessao/valores_sistema.h"
#include "registers/partners/cadastro_tipos_fornecedor_bo.h"
#include "support/banco_teste.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_registers_partners_tipos_fornecedor_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Gives each test the application's connection for the object under test and puts the global
// values back afterwards.
class TiposFornecedor : public TesteComBanco {
protected:
    void SetUp() override
    {
        conexao = TConexao::getInstancia()->GetConexao();
        ValoresLogin().DataMovimento = QStringLiteral("10/03/2026");
    }
    void TearDown() override
    {
        // These values are global to the process. Without the reset, UsaIntegracao switched on by
        // one test would still be on in SemIntegracaoNadaNoJornal and make it depend on the order
        // of the tests.
        ValoresSistema() = TValoresSistema{};
        ValoresLogin() = TValoresLogin{};
    }
    // Lists the integration rows as "table key action", for example "TIPOFOR 001 I". The order is
    // that of the text, not of the writes.
    QStringList integracoes() const
    {
        // A connection of its own sees what was committed, not what is still pending on the
        // connection that the register uses.
        auto cn = banco.novaConexao();
        TSQLQuery q(cn.get());
        q.SQL() << QStringLiteral("SELECT TRIM(TABELA) || ' ' || TRIM(CHAVE) || ' ' || TRIM(ACAO) AS L FROM MVINTEG "
                                  "ORDER BY 1");
        q.Open();
        QStringList r;
        for (; !q.Eof(); q.Next())
            r << q.FieldByName(QStringLiteral("L")).AsString();
        return r;
    }
    static TTipofor tipo(const char* Codigo, const char* Descricao)
    {
        TTipofor t;
        t.SetCodtipo(QLatin1String(Codigo));
        t.SetDesctipo(QString::fromUtf8(Descricao));
        return t;
    }
    // Borrowed from TConexao and not deleted by the fixture.
    TCustomConnection* conexao = nullptr;
};

}  // namespace

TEST_F(TiposFornecedor, CodigoDigitadoConferidoPorOperacao)
{
    banco.executar("INSERT INTO TIPOFOR (CODTIPO, DESCTIPO) VALUES ('002', 'DISTRIBUIDOR')");
    TCadastroTiposFornecedorBO bo(conexao);
    struct Caso {
        const char* digitado;
        bool inclusao;
        const char* recusa;
    };
    // The blank check applies to both operations and treats spaces as blank. A typed code is
    // completed before it is looked up: "2" finds the stored 002, so it is refused in an inclusion
    // and accepted otherwise, while "3" gives the opposite results. An empty Recusa means
    // accepted.
    for (const Caso& c : {Caso{"", true, "Código não pode ficar em branco !"},
                          Caso{"  ", false, "Código não pode ficar em branco !"},
                          Caso{"A1", true, "Código inválido !"},
                          Caso{"2", true, "Código já Cadastrado !"},
                          Caso{"002", true, "Código já Cadastrado !"},
                          Caso{"3", false, "Código não cadastrado !"},
                          Caso{"3", true, ""},
                          Caso{"2", false, ""}}) {
        EXPECT_EQ(bo.ConfereCodigo(QLatin1String(c.digitado), c.inclusao).Recusa, QString::fromUtf8(c.recusa))
            << c.digitado << " " << c.inclusao;
    }
    EXPECT_EQ(TCadastroTiposFornecedorBO::CodigoCompleto(QStringLiteral("7")), QStringLiteral("007"));
}

TEST_F(TiposFornecedor, ProximoCodigoDoMaiorOuPrimeiro)
{
    TCadastroTiposFornecedorBO bo(conexao);
    // With no types stored the numbering starts at 001.
    EXPECT_EQ(bo.ProximoCodigo().Codigo, QStringLiteral("001"));
    banco.executar("INSERT INTO TIPOFOR (CODTIPO, DESCTIPO) VALUES ('009', 'B')");
    banco.executar("INSERT INTO TIPOFOR (CODTIPO, DESCTIPO) VALUES ('003', 'A')");
    // The highest code counts, not the last one inserted: 009 and then 003 are stored, and the
    // proposal is 9 + 1 = 10, completed to 010.
    EXPECT_EQ(bo.ProximoCodigo().Codigo, QStringLiteral("010"));
}

TEST_F(TiposFornecedor, TipoDeAlgumFornecedorEstaEmUso)
{
    banco.executar("INSERT INTO TIPOFOR (CODTIPO, DESCTIPO) VALUES ('001', 'FABRICANTE')");
    banco.executar("INSERT INTO TIPOFOR (CODTIPO, DESCTIPO) VALUES ('002', 'DISTRIBUIDOR')");
    // The supplier's CODTIPO is what puts a type in use: 002 is named by this row and 001 by none.
    banco.executar("INSERT INTO FORNECE (CODFORNEC, NOME, CODTIPO) VALUES ('000001', 'ACME', '002')");
    TCadastroTiposFornecedorBO bo(conexao);
    EXPECT_FALSE(bo.EmUso(QStringLiteral("001")));
    EXPECT_TRUE(bo.EmUso(QStringLiteral("002")));
}

TEST_F(TiposFornecedor, GravacoesComSuaIntegracao)
{
    ValoresSistema().UsaIntegracao = true;
    TCadastroTiposFornecedorBO bo(conexao);
    // Inclui returns the code proposed for the next inclusion, not the one just stored: after 001
    // comes 002.
    EXPECT_EQ(bo.Inclui(tipo("001", "FABRICANTE")).Codigo, QStringLiteral("002"));
    bo.Altera(tipo("001", "INDUSTRIA"));
    EXPECT_EQ(banco.valor("SELECT DESCTIPO FROM TIPOFOR WHERE CODTIPO = '001'").toString(),
              QStringLiteral("INDUSTRIA"));
    bo.Exclui(QStringLiteral("001"));
    EXPECT_EQ(banco.valor("SELECT COUNT(*) FROM TIPOFOR").toInt(), 0);
    // The writes ran as I, A, E; the list is sorted by text, hence A, E, I.
    EXPECT_THAT(integracoes(), ElementsAre(QStringLiteral("TIPOFOR 001 A"), QStringLiteral("TIPOFOR 001 E"),
                                           QStringLiteral("TIPOFOR 001 I")));

    // A code taken meanwhile fails the inclusion whole, its journal row too.
    banco.executar("INSERT INTO TIPOFOR (CODTIPO, DESCTIPO) VALUES ('005', 'OUTRO')");
    // The code 005 was stored straight in the table, past the register, so the inclusion fails at
    // the write itself.
    EXPECT_ANY_THROW(bo.Inclui(tipo("005", "REPETIDO")));
    EXPECT_EQ(banco.valor("SELECT DESCTIPO FROM TIPOFOR WHERE CODTIPO = '005'").toString(), QStringLiteral("OUTRO"));
    // Still the three rows from before: the refused inclusion left no integration row behind, so
    // both writes stand or fall together.
    EXPECT_EQ(integracoes().size(), 3);
}

TEST_F(TiposFornecedor, SemIntegracaoNadaNoJornal)
{
    // UsaIntegracao is left at its default here; the test relies on that default being off.
    TCadastroTiposFornecedorBO bo(conexao);
    bo.Inclui(tipo("001", "FABRICANTE"));
    bo.Exclui(QStringLiteral("001"));
    EXPECT_THAT(integracoes(), IsEmpty());
}

}  // namespace teste_registers_partners_tipos_fornecedor_test
