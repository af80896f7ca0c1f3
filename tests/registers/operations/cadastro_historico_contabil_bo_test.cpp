// The accounting histories register's rules on a real database: the codes
// numbered over the whole table and the branch's view of it, the typed code
// and accounts checked, the branch rule of a save, the stored account an
// alteration keeps, where a deletion leaves the register, the integration
// rows of each write and the listing's description lines.
#include "core/db/sql_connection.h"
#include "core/sessao/valores_login.h"
#include "core/sessao/valores_sistema.h"
#include "registers/operations/cadastro_historico_contabil_bo.h"
#include "support/banco_teste.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_registers_operations_cadastro_historico_contabil_bo_test {

using ::testing::ElementsAre;

namespace {

// Fixture for the register's rules. Rows are prepared and read back through banco, while the
// register works on a connection of its own, so what linha and integracoes see is what its writes
// left in the database.
class HistoricoContabilBO : public TesteComBanco {
protected:
    void SetUp() override
    {
        // The fixture owns this connection and bo() hands out the bare pointer, so it has to
        // outlive each register object a test builds.
        conexao = banco.novaConexao();
        ValoresLogin().MascaraContabil = QStringLiteral("9.9.99.999");
        ValoresLogin().DataMovimento = QStringLiteral("10/03/2026");
    }
    void TearDown() override
    {
        // Several tests change these global values, among them the integration switch and the
        // logged branch, so both are put back to their defaults.
        ValoresLogin() = TValoresLogin();
        ValoresSistema() = TValoresSistema();
    }
    // Stores a history directly, without the branch rule that Inclui applies. Todas "S" with
    // branch "00" makes a history shared by the branches; "N" with a branch number makes it that
    // branch's own.
    void historico(const char* Codigo, const char* Todas, const char* Empresa, const char* Debito = "")
    {
        banco.executar(QStringLiteral("INSERT INTO HISTCTB (CODIGOHIS, DESCRICAO, CTDEBVALIDA, NATLANCAMENTOS, "
                                      "TODASFILIAIS, CODEMPRESA) VALUES ('%1', 'HISTORICO %1', '%4', 'I', '%2', '%3')")
                           .arg(QLatin1String(Codigo), QLatin1String(Todas), QLatin1String(Empresa),
                                QLatin1String(Debito)));
    }
    // Stores an account. Natureza is "D" for debit, "C" for credit or "I" for an account accepted
    // on either side. The first arg fills both places of %1, the reduced number, and the second
    // call fills the three that remain.
    void conta(int Reduzida, const char* Analitica, const char* Empresa, const char* Natureza)
    {
        banco.executar(QStringLiteral("INSERT INTO CONTACT (CONTAREDU, CONTAANAL, CODEMPRESA, DESCRICAO, "
                                      "NATLANCAMENTOS, ANALSINT) VALUES (%1, '%2', '%3', 'CONTA %1', '%4', 'A')")
                           .arg(Reduzida)
                           .arg(QLatin1String(Analitica), QLatin1String(Empresa), QLatin1String(Natureza)));
    }
    // Makes a new object on each call, for branch 01, so nothing passes from one call to the next
    // except through the database and the global values. PorFilial says whether the register is
    // kept by branch.
    TCadastroHistoricoContabilBO bo(bool PorFilial)
    {
        return TCadastroHistoricoContabilBO(conexao.get(), PorFilial, QStringLiteral("01"));
    }
    // Reads a history as debit/credit/nature/all branches/branch. In SQL a NULL joined to text
    // makes the whole result NULL, so the accounts go through COALESCE; a history without accounts
    // then reads "//I/S/01".
    QString linha(const char* Codigo) const
    {
        return banco
            .valor(QStringLiteral("SELECT COALESCE(CTDEBVALIDA, '') || '/' || COALESCE(CTCREVALIDA, '') || '/' || "
                                  "NATLANCAMENTOS || '/' || TODASFILIAIS || '/' || CODEMPRESA FROM HISTCTB WHERE "
                                  "CODIGOHIS = '%1'")
                       .arg(QLatin1String(Codigo)))
            .toString();
    }
    // Leaves the all-branches flag and the branch unset on purpose: the save has to fill them, and
    // linha shows what it chose.
    static THistctb novo(const char* Codigo, const char* Debito = "", const char* Credito = "")
    {
        THistctb h;
        h.SetCodigohis(QLatin1String(Codigo));
        h.SetDescricao(QStringLiteral("VENDA *N"));
        h.SetCtdebvalida(QLatin1String(Debito));
        h.SetCtcrevalida(QLatin1String(Credito));
        h.SetNatlancamentos(QStringLiteral("I"));
        return h;
    }
    // The rows come sorted by the action letter and not by time, so an insertion, an alteration
    // and a deletion read A, E, I.
    QString integracoes() const
    {
        return banco.valor("SELECT LIST(L, ',') FROM (SELECT TRIM(TABELA) || ' ' || TRIM(CHAVE) || ' ' || ACAO AS L "
                           "FROM MVINTEG ORDER BY ACAO)")
            .toString();
    }
    // Opened anew for each test in SetUp.
    std::unique_ptr<TSQLConnection> conexao;
};

}  // namespace

