/*
 * Runs the document services of the entry engine against the test database and checks the rows
 * they leave behind. Each database test writes its own rows, puts into the engine or the screen
 * what the service reads from there, calls one service and queries the tables again. The services
 * cover entry lots, serials handed back to a DAV, quotes released and the check for an order
 * without items. The formatter of blocked codes is static and is tested on plain text, without a
 * fixture.
 */
#include "invoicing/entryform/engine/servicos_documento_dig_em_nf.h"

#include "core/funcoes/excecao.h"
#include "invoicing/entryform/motor_teste.h"
#include "invoicing/entryform/header/gravacao_cabecalho_dig_em_nf.h"

#include <gtest/gtest.h>

namespace teste_invoicing_entryform_engine_servicos_documento_dig_em_nf_test {

namespace {

class ServicosDocumentoDigEmNf : public MotorDigEmNfTeste {
protected:

    TServicosDocumentoDigEmNf& servicos() { return motor->Servicos(); }

    // Every movement belongs to item 1 of document 00000151 and product 000010, so one call of
    // PGravaLoteEntrada covers them all; only lot, quantity and supplier vary.
    void movimento(const QString& lote, double qtde, const QString& fornec = QStringLiteral("F00001"))
    {
        banco.executar(QStringLiteral("INSERT INTO MVLOTES (CODEMPRESA, TIPOMOV, DOCUMENTO, CODPROD, CODLOTE, "
                                      "QUANTIDADE, DT_FABRICACAO, DT_VALIDADE, CODFORNEC, ID_ITEM) VALUES "
                                      "('01', '06', '00000151', '000010', '%1', %2, '2026-01-10', '2027-01-10', "
                                      "'%3', 1)")
                           .arg(lote)
                           .arg(qtde)
                           .arg(fornec));
    }
};

// The movements of an own-document entry become entry lots keyed by
// "06" + the document; two movements of one lot add up in one row, and a
// lot an earlier entry brought keeps its dates and price.
TEST_F(ServicosDocumentoDigEmNf, LotesDaEntradaSomamNoMesmoLote)
{
    // Set before the call because the service is not given the movement type. It matches the
    // TIPOMOV that movimento writes and begins the lot's document: "06" and "00000151" give
    // "0600000151".
    motor->GravacaoCab().DefinirTipoMovSerieOperacao(QStringLiteral("06"));
    movimento(QStringLiteral("L1"), 2);
    movimento(QStringLiteral("L1"), 3);
    movimento(QStringLiteral("L2"), 4);
    // L2 already stands under the same key with quantity 1, so its movement must add to this row
    // instead of making a new one.
    banco.executar(QStringLiteral("INSERT INTO LOTES (CODEMPRESA, TIPOMOV, CODFORNEC, DOCUMENTO, CODPROD, CODLOTE, "
                                  "DT_ENTRADA, QUANTIDADE, PRECO, QTDEBAIXADA) VALUES ('01', '01', 'F00001', "
                                  "'0600000151', '000010', 'L2', '2026-02-01', 1, 7.5, 0)"));

    // The supplier passed here is not the one of the movements; the check on L1 below expects
    // F00001, the movement's. Date and price reach only the new lot.
    servicos().PGravaLoteEntrada(QStringLiteral("01"), QStringLiteral("00000151"), QStringLiteral("000010"),
                                 QStringLiteral("OUTRO"), QStringLiteral("15/03/2026"), 12.5, 1);

    // Three movements and one earlier lot end as two rows: a new L1 and the same L2.
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT COUNT(*) FROM LOTES")).toInt(), 2);
    // 2 + 3 = 5. The filter checks the key too: the lot is stored under type '01' although its
    // movements have '06'.
    EXPECT_DOUBLE_EQ(banco.valor(QStringLiteral("SELECT QUANTIDADE FROM LOTES WHERE CODLOTE = 'L1' AND TIPOMOV = "
                                                "'01' AND DOCUMENTO = '0600000151' AND CODFORNEC = 'F00001'"))
                         .toDouble(),
                     5);
    EXPECT_DOUBLE_EQ(banco.valor(QStringLiteral("SELECT PRECO FROM LOTES WHERE CODLOTE = 'L1'")).toDouble(), 12.5);
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT NUMDOCORIG FROM LOTES WHERE CODLOTE = 'L1'")).toString(),
              QStringLiteral("0600000151"));
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT DT_ENTRADA FROM LOTES WHERE CODLOTE = 'L1'")).toDateTime().date(),
              QDate(2026, 3, 15));
    // The 1 already there plus the 4 moved; price and entry date below stay those of the earlier
    // entry.
    EXPECT_DOUBLE_EQ(banco.valor(QStringLiteral("SELECT QUANTIDADE FROM LOTES WHERE CODLOTE = 'L2'")).toDouble(), 5);
    EXPECT_DOUBLE_EQ(banco.valor(QStringLiteral("SELECT PRECO FROM LOTES WHERE CODLOTE = 'L2'")).toDouble(), 7.5);
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT DT_ENTRADA FROM LOTES WHERE CODLOTE = 'L2'")).toDateTime().date(),
              QDate(2026, 2, 1));
}

