// The B2B distributor links of the suppliers: the link of a supplier and
// branch with its terms and integration data, the integration data read by
// a condition with its values bound, and the guard that keeps a linked
// supplier from being deleted while the installation integrates.
#include "core/conexao/conexao.h"
#include "core/funcoes/message_util.h"
#include "params/parametros_bo.h"
#include "registers/partners/dados_integracao_b2b_dao.h"
#include "registers/partners/distribuidor_b2b_bo.h"
#include "support/banco_teste.h"
#include "support/conexao_parametros.h"
#include "support/dialogos_roteirizados.h"
#include "support/visao_controles_falsa.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string_view>

namespace teste_registers_partners_distribuidor_b2b_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// The one control name the fake view is built with. The guard puts the focus on it after a
// refusal, so the guard tests read this name back from `visao.foco`.
constexpr std::string_view kControlesGuardaB2B[] = {"CodFornec"};

// The helpers write rows straight through SQL, while the tests read them back through the business
// object, the DAO and the guard, so what is written never passes through the code under test.
class DistribuidorB2B : public TesteComBanco {
protected:
    // Created with the fixture, before SetUp runs, and destroyed before the base fixture, so it is
    // in place for the whole of each test body.
    std::unique_ptr<ConexaoDosParametros> parametros = std::make_unique<ConexaoDosParametros>();

    // One code fixes three columns: 7 gives the code 7, the name DISTRIBUIDORA 7 and a service
    // address ending in 7. The assertions on name and address rely on this.
    void distribuidor(int Codigo, const char* CodFornec, const char* CodEmpresa, int Tipo = 1)
    {
        // `arg` fills the lowest free placeholder, so the code goes in first and replaces all
        // three uses of %1. The two texts then take %2 and %3 together, and the type comes last as
        // %4 although it stands earlier in the VALUES list.
        banco.executar(QStringLiteral("INSERT INTO DISTRIBUIDORB2B (CODIGODISTRIBUIDOR, NOMEDISTRIBUIDOR, "
                                      "TIPODISTRIBUIDOR, CODFORNEC, CODEMPRESA, URLWEBSERVICE, EMAILPARCEIRO) "
                                      "VALUES (%1, 'DISTRIBUIDORA %1', %4, '%2', '%3', 'http://b2b.exemplo/%1', "
                                      "'compras@loja.exemplo')")
                           .arg(Codigo)
                           .arg(QLatin1String(CodFornec), QLatin1String(CodEmpresa))
                           .arg(Tipo));
    }
    // MATCHING on ID_DESCRICAO makes a repeated call replace the value instead of adding a second
    // row. This writes the row only: a test that changes the value after the parameters were read
    // must also call `TParametrosBO::destruirInstancia`.
    void integracaoB2B(int Valor)
    {
        banco.executar(QStringLiteral("UPDATE OR INSERT INTO PARADIV (ID_DESCRICAO, TIPO, CAMPOINTEGER) "
                                      "VALUES ('UTILIZAINTEGRACAOB2B', 'I', %1) MATCHING (ID_DESCRICAO)")
                           .arg(Valor));
    }
    // Renders each item as "code key=value", for example "7 CHPAC=ABC-123", in the order of the
    // list. A caller expecting several rows sorts the result first, since no row order is promised
    // here.
    static QStringList chaves(const TColDadosintegracaob2b& Dados)
    {
        QStringList r;
        for (const auto* d : Dados.Itens())
            r << QStringLiteral("%1 %2=%3").arg(d->GetCodigodistribuidor()).arg(d->GetChave(), d->GetValor());
        return r;
    }
};

}  // namespace

