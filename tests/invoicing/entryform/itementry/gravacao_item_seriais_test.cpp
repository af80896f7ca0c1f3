/*
 * Tests what saving a document item does with the serial numbers chosen for it, in a sale and in
 * an entry. The fixture puts serials in stock, and a test then fills the engine's selection and
 * calls the whole confirmation or a single step of the saving code. Results are read back from
 * CONTSER, which holds movements and reservations, from MVUSOSERIAL, which links serials to
 * documents, and from the dialog texts. The selection and the panel quantity are shared state, so
 * both must be set before the call under test.
 */
#include "gravacao_item_cenario.h"
#include "invoicing/entryform/itementry/itens_dig_em_nf.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_invoicing_entryform_itementry_gravacao_item_seriais_test {

using ::testing::ElementsAre;

namespace {

using digEmNf::CodCliente;
using digEmNf::CodPedido;
using digEmNf::CodProd;
using digEmNf::IdItem;

// Product 000001 under serial control, serials A, B and C in stock; the
// operation moves stock.
class SeriaisItem : public CenarioGravacaoItem {
protected:
    void SetUp() override
    {
        // Must come first: the updates below change only rows that already exist, and they have no
        // WHERE, so they reach the whole table.
        CenarioGravacaoItem::SetUp();
        banco.executar("UPDATE PARAFAT SET CONTROLESERIE = 'S'");
        banco.executar("UPDATE PRODUTO SET CONTROLESERIE = 'S'");
        banco.executar("UPDATE CDOPERC SET ATUALEST = 'S'");
        // Each serial starts with one movement, numbered 1 in ULTIMOMOV, and no reservation. The
        // entry test relies on that number.
        for (const char* serie : {"A", "B", "C"})
            banco.executar(QStringLiteral("INSERT INTO CONTSER (NUMSERIE, CODPROD, CODEMPRESA, TIPOMOV, DOCUMENTO, "
                                          "CODIGOAGENTE, MOVATUAL, DT_MOVIMENTO, ULTIMOMOV) VALUES ('%1', '000001', "
                                          "'01', '01', 'E1', 'F1', 'S', '01.03.2026', 1)")
                               .arg(QLatin1String(serie)));
    }
    void escolhe(std::initializer_list<const char*> Series)
    {
        // Assigning a new list discards the previous choice and gives the optional a value, so the
        // appends below are valid. With no serials given, the selection is an empty list rather
        // than an absent one.
        motor->SeriaisSel() = QList<TSerialSelecionado>();
        for (const char* s : Series)
            motor->SeriaisSel()->append({QString::fromLatin1(s), QString(), motor->Itens().IdItemAtual(), 0});
    }
    QString reservados(const char* Pedido = "000100")
    {
        // Filters by document number alone, not by type or item. LIST over no rows gives null,
        // which toString turns into an empty string.
        return banco
            .valor(QStringLiteral("SELECT LIST(TRIM(NUMSERIE), ',') FROM (SELECT NUMSERIE FROM CONTSER WHERE "
                                  "DOCTORESERVA = '%1' ORDER BY NUMSERIE)")
                       .arg(QLatin1String(Pedido)))
            .toString();
    }
};

// A sale of three with A, B and C chosen, B meanwhile reserved for another
// order, is refused naming B and nothing is written.
TEST_F(SeriaisItem, SerialReservadoParaOutroPedidoRecusadoPeloNome)
{
    banco.executar("UPDATE CONTSER SET DOCTORESERVA = '000999', TIPODOCRESERVA = '51', ID_ITEM_RESERVA = 1 "
                   "WHERE NUMSERIE = 'B'");
    // The quantity equals the number of serials chosen, so the count check has nothing to refuse
    // and B's reservation decides the result.
    painel({{"Quantidade", "3,00"}});
    escolhe({"A", "B", "C"});
    confirmar();
    EXPECT_THAT(dialogos.textos(),
                ElementsAre("O Serial B foi reservado para esse produto, mas não está mais disponível."));
    EXPECT_EQ(itensGravados(), 0);
    // A and C were free, yet they must not stay reserved after the refusal.
    EXPECT_EQ(reservados(), QString());
}

// The reservation check: counts against the quantity, in its order.
TEST_F(SeriaisItem, QuantidadeDeSeriaisDaVenda)
{
    struct Caso {
        const char* quantidade;
        // The list does not own its strings' array; it stays valid because casos is initialised in
        // place. Copying a Caso into longer-lived storage would leave it dangling.
        std::initializer_list<const char*> series;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"0,00", {}, nullptr},
        {"2,00", {}, "É necessário informar a série para itens que possuem controle de série."},
        {"1,00", {"A", "B"}, "Existem mais seriais reservados que a quantidade total do item."},
        {"3,00", {"A", "B"}, "O número de seriais selecionados está diferente da quantidade informada para o produto."},
        {"2,00", {"A", "C"}, nullptr},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.quantidade);
        // ElementsAre compares the complete list, so a message left from the previous case would
        // fail this one.
        dialogos.limpar();
        painel({{"Quantidade", caso.quantidade}});
        escolhe(caso.series);
        EXPECT_EQ(gravacao().FValidaSeriaisReservados(), caso.mensagem == nullptr);
        if (caso.mensagem)
            EXPECT_THAT(dialogos.textos(), ElementsAre(QString::fromUtf8(caso.mensagem)));
        else
            EXPECT_THAT(dialogos.textos(), ElementsAre());
    }
}