// A lot that cannot be written leaves none of the item's lots, and the
// failure carries the lot message.
TEST_F(ServicosDocumentoDigEmNf, FalhaNoLoteNaoDeixaNenhum)
{
    motor->GravacaoCab().DefinirTipoMovSerieOperacao(QStringLiteral("06"));
    // A lot that could be written by itself, so the final count of zero shows that the failure of
    // L2 takes L1 with it.
    movimento(QStringLiteral("L1"), 2);
    // A supplier code longer than the lot entries take.
    movimento(QStringLiteral("L2"), 3, QStringLiteral("F0000002"));
    try {
        servicos().PGravaLoteEntrada(QStringLiteral("01"), QStringLiteral("00000151"), QStringLiteral("000010"),
                                     QString(), QStringLiteral("15/03/2026"), 1, 1);
        // Reached only if nothing was raised; otherwise the check of the message would be skipped
        // without notice.
        FAIL() << "a supplier code too long for LOTES was written";
    } catch (const Exception& e) {
        // Only the start is compared; the text after it is free to vary.
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Ocorreu o seguinte erro ao gravar o lote do item :")))
            << e.Message().toStdString();
    }
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT COUNT(*) FROM LOTES")).toInt(), 0);
}

// The serials the order's item holds go to the DAV's item of the same
// sequence; serials of other items stay.
TEST_F(ServicosDocumentoDigEmNf, SeriesVoltamAoItemDoDAV)
{
    // The DAV's item has ID_ITEM 7 but SEQUENCIA 2. The different values show which one is used to
    // find the item and which one is written to the serials.
    banco.executar(QStringLiteral("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, "
                                  "CODGRADE, ID_ITEM, SEQUENCIA, QUANTIDADE) VALUES ('01', '55', '00000090', "
                                  "'000001', '000010', '0000', 7, 2, 1)"));
    // S-1 and S-2 are reserved for item 2 of the order and S-3 for item 3, which must not move.
    for (const auto& [serie, item] : {std::pair{"S-1", 2}, std::pair{"S-2", 2}, std::pair{"S-3", 3}})
        banco.executar(QStringLiteral("INSERT INTO CONTSER (NUMSERIE, CODPROD, CODEMPRESA, TIPOMOV, DOCUMENTO, "
                                      "CODIGOAGENTE, TIPODOCRESERVA, DOCTORESERVA, ID_ITEM_RESERVA) VALUES ('%1', "
                                      "'000010', '01', '01', 'NF1', 'F00001', '51', '00000151', %2)")
                           .arg(QLatin1String(serie))
                           .arg(item));

    // The 2 picks the order's serials by ID_ITEM_RESERVA and the DAV's item by SEQUENCIA; the
    // serials then point to that item's ID_ITEM, 7.
    servicos().PDevolveSerieDAV(QStringLiteral("00000151"), QStringLiteral("00000090"), QStringLiteral("000010"), 2);

    EXPECT_EQ(banco.valor(QStringLiteral("SELECT COUNT(*) FROM CONTSER WHERE TIPODOCRESERVA = '55' AND "
                                         "DOCTORESERVA = '00000090' AND ID_ITEM_RESERVA = 7"))
                  .toInt(),
              2);
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT DOCTORESERVA FROM CONTSER WHERE NUMSERIE = 'S-3'")).toString(),
              QStringLiteral("00000151"));
}

