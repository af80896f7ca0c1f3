// The life of an exchange on a real database: its number, the save with
// its stock, credit, cash payback and audit rows in the caller's
// transaction, a change and a deletion on a later day, and the text of a
// step that fails.
#include "core/funcoes/excecao.h"
#include "model/pedidos/trocas/troca_gravacao_teste.h"

#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_model_pedidos_trocas_troca_gravacao_test {

using ::testing::ElementsAre;

// The year is two digits and the rest is the generator's value padded to eight, so value 1 in 2026
// gives 2600000001. The fourth call shows that passing the last number resets the generator
// itself: it goes on to 2 instead of wrapping afresh on each call.
TEST_F(TrocaGravacao, NumberIsTheYearAndEightDigitsRestartingPastTheLast)
{
    EXPECT_EQ(bo->RetornaIdTroca(), "2600000001");
    EXPECT_EQ(bo->RetornaIdTroca(), "2600000002");
    banco.executar("ALTER SEQUENCE GEN_IDTROCA RESTART WITH 99999999");
    EXPECT_EQ(bo->RetornaIdTroca(), "2600000001") << "the generator's 100000000 starts again at 1";
    EXPECT_EQ(bo->RetornaIdTroca(), "2600000002");
}

// Runs one exchange of two items through a rolled back save, a committed save and a deletion dated
// a day later. The cash book is opened first because this save also pays back in cash.
TEST_F(TrocaGravacao, SavedWithStockCreditPaybackAndAuditThenDeletedOnALaterDay)
{
    abrirCaixa();
    // The save joins the caller's transaction: the caller's rollback takes
    // back every row of it, also those of the routines that commit when
    // they run alone.
    cn()->StartTransaction({});
    // The routine must leave the open transaction as it found it, neither committed nor closed,
    // which the next check confirms before the rollback.
    ASSERT_TRUE(bo->GravaTroca(troca("2600000001").get(), true, true, true));
    EXPECT_TRUE(cn()->InTransaction());
    cn()->Rollback({});
    for (const char* tabela :
         {"TROCA_CAB", "TROCA_ITEM", "MVGERAL", "CREDITOS", "CONTSER", "MOVIMEN", "SANGRIA", "MOVLOG"})
        EXPECT_EQ(linhas(tabela), 0) << tabela;

    cn()->StartTransaction({});
    // Reuses the number of the save that was rolled back, so a header row left over from it would
    // get in the way here.
    ASSERT_TRUE(bo->GravaTroca(troca("2600000001").get(), true, true, true));
    cn()->Commit({});
    // The flag does not tell whether a credit row exists: one of 40 is found in CREDITOS below
    // while this stays false.
    EXPECT_FALSE(bo->CreditoGerado()) << "no sale was listed for the financial question";
    EXPECT_EQ(banco.valor("SELECT BAIXOUESTNATROCA FROM TROCA_CAB").toInt(), 1);
    // One movement row per item under type 09. The cast drops the decimals so that the quantities
    // compare as plain text, 2 and 1.
    EXPECT_THAT(coluna("SELECT TIPOMOV || '|' || CODIGOAGENTE || '|' || ID_ITEM || '|' || CAST(QUANTIDADE AS INTEGER) "
                       "FROM MVGERAL ORDER BY ID_ITEM"),
                ElementsAre("09|00000001|1|2", "09|00000001|2|1"));
    // The credit is for the whole exchange: 40 is the sum of the two items, 30 and 10, which are
    // paid back separately below.
    EXPECT_DOUBLE_EQ(banco.valor("SELECT VALORMOVIMENTO FROM CREDITOS WHERE TIPOREGISTRO = 'C'").toDouble(), 40);
    EXPECT_EQ(linhas("CONTSER WHERE TIPOMOV = '09' AND DOCUMENTO = '2600000001'"), 1);
    // The sale has no receivables: each line is paid back in cash.
    EXPECT_THAT(coluna("SELECT CONTACX || DC || CAST(VALORMOV AS INTEGER) FROM MOVIMEN ORDER BY VALORMOV"),
                ElementsAre("1010009D10", "1010009D30"));
    EXPECT_EQ(linhas("SANGRIA"), 2);
    // The header key joins company 01, number 2600000001 and agent 00000001. The item key adds
    // 0000100000 and carries no item number, so two lines of the same product get equal keys and
    // their log rows cannot be told apart.
    EXPECT_THAT(coluna("SELECT NOMETAB || '|' || CHAVE || '|' || ACAO || '|' || OBSERVACAO FROM MOVLOG "
                       "ORDER BY NOMETAB, OBSERVACAO"),
                ElementsAre("TROCA_CAB|01260000000100000001|Inclusão|Troca incluída em: 04/05/2026 às 15:00, pelo "
                            "usuário: ADMIN.",
                            "TROCA_ITEM|012600000001000000010000100000|Inclusão|Item incluído em: 04/05/2026 às "
                            "15:00, pelo usuário: ADMIN.",
                            "TROCA_ITEM|012600000001000000010000100000|Inclusão|Item incluído em: 04/05/2026 às "
                            "15:00, pelo usuário: ADMIN."));

    // The next day the paybacks are in a closed cash book: each gets a
    // reversal instead of going.
    relogio::fixar(QDateTime(QDate(2026, 5, 5), QTime(9, 10)));
    // The login holds its own movement date as text, apart from the fixed clock, so both are moved
    // to the new day.
    ValoresLogin().DataMovimento = QStringLiteral("05/05/2026");
    // Empties the log so that the check after the deletion sees just the rows the deletion wrote.
    banco.executar("DELETE FROM MOVLOG");
    // The deletion works from the exchange as read back from the database. The count is checked
    // first, as an object without its items would not exercise the item rows.
    auto guardada = bo->ConsultaTroca("2600000001");
    ASSERT_TRUE(guardada);
    ASSERT_EQ(guardada->GetItens()->Count(), 2);
    cn()->StartTransaction({});
    ASSERT_TRUE(bo->ExcluiTroca(guardada.get(), true));
    cn()->Commit({});
    // MOVIMEN is left out on purpose: its rows stay and are balanced by reversals, while the
    // SANGRIA rows do go.
    for (const char* tabela : {"TROCA_CAB", "TROCA_ITEM", "MVGERAL", "CREDITOS", "CONTSER", "SANGRIA"})
        EXPECT_EQ(linhas(tabela), 0) << tabela;
    // Both debits on 1010009 remain and each has a credit of the same value on 1010007, so 10 and
    // 30 cancel out without touching the closed day.
    EXPECT_THAT(coluna("SELECT CONTACX || DC || CAST(VALORMOV AS INTEGER) FROM MOVIMEN ORDER BY DC, VALORMOV"),
                ElementsAre("1010007C10", "1010007C30", "1010009D10", "1010009D30"));
    EXPECT_THAT(coluna("SELECT NOMETAB || '|' || ACAO || '|' || OBSERVACAO FROM MOVLOG ORDER BY NOMETAB"),
                ElementsAre("TROCA_CAB|Exclusão|Troca excluída em: 05/05/2026 às 09:10, pelo usuário: ADMIN.",
                            "TROCA_ITEM|Exclusão|Item excluído em: 05/05/2026 às 09:10, pelo usuário: ADMIN.",
                            "TROCA_ITEM|Exclusão|Item excluído em: 05/05/2026 às 09:10, pelo usuário: ADMIN."));
}