TEST_F(HistoricoContabilBO, CodigosNumeradosSobreATabelaInteiraEVistosPelaFilial)
{
    // An empty table starts the numbering at 1, padded to five digits.
    EXPECT_EQ(bo(true).ProximoCodigo(), QStringLiteral("00001"));
    historico("00003", "S", "00");
    historico("00007", "N", "02");  // another branch's own
    // The highest code is 00007. It belongs to branch 02, yet branch 01 still gets 00008, since
    // numbering by branch would hand out a code that is already taken.
    EXPECT_EQ(bo(true).ProximoCodigo(), QStringLiteral("00008"));
    // Branch 01 counts the shared 00003 but not 00007; without the branch split both count.
    EXPECT_EQ(bo(true).Quantidade(), 1);
    EXPECT_EQ(bo(false).Quantidade(), 2);

    // The typed code, the mode and the expected answer. An empty recusa means the code is
    // accepted; limpa tells whether the edit is to be cleared.
    struct Caso {
        const char* digitado;
        bool porFilial;
        bool inclusao;
        const char* recusa;
        bool limpa;
    };
    // "3" is accepted because it is completed to 00003 before the lookup. "7" finds 00007 only
    // without the branch split, as that row is branch 02's. An insertion turns the check round:
    // there, finding the code is the reason to refuse. A blank code is refused without clearing
    // the edit.
    for (const Caso& c : {
             Caso{"3", true, false, "", false},
             Caso{"  ", true, false, "Código não pode ficar em Branco !", false},
             Caso{"7A", false, false, "Código Inválido !", true},
             Caso{"7", true, false, "Código não cadastrado !", true},
             Caso{"7", false, false, "", false},
             Caso{"00003", true, true, "Código já Cadastrado !", true},
         }) {
        const TCodigoCadastro r = bo(c.porFilial).ConfereCodigo(QLatin1String(c.digitado), c.inclusao);
        // The expected messages hold accented letters in UTF-8, so they are read with fromUtf8; a
        // Latin-1 reading would garble them.
        EXPECT_EQ(r.Recusa, QString::fromUtf8(c.recusa)) << c.digitado << " " << c.porFilial;
        EXPECT_EQ(r.Limpa, c.limpa) << c.digitado;
    }
    EXPECT_EQ(TCadastroHistoricoContabilBO::CodigoCompleto(QStringLiteral("7")), QStringLiteral("00007"));
    // Browsing keeps to the branch's histories whatever the switch.
    EXPECT_EQ(bo(false).Vizinho(QStringLiteral("00003"), true), nullptr);
}

