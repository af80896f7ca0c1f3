#include "invoicing/entryform/engine/valor_documento_dig_em_nf.h"

#include "invoicing/entryform/motor_teste.h"

#include <gtest/gtest.h>

namespace teste_invoicing_entryform_engine_valor_documento_dig_em_nf_test {

namespace {

class ValorDocumentoDigEmNf : public MotorDigEmNfTeste {
protected:
    void SetUp() override
    {
        MotorDigEmNfTeste::SetUp();
        banco.executar(QStringLiteral("DELETE FROM PARAFAT"));
        banco.executar(QStringLiteral("INSERT INTO PARAFAT (DECIMAISPRECOSPRODUTO) VALUES (2)"));
        banco.executar(QStringLiteral("DELETE FROM PARANF"));
        banco.executar(QStringLiteral("INSERT INTO PARANF (DESCABATEIPI, CALCBASEICMSIMPORTACAO) VALUES ('N', 0)"));
        operacao(QStringLiteral("N"));
        banco.executar(QStringLiteral("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODOPER, "
                                      "TRUNCAVALOR) VALUES ('01', '51', '00000151', '000001', '007', 0)"));
    }

    void operacao(const QString& devCmp)
    {
        banco.executar(QStringLiteral("UPDATE OR INSERT INTO CDOPERC (CODOPER, TPOPERACAO, DEVVENDA, DEVCMP) "
                                      "VALUES ('007', '2', 'N', '%1') MATCHING (CODOPER)")
                           .arg(devCmp));
    }
    void item(int id, double qtde, double preco, double desconto, double aliqIpi = 0, const char* cancelado = "N",
              double rateado = 0)
    {
        banco.executar(QStringLiteral("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, "
                                      "CODGRADE, ID_ITEM, QUANTIDADE, PRECOUNIT, DESCONTOVLR, ALIQIPI, CANCELADO, "
                                      "TOTALRATEADO) VALUES ('01', '51', '00000151', '000001', '%1', '0000', %2, %3, "
                                      "%4, %5, %6, '%7', %8)")
                           .arg(QStringLiteral("%1").arg(id, 6, 10, QLatin1Char('0')))
                           .arg(id)
                           .arg(qtde)
                           .arg(preco)
                           .arg(desconto)
                           .arg(aliqIpi)
                           .arg(QLatin1String(cancelado))
                           .arg(rateado));
    }
    double valor(bool desconto, double perc, double vlr, double frete, const QString& tipoFrete, bool somaIpi,
                 int casas = 2)
    {
        return motor->ValorDocumento().PII_CalculaValorPedidoQ(QStringLiteral("01"), QStringLiteral("51"),
                                                               QStringLiteral("00000151"), desconto, perc, vlr,
                                                               frete, 1, 2, 3, tipoFrete, casas, somaIpi);
    }
};

// Live items after their discounts; the header discount (percentage cut
// to cents, then the value and the extra discount); other expenses and
// insurance always, freight unless the freight type leaves it out.
TEST_F(ValorDocumentoDigEmNf, ItensDescontosDespesasEFrete)
{
    item(1, 2, 30, 5);    // 50
    item(2, 1, 50, 0);    // 50
    item(3, 9, 99, 0, 0, "S");  // cancelled
    struct Caso {
        bool desconto;
        double perc, vlr;
        const char* tipoFrete;
        double esperado;
    } casos[] = {
        {false, 0, 0, "", 100 + 2 + 3 + 10},
        {false, 0, 0, "1", 100 + 2 + 3},
        {false, 0, 0, "4", 100 + 2 + 3},
        {false, 0, 0, "2", 100 + 2 + 3 + 10},
        {false, 0, 0, "5", 100 + 2 + 3 + 10},
        // 10 % of 100 is 10; then the value 5 and the extra discount 1.
        {true, 10, 5, "1", 100 - 10 - 5 - 1 + 2 + 3},
        // 3,333 % of 100 is 3,333, cut to 3,33.
        {true, 3.333, 0, "1", 100 - 3.33 - 1 + 2 + 3},
    };
    for (const Caso& c : casos)
        EXPECT_NEAR(valor(c.desconto, c.perc, c.vlr, 10, QLatin1String(c.tipoFrete), false), c.esperado, 1e-9)
            << c.tipoFrete << " " << c.perc;
}

// IPI counts only on a purchase return, on the full or the discounted price
// as PARANF.DESCABATEIPI says, and only when asked.
TEST_F(ValorDocumentoDigEmNf, IpiDaDevolucaoDeCompra)
{
    item(1, 2, 30, 5, 10);  // 50; IPI 6 on the full price, 5 on the discounted one
    EXPECT_NEAR(valor(false, 0, 0, 0, QStringLiteral("1"), true), 55, 1e-9);  // a sale: no IPI
    operacao(QStringLiteral("S"));
    EXPECT_NEAR(valor(false, 0, 0, 0, QStringLiteral("1"), true), 55 + 6, 1e-9);
    EXPECT_NEAR(valor(false, 0, 0, 0, QStringLiteral("1"), false), 55, 1e-9);
    banco.executar(QStringLiteral("UPDATE PARANF SET DESCABATEIPI = 'S'"));
    TParametrosBO::destruirInstancia();
    EXPECT_NEAR(valor(false, 0, 0, 0, QStringLiteral("1"), true), 55 + 5, 1e-9);
}

// A purchase return whose header truncates cuts each running total to
// cents before rounding; with no decimal places given or configured the
// result keeps five.
TEST_F(ValorDocumentoDigEmNf, TruncaECasasDecimais)
{
    item(1, 3, 1.3333, 0);  // 3,9999
    operacao(QStringLiteral("S"));
    EXPECT_NEAR(valor(false, 0, 0, 0, QStringLiteral("1"), false), 4 + 5, 1e-9);
    banco.executar(QStringLiteral("UPDATE PEDIDOC SET TRUNCAVALOR = 1"));
    EXPECT_NEAR(valor(false, 0, 0, 0, QStringLiteral("1"), false), 3.99 + 5, 1e-9);

    banco.executar(QStringLiteral("UPDATE PARAFAT SET DECIMAISPRECOSPRODUTO = 0"));
    EXPECT_NEAR(valor(false, 0, 0, 0.123456, QStringLiteral(""), false, 0), 3.99 + 5 + 0.12346, 1e-9);
}

// An import with the import base on adds each item's import tax; the item
// being typed reads its own.
TEST_F(ValorDocumentoDigEmNf, ImportacaoSomaOImpostoDeImportacao)
{
    item(1, 4, 10, 0);
    banco.executar(QStringLiteral("INSERT INTO PEDIDOICOMPL (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, "
                                  "CODGRADE, CHAVENFEORIGEM, VLRII) VALUES ('01', '51', '00000151', '000001', '000001', '0000', '', 8)"));
    banco.executar(QStringLiteral("UPDATE PARANF SET CALCBASEICMSIMPORTACAO = 1"));
    visao.DefinirTexto(QStringLiteral("CodOper"), QStringLiteral("007"));
    visao.DefinirTexto(QStringLiteral("CodPedido"), QStringLiteral("00000151"));
    visao.DefinirTexto(QStringLiteral("CodCliente"), QStringLiteral("000001"));
    visao.DefinirTexto(QStringLiteral("CodProd"), QStringLiteral("000001"));

    visao.DefinirTexto(QStringLiteral("CFOPCabec"), QStringLiteral("1102"));
    EXPECT_NEAR(valor(false, 0, 0, 0, QStringLiteral("1"), false), 40 + 5, 1e-9);
    EXPECT_EQ(motor->ValorDocumento().FValorBaseImportacaoItem(), 0);

    visao.DefinirTexto(QStringLiteral("CFOPCabec"), QStringLiteral("3102"));
    EXPECT_NEAR(valor(false, 0, 0, 0, QStringLiteral("1"), false), 40 + 8 + 5, 1e-9);
    EXPECT_EQ(motor->ValorDocumento().FValorBaseImportacaoItem(), 8);
}

}  // namespace

}  // namespace teste_invoicing_entryform_engine_valor_documento_dig_em_nf_test
