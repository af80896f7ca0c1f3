// The routes register without its window, on a real database: the next
// code, the checks, the writes with their integration journal rows in one
// transaction, the usage that keeps a route, the customer counts and the
// materials search.
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/sessao/valores_sistema.h"
#include "registers/sales/cadastro_rotas_bo.h"
#include "registers/sales/pesquisa_materiais.h"
#include "support/banco_teste.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_registers_sales_cadastro_rotas_bo_test {

using ::testing::ElementsAre;

namespace {

// Tests prepare and inspect rows with plain SQL through banco, while the code under test works on
// its own connection, cn.
class Rotas : public TesteComBanco {
protected:
    void SetUp() override
    {
        // A locked row fails after a second instead of the installation's minute.
        banco.pasta().escrever(QStringLiteral("MovantaInstalacao.ini"),
                               QStringLiteral("[Instalacao]\nTempoEsperaBloqueio=1\n"));
        cn = banco.novaConexao();
    }
    // The integration switch outlives a single test, so it is turned off here, even after a failed
    // one, and the next test starts without journal rows.
    void TearDown() override { ValoresSistema().UsaIntegracao = false; }

    void rota(const char* Codigo, const char* Nome = "CENTRO")
    {
        // Inserted around the business object, so no journal row comes from it. The 7 customers
        // match no CLIENTE row, which lets a recount show. The values are pasted into the
        // statement, so a name with an apostrophe would break it.
        banco.executar(QStringLiteral("INSERT INTO ROTAS (CODROTA, NOMEROTA, COMPOSICAO, NUMLOCALIDADES, NUMCLIENTES) "
                                      "VALUES ('%1', '%2', 'BAIRRO A', 1, 7)")
                           .arg(QLatin1String(Codigo), QLatin1String(Nome)));
    }
    static TRota nova(const char* Nome)
    {
        // The code is left unset because Inclui draws it.
        TRota r;
        r.SetNomerota(QLatin1String(Nome));
        r.SetComposicao(QStringLiteral("BAIRRO A, BAIRRO B"));
        r.SetNumlocalidades(2);
        r.SetFrete(15.5);
        return r;
    }
    // The journal rows written ("TABELA CHAVE ACAO"), in the order written.
    QString jornal() const
    {
        // RDB$DB_KEY is the record's physical position, which follows the order of insertion while
        // no deleted row's space is reused. With no rows LIST gives null, read here as an empty
        // string.
        return banco
            .valor("SELECT LIST(L, ' | ') FROM (SELECT TRIM(TABELA) || ' ' || TRIM(CHAVE) || ' ' || TRIM(ACAO) AS L "
                   "FROM MVINTEG ORDER BY RDB$DB_KEY)")
            .toString();
    }
    int rotas() const { return banco.valor("SELECT COUNT(*) FROM ROTAS").toInt(); }