// Follows a single item from 30 to 45 and then to 45.0005, to show that a change replaces the
// stored rows instead of adding to them.
TEST_F(TrocaGravacao, ChangeRewritesItemsStockAndCreditAndTellsTheNewTotal)
{
    // The 0 leaves out the second item, so there is one row each in TROCA_ITEM, MVGERAL and
    // CONTSER. The queries without a WHERE further down rely on that.
    ASSERT_TRUE(bo->GravaTroca(troca("2600000001", 30, 0).get(), true, true, false));
    banco.executar("DELETE FROM MOVLOG");

    auto semItens = troca("2600000001", 30, 0);
    semItens->SetItens(std::make_shared<TColTroca_item>());
    // An exchange without items is refused with false, not with an exception, and before any row
    // is deleted: the three rows counted next are one item, one movement and one serial.
    EXPECT_FALSE(bo->AlteraTroca(semItens.get(), true));
    EXPECT_EQ(linhas("TROCA_ITEM") + linhas("MVGERAL") + linhas("CONTSER"), 3) << "nothing deleted";

    auto alterada = bo->ConsultaTroca("2600000001");
    ASSERT_TRUE(alterada);
    alterada->GetItens()->GetItem(0)->SetQuantidade(3);
    alterada->GetItens()->GetItem(0)->SetValor(45);
    ASSERT_TRUE(bo->AlteraTroca(alterada.get(), true));
    EXPECT_DOUBLE_EQ(banco.valor("SELECT VALOR FROM TROCA_ITEM").toDouble(), 45);
    EXPECT_DOUBLE_EQ(banco.valor("SELECT QUANTIDADE FROM MVGERAL").toDouble(), 3);
    // Still one row after the rewrite; a second would mean that the old serial row had not been
    // removed.
    EXPECT_EQ(linhas("CONTSER"), 1);
    EXPECT_DOUBLE_EQ(banco.valor("SELECT VALORMOVIMENTO FROM CREDITOS").toDouble(), 45);

    // A change that keeps the total (within 0.001) says nothing of it.
    alterada->GetItens()->GetItem(0)->SetValor(45.0005);
    // The same object is saved again. The total moves by 0.0005, below the 0.001 limit, so this
    // header row gets the text without a total.
    ASSERT_TRUE(bo->AlteraTroca(alterada.get(), false));
    // The log was not cleared between the two changes, so it holds a header row and an item row
    // for each. Sorting by text puts the shorter header row first, although it comes from the
    // second change. The refused change left no row.
    EXPECT_THAT(coluna("SELECT NOMETAB || '|' || ACAO || '|' || OBSERVACAO FROM MOVLOG ORDER BY NOMETAB, OBSERVACAO"),
                ElementsAre("TROCA_CAB|Alteração|Troca alterada em: 04/05/2026 às 15:00, pelo usuário: ADMIN.",
                            "TROCA_CAB|Alteração|Troca alterada em: 04/05/2026 às 15:00, pelo usuário: ADMIN. Total "
                            "da troca alterado de R$30,00 para R$45,00.",
                            "TROCA_ITEM|Alteração|Item alterado:0000100000",
                            "TROCA_ITEM|Alteração|Item alterado:0000100000"));
}