// Distributors 7 and 8 share a branch and a key name but differ in supplier, so a read that
// ignored the distributor's code would show up as an extra or wrong entry.
TEST_F(DistribuidorB2B, LigacaoComPrazosEDadosDeIntegracao)
{
    distribuidor(7, "000010", "01");
    distribuidor(8, "000011", "01");
    banco.executar("INSERT INTO CONDPAG (CODPRAZO, DESCRICAO) VALUES ('030', '30 DIAS')");
    banco.executar("INSERT INTO CONDPAG (CODPRAZO, DESCRICAO) VALUES ('060', '30/60 DIAS')");
    banco.executar("INSERT INTO PRAZOSB2B VALUES (7, 101, 'BOLETO 30', '030')");
    banco.executar("INSERT INTO PRAZOSB2B VALUES (7, 102, 'BOLETO 30/60', '060')");
    // A term whose system term is not registered is left out.
    banco.executar("INSERT INTO PRAZOSB2B VALUES (7, 103, 'CARTAO', '999')");
    banco.executar("INSERT INTO DADOSINTEGRACAOB2B VALUES (7, 'CHPAC', 'ABC-123')");
    banco.executar("INSERT INTO DADOSINTEGRACAOB2B VALUES (8, 'CHPAC', 'OUTRO')");

    auto* bo = TDistribuidorB2BBO::getInstancia();
    // Both calls must give the same instance, not merely equal ones.
    EXPECT_EQ(bo, TDistribuidorB2BBO::getInstancia());
    const auto d = bo->RetornaDistribuidor(QStringLiteral("000010"), QStringLiteral("01"), true);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->GetCodigodistribuidor(), 7);
    EXPECT_EQ(d->GetNomedistribuidor(), QStringLiteral("DISTRIBUIDORA 7"));
    EXPECT_EQ(d->GetTipodistribuidor(), 1);
    EXPECT_EQ(d->GetCodfornec(), QStringLiteral("000010"));
    EXPECT_EQ(d->GetCodempresa(), QStringLiteral("01"));
    EXPECT_EQ(d->GetUrlwebservice(), QStringLiteral("http://b2b.exemplo/7"));
    EXPECT_EQ(d->GetEmailparceiro(), QStringLiteral("compras@loja.exemplo"));
    QStringList prazos;
    for (const auto* p : d->GetPrazos()->Itens())
        prazos << QStringLiteral("%1 %2 %3 %4")
                      .arg(p->GetCodigoprazob2b())
                      .arg(p->GetDescprazob2b(), p->GetCodprazo().trimmed(), p->GetDescPrazoMovanta());
    // Sorted because the test does not fix the order in which the terms are read. The system
    // term's code is trimmed above so that padding from the column cannot decide the comparison.
    prazos.sort();
    // Each entry joins the distributor's own term with the description found in CONDPAG: term 101
    // points to 030, which gives "30 DIAS". Term 103 points to 999, which has no CONDPAG row, so
    // two entries remain out of three.
    EXPECT_THAT(prazos, ElementsAre(QStringLiteral("101 BOLETO 30 030 30 DIAS"),
                                    QStringLiteral("102 BOLETO 30/60 060 30/60 DIAS")));
    EXPECT_THAT(chaves(*d->GetDadosIntegracao()), ElementsAre(QStringLiteral("7 CHPAC=ABC-123")));

    // Without terms asked the list stays empty; the data always comes.
    const auto semPrazos = bo->RetornaDistribuidor(QStringLiteral("000010"), QString(), false);
    // An empty branch means no filter by branch: the link stored for branch 01 is still found.
    ASSERT_NE(semPrazos, nullptr);
    EXPECT_EQ(semPrazos->GetPrazos()->Count(), 0);
    EXPECT_EQ(semPrazos->GetDadosIntegracao()->Count(), 1);

    // Another branch of the same supplier has no link.
    EXPECT_EQ(bo->RetornaDistribuidor(QStringLiteral("000010"), QStringLiteral("02"), true), nullptr);
    // An unknown supplier gives null even without a branch to filter by, so callers must test the
    // result before using it.
    EXPECT_EQ(bo->RetornaDistribuidor(QStringLiteral("000099"), QString(), true), nullptr);
}

