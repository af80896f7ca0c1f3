// The lot rows of an item: stored summed from the item's lot table, shown
// again, deleted, and the checks of the item and of billing.
#include "invoicing/entryform/items/regras_item_teste.h"

#include "core/conexao/conexao.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/interface/pesquisa/client_data_set.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "invoicing/entryform/itementry/itens_dig_em_nf.h"
#include "invoicing/entryform/header/gravacao_cabecalho_dig_em_nf.h"

#include <gmock/gmock.h>

namespace teste_invoicing_entryform_items_lotes_item_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Lots live in two places here: the in-memory MvLotesTmp, which loteEscolhido fills, and the
// MVLOTES table, which lotesGravados reads back. The tests move them across with PGravaLotes and
// PMostraLotes and clear them with PExcluiLotes, so an expectation on one side says nothing of the
// other until one of these has run.
class LotesItem : public TesteRegrasItem {
protected:
    void SetUp() override
    {
        TesteRegrasItem::SetUp();
        // The UPDATE below would touch nothing in an empty table, so a row is put in first.
        // RDB$DATABASE is Firebird's one-row system table, which makes the SELECT yield one row,
        // or none when PARAFAT already has some.
        banco.executar("INSERT INTO PARAFAT (CONTROLELOTE) SELECT 'S' FROM RDB$DATABASE "
                       "WHERE NOT EXISTS (SELECT 1 FROM PARAFAT)");
        banco.executar("UPDATE PARAFAT SET CONTROLELOTE = 'S', BAIXARLOTENAVENDA = 'S'");
        // Dropped after the UPDATE, so that the next getter loads the parameters again instead of
        // answering from an instance made before the change.
        TParametrosBO::destruirInstancia();
        produto(QStringLiteral("000010"), 10, 0, 0, 0, QStringLiteral("CONTROLELOTE"), QStringLiteral("'S'"));
        // The header carries the branch, type and number of the order; the rows expected in
        // MVLOTES bear the same type 51 and document 00000010.
        TPedidoc cab;
        cab.SetCodempresa(QStringLiteral("01"));
        cab.SetTipopedido(QStringLiteral("51"));
        cab.SetCodpedido(QStringLiteral("00000010"));
        motor->PedidoC() = cab;
        visao.textos[QStringLiteral("CodProd")] = QStringLiteral("000010");
        // loteEscolhido copies this id into ID_ITEM, and the tests pass the same 1 to PGravaLotes
        // and PExcluiLotes; the two have to agree.
        motor->Itens().DefinirIdItemAtual(1);
    }
    // Adds one lot row to MvLotesTmp as if it had been picked for the current item. Left to the
    // defaults, the lot has no supplier and its origin is the document itself. The movement type
    // and the item id are read at the moment of the call, so a test that wants others must set
    // them before.
    void loteEscolhido(const QString& lote, double quantidade, const QString& fornecedor = {},
                       const QString& origem = QStringLiteral("00000010"))
    {
        TClientDataSet& t = motor->MvLotesTmp();
        t.Append();
        t.FieldByName(QStringLiteral("CODEMPRESA")).SetValue(QStringLiteral("01"));
        t.FieldByName(QStringLiteral("TIPOMOV")).SetValue(motor->GravacaoCab().TipoMovSerieOperacao());
        t.FieldByName(QStringLiteral("DOCUMENTO")).SetValue(QStringLiteral("00000010"));
        t.FieldByName(QStringLiteral("CODPROD")).SetValue(QStringLiteral("000010"));
        t.FieldByName(QStringLiteral("CODLOTE")).SetValue(lote);
        t.FieldByName(QStringLiteral("QUANTIDADE")).SetValue(quantidade);
        t.FieldByName(QStringLiteral("CODFORNEC")).SetValue(fornecedor);
        t.FieldByName(QStringLiteral("DOCTOORIG")).SetValue(origem);
        t.FieldByName(QStringLiteral("ID_ITEM")).SetValue(motor->Itens().IdItemAtual());
        t.Post();
    }
    // Gives the stored lots of the document as one text, each as lot:quantity:supplier:type, such
    // as "L1:3.5000:000000:51". The cast fixes four decimals, and the inner ORDER BY puts the rows
    // in lot order before LIST joins them. DOCTOORIG is not shown, so two rows that differ only in
    // origin read the same. Without rows LIST gives NULL and the text is empty.
    QString lotesGravados()
    {
        return banco
            .valor("SELECT LIST(TRIM(CODLOTE) || ':' || CAST(QUANTIDADE AS NUMERIC(9,4)) || ':' || CODFORNEC || ':' "
                   "|| TIPOMOV, ' ') FROM (SELECT * FROM MVLOTES WHERE DOCUMENTO = '00000010' ORDER BY CODLOTE)")
            .toString();
    }
    // Puts a lot in stock with nothing lowered or reserved yet, so the whole quantity is available
    // to the checks.
    void estoqueLote(const QString& lote, double quantidade)
    {
        banco.executar(QStringLiteral("INSERT INTO LOTES (CODEMPRESA, TIPOMOV, CODPROD, CODLOTE, QUANTIDADE, "
                                      "QTDEBAIXADA, QTDERESERVADA) VALUES ('01', '01', '000010', '%1', %2, 0, 0)")
                           .arg(lote)
                           .arg(quantidade));
    }
    TLotesItemDigEmNf& lotes() { return regras().Lotes(); }
};