TEST_F(HistoricoContabilBO, RegraDasFiliaisAoGravar)
{
    conta(15, "1.1.01.001", "01", "D");
    // Counts how often a save asks whether the history is for all branches.
    int perguntas = 0;
    // Builds the answer handed to Inclui: a function that counts the question and then replies
    // Sim. The counter is captured by reference, so all the answers made here add to the same one.
    const auto responde = [&perguntas](bool Sim) {
        return [&perguntas, Sim] {
            ++perguntas;
            return Sim;
        };
    };
    bo(true).Inclui(novo("00001", "1.1.01.001"), responde(true));
    EXPECT_EQ(perguntas, 0);  // a history with accounts is the branch's own
    bo(true).Inclui(novo("00002"), responde(true));
    bo(true).Inclui(novo("00003"), responde(false));
    // Without the branch split nothing is asked, so the "no" prepared here goes unused.
    bo(false).Inclui(novo("00004", "", "1.1.01.001"), responde(false));
    // Only 00002 and 00003 asked, being histories without accounts saved under the branch split.
    EXPECT_EQ(perguntas, 2);
    // Expected to be the branch's own (N) although the prepared answer was yes, because it has an
    // account.
    EXPECT_EQ(linha("00001"), QStringLiteral("1.1.01.001//I/N/01"));
    // A "yes" sets the all-branches flag to S, but the row keeps branch 01 where it was made. The
    // "no" of 00003 gives N with the same branch.
    EXPECT_EQ(linha("00002"), QStringLiteral("//I/S/01"));
    EXPECT_EQ(linha("00003"), QStringLiteral("//I/N/01"));
    // Without the branch split the history is shared and stored under branch 00, even though it
    // has an account.
    EXPECT_EQ(linha("00004"), QStringLiteral("/1.1.01.001/I/S/00"));
}

TEST_F(HistoricoContabilBO, AlteracaoGuardaContaEsvaziadaEIntegraCadaEscrita)
{
    ValoresSistema().UsaIntegracao = true;
    // No answer function is needed, because without the branch split the save asks nothing.
    bo(false).Inclui(novo("00001", "1.1.01.001", "2.1.01.001"), {});
    // The debit account is left empty, while the credit account and the nature change, so one
    // alteration shows both outcomes.
    THistctb alterado = novo("00001", "", "2.1.01.009");
    alterado.SetNatlancamentos(QStringLiteral("D"));
    bo(false).Altera(alterado, {});
    EXPECT_EQ(linha("00001"), QStringLiteral("1.1.01.001/2.1.01.009/D/S/00"));
    bo(false).Exclui(QStringLiteral("00001"));
    EXPECT_EQ(banco.valor("SELECT COUNT(*) FROM HISTCTB").toInt(), 0);
    // One row for each of the three writes, in the order of their letters and not in the order
    // they were made.
    EXPECT_EQ(integracoes(), QStringLiteral("HISTCTB 00001 A,HISTCTB 00001 E,HISTCTB 00001 I"));

    // A deletion the database refuses leaves the row and no integration row.
    historico("00002", "S", "00");
    // Removes the rows of the writes above, so that an empty list at the end can only mean that
    // the refused deletion left none.
    banco.executar("DELETE FROM MVINTEG");
    // The exception has to exist before the trigger that raises it can be created.
    banco.executar("CREATE EXCEPTION E_HIST_RECUSADA 'exclusao recusada'");
    banco.executar("CREATE TRIGGER HISTCTB_RECUSA FOR HISTCTB BEFORE DELETE AS BEGIN EXCEPTION E_HIST_RECUSADA; END");
    // The exception itself is needed to build the message, so it is caught here by hand;
    // ADD_FAILURE marks the test failed if the deletion goes through.
    try {
        bo(false).Exclui(QStringLiteral("00002"));
        ADD_FAILURE() << "the deletion went";
    } catch (const std::exception& e) {
        // Only the beginning is compared. What follows the carriage return comes from the database
        // error and is not fixed by this test.
        EXPECT_THAT(TCadastroHistoricoContabilBO::TextoFalha(TCadastroHistoricoContabilBO::Operacao::Excluir, e)
                        .toStdString(),
                    ::testing::StartsWith("Ocorreu o seguinte Erro ao tentar Excluir dados na Tabela \"HistCtb\":\r"));
    }
    // An empty string means no row at all, as LIST gives NULL for an empty set.
    EXPECT_EQ(integracoes(), QString());
    EXPECT_EQ(banco.valor("SELECT COUNT(*) FROM HISTCTB").toInt(), 1);
}

