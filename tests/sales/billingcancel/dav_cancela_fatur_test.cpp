// Handing an invoice order made from a DAV back to that DAV: the reservation
// items and lot reservations of the items imported with a reservation go
// back to the DAV, and the order goes when asked.
#include "pedido_teste.h"

#include "core/funcoes/excecao.h"
#include "sales/billingcancel/dav_cancela_fatur.h"
#include "sales/billingcancel/pedido_cancela_fatur.h"

#include <gmock/gmock.h>

namespace {

// Tests seed rows straight into the tables, run the step in a transaction and read the tables back
// as text. The context is shared between seeding and checking, so flags the step must clear are
// set beforehand.
class DavCancelaFatur : public PedidoCancelaTeste {
protected:
    void SetUp() override
    {
        PedidoCancelaTeste::SetUp();
        usaDav(false);
        // A and B are under lot control and C is not, so C shows a reservation coming back with no
        // lot row to move.
        executar(QStringLiteral("INSERT INTO PRODUTO (CODPROD, CONTROLELOTE) VALUES ('00000A', 'S')"));
        executar(QStringLiteral("INSERT INTO PRODUTO (CODPROD, CONTROLELOTE) VALUES ('00000B', 'S')"));
        executar(QStringLiteral("INSERT INTO PRODUTO (CODPROD, CONTROLELOTE) VALUES ('00000C', 'N')"));
    }
    // DAV "00000090" of kind Tipo (expired, so its own reservation is not
    // rebuilt) and invoice order "00000091" made from it: A and C imported
    // with a reservation (origin items 7 and 8), B without one; A and B
    // hold lot reservations on the order.
    void davImportado(const QString& Tipo, const QString& IdDav)
    {
        // A given IdDav goes in unquoted and an empty one as a quoted blank: "F" with "123" ends
        // the insert with , 'F', 123, '2020-01-01', while "P" with {} ends it with , 'P', ' ',
        // '2020-01-01'.
        pedido(QStringLiteral("55"), QStringLiteral("00000090"), QStringLiteral(", TIPODAV, ID_DAVPV, DTVALIDADEDOCTO"),
               QStringLiteral(", '%1', %2, '2020-01-01'").arg(Tipo, IdDav.isEmpty() ? QStringLiteral("' '") : IdDav));
        // These three columns tie order 51/00000091 to DAV 55/00000090.
        pedido(QStringLiteral("51"), QStringLiteral("00000091"),
               QStringLiteral(", CODEMPRESAIMPORTADO, TIPOPEDIDOIMPORTADO, CODPEDIDOIMPORTADO"),
               QStringLiteral(", '01', '55', '00000090'"));
        const QString reserva = QStringLiteral(", IMPORTADOCOMRESERVA, ID_ITEMORIGIMPORTACAO");
        // Quantity 2, price 15 and item id 1 on the order, with origin item 7. The reservation
        // must come back as sequence 7, not 1, with the same quantity and price.
        item(QStringLiteral("51"), QStringLiteral("00000091"), QStringLiteral("00000A"), 2, 15, 1, reserva,
             QStringLiteral(", 1, 7"));
        item(QStringLiteral("51"), QStringLiteral("00000091"), QStringLiteral("00000B"), 1, 30, 2, reserva,
             QStringLiteral(", 0, 0"));
        item(QStringLiteral("51"), QStringLiteral("00000091"), QStringLiteral("00000C"), 4, 5, 3, reserva,
             QStringLiteral(", 1, 8"));
        // ID_ITEM is the item's number on the order, 1 for A and 2 for B. Both rows start with
        // QUANTIDADE 2 and QUANTRESERVADA 0, so the expected swap of the two on the DAV is
        // visible.
        for (const char* p : {"00000A", "00000B"})
            executar(QStringLiteral("INSERT INTO LOTEMOVBAIXA (CODEMPRESA, TIPOMOV, DOCUMENTO, CODPROD, CODLOTE, "
                                    "ID_ITEM, QUANTIDADE, QUANTRESERVADA, DT_VALIDADE) VALUES ('01', '51', '00000091', "
                                    "'%1', 'L1', %2, 2, 0, '2027-06-30')")
                         .arg(QLatin1String(p))
                         .arg(QLatin1String(p) == QLatin1String("00000A") ? 1 : 2));
        cancelar(QStringLiteral("51"), QStringLiteral("00000091"));
        // Set beforehand so that a later EXPECT_FALSE proves the step cleared it, not that it was
        // never set.
        ctx().ReaproveitaNumero = true;
    }
    // Excluir decides whether the invoice order itself is deleted after its reservations are
    // handed back.
    void devolver(bool Excluir)
    {
        comTransacao([&] { ctx().Dav().PDevolvePedidoAoDAV(Excluir); });
    }
    // An increment of 0 reads the generator without advancing it, so the check does not disturb
    // what it measures.
    int gerador() const { return valor(QStringLiteral("SELECT GEN_ID(GEN_RESERVASC_ID, 0) FROM RDB$DATABASE")).toInt(); }
    QString lotes() const
    {
        // Columns are joined by "|", rows by a space, and a null shows as "-". The ORDER BY keeps
        // the text stable, since SQL promises no row order without it.
        return linhas(QStringLiteral("SELECT TIPOMOV, DOCUMENTO, DOCTOORIG, CODPROD, ID_ITEM, QUANTIDADE, "
                                     "QUANTRESERVADA, DT_VALIDADE FROM LOTEMOVBAIXA ORDER BY TIPOMOV, CODPROD"));
    }
    QString reservas() const
    {
        return linhas(QStringLiteral("SELECT CODRESERVA, CODPROD, SEQUENCIA, QUANTIDADE, PRECO FROM RESERVASI ORDER BY "
                                     "CODPROD"));
    }
};

// Covers the full hand-back: one reservation header, its two lines, the lot of A, and the deletion
// of the order.
TEST_F(DavCancelaFatur, ReservasELotesVoltamAoDavEOPedidoSai)
{
    // With the generator at 40 the next code drawn is 41, which makes CODRESERVA predictable in
    // the checks below.
    executar(QStringLiteral("SET GENERATOR GEN_RESERVASC_ID TO 40"));
    davImportado(QStringLiteral("F"), QStringLiteral("123"));
    devolver(true);

    // NULLIF turns an empty CODORC into null, so both forms print as "-" and the check accepts
    // either.
    EXPECT_EQ(linhas(QStringLiteral("SELECT CODRESERVA, CODEMPRESA, CODCLIENTE, CODPEDIDO, TIPOPEDIDO, CODVENDEDOR, "
                                    "USUARIO, NULLIF(CODORC, ''), DATARESERVA FROM RESERVASC")),
              QStringLiteral("41|01|0001|00000090|55|V1|ADMIN|-|2026-05-04"));
    EXPECT_EQ(reservas(), QStringLiteral("41|00000A|7|2|15 41|00000C|8|4|5"))
        << "both items imported with a reservation, under the one header";
    // The lot row of A goes from item 1 of the order to item 7 of the DAV, its 2 units move from
    // QUANTIDADE to QUANTRESERVADA, and the expiry date is kept.
    EXPECT_EQ(lotes(), QStringLiteral("51|00000091|-|00000B|2|2|0|2027-06-30 55|00000090|00000090|00000A|7|0|2|2027-06-30"))
        << "A's lot moves to the DAV; B, not imported with a reservation, stays";
    EXPECT_EQ(contar(QStringLiteral("PEDIDOC"), QStringLiteral("TIPOPEDIDO = '51'")), 0);
    EXPECT_EQ(contar(QStringLiteral("PEDIDOI"), QStringLiteral("TIPOPEDIDO = '51'")), 0);
    EXPECT_EQ(contar(QStringLiteral("PEDIDOC"), QStringLiteral("TIPOPEDIDO = '55'")), 1);
    EXPECT_FALSE(ctx().ReaproveitaNumero);
}

// Running against a DAV that already has part of its reservation must only fill the gap. The
// existing line holds quantity 1 where the order has 2, so an overwrite would show.
TEST_F(DavCancelaFatur, ReservaJaDevolvidaFicaComoEstaSemTirarCodigo)
{
    davImportado(QStringLiteral("F"), QStringLiteral("123"));
    executar(QStringLiteral("INSERT INTO RESERVASC (CODRESERVA, CODEMPRESA, CODPEDIDO) VALUES (9, '01', '00000090')"));
    executar(QStringLiteral("INSERT INTO RESERVASI (CODRESERVA, CODPROD, CODGRADE, SEQUENCIA, QUANTIDADE) VALUES "
                            "(9, '00000A', '0000', 7, 1)"));
    // Read just before the step, because only a code drawn by the step itself matters here.
    const int antes = gerador();
    devolver(false);
    EXPECT_EQ(gerador(), antes) << "no header inserted, no code drawn";
    EXPECT_EQ(contar(QStringLiteral("RESERVASC")), 1);
    EXPECT_EQ(reservas(), QStringLiteral("9|00000A|7|1|0 9|00000C|8|4|5"))
        << "the existing line is left alone; the missing one goes under the DAV's header";
    EXPECT_EQ(contar(QStringLiteral("PEDIDOC"), QStringLiteral("TIPOPEDIDO = '51'")), 1) << "kept without Excluir";
    // The lot of A leaves the order even though the order stays, so moving lots does not depend on
    // Excluir.
    EXPECT_EQ(contar(QStringLiteral("LOTEMOVBAIXA"), QStringLiteral("TIPOMOV = '51' AND CODPROD = '00000A'")), 0);
}

TEST_F(DavCancelaFatur, PedidoQueNaoVeioDeDavNaoEDevolvido)
{
    pedido(QStringLiteral("51"), QStringLiteral("00000092"));
    cancelar(QStringLiteral("51"), QStringLiteral("00000092"));
    // Has to follow cancelar, which points the context at the order. The seeded order is not under
    // customer 0009, so even Excluir = true must delete nothing.
    ctx().CodCliente = QStringLiteral("0009");
    ctx().ReaproveitaNumero = true;
    devolver(true);
    EXPECT_EQ(contar(QStringLiteral("PEDIDOC")), 1) << "no order of that customer: nothing done";
    // The flag is cleared even when there was nothing to hand back.
    EXPECT_FALSE(ctx().ReaproveitaNumero);
}

// Restoring the order must reach the same hand-back by itself: items A and C give two reservation
// lines, and the order is deleted.
TEST_F(DavCancelaFatur, RestaurarOPedidoDevolveAoDav)
{
    davImportado(QStringLiteral("F"), QStringLiteral("123"));
    comTransacao([&] { ctx().PedidoPasso().PRestauraPedido(true); });
    EXPECT_EQ(contar(QStringLiteral("RESERVASI")), 2);
    EXPECT_EQ(contar(QStringLiteral("PEDIDOC"), QStringLiteral("TIPOPEDIDO = '51'")), 0);
}

// The delivery of a DAV not yet billed is taken back from its release first.
TEST_F(DavCancelaFatur, EntregaDoDavELiberada)
{
    // The release date is filled in for the DAV, not for the invoice order, so the step has to
    // find this row through the import link.
    executar(QStringLiteral("INSERT INTO ENTREGAC (IDENTREGAC, CODEMPRESA, TIPO, DOCUMENTO, "
                            "LIBERADOPARAENTREGA) VALUES (1, '01', '55', '00000090', '2026-12-01')"));
    davImportado(QStringLiteral("P"), {});
    devolver(false);
    EXPECT_TRUE(valor(QStringLiteral("SELECT LIBERADOPARAENTREGA FROM ENTREGAC")).isNull());
    EXPECT_EQ(contar(QStringLiteral("RESERVASI")), 2);
}

// A database error inside the step must reach the caller with the step's own prefix in front of
// the database text, and must still clear the number reuse flag.
TEST_F(DavCancelaFatur, FalhaSaiComOPrefixoELimpaOReaproveitamento)
{
    davImportado(QStringLiteral("F"), QStringLiteral("123"));
    // The database refuses the DAV's new reservation header.
    executar(QStringLiteral("CREATE EXCEPTION E_RESERVA_TESTE 'reserva recusada'"));
    // The trigger fires only on inserts into RESERVASC, so the seeding is unaffected and the step
    // fails when it writes the header.
    executar(QStringLiteral("CREATE TRIGGER RESERVASC_TESTE FOR RESERVASC BEFORE INSERT AS BEGIN "
                            "EXCEPTION E_RESERVA_TESTE; END"));
    try {
        devolver(false);
        // FAIL returns from the test body rather than throwing, so the catch below does not
        // swallow it.
        FAIL() << "the failed insert must stop the step";
    } catch (const std::exception& e) {
        EXPECT_TRUE(MensagemDe(e).startsWith(QStringLiteral("Erro ao cancelar pedido DAV. \r"))) << MensagemDe(e).toStdString();
        // Checked with contains because the database puts text of its own around the exception
        // message.
        EXPECT_TRUE(MensagemDe(e).contains(QStringLiteral("reserva recusada")));
    }
    EXPECT_FALSE(ctx().ReaproveitaNumero);
}

}  // namespace