// Equal lots of one origin are stored as one row; a lot without supplier
// takes "000000"; a return entry keeps its lots under "06".
TEST_F(LotesItem, GravaSomandoMostraEExclui)
{
    // The two L1 rows share supplier and origin and become 1.5 + 2 = 3.5. The two L2 rows differ
    // in origin only, which is enough to keep them as two rows of 1.
    loteEscolhido(QStringLiteral("L1"), 1.5);
    loteEscolhido(QStringLiteral("L1"), 2);
    loteEscolhido(QStringLiteral("L2"), 1, QStringLiteral("000007"));
    loteEscolhido(QStringLiteral("L2"), 1, QStringLiteral("000007"), QStringLiteral("OUTRO"));
    lotes().PGravaLotes(QStringLiteral("000010"), 1, 0);
    EXPECT_EQ(lotesGravados(), QStringLiteral("L1:3.5000:000000:51 L2:1.0000:000007:51 L2:1.0000:000007:51"));

    // The rows in memory are thrown away first, so the count of 3 can come only from what
    // PMostraLotes read from the table; four rows had been picked.
    motor->MvLotesTmp().Close();
    motor->MvLotesTmp().CreateDataSet();
    lotes().PMostraLotes();
    EXPECT_EQ(motor->MvLotesTmp().RecordCount(), 3);

    // Saving again replaces the rows.
    lotes().PGravaLotes(QStringLiteral("000010"), 1, 0);
    EXPECT_EQ(banco.valor("SELECT COUNT(*) FROM MVLOTES").toInt(), 3);
    // The deletion clears both the table and MvLotesTmp, which is why L3 stands alone in the save
    // further down.
    lotes().PExcluiLotes(QStringLiteral("000010"), 1);
    EXPECT_EQ(banco.valor("SELECT COUNT(*) FROM MVLOTES").toInt(), 0);
    EXPECT_TRUE(motor->MvLotesTmp().IsEmpty());

    // Set before the lot is added, since loteEscolhido copies the type into the row.
    motor->GravacaoCab().DefinirTipoMovSerieOperacao(QStringLiteral("06"));
    loteEscolhido(QStringLiteral("L3"), 1);
    lotes().PGravaLotes(QStringLiteral("000010"), 1, 0);
    EXPECT_EQ(lotesGravados(), QStringLiteral("L3:1.0000:000000:06"));
}

// The deletion and the save join the caller's run: its rollback keeps the
// rows that were there.
TEST_F(LotesItem, EscritasEntramNaTransacaoDoChamador)
{
    loteEscolhido(QStringLiteral("L1"), 2);
    lotes().PGravaLotes(QStringLiteral("000010"), 1, 0);
    TSQLConnection* cn = TConexao::getInstancia()->GetConexao();
    // The exception comes after the deletion has run, so L1 is still there only if PExcluiLotes
    // left the commit to the outer transaction. The exception also has to reach the caller, which
    // EXPECT_THROW checks.
    EXPECT_THROW(cn->ExecutarEmTransacao([&] {
        lotes().PExcluiLotes(QStringLiteral("000010"), 1);
        throw Exception(QStringLiteral("falha do kit"));
    }),
                 Exception);
    EXPECT_EQ(lotesGravados(), QStringLiteral("L1:2.0000:000000:51"));
    loteEscolhido(QStringLiteral("L9"), 1);
    // The same for the save: had it committed by itself, L9 would show up in the stored text.
    EXPECT_THROW(cn->ExecutarEmTransacao([&] {
        lotes().PGravaLotes(QStringLiteral("000010"), 1, 0);
        throw Exception(QStringLiteral("falha do item"));
    }),
                 Exception);
    EXPECT_EQ(lotesGravados(), QStringLiteral("L1:2.0000:000000:51"));
}