// A link without terms or data still carries two real lists. Callers may count or walk them
// without a null test, which is why the pointers are asserted before the counts.
TEST_F(DistribuidorB2B, LigacaoSemDadosNemPrazosVemComListasVazias)
{
    distribuidor(3, "000020", "01");
    const auto d = TDistribuidorB2BBO::getInstancia()->RetornaDistribuidor(QStringLiteral("000020"), QString(), true);
    ASSERT_NE(d, nullptr);
    ASSERT_NE(d->GetPrazos(), nullptr);
    ASSERT_NE(d->GetDadosIntegracao(), nullptr);
    EXPECT_EQ(d->GetPrazos()->Count(), 0);
    EXPECT_EQ(d->GetDadosIntegracao()->Count(), 0);
    // Read by the distributor's code, missing data is an empty list. The DAO's `RetornaLista`
    // differs: it returns null when no row matches.
    EXPECT_EQ(TDistribuidorB2BBO::getInstancia()->RetornaDadosIntegracao(3)->Count(), 0);
}

TEST_F(DistribuidorB2B, DuasFiliaisSemFilialDaPrimeiraLinhaDoBanco)
{
    distribuidor(4, "000030", "02");
    distribuidor(5, "000030", "01");
    auto* bo = TDistribuidorB2BBO::getInstancia();
    const auto d = bo->RetornaDistribuidor(QStringLiteral("000030"), QString(), false);
    ASSERT_NE(d, nullptr);
    // Without a branch either link is acceptable, so callers must not count on getting a
    // particular one. The next assertion shows that naming branch 01 settles it on 5.
    EXPECT_TRUE(d->GetCodigodistribuidor() == 4 || d->GetCodigodistribuidor() == 5);
    EXPECT_EQ(bo->RetornaDistribuidor(QStringLiteral("000030"), QStringLiteral("01"), false)->GetCodigodistribuidor(),
              5);
    // Takes the supplier alone: a link in any branch is enough to count as linked.
    EXPECT_TRUE(bo->FornecedorVinculado(QStringLiteral("000030")));
    EXPECT_FALSE(bo->FornecedorVinculado(QStringLiteral("000031")));
}

TEST_F(DistribuidorB2B, DadosDeIntegracaoPorCondicaoComValoresLigados)
{
    distribuidor(1, "000040", "01");
    banco.executar("INSERT INTO DADOSINTEGRACAOB2B VALUES (1, 'CHPAC', 'X')");
    banco.executar("INSERT INTO DADOSINTEGRACAOB2B VALUES (1, 'TOKEN', 'Y')");
    // Distributor 2 has no row in DISTRIBUIDORB2B. Its data is still returned below, so the DAO
    // reads by the condition alone and does not require a link.
    banco.executar("INSERT INTO DADOSINTEGRACAOB2B VALUES (2, 'CHPAC', 'Z')");
    TDadosintegracaob2bDao dao(TConexao::getInstancia()->GetConexao());
    // An empty condition filters nothing, so all three rows come back, whatever their distributor.
    const auto todos = dao.RetornaLista({});
    ASSERT_NE(todos, nullptr);
    EXPECT_EQ(todos->Count(), 3);
    const auto chpac =
        dao.RetornaLista(TCondicaoSQL(QStringLiteral("CHAVE = :CHAVE"), {{QStringLiteral("CHAVE"), "CHPAC"}}));
    ASSERT_NE(chpac, nullptr);
    QStringList r = chaves(*chpac);
    r.sort();
    EXPECT_THAT(r, ElementsAre(QStringLiteral("1 CHPAC=X"), QStringLiteral("2 CHPAC=Z")));
    // A value that would end the text and add a test is only a value.
    EXPECT_EQ(dao.RetornaLista(TCondicaoSQL(QStringLiteral("CHAVE = :CHAVE"),
                                            {{QStringLiteral("CHAVE"), "X' OR '1' = '1"}})),
              nullptr);
}

