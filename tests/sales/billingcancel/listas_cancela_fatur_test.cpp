/*
 * Checks the lists of what a billing left behind, which the cancellation gathers before undoing
 * it. Rows are seeded by SQL, a preparation fills the shared context ctx(), and the tests read the
 * lists from there or through the screen's getters on cancela. There are two ways in: prepara()
 * with an order, or the invoice's key set by hand in the context followed by PMontaListas(). They
 * filter differently: by order, zero receivables and reversed cash rows are dropped, while by
 * invoice both are kept.
 */
#include "checagens_teste.h"

#include "sales/billingcancel/listas_cancela_fatur.h"

#include <gmock/gmock.h>

using ::testing::IsEmpty;
using ::testing::SizeIs;

namespace {

using ListasCancelaFatur = ChecagensTeste;

// A billed invoice order "51" 00000001 with what its billing left: two
// invoices (one cancelled), receivables (one of value zero), cash rows
// (one reversed, one of another document), a cheque, stock, financing,
// the credit it generated and a credit it used.
class ListasPedidoFaturado : public ChecagensTeste {
protected:
    // Rows hang on the order in two ways: NUMDOCORIG joins type and code, "51" + "00000001" =
    // "5100000001", while stock, financing and credits hold the plain code. A new row needs the
    // right form or the lists will miss it.
    void SetUp() override
    {
        ChecagensTeste::SetUp();
        pedido(QStringLiteral("51"), QStringLiteral("00000001"));
        nota(QStringLiteral("00000101"), QStringLiteral("1"), QStringLiteral("51"), QStringLiteral("00000001"));
        nota(QStringLiteral("00000100"), QStringLiteral("1"), QStringLiteral("51"), QStringLiteral("00000001"),
             QStringLiteral("S"));
        // 80 + 70 = 150 for the two receivables that should be listed. The third has the same
        // origin and differs in its value of zero, the reason it is left out.
        for (const auto& [codigo, valor] : {std::pair{"0000000001", 80}, {"0000000002", 70}, {"0000000003", 0}})
            executar(QStringLiteral("INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, NUMDOCORIG, "
                                    "SITUACAO, DT_VENCIMENTO, VALORDOCTO) VALUES ('01', '00000001', 'DP', '%1', "
                                    "'5100000001', '1', '2027-01-10', %2)")
                         .arg(QLatin1String(codigo))
                         .arg(valor));
        executar(QStringLiteral("INSERT INTO MOVIMEN (NUMORD, CODEMPRESA, CONTACX, DT_MOVIMENTO, VALORMOV, "
                                "NUMDOCORIG) VALUES ('000000000001', '01', '1102003', '2026-12-10', 40, "
                                "'5100000001')"));
        // Same as the first cash row except for ESTORNADO = 1, so its absence from the list can be
        // put down to the reversal alone.
        executar(QStringLiteral("INSERT INTO MOVIMEN (NUMORD, CODEMPRESA, CONTACX, DT_MOVIMENTO, VALORMOV, "
                                "NUMDOCORIG, ESTORNADO) VALUES ('000000000002', '01', '1102003', '2026-12-10', 40, "
                                "'5100000001', 1)"));
        // Not reversed, but its origin is order 00000002, so it tests the match on the document.
        executar(QStringLiteral("INSERT INTO MOVIMEN (NUMORD, CODEMPRESA, CONTACX, DT_MOVIMENTO, VALORMOV, "
                                "NUMDOCORIG) VALUES ('000000000003', '01', '1102003', '2026-12-10', 40, "
                                "'5100000002')"));
        executar(QStringLiteral("INSERT INTO PRETERC (CODEMPRESA, CODBANCO, CODAGEN, CONTA, NUMCHEQUE, NUMDOCORIG, "
                                "VLRCHEQUE, LANCADO) VALUES ('01', '001', '1234', '99', '000321', '5100000001', 30, "
                                "'N')"));
        executar(QStringLiteral("INSERT INTO MVGERAL (CODEMPRESA, CODPROD, CODGRADE, DT_MOVIMENTO, SEQUENCIA, "
                                "TIPOAGENTE, CODIGOAGENTE, TIPOMOV, DOCUMENTO) VALUES ('01', '000001', '0000', "
                                "'2026-12-10', 1, 'C', '00000001', 'SV', '00000001')"));
        executar(QStringLiteral("INSERT INTO FINANCIAMENTO (CODEMPRESA, CODVENDA, TIPOVENDA) "
                                "VALUES ('01', '00000001', '51')"));
        // The credit the order generated: the order stands in TIPODOCUMENTO and DOCUMENTO, the
        // record type is 'C' and the settlement fields hold zeros.
        executar(QStringLiteral("INSERT INTO CREDITOS (CODEMPRESA, TIPODOCUMENTO, DOCUMENTO, CODCLIENTE, "
                                "TIPOREGISTRO, TIPODOCUMENTOBAIXA, DOCUMENTOBAIXA, DATAMOVIMENTO, VALORMOVIMENTO) "
                                "VALUES ('01', '51', '00000001', '00000001', 'C', '0', '00000000', '2026-12-10', 25)"));
        // The credit the order used: here the order stands in the settlement fields, while
        // TIPODOCUMENTO and DOCUMENTO name the credit's own source, 55/00000099.
        executar(QStringLiteral("INSERT INTO CREDITOS (CODEMPRESA, TIPODOCUMENTO, DOCUMENTO, CODCLIENTE, "
                                "TIPOREGISTRO, TIPODOCUMENTOBAIXA, DOCUMENTOBAIXA, DATAMOVIMENTO, VALORMOVIMENTO) "
                                "VALUES ('01', '55', '00000099', '00000001', 'M', '51', '00000001', '2026-12-09', "
                                "15)"));
    }
};

// Goes through each list of one preparation by order, where every seeded row that must stay out
// differs from a listed one in a single respect.
TEST_F(ListasPedidoFaturado, ListasDoPedidoComNotaReceberCaixaChequesECreditos)
{
    // Asserted, because the lists below mean nothing if the preparation was refused; the dialog
    // check then makes sure it also passed without a message.
    ASSERT_TRUE(prepara(QStringLiteral("51"), QStringLiteral("00000001")));
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    const TContextoCancelaFatur& c = ctx();
    EXPECT_TRUE(c.ListasPreparadas);
    EXPECT_FALSE(c.PreparadoPorNota);
    EXPECT_THAT(c.PedidosNF, IsEmpty());
    EXPECT_TRUE(c.TemMovEstoque);
    EXPECT_TRUE(c.TemFinanciamento);
    EXPECT_DOUBLE_EQ(c.TotalPedido, 150);

    ASSERT_THAT(c.NFGeradas, SizeIs(1)) << "the cancelled invoice is left out";
    EXPECT_EQ(c.NFGeradas[0].NumNf, QStringLiteral("00000101"));
    EXPECT_EQ(c.NFGeradas[0].Serie, QStringLiteral("1"));
    // Neither the date nor the total was passed to nota() in SetUp; both come from that helper, so
    // a change there shows up here.
    EXPECT_EQ(c.NFGeradas[0].Dt_Emissao, QDate(2026, 12, 10));
    EXPECT_DOUBLE_EQ(c.NFGeradas[0].TotalNf, 150);

    ASSERT_THAT(c.ReceberGerado, SizeIs(2)) << "the receivable of value zero is left out";
    EXPECT_EQ(c.ReceberGerado[0].TipoDocto, QStringLiteral("DP"));
    EXPECT_EQ(c.ReceberGerado[0].CodDocto, QStringLiteral("0000000001"));
    EXPECT_EQ(c.ReceberGerado[0].Dt_Vencimento, QDate(2027, 1, 10));
    // The zero receivable would not alter this sum, so it is the size check above that proves it
    // was left out.
    EXPECT_DOUBLE_EQ(c.ReceberGerado[0].ValorDocto + c.ReceberGerado[1].ValorDocto, 150);

    ASSERT_THAT(c.CaixaGerado, SizeIs(1)) << "neither the reversed row nor another document's";
    // Stored as 1102003: the list already holds the account in its displayed form, not the
    // database's.
    EXPECT_EQ(c.CaixaGerado[0].ContaCx, QStringLiteral("11.02.003"));
    EXPECT_EQ(c.CaixaGerado[0].Dt_Movimento, QDate(2026, 12, 10));
    // All three seeded cash rows are worth 40, so the value cannot tell which one was taken; the
    // filter is proved by the list's size.
    EXPECT_DOUBLE_EQ(c.CaixaGerado[0].ValorMov, 40);

    ASSERT_THAT(c.ChequesGerados, SizeIs(1));
    EXPECT_EQ(c.ChequesGerados[0].CodBanco, QStringLiteral("001"));
    EXPECT_EQ(c.ChequesGerados[0].CodAgen, QStringLiteral("1234"));
    EXPECT_EQ(c.ChequesGerados[0].NumCheque, QStringLiteral("000321"));
    EXPECT_DOUBLE_EQ(c.ChequesGerados[0].VlrCheque, 30);

    // The generated credit is one record, whereas the used credits are a list, since an order may
    // draw on several.
    EXPECT_EQ(c.CreditoGerado.TipoRegistro, QStringLiteral("C"));
    EXPECT_EQ(c.CreditoGerado.Documento, QStringLiteral("00000001"));
    EXPECT_DOUBLE_EQ(c.CreditoGerado.ValorMovimento, 25);
    ASSERT_THAT(c.CreditoAproveitado, SizeIs(1));
    // The entry shows where the credit came from, 55/00000099, and not the order that used it.
    EXPECT_EQ(c.CreditoAproveitado[0].TipoDocumento, QStringLiteral("55"));
    EXPECT_EQ(c.CreditoAproveitado[0].Documento, QStringLiteral("00000099"));
    EXPECT_EQ(c.CreditoAproveitado[0].DataMovimento, QDate(2026, 12, 9));
    EXPECT_DOUBLE_EQ(c.CreditoAproveitado[0].ValorMovimento, 15);

    // Through the screen's interface, and a new preparation starts afresh.
    EXPECT_THAT(cancela->GetReceberGerado(), SizeIs(2));
    // With the cheque gone, a second preparation must show none. Had the lists been appended to,
    // the old cheque would remain and the invoice would appear twice.
    executar(QStringLiteral("DELETE FROM PRETERC"));
    ASSERT_TRUE(prepara(QStringLiteral("51"), QStringLiteral("00000001")));
    EXPECT_THAT(cancela->GetChequesGerados(), IsEmpty());
    EXPECT_THAT(cancela->GetNFGeradas(), SizeIs(1));
}

TEST_F(ListasPedidoFaturado, CaixaDaEmpresaDaDespesaComContaDeCaixaDaNota)
{
    executar(QStringLiteral("UPDATE PARAFAT SET CODEMPCXANF = '02'"));
    // The first cash row now belongs to company 02 and names 01 as the company of the expense. It
    // must still be listed for the order of company 01, and the reversed row and the other
    // document's must still stay out.
    executar(QStringLiteral("UPDATE MOVIMEN SET CODEMPRESA = '02', CODEMPRESADESPESA = '01' "
                            "WHERE NUMORD = '000000000001'"));
    ASSERT_TRUE(prepara(QStringLiteral("51"), QStringLiteral("00000001")));
    ASSERT_THAT(ctx().CaixaGerado, SizeIs(1));
    EXPECT_DOUBLE_EQ(ctx().CaixaGerado[0].ValorMov, 40);
}

// Needs no fixture, as the formatting is static and touches no database.
TEST(ListasCancelaFaturConta, ContaDoCaixaEmTresPartes)
{
    // Points go after the second and the fourth digit, and a part that would be empty brings no
    // point with it: "11020" gives "11.02.0", "110" gives "11.0", and "1" stays as it is.
    for (const auto& [conta, mostrada] : {std::pair{"1102003", "11.02.003"}, {"11020", "11.02.0"}, {"110", "11.0"},
                                          {"1", "1"}, {"", ""}})
        EXPECT_EQ(TListasCancelaFatur::FormataContaCx(QLatin1String(conta)), QLatin1String(mostrada)) << conta;
}

// For an invoice the origin key is "VP" plus its number, "VP00000200", in place of the order's
// type and code. The receivable is worth zero and the cash row is reversed, so both would be
// missing if the filters used for orders applied here.
TEST_F(ListasCancelaFatur, PorNotaSubstituiNotasReceberECaixaEAcrescentaCreditos)
{
    nota(QStringLiteral("00000200"), QStringLiteral("A"), QStringLiteral("51"), QStringLiteral("00000001"));
    // This invoice was made with order 00000002; what ties it to order 00000001 is the NFEPEDI row
    // below. Finding two invoices thus shows that the link table is followed.
    nota(QStringLiteral("00000201"), QStringLiteral("A"), QStringLiteral("51"), QStringLiteral("00000002"));
    for (const char* n : {"00000200", "00000201"})
        executar(QStringLiteral("INSERT INTO NFEPEDI (CODEMPRESA, NUMNF, SERIE, TIPOPEDIDO, CODPEDIDO, "
                                "CODEMPRESAPEDIDO) VALUES ('01', '%1', 'A', '51', '00000001', '01')")
                     .arg(QLatin1String(n)));
    executar(QStringLiteral("INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, NUMDOCORIG, "
                            "SITUACAO, VALORDOCTO) VALUES ('01', '00000001', 'DP', '0000000009', 'VP00000200', '1', "
                            "0)"));
    executar(QStringLiteral("INSERT INTO MOVIMEN (NUMORD, CODEMPRESA, CONTACX, DT_MOVIMENTO, VALORMOV, NUMDOCORIG, "
                            "ESTORNADO) VALUES ('000000000009', '01', '1102', '2026-12-10', 40, 'VP00000200', 1)"));
    executar(QStringLiteral("INSERT INTO CREDITOS (CODEMPRESA, TIPODOCUMENTO, DOCUMENTO, CODCLIENTE, TIPOREGISTRO, "
                            "TIPODOCUMENTOBAIXA, DOCUMENTOBAIXA, VALORMOVIMENTO) VALUES ('01', 'VP', '00000200', "
                            "'00000001', 'C', '0', '00000000', 12)"));
    // The key is set straight into the context, without prepara() and with no order type or code.
    // PMontaListas() then works from the invoice and sets PreparadoPorNota.
    ctx().CodEmpresa = QStringLiteral("01");
    ctx().NumNF = QStringLiteral("00000200");
    ctx().Serie = QStringLiteral("A");
    ctx().CodCliente = QStringLiteral("00000001");
    ctx().Listas().PMontaListas();
    EXPECT_TRUE(ctx().PreparadoPorNota);
    EXPECT_THAT(ctx().NFGeradas, SizeIs(2));
    ASSERT_THAT(ctx().ReceberGerado, SizeIs(1)) << "value zero kept for the invoice";
    ASSERT_THAT(ctx().CaixaGerado, SizeIs(1)) << "reversed rows kept for the invoice";
    // A four-digit account ends after its second part, with no trailing point.
    EXPECT_EQ(ctx().CaixaGerado[0].ContaCx, QStringLiteral("11.02"));
    EXPECT_DOUBLE_EQ(ctx().CreditoGerado.ValorMovimento, 12);
    // Both links name the same order, and it is listed once.
    ASSERT_THAT(ctx().PedidosNF, SizeIs(1));
    EXPECT_EQ(ctx().PedidosNF[0].CodPedido, QStringLiteral("00000001"));
}

}  // namespace
