// Serial usages, the serials an item shown holds and the reservations a
// quote brings.
#include "invoicing/entryform/items/regras_item_teste.h"

#include "model/estoque/series/col_serial.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "invoicing/entryform/itementry/itens_dig_em_nf.h"

#include <gmock/gmock.h>

namespace teste_invoicing_entryform_items_seriais_item_test {

using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

namespace {

class SeriaisDoItem : public TesteRegrasItem {
protected:
    void SetUp() override
    {
        TesteRegrasItem::SetUp();
        produto(QStringLiteral("000010"), 10, 0, 0, 0, QStringLiteral("CONTROLESERIE"), QStringLiteral("'S'"));
        motor->Itens().DefinirIdItemAtual(2);
    }
    void serial(const QString& numero, const QString& tipoMov, const QString& documento, int idItem,
                const QString& extras = {}, const QString& valores = {})
    {
        banco.executar(QStringLiteral("INSERT INTO CONTSER (NUMSERIE, CODPROD, CODEMPRESA, TIPOMOV, DOCUMENTO, "
                                      "CODIGOAGENTE, MOVATUAL, ID_ITEM%1) VALUES ('%2', '000010', '01', '%3', "
                                      "'%4', '00000001', 'S', %5%6)")
                           .arg(extras.isEmpty() ? QString() : QStringLiteral(", ") + extras, numero, tipoMov,
                                documento)
                           .arg(idItem)
                           .arg(valores.isEmpty() ? QString() : QStringLiteral(", ") + valores));
    }
    QStringList carregados()
    {
        QStringList r;
        if (motor->SeriaisSel())
            for (const auto& s : *motor->SeriaisSel())
                r << s.serial;
        return r;
    }
    TSeriaisItemDigEmNf& seriais() { return regras().Seriais(); }
};

TEST_F(SeriaisDoItem, UsoGravadoUmaVezEExcluidoPorItemOuTodos)
{
    for (int vez = 0; vez < 2; ++vez)
        seriais().PGravaUsoSerial("01", "00000010", "51", "00000001", "000010", "S1", 2);
    seriais().PGravaUsoSerial("01", "00000010", "51", "00000001", "000010", "S2", 3);
    EXPECT_EQ(banco.valor("SELECT COUNT(*) FROM MVUSOSERIAL").toInt(), 2);
    seriais().PExcluiUsoSerial("01", "51", "00000010", "000010", 3);
    EXPECT_EQ(banco.valor("SELECT LIST(NUMSERIE) FROM MVUSOSERIAL").toString(), QStringLiteral("S1"));
    seriais().PGravaUsoSerial("01", "00000010", "51", "00000001", "000010", "S2", 3);
    seriais().PExcluiUsoSerial("01", "51", "00000010", "000010", 0);
    EXPECT_EQ(banco.valor("SELECT COUNT(*) FROM MVUSOSERIAL").toInt(), 0);
}

// Only serials ended by ";" count: "S1;S2;S3" reserves two of the three.
TEST_F(SeriaisDoItem, OrcamentoReservaOsSeriaisDaLista)
{
    EXPECT_EQ(TSeriaisItemDigEmNf::FListaSeriais("A;B;")->Count(), 2);
    EXPECT_EQ(TSeriaisItemDigEmNf::FListaSeriais("A")->Count(), 0);
    for (const char* s : {"S1", "S2", "S3"})
        serial(QString::fromLatin1(s), "01", "00000099", 0);
    serial("S4", "51", "00000098", 1);  // already sold: never reserved
    seriais().PReservaSeriesOrcamento({{"000010", "S", "S1;S2;S3"}, {"000010", "N", "S4;"}, {"000010", "S", "S4;"}});
    EXPECT_EQ(banco.valor("SELECT LIST(TRIM(NUMSERIE)) FROM (SELECT NUMSERIE FROM CONTSER WHERE DOCTORESERVA = '00000010' "
                          "AND TIPODOCRESERVA = '51' ORDER BY NUMSERIE)")
                  .toString(),
              QStringLiteral("S1,S2"));
}

// A sale item shows the serials reserved for it or moved by it, and those of
// its origin's item; blocked and past movements are not its own.
// An imported item takes the serials its origin item moved or had
// reserved, and records them as used by the new item, once each.
TEST_F(SeriaisDoItem, ImportaOsSeriaisDoItemDeOrigem)
{
    serial("S5", "01", "00000099", 0, "TIPODOCRESERVA, DOCTORESERVA, ID_ITEM_RESERVA", "'55', '00000777', 2");
    serial("S6", "55", "00000777", 2, "ID_ITEM_RESERVA", "2");
    serial("S7", "01", "00000099", 0, "TIPODOCRESERVA, DOCTORESERVA, ID_ITEM_RESERVA", "'55', '00000777', 3");
    serial("S8", "01", "00000099", 0, "TIPODOCRESERVA, DOCTORESERVA, ID_ITEM_RESERVA", "'55', '00000778', 2");
    for (int vez = 0; vez < 2; ++vez)
        seriais().PImportaSeriesItem("01", "00000777", "55", "01", "00000010", "51", "000010", "00000001", 2, 1);
    EXPECT_EQ(banco.valor("SELECT LIST(NUMSERIE || ':' || CODDOCTO || ':' || ID_ITEM) FROM (SELECT * FROM MVUSOSERIAL "
                          "ORDER BY NUMSERIE)")
                  .toString(),
              QStringLiteral("S5:00000010:1,S6:00000010:1"));
}

TEST_F(SeriaisDoItem, SeriaisDoItemDeVenda)
{
    serial("S1", "01", "00000099", 0, "TIPODOCRESERVA, DOCTORESERVA, ID_ITEM_RESERVA", "'51', '00000010', 2");
    serial("S2", "51", "00000010", 2);
    serial("S3", "51", "00000010", 1);
    serial("S4", "01", "00000099", 0, "TIPODOCRESERVA, DOCTORESERVA, ID_ITEM_RESERVA, MOTIVOBLOQUEIO",
           "'51', '00000010', 2, 'X'");
    serial("S5", "55", "00000777", 2);
    serial("S6", "55", "00000777", 0);
    visao.textos[QStringLiteral("CodPedido")] = QStringLiteral("00000010");
    seriais().PCarregaSeriesItem("000010", false);
    EXPECT_THAT(carregados(), UnorderedElementsAre("S1", "S2"));

    TPedidoc cab;
    cab.SetTipopedidoimportado(QStringLiteral("55"));
    cab.SetCodpedidoimportado(QStringLiteral("00000777"));
    motor->PedidoC() = cab;
    seriais().PCarregaSeriesItem("000010", false);
    EXPECT_THAT(carregados(), UnorderedElementsAre("S1", "S2", "S6"));
    seriais().PCarregaSeriesItem("000010", true);
    EXPECT_THAT(carregados(), UnorderedElementsAre("S1", "S2", "S5"));
    // A product without serial control leaves the selection alone.
    produto(QStringLiteral("000020"), 1);
    seriais().PCarregaSeriesItem("000020", false);
    EXPECT_THAT(carregados(), UnorderedElementsAre("S1", "S2", "S5"));
}

}  // namespace

}  // namespace teste_invoicing_entryform_items_seriais_item_test