// A quote the shown order came from loses its feed code, unless the cash
// register already received it.
TEST_F(ServicosDocumentoDigEmNf, OrcamentoLiberadoSoSemCaixa)
{
    // Both quotes start with the same feed code in branch "02", the one the order names in
    // Codempresaorc, so the CAIXAORC row is all that sets them apart.
    for (const char* orc : {"00000010", "00000011"})
        banco.executar(QStringLiteral("INSERT INTO ORCCABE (CODEMPRESA, CODORC, CODIGOFEED) VALUES ('02', '%1', 'F1')")
                           .arg(QLatin1String(orc)));
    banco.executar(QStringLiteral("INSERT INTO CAIXAORC (CODEMPRESA, CODORC) VALUES ('02', '00000011')"));
    TPedidoc pedido;
    pedido.SetCodempresaorc(QStringLiteral("02"));
    for (const char* orc : {"00000010", "00000011"}) {
        pedido.SetCodorc(QLatin1String(orc));
        // PLiberaOrcamento takes no arguments and works on the order shown, so each quote must be
        // placed in the engine before the call.
        motor->PedidoC() = pedido;
        servicos().PLiberaOrcamento();
    }
    // A null and an empty QString compare equal, so this accepts a feed code that is NULL as well
    // as one that is blank.
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT CODIGOFEED FROM ORCCABE WHERE CODORC = '00000010'")).toString(),
              QString());
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT CODIGOFEED FROM ORCCABE WHERE CODORC = '00000011'")).toString(),
              QStringLiteral("F1"));
}

TEST(FormataImpedidos, CodigosEntreAspasComVirgulaEE)
{
    // The last character is dropped whatever it is, as the X shows, so a list has to end with a
    // separator. In "A00001,B00002,C00003," the final comma goes, the last one left becomes " e "
    // and the other gets a blank after it.
    const std::pair<const char*, const char*> casos[] = {
        {"A00001X", "\"A00001\""},
        {"A00001,", "\"A00001\""},
        {"A00001,B00002,", "\"A00001\" e \"B00002\""},
        {"A00001,B00002,C00003,", "\"A00001\", \"B00002\" e \"C00003\""},
    };
    for (const auto& [entrada, saida] : casos) {
        QString texto = QLatin1String(entrada);
        TServicosDocumentoDigEmNf::PFormataImpedidos(texto);
        EXPECT_EQ(texto, QLatin1String(saida)) << entrada;
    }
}

// Only items that are not cancelled count.
TEST_F(ServicosDocumentoDigEmNf, PedidoSemItensNaoContaCancelados)
{
    // The order is found through the texts on the screen, so these must match the row inserted
    // below. The first check runs with no item at all.
    visao.DefinirTexto(QStringLiteral("CodPedido"), QStringLiteral("00000151"));
    visao.DefinirTexto(QStringLiteral("CodCliente"), QStringLiteral("000001"));
    EXPECT_TRUE(servicos().FPedidoSemItens());
    banco.executar(QStringLiteral("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, "
                                  "CODGRADE, ID_ITEM, QUANTIDADE, CANCELADO) VALUES ('01', '51', '00000151', "
                                  "'000001', '000010', '0000', 1, 1, 'S')"));
    EXPECT_TRUE(servicos().FPedidoSemItens());
    // The same row with only CANCELADO changed turns the answer, so nothing else in it can be the
    // reason.
    banco.executar(QStringLiteral("UPDATE PEDIDOI SET CANCELADO = 'N'"));
    EXPECT_FALSE(servicos().FPedidoSemItens());
}

}  // namespace

}  // namespace teste_invoicing_entryform_engine_servicos_documento_dig_em_nf_test