TEST_F(TrocaGravacao, WithoutStockNorAuditTheDeletionTouchesNoStockSerialOrLog)
{
    // Auditing is switched off by this setting in the database, not by an argument of the save.
    banco.executar("UPDATE PARACAD SET USARLOG = 'N'");
    auto t = troca("2600000001");
    // Just the first item loses its origin document; the second keeps its own. That is why the
    // query below returns the exchange with one item instead of two.
    t->GetItens()->GetItem(0)->SetCodempresadoctoorigem({});
    t->GetItens()->GetItem(0)->SetTipodoctoorigem({});
    t->GetItens()->GetItem(0)->SetCoddoctoorigem({});
    ASSERT_TRUE(bo->GravaTroca(t.get(), false, false, false));
    EXPECT_EQ(banco.valor("SELECT BAIXOUESTNATROCA FROM TROCA_CAB").toInt(), 0);
    EXPECT_EQ(linhas("MVGERAL") + linhas("CONTSER") + linhas("CREDITOS") + linhas("MOVLOG"), 0);

    // The invoice entry lists it among the exchanges with goods taken
    // without an origin document, once.
    const QDateTime maio(QDate(2026, 5, 1), QTime(0, 0));
    const QDateTime junho(QDate(2026, 6, 1), QTime(0, 0));
    auto semOrigem = bo->ConsultaTrocasSemOrigem("01", "00000001", maio, junho, "2600000001");
    ASSERT_TRUE(semOrigem);
    ASSERT_EQ(semOrigem->Count(), 1);
    EXPECT_EQ(semOrigem->GetItem(0)->GetItens()->Count(), 1);
    // When nothing matches, the result is a null pointer and not an empty list, so callers must
    // test it before use. Here another agent rules the exchange out; in the next call it is a
    // period that starts after 4 May.
    EXPECT_FALSE(bo->ConsultaTrocasSemOrigem("01", "00000002", maio, junho, "2600000001"));
    EXPECT_FALSE(bo->ConsultaTrocasSemOrigem("01", {}, junho, junho, "2600000001"));

    // A serial row of the number that the exchange did not write stays.
    banco.executar("INSERT INTO CONTSER (NUMSERIE, CODPROD, CODEMPRESA, TIPOMOV, DOCUMENTO, CODIGOAGENTE) "
                   "VALUES ('SN-1', '000010', '01', '09', '2600000001', '00000001')");
    // The serial row just inserted has the type, document, company and agent of this exchange, so
    // a deletion going by those alone would take it. The exchange was stored with BAIXOUESTNATROCA
    // 0 and wrote no serial.
    ASSERT_TRUE(bo->ExcluiTroca(t.get(), false));
    EXPECT_EQ(linhas("TROCA_CAB"), 0);
    EXPECT_EQ(linhas("CONTSER"), 1);
    EXPECT_EQ(linhas("MVGERAL") + linhas("MOVLOG"), 0);
}