// Saving the item reserves its serials and links them to the document;
// reserving again first frees what the item no longer holds.
TEST_F(SeriaisItem, GravacaoReservaESubstituiReservas)
{
    escolhe({"A", "B"});
    confirmar();
    EXPECT_THAT(dialogos.textos(), ElementsAre());
    EXPECT_EQ(reservados(), QStringLiteral("A,B"));
    EXPECT_EQ(banco.valor("SELECT COUNT(*) FROM MVUSOSERIAL WHERE CODDOCTO = '000100' AND TIPODOCTO = '51' "
                          "AND ID_ITEM = 1").toInt(),
              2);

    // Shrinking the choice from A and B to A must release B and also delete its link, so
    // MVUSOSERIAL goes from two rows to one.
    escolhe({"A"});
    gravacao().PGravaReservaSeriais(QStringLiteral("01"), QStringLiteral("51"), IdItem(0), IdItem(1),
                                    CodProd(QStringLiteral("000001")), CodPedido(QStringLiteral("000100")));
    EXPECT_EQ(reservados(), QStringLiteral("A"));
    EXPECT_EQ(banco.valor("SELECT COUNT(*) FROM MVUSOSERIAL").toInt(), 1);
    EXPECT_EQ(gravacao().FQuantNumSerie(CodProd(QStringLiteral("000001"))), 0);
}

// An entry by own document writes "06" rows, without warranty when none was
// typed, after checking the count against the quantity.
TEST_F(SeriaisItem, EntradaGravaMovimentos06)
{
    banco.executar("UPDATE CDOPERC SET TPOPERACAO = 'A'");
    painel({{"Quantidade", "2,00"}});
    escolhe({"X1"});
    EXPECT_FALSE(gravacao().FConfereQuantidadeSeriais());
    EXPECT_THAT(dialogos.textos(),
                ElementsAre("O número de seriais está diferente da quantidade de itens do produto."));

    escolhe({"X1", "A"});
    // Set after escolhe, which rebuilds the list. Only A gets a warranty; X1 keeps none and must
    // be stored as NULL.
    motor->SeriaisSel()->last().garantia = QStringLiteral("10/03/2027");
    EXPECT_TRUE(gravacao().FConfereQuantidadeSeriais());
    gravacao().PGravaSeriaisEntrada(QStringLiteral("01"), CodPedido(QStringLiteral("000100")), IdItem(1),
                                    CodCliente(QStringLiteral("00000001")), CodProd(QStringLiteral("000001")));
    EXPECT_EQ(banco.valor("SELECT COUNT(*) FROM CONTSER WHERE TIPOMOV = '06' AND DOCUMENTO = '000100'").toInt(), 2);
    EXPECT_TRUE(banco.valor("SELECT DATAGARANTIA FROM CONTSER WHERE TIPOMOV = '06' AND NUMSERIE = 'X1'").isNull());
    // A already had movement 1 from the fixture, so this entry becomes its movement 2.
    EXPECT_EQ(banco.valor("SELECT ULTIMOMOV FROM CONTSER WHERE TIPOMOV = '06' AND NUMSERIE = 'A'").toInt(), 2);
    EXPECT_EQ(banco.valor("SELECT COUNT(*) FROM MVUSOSERIAL WHERE TIPODOCTO = '55'").toInt(), 2);
}

// Before billing an item of 2,5 with two reserved serials is complete; one
// of 3 is missing one.
TEST_F(SeriaisItem, ReservasCompletasAntesDoFaturamento)
{
    banco.executar("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, CODGRADE, ID_ITEM, "
                   "QUANTIDADE, CANCELADO) VALUES ('01', '51', '000100', '00000001', '000001', '0000', 1, 2.5, 'N')");
    // Document, type and item id must match the PEDIDOI row above for the reservations to count
    // towards it.
    banco.executar("UPDATE CONTSER SET DOCTORESERVA = '000100', TIPODOCRESERVA = '51', ID_ITEM_RESERVA = 1 "
                   "WHERE NUMSERIE IN ('A', 'B')");
    EXPECT_TRUE(gravacao().FReservasSerieCompletas());
    // Two serials were enough for 2.5, as the half unit asks for none. With 3, the shortfall is 3
    // - 2 = 1, the number shown in the message.
    banco.executar("UPDATE PEDIDOI SET QUANTIDADE = 3");
    EXPECT_FALSE(gravacao().FReservasSerieCompletas());
    EXPECT_THAT(dialogos.textos(),
                ElementsAre("Falta(m) 1 reserva(s) de série(s), para o produto 000001 - CANETA AZUL."));
}

}  // namespace

}  // namespace teste_invoicing_entryform_itementry_gravacao_item_seriais_test