TEST_F(DistribuidorB2B, GuardaDaExclusaoPelaIntegracaoB2B)
{
    distribuidor(9, "000050", "02");
    const QString aviso =
        QStringLiteral("Não será permitido a exclusão pois o fornecedor está vinculado a um distribuidor B2B.");
    // An empty `parametro` means that no parameter row is written for the case, which is different
    // from a row holding 0.
    struct Caso {
        const char* nome;
        std::optional<int> parametro;
        const char* fornecedor;
        bool pode;
    };
    // The case without a parameter has to stay first: the later ones write the row and nothing
    // removes it between turns. The link is in branch 02, and the guard receives only the
    // supplier's code, so the branch cannot excuse it.
    for (const Caso& c : {Caso{"sem parâmetro", std::nullopt, "000050", true},
                          Caso{"integração desligada", 0, "000050", true},
                          Caso{"ligada, fornecedor ligado noutra filial", 1, "000050", false},
                          Caso{"qualquer valor não zero liga", 2, "000050", false},
                          Caso{"ligada, fornecedor sem ligação", 1, "000051", true}}) {
        SCOPED_TRACE(c.nome);
        // Drops the parameters read in the previous turn, so that the guard sees the value written
        // for this one.
        TParametrosBO::destruirInstancia();
        if (c.parametro)
            integracaoB2B(*c.parametro);
        DialogosRoteirizados dialogos;
        VisaoControlesFalsa<IVisaoControles> visao(kControlesGuardaB2B);
        TGuardaB2BFornecedor guarda(&visao);
        IGuardaB2BFornecedor& porta = guarda;
        // Called through the interface, and with the opposite sense of `FFornecedorVinculadoB2B`:
        // true here means that the supplier may be deleted.
        EXPECT_EQ(porta.PodeExcluirFornecedor(QLatin1String(c.fornecedor)), c.pode);
        if (c.pode) {
            EXPECT_THAT(dialogos.textos(), IsEmpty());
            EXPECT_TRUE(visao.foco.isEmpty());
        } else {
            EXPECT_THAT(dialogos.textos(), ElementsAre(aviso));
            EXPECT_EQ(visao.foco, QStringLiteral("CodFornec"));
        }
    }
}

TEST_F(DistribuidorB2B, GuardaDesligadaNaoLeAsTabelasB2B)
{
    integracaoB2B(0);
    // Without the B2B tables a read would fail: the guard never gets there.
    banco.executar("DROP TABLE DISTRIBUIDORB2B");
    // Built without a view, which is enough here since no path in this test reaches a message or a
    // change of focus.
    TGuardaB2BFornecedor guarda;
    EXPECT_FALSE(guarda.FFornecedorVinculadoB2B(QStringLiteral("000050")));

    // With it on, the database's failure reaches the caller.
    TParametrosBO::destruirInstancia();
    integracaoB2B(1);
    // Shows that the dropped table really is a trap for the first half. It also fixes the rule
    // that a failed read is not turned into "not linked", an answer that would let the deletion go
    // ahead.
    EXPECT_ANY_THROW(guarda.FFornecedorVinculadoB2B(QStringLiteral("000050")));
}

TEST_F(DistribuidorB2B, GuardaNaoFocaCodigoQueNaoRecebeFoco)
{
    distribuidor(9, "000050", "01");
    integracaoB2B(1);
    DialogosRoteirizados dialogos;
    VisaoControlesFalsa<IVisaoControles> visao(kControlesGuardaB2B);
    visao.Habilitar(QStringLiteral("CodFornec"), false);
    TGuardaB2BFornecedor guarda(&visao);
    // A control that cannot take the focus changes neither the answer nor the warning: the
    // supplier is still reported as linked, one message is shown, and only the focus is skipped.
    EXPECT_TRUE(guarda.FFornecedorVinculadoB2B(QStringLiteral("000050")));
    EXPECT_TRUE(visao.foco.isEmpty());
    EXPECT_EQ(dialogos.textos().size(), 1);
}

}  // namespace teste_registers_partners_distribuidor_b2b_test