// Without a caller's transaction a save or change runs in one of its own: a
// step that fails raises with its text and leaves nothing of the run.
TEST_F(TrocaGravacao, FailedStepRaisesWithItsTextAndUndoesItsOwnRun)
{
    // The stored exchange that every case must leave intact: one item and one serial row, with the
    // log emptied afterwards.
    ASSERT_TRUE(bo->GravaTroca(troca("2600000001", 30, 0).get(), true, false, false));
    banco.executar("DELETE FROM MOVLOG");

    // Each step is kept as a function so that it runs inside the try below and not while the table
    // is being built.
    const struct {
        const char* nome;
        std::function<bool()> grava;
        const char* falha;
    } casos[] = {
        {"save moving the stock of no item",
         [&] {
             // Unlike a change, a save without items is not turned down with false; it raises at
             // the stock step, and no header 2600000002 may remain.
             auto t = troca("2600000002");
             t->SetItens(std::make_shared<TColTroca_item>());
             return bo->GravaTroca(t.get(), true, false, false);
         },
         "Não foi possível gravar o movimento de estoque da troca."},
        {"change of an exchange never saved",
         [&] { return bo->AlteraTroca(troca("2600000003").get(), false); },
         "Não foi possível excluir os itens da troca."},
        {"change of an exchange whose stock movements are gone",
         [&] {
             // The items are still stored, so the failure comes from the stock step this time.
             // MVGERAL is now empty, which is why the final count leaves it out.
             banco.executar("DELETE FROM MVGERAL");
             auto t = bo->ConsultaTroca("2600000001");
             return bo->AlteraTroca(t.get(), false);
         },
         "Não foi possível excluir o movimento de estoque da troca."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        try {
            // The returned value is ignored because returning at all, true or false, is already a
            // failure here.
            c.grava();
            ADD_FAILURE() << "no failure";
        } catch (const Exception& e) {
            // The message ends with a carriage return and the word Exception after the text, so
            // the comparison includes both.
            EXPECT_EQ(e.Message(), QString::fromUtf8(c.falha) + QStringLiteral("\rException"));
        }
        // A transaction left open would make the next case run inside it instead of in one of its
        // own.
        EXPECT_FALSE(cn()->InTransaction());
        EXPECT_THAT(coluna("SELECT IDTROCA FROM TROCA_CAB"), ElementsAre("2600000001"));
        EXPECT_EQ(linhas("TROCA_ITEM") + linhas("CONTSER") + linhas("MOVLOG"), 2) << "the stored item and serial";
    }
}

}  // namespace teste_model_pedidos_trocas_troca_gravacao_test