// Lots 1,0004 + 1,0 against 2,0: billing tolerates a thousandth, the item's
// own check wants the exact quantity.
TEST_F(LotesItem, ToleranciaDoFaturamentoEExatidaoDoItem)
{
    estoqueLote(QStringLiteral("L1"), 5);
    estoqueLote(QStringLiteral("L2"), 5);
    // The item asks for 2 in both of its quantities, against lots that add up to 2.0004.
    banco.executar("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPROD, CODGRADE, SEQUENCIA, ID_ITEM, "
                   "QUANTIDADE, QTDEUNIDPADRAO) VALUES ('01', '51', '00000010', '000010', '0000', 1, 1, 2, 2)");
    loteEscolhido(QStringLiteral("L1"), 1.0004);
    loteEscolhido(QStringLiteral("L2"), 1.0);
    lotes().PGravaLotes(QStringLiteral("000010"), 1, 0);
    // Under 'B' a lot short of stock refuses the invoice, as ChecagensDoItemGravado shows. With 5
    // of each lot in stock, the outcome here hangs on the quantities alone.
    paratlm(QStringLiteral("ACAONFSEMESTOQUE = 'B'"));

    EXPECT_TRUE(lotes().FVerificaLotesPedido(QStringLiteral("01"), QStringLiteral("51"), QStringLiteral("00000010"), {}));
    // The item's check reads the quantity as typed on screen, with a decimal comma. 2,000 against
    // 2.0004 is refused and the focus goes to the lot button; 2,0004 matches and passes.
    visao.textos[QStringLiteral("Quantidade")] = QStringLiteral("2,000");
    EXPECT_FALSE(lotes().FVerificaLote());
    EXPECT_THAT(mensagens.textos(),
                ElementsAre(QStringLiteral("A quantidade do item não confere com quantidade total do lote.")));
    EXPECT_EQ(visao.foco, QStringLiteral("btLote"));
    visao.textos[QStringLiteral("Quantidade")] = QStringLiteral("2,0004");
    EXPECT_TRUE(lotes().FVerificaLote());

    // With the lots completed elsewhere neither check asks for them.
    motor->MvLotesTmp().Close();
    // With memory and table both emptied there is no lot left to compare, so the two checks can
    // pass only because of the parameter set below.
    motor->MvLotesTmp().CreateDataSet();
    banco.executar("DELETE FROM MVLOTES");
    banco.executar("INSERT INTO PARADIV (ID_DESCRICAO, TIPO, CAMPOINTEGER) VALUES "
                   "('UTILIZACOMPLEMENTOLOTESERIE', 'I', 1)");
    TParametrosBO::destruirInstancia();
    // The messages pile up from call to call; the refusal above would otherwise still be in the
    // list expected to be empty.
    mensagens.limpar();
    EXPECT_TRUE(lotes().FVerificaLote());
    EXPECT_TRUE(lotes().FVerificaLotesPedido(QStringLiteral("01"), QStringLiteral("51"), QStringLiteral("00000010"), {}));
    EXPECT_THAT(mensagens.textos(), IsEmpty());
}

TEST_F(LotesItem, ChecagensDoItemGravado)
{
    // One setting of ACAONFSEMESTOQUE against one stock of the lot. A null fim expects no message
    // at all, an empty one expects the base text alone, and any other is the ending added to the
    // base text.
    struct Caso {
        const char* acao;
        double estoque;
        bool aceito;
        const char* fim;
    };
    const QString base = QStringLiteral("O Estoque do lote L1 para o Produto 000010 - PRODUTO 000010 não é suficiente "
                                        "para compor a Nota Fiscal.");
    // Nothing is stored for the item yet, so the check stops at the missing lot.
    EXPECT_FALSE(lotes().FVerificaLotePedidoI(QStringLiteral("01"), {}, 1, 2, QStringLiteral("000010"),
                                              QStringLiteral("00000010")));
    EXPECT_THAT(mensagens.textos(), ElementsAre(QStringLiteral("O lote do produto 000010 não foi digitado.")));
    loteEscolhido(QStringLiteral("L1"), 2);
    lotes().PGravaLotes(QStringLiteral("000010"), 1, 0);
    mensagens.limpar();
    // The stored lots add up to 2, so an item of 2.01 is refused for its quantity.
    EXPECT_FALSE(lotes().FVerificaLotePedidoI(QStringLiteral("01"), {}, 1, 2.01, QStringLiteral("000010"),
                                              QStringLiteral("00000010")));
    EXPECT_THAT(mensagens.textos(), ElementsAre(QStringLiteral("A quantidade total do lote do produto 000010 não "
                                                               "confere com a quantidade do item do pedido.")));
    estoqueLote(QStringLiteral("L1"), 1);
    // The item needs 2 of L1. With 1 in stock, "I" passes silently, "A" passes with a warning and
    // "B" refuses. The last case has exactly 2 in stock, which is enough even under "B".
    const Caso casos[] = {{"I", 1, true, nullptr},
                          {"A", 1, true, ""},
                          {"B", 1, false, "\rA Nota Fiscal não poderá ser Faturada."},
                          {"B", 2, true, nullptr}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.acao);
        // The update has no WHERE because L1 is the only lot this test puts in stock.
        banco.executar(QStringLiteral("UPDATE LOTES SET QUANTIDADE = %1").arg(c.estoque));
        paratlm(QStringLiteral("ACAONFSEMESTOQUE = '%1'").arg(QString::fromLatin1(c.acao)));
        mensagens.limpar();
        EXPECT_EQ(lotes().FVerificaLotePedidoI(QStringLiteral("01"), {}, 1, 2, QStringLiteral("000010"),
                                               QStringLiteral("00000010")),
                  c.aceito);
        // The pointer is tested and not the text, so the "A" case with its empty ending still
        // expects the base message.
        if (c.fim)
            EXPECT_THAT(mensagens.textos(), ElementsAre(base + QString::fromUtf8(c.fim)));
        else
            EXPECT_THAT(mensagens.textos(), IsEmpty());
    }
}

}  // namespace

}  // namespace teste_invoicing_entryform_items_lotes_item_test