    // The business objects get the bare pointer, so they must not outlive the fixture.
    std::unique_ptr<TSQLConnection> cn;
};

TEST_F(Rotas, ProximoCodigoEConferenciaDoCodigo)
{
    TCadastroRotasBO bo(cn.get());
    EXPECT_EQ(bo.ProximoCodigo().Codigo, QStringLiteral("00001"));
    rota("00009");
    // With only 00009 stored the next code is 00010: it counts on from the stored code instead of
    // filling the gap at 00001, and the padding keeps five digits.
    EXPECT_EQ(bo.ProximoCodigo().Codigo, QStringLiteral("00010"));
    EXPECT_EQ(TCadastroRotasBO::CodigoCompleto(QStringLiteral("7")), QStringLiteral("00007"));

    struct Caso {
        const char* digitado;
        bool inclusao;
        const char* recusa;
    };
    // Only 00009 exists at this point. "9" is completed to 00009 and found; "8" is refused for an
    // existing route but accepted for a new one. An empty refusal means the code passes.
    const Caso casos[] = {
        {"", false, "Código não pode ficar em branco!"},
        {"9", false, ""},
        {"00009", true, "Código já cadastrado!"},
        {"8", false, "Código não cadastrado!"},
        {"8", true, ""},
        {"1a", false, "Codigo da rota tem que ser um número inteiro!"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(bo.ConfereCodigo(QLatin1String(c.digitado), c.inclusao).Recusa, QString::fromUtf8(c.recusa))
            << c.digitado;
}

TEST_F(Rotas, ChecagensDosCampos)
{
    EXPECT_EQ(TCadastroRotasBO::ConfereNome(QStringLiteral("  ")), QStringLiteral("O nome da rota não pode ficar em branco!"));
    EXPECT_EQ(TCadastroRotasBO::ConfereComposicao(QStringLiteral("\n ")),
              QStringLiteral("A composição da rota não pode ficar em branco!"));
    EXPECT_EQ(TCadastroRotasBO::ConfereLocalidades(QString()), QStringLiteral("Nº de localidades não pode ficar em branco!"));
    // Eleven nines are all digits but exceed the largest 32-bit integer, 2147483647, so they get
    // the same refusal as text.
    EXPECT_EQ(TCadastroRotasBO::ConfereLocalidades(QStringLiteral("99999999999")),
              QStringLiteral("Nº de localidades tem que ser um número inteiro!"));
    EXPECT_EQ(TCadastroRotasBO::ConfereFrete(-0.01), QStringLiteral("Valor do frete não pode ser menor que 0 (zero)!"));
    EXPECT_TRUE(TCadastroRotasBO::ConfereFrete(0).isEmpty());
    // Unlike the localities, the customer count may be blank; Numero then turns the blank into 0.
    EXPECT_TRUE(TCadastroRotasBO::ConfereClientes(QString()).isEmpty());
    EXPECT_EQ(TCadastroRotasBO::Numero(QString()), 0);
    EXPECT_EQ(TCadastroRotasBO::Numero(QStringLiteral("12")), 12);
}

TEST_F(Rotas, CadaGravacaoEscreveSuaLinhaDeIntegracaoSoComAIntegracaoLigada)
{
    ValoresSistema().UsaIntegracao = true;
    TCadastroRotasBO bo(cn.get());
    TRota r = nova("CENTRO");
    EXPECT_EQ(bo.Inclui(r), QStringLiteral("00001"));
    r.SetNomerota(QStringLiteral("CENTRO NORTE"));
    r.SetNumclientes(0);
    // The test never gives r a code, so this reaches route 00001 only through the code Inclui left
    // in r.
    bo.Altera(r);
    EXPECT_EQ(bo.Retorna(QStringLiteral("00001"))->GetNomerota(), QStringLiteral("CENTRO NORTE"));
    EXPECT_EQ(bo.Retorna(QStringLiteral("00001"))->GetComposicao(), QStringLiteral("BAIRRO A, BAIRRO B"));
    bo.Exclui(QStringLiteral("00001"));
    EXPECT_EQ(rotas(), 0);
    // An alteration goes to the journal as an inclusion.
    EXPECT_EQ(jornal(), QStringLiteral("ROTAS 00001 I | ROTAS 00001 I | ROTAS 00001 E"));

    ValoresSistema().UsaIntegracao = false;
    TRota s = nova("SUL");
    // The table is empty again, so 00001 is drawn a second time. The journal must stay at the
    // three rows from the first half.
    EXPECT_EQ(bo.Inclui(s), QStringLiteral("00001"));
    bo.Exclui(QStringLiteral("00001"));
    EXPECT_EQ(banco.valor("SELECT COUNT(*) FROM MVINTEG").toInt(), 3);
}

TEST_F(Rotas, UmaFalhaDepoisDaLinhaDeIntegracaoNaoDeixaNenhumaDasDuas)
{
    ValoresSistema().UsaIntegracao = true;
    rota("00001");
    banco.executar("CREATE EXCEPTION E_TESTE 'falha do teste'");
    // The two triggers fail at different points: this one stops the delete itself, while the
    // journal's trigger lets 'E' rows in and stops only 'I' rows.
    banco.executar("CREATE TRIGGER ROTAS_FALHA FOR ROTAS BEFORE DELETE AS BEGIN EXCEPTION E_TESTE; END");
    banco.executar("CREATE TRIGGER MVINTEG_FALHA FOR MVINTEG AFTER INSERT AS BEGIN "
                   "IF (NEW.ACAO = 'I') THEN EXCEPTION E_TESTE; END");
    TCadastroRotasBO bo(cn.get());
    // The deletion's row is written before the route goes, then the delete fails.
    EXPECT_THROW(bo.Exclui(QStringLiteral("00001")), std::exception);
    TRota r = nova("NORTE");
    // Here the journal row is what fails, and the new route must not remain either: the count
    // below is still the one route inserted by hand.
    EXPECT_THROW(bo.Inclui(r), std::exception);
    EXPECT_EQ(rotas(), 1);
    EXPECT_EQ(banco.valor("SELECT COUNT(*) FROM MVINTEG").toInt(), 0);
}

TEST_F(Rotas, DuasConexoesPropondoOMesmoCodigoUmaGravaEAOutraFalhaInteira)
{
    ValoresSistema().UsaIntegracao = true;
    auto outra = banco.novaConexao();
    TRota a = nova("LESTE");
    TRota b = nova("OESTE");
    // The outer transaction keeps the first save uncommitted while the second runs, so the other
    // connection can't see 00001 and proposes it too.
    cn->ExecutarEmTransacao([&] {
        TCadastroRotasBO(cn.get()).Inclui(a);
        // The other station draws the same code while this save is open.
        try {
            // Both saves run on one thread, so the first can't commit while this one waits. Only
            // the one-second lock timeout from SetUp ends the wait, with an exception.
            TCadastroRotasBO(outra.get()).Inclui(b);
            ADD_FAILURE() << "the second save of 00001 went through";
        } catch (const std::exception& e) {
            // The exception stops here, so the lambda ends normally and the first save still
            // commits.
            EXPECT_FALSE(MensagemDe(e).isEmpty());
        }
    });
    EXPECT_EQ(banco.valor("SELECT LIST(CODROTA || ' ' || NOMEROTA) FROM ROTAS").toString(), QStringLiteral("00001 LESTE"));
    EXPECT_EQ(jornal(), QStringLiteral("ROTAS 00001 I"));
}

TEST_F(Rotas, ClientesOuVendedoresUsandoARotaImpedemAExclusao)
{
    rota("00001");
    rota("00002");
    rota("00003");
    banco.executar("INSERT INTO CLIENTE (CODCLIENTE, NOME, CODROTA) VALUES ('00000001', 'ANA', '00001')");
    // The seller refers to the route through the numbered column CODROTA7, so the search for
    // sellers has to cover that column. Route 00003 has no user and shows the empty answer.
    banco.executar("INSERT INTO VENDEND (CODVENDEDOR, NOME, CODROTA7) VALUES ('0001', 'JOSE', '00002')");
    TCadastroRotasBO bo(cn.get());
    EXPECT_EQ(bo.UsoQueImpedeExclusao(QStringLiteral("00001")),
              QStringLiteral("A rota não pode ser excluída porque existem clientes utilizando a mesma."));
    EXPECT_EQ(bo.UsoQueImpedeExclusao(QStringLiteral("00002")),
              QStringLiteral("A rota não pode ser excluída porque existem vendedores utilizando a mesma."));
    EXPECT_TRUE(bo.UsoQueImpedeExclusao(QStringLiteral("00003")).isEmpty());
}

TEST_F(Rotas, ContaOsClientesDeUmaRotaEDeTodas)
{
    rota("00001");
    rota("00002");
    for (const char* c : {"00000001", "00000002"})
        banco.executar(QStringLiteral("INSERT INTO CLIENTE (CODCLIENTE, NOME, CODROTA) VALUES ('%1', 'X', '00001')")
                           .arg(QLatin1String(c)));
    // A customer with no route must not be counted for either one.
    banco.executar("INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000003', 'SEM ROTA')");
    TCadastroRotasBO bo(cn.get());
    EXPECT_EQ(bo.ClientesDaRota(QStringLiteral("00001")), 2);
    EXPECT_EQ(bo.ClientesDaRota(QStringLiteral("00002")), 0);
    // An update that touched only routes with customers would leave 00002 at its stored 7.
    bo.RecalculaClientes();
    // Both routes were stored with 7: the empty one gets 0.
    EXPECT_EQ(banco.valor("SELECT LIST(CODROTA || ':' || NUMCLIENTES) FROM (SELECT * FROM ROTAS ORDER BY CODROTA)")
                  .toString(),
              QStringLiteral("00001:2,00002:0"));
}

TEST_F(Rotas, PesquisaDeMateriaisAtivosPorInicioOuPorParteDaDescricao)
{
    // Each text is a ready list of SQL values; the doubled apostrophe in D''AGUA is stored as one.
    // 000003 matches "par" but is inactive, so no search may return it.
    for (const char* linha : {"'000001', 'PARAFUSO 3MM', 'S'", "'000002', 'ARRUELA PARA PARAFUSO', 'S'",
                              "'000003', 'PARAFUSO VELHO', 'N'", "'000004', 'CAIXA D''AGUA', 'S'",
                              "'000005', 'TINTA', 'S'"})
        banco.executar(QStringLiteral("INSERT INTO MATERIAIS (CODMAT, DESCRICAO, ATIVO) VALUES (%1)").arg(QLatin1String(linha)));
    banco.executar("INSERT INTO COMPMATERIAL (CODEMPRESA, CODMAT, ESTOQUE) VALUES ('01', '000001', 12.5)");
    TPesquisaMateriais pesquisa(cn.get());
    const auto codigos = [&](const char* Texto, bool Contendo) {
        QStringList r;
        for (const auto& m : pesquisa.Pesquisa(QString::fromUtf8(Texto), Contendo))
            r << m.CodMat;
        return r;
    };
    EXPECT_THAT(codigos("par", false), ElementsAre(QStringLiteral("000001")));
    // ElementsAre also checks the order, which is by description: ARRUELA comes before PARAFUSO,
    // so 000002 precedes 000001.
    EXPECT_THAT(codigos("par", true), ElementsAre(QStringLiteral("000002"), QStringLiteral("000001")));
    // The typed apostrophe is searched as ordinary text. Alone, as a beginning, it matches nothing
    // and raises no error.
    EXPECT_THAT(codigos("d'a", true), ElementsAre(QStringLiteral("000004")));
    EXPECT_THAT(codigos("'", false), ElementsAre());
    // An empty text matches every active material, sorted ARRUELA, CAIXA, PARAFUSO, TINTA.
    EXPECT_THAT(codigos("", false), ElementsAre(QStringLiteral("000002"), QStringLiteral("000004"),
                                                QStringLiteral("000001"), QStringLiteral("000005")));
    EXPECT_EQ(TPesquisaMateriais::Padrao(QStringLiteral("par"), true), QStringLiteral("%PAR%"));
    EXPECT_EQ(pesquisa.Estoque(QStringLiteral("000001"), QStringLiteral("01")), QStringLiteral("12,50"));
    // A material with no COMPMATERIAL row for the company shows as zero stock, with the same two
    // decimals and comma.
    EXPECT_EQ(pesquisa.Estoque(QStringLiteral("000002"), QStringLiteral("01")), QStringLiteral("0,00"));
}

}  // namespace

}  // namespace teste_registers_sales_cadastro_rotas_bo_test
