// The received CT-e a freight-annulment note annuls: loaded by branch,
// number and series, forgotten with the ICMS figures kept.
#include "invoicing/entryform/motor_teste.h"

#include "invoicing/entryform/header/utilitarios_cabecalho_dig_em_nf.h"
#include "invoicing/entryform/specialdocs/checagens_devolucao_dig_em_nf.h"

#include <gtest/gtest.h>

namespace teste_invoicing_entryform_header_utilitarios_cabecalho_test {

namespace {

class UtilitariosCabecalho : public MotorDigEmNfTeste {};

// Two entry notes share branch, number and series and differ in supplier, kind and amounts, so the
// load has to pick the CTE one by more than its three arguments.
TEST_F(UtilitariosCabecalho, CTeDaAnulacaoCarregadoEEsquecido)
{
    // Supplier 000009 points to customer 00000005, which is how the loaded record can name a
    // customer and its ICMS status. Supplier 000010 has no such link.
    banco.executar("INSERT INTO CLIENTE (CODCLIENTE, NOME, CONTRIBUINTEICMS) VALUES ('00000005', 'FRETES', 1)");
    banco.executar("INSERT INTO FORNECE (CODFORNEC, NOME, CODCLIENTE) VALUES ('000009', 'FRETES', '00000005')");
    banco.executar("INSERT INTO FORNECE (CODFORNEC, NOME) VALUES ('000010', 'PECAS')");
    // Each string fills the last four columns at once: supplier, kind, total and ICMS. The decoy's
    // 999 and 99 would show up in Valor and TotalIcm if the wrong row were taken.
    for (const char* linha : {"'000009', 'CTE', 150, 18", "'000010', 'NFE', 999, 99"})
        banco.executar(QStringLiteral("INSERT INTO NFENTRCMAT (CODEMPRESA, NUMERONF, SERIE, DT_EMISSAO, NOP, "
                                      "CHAVENFE, BASEICM, CODFORNEC, ESPECIENF, TOTALNF, TOTALICM) VALUES ('01', "
                                      "'000000321', '1', '2026-03-02', '1353', 'CHAVE321', 150, %1)")
                           .arg(QLatin1String(linha)));
    TUtilitariosCabecalhoDigEmNf u(*motor);
    u.PCarregaCTeAnulacao(QStringLiteral("02"), QStringLiteral("000000321"), QStringLiteral("1"));
    // Branch 02 has no such note, so nothing is loaded and the record stays empty.
    EXPECT_TRUE(motor->Devolucao().NotaAnulada().Numero.isEmpty());

    u.PCarregaCTeAnulacao(QStringLiteral("01"), QStringLiteral("000000321"), QStringLiteral("1"));
    // The reference is read again after the clearing below, so it must follow the motor's own
    // record and not a copy of it.
    const auto& n = motor->Devolucao().NotaAnulada();
    EXPECT_EQ(n.Numero, QStringLiteral("000000321"));
    EXPECT_EQ(n.Serie, QStringLiteral("1"));
    EXPECT_EQ(n.DataEmissao.date(), QDate(2026, 3, 2));
    EXPECT_EQ(n.CodFornec, QStringLiteral("000009"));
    // The note's row holds no customer code; this value comes through the supplier.
    EXPECT_EQ(n.CodCliente, QStringLiteral("00000005"));
    EXPECT_EQ(n.Nop, QStringLiteral("1353"));
    EXPECT_EQ(n.Chave, QStringLiteral("CHAVE321"));
    EXPECT_DOUBLE_EQ(n.Valor, 150);
    EXPECT_DOUBLE_EQ(n.TotalIcm, 18);
    EXPECT_EQ(n.ContribuinteIcms, QStringLiteral("1"));

    u.PLimpaCTeAnulacao();
    EXPECT_TRUE(n.Numero.isEmpty() && n.Serie.isEmpty() && n.CodFornec.isEmpty() && n.CodCliente.isEmpty()
                && n.Nop.isEmpty() && n.Chave.isEmpty());
    EXPECT_FALSE(n.DataEmissao.isValid());
    // Valor and BaseIcm were both 150 after the load, yet only Valor goes back to zero. The
    // clearing works field by field and does not replace the whole record.
    EXPECT_DOUBLE_EQ(n.Valor, 0);
    EXPECT_DOUBLE_EQ(n.TotalIcm, 18);
    EXPECT_DOUBLE_EQ(n.BaseIcm, 150);
    EXPECT_EQ(n.ContribuinteIcms, QStringLiteral("1"));
}

// An order of only services is not mixed; one service with one good is.
// A missing order or key part is neither mixed nor, for the total, null
// unless the order itself is missing.
TEST_F(UtilitariosCabecalho, PedidoMistoETotalNulo)
{
    // The products differ in TIPOPROD: two are 'S' and one is 'P'. Order 00000070 gets both 'S'
    // products, and 00000071 gets one of each kind.
    banco.executar("INSERT INTO PRODUTO (CODPROD, DESCRICAO, TIPOPROD) VALUES ('000701', 'INSTALACAO', 'S')");
    banco.executar("INSERT INTO PRODUTO (CODPROD, DESCRICAO, TIPOPROD) VALUES ('000702', 'REVISAO', 'S')");
    banco.executar("INSERT INTO PRODUTO (CODPROD, DESCRICAO, TIPOPROD) VALUES ('000703', 'PECA', 'P')");
    banco.executar("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, TOTALPEDIDO) "
                   "VALUES ('01', '51', '00000070', '00000001', 30)");
    banco.executar("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE) "
                   "VALUES ('01', '51', '00000071', '00000001')");
    const auto item = [this](const char* Pedido, const char* Produto, int Id) {
        banco.executar(QStringLiteral("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, "
                                      "CODGRADE, ID_ITEM, QUANTIDADE) VALUES ('01', '51', '%1', '00000001', '%2', "
                                      "'0000', %3, 1)")
                           .arg(QLatin1String(Pedido), QLatin1String(Produto))
                           .arg(Id));
    };
    item("00000070", "000701", 1);
    item("00000070", "000702", 2);
    item("00000071", "000701", 1);
    item("00000071", "000703", 2);
    // The total is set to null explicitly, so the case does not depend on what the insert left in
    // a column it did not name.
    banco.executar("UPDATE PEDIDOC SET TOTALPEDIDO = NULL WHERE CODPEDIDO = '00000071'");
    TUtilitariosCabecalhoDigEmNf u(*motor);
    EXPECT_FALSE(u.FPedidoMisto(QStringLiteral("00000070"), QStringLiteral("01"), QStringLiteral("51")));
    EXPECT_TRUE(u.FPedidoMisto(QStringLiteral("00000071"), QStringLiteral("01"), QStringLiteral("51")));
    EXPECT_FALSE(u.FPedidoMisto(QStringLiteral("00000072"), QStringLiteral("01"), QStringLiteral("51")));
    // Order 00000071 is mixed, as shown above, so the false here comes from the empty branch
    // alone.
    EXPECT_FALSE(u.FPedidoMisto(QStringLiteral("00000071"), QString(), QStringLiteral("51")));

    EXPECT_FALSE(u.FTotalPedidoNulo(QStringLiteral("01"), QStringLiteral("51"), QStringLiteral("00000070")));
    EXPECT_TRUE(u.FTotalPedidoNulo(QStringLiteral("01"), QStringLiteral("51"), QStringLiteral("00000071")));
    // Order 00000072 was never inserted, and a missing order counts as one with a null total.
    EXPECT_TRUE(u.FTotalPedidoNulo(QStringLiteral("01"), QStringLiteral("51"), QStringLiteral("00000072")));
    // The total of 00000071 is null, but a blank order type gives false. A key part holding only
    // spaces is treated as not given.
    EXPECT_FALSE(u.FTotalPedidoNulo(QStringLiteral("01"), QStringLiteral(" "), QStringLiteral("00000071")));
}

}  // namespace

}  // namespace teste_invoicing_entryform_header_utilitarios_cabecalho_test