TEST_F(HistoricoContabilBO, ContasConferidasPelaNaturezaEPelaReduzida)
{
    // Three accounts of branch 01, one of each nature, and one of branch 02 that would suit either
    // side. The reduced numbers 15 to 18 allow an account to be typed in its short form.
    conta(15, "1.1.01.001", "01", "C");
    conta(16, "1.1.01.002", "01", "I");
    conta(17, "1.1.01.003", "01", "D");
    conta(18, "1.1.01.004", "02", "I");
    // debito tells which side the account is typed for. Either recusa or aceita is filled, never
    // both.
    struct Caso {
        const char* digitada;
        bool debito;
        bool porFilial;
        const char* recusa;
        const char* aceita;
    };
    for (const Caso& c : {
             Caso{"1.1.01.001", true, true,
                  "Esta Conta possui Natureza de Crédito e, por isso, não pode ser aceita como Conta de Débito !", ""},
             Caso{"1.1.01.001", false, true, "", "1.1.01.001"},
             Caso{"1.1.01.002", true, true, "", "1.1.01.002"},
             Caso{"1.1.01.002", false, true, "", "1.1.01.002"},
             Caso{"1.1.01.003", false, true,
                  "Esta Conta possui Natureza de Débito e, por isso, não pode ser aceita como Conta de Crédito !", ""},
             Caso{"16", true, true, "", "1.1.01.002"},  // the reduced number
             Caso{"1.1.01.004", true, true, "Conta de Débito não Cadastrada para a Empresa atual !", ""},
             Caso{"1.1.01.009", false, false, "Conta de Crédito não Cadastrada !", ""},
             Caso{"1.1.01.004", true, false, "", "1.1.01.004"},
         }) {
        // The login values are given the same branch mode and the same branch 01 as the register
        // object, so the two agree in each case.
        ValoresLogin().ContasPorFilial = c.porFilial;
        ValoresLogin().FilialLogada = QStringLiteral("01");
        const TContaConferida r = bo(c.porFilial).ConfereConta(QLatin1String(c.digitada), c.debito);
        EXPECT_EQ(r.Recusa, QString::fromUtf8(c.recusa)) << c.digitada << " " << c.debito;
        // The account is read only when the check accepted it; a refused case compares an empty
        // string.
        EXPECT_EQ(r.Aceita() ? r.Conta.ContaAnal : QString(), QLatin1String(c.aceita)) << c.digitada;
    }
    // Nothing but the blank mask is no account.
    EXPECT_TRUE(bo(true).ConfereConta(QStringLiteral(" .  .   .   "), true).Vazia);

    // The picker's lists by nature, of the branch.
    QStringList debitos;
    const std::unique_ptr<TColContact> contas = bo(true).ContasDaNatureza(true);
    for (const TContact* c : contas->Itens())
        debitos << c->GetContaanal();
    EXPECT_THAT(debitos, ElementsAre(QStringLiteral("1.1.01.002"), QStringLiteral("1.1.01.003")));
}

TEST_F(HistoricoContabilBO, ExclusaoSegueParaOProximoOuParaOAnterior)
{
    for (const char* c : {"00001", "00002", "00003"})
        historico(c, "S", "00");
    // The row 00002 is still stored here: the method works from the code it is given and does not
    // need the row to be gone. The next code above is preferred.
    EXPECT_EQ(bo(false).AposExclusao(QStringLiteral("00002"))->GetCodigohis(), QStringLiteral("00003"));
    banco.executar("DELETE FROM HISTCTB WHERE CODIGOHIS = '00003'");
    // With nothing after 00003 the register falls back to the code before it.
    EXPECT_EQ(bo(false).AposExclusao(QStringLiteral("00003"))->GetCodigohis(), QStringLiteral("00002"));
}

// A plain TEST without the fixture, since LinhasDescricao is static and needs no database.
TEST(HistoricoContabilListagem, DescricaoLongaEmDuasLinhas)
{
    // 70 characters, with the letter changing at the 50th, so a cut one place too early or too
    // late would show up as a stray letter.
    const QString setenta = QString(50, QLatin1Char('A')) + QString(20, QLatin1Char('B'));
    EXPECT_THAT(TCadastroHistoricoContabilBO::LinhasDescricao(setenta),
                ElementsAre(QString(50, QLatin1Char('A')), QString(20, QLatin1Char('B'))));
    // A description that fits gives one line, with no empty second line after it.
    EXPECT_THAT(TCadastroHistoricoContabilBO::LinhasDescricao(QStringLiteral("VENDA")),
                ElementsAre(QStringLiteral("VENDA")));
}

}  // namespace teste_registers_operations_cadastro_historico_contabil_bo_test
