// The issued invoices as returns and the billing read them, over the invoice
// records of a real database, through the reader the program installs at
// start-up: an invoice of several orders checked by the return rules, and
// the invoice of an imported coupon order named by the billing's check.
#include "access/sessao/sessao.h"
#include "core/conexao/conexao.h"
#include "core/db/sql_connection.h"
#include "model/estoque/documentos/devolucao_bo.h"
#include "model/fiscal/notas/notas_saida_emitidas.h"
#include "model/pagamentos/formas/forma_pagamento_bo.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "params/faturamento/cdoperc.h"
#include "support/banco_teste.h"
#include "support/conexao_parametros.h"

#include <gtest/gtest.h>

namespace teste_model_fiscal_notas_notas_saida_emitidas_test {

namespace {

// Runs the return rules and the billing check against invoice rows written with plain SQL, with
// TNotasSaidaEmitidas registered as the source both read invoices from. Registration comes first
// in each test, before a business object asks for an invoice. The helpers write a header, its
// items and its links to orders, which have to agree on number and series to be read as one
// invoice.
class NotasSaidaEmitidas : public TesteComBanco {
protected:
    void SetUp() override
    {
        cn = banco.novaConexao();
        TSessao::getInstancia()->DefineFilial(QStringLiteral("01"));
        TNotasSaidaEmitidas::Registrar();
    }
    void TearDown() override
    {
        // An empty factory takes the place of the one Registrar() installed, so tests that run
        // later in the same program do not inherit this reader.
        Registro<TDevolucaoBO::TFabricaNotasSaida>::registrar({});
        Registro<TFormaPagamentoBO::TFabricaNotasSaida>::registrar({});
        // The instance was created with this fixture's connection pointer, so it is destroyed
        // here, while cn is still alive; the fixture's members go after TearDown.
        TFormaPagamentoBO::destruirInstancia();
        TSessao::destruirInstancia();
        TConexao::destruirInstancia();
    }

    // An invoice header of branch 01; Pedido "" for one of several orders.
    void nota(const char* Numnf, const char* Serie, const char* Cancelado, const char* Tipo, const char* Pedido)
    {
        banco.executar(QStringLiteral("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, CODOPER, CANCELADO, TIPOPEDIDO, "
                                      "CODPEDIDO) VALUES ('01', '%1', '%2', '500', '%3', '%4', '%5')")
                           .arg(QLatin1String(Numnf), QLatin1String(Serie), QLatin1String(Cancelado),
                                QLatin1String(Tipo), QLatin1String(Pedido)));
    }
    // The series is fixed at "01" and the order type is empty, matching a header written by nota()
    // with those same values.
    void item(const char* Numnf, const char* Codprod, int IdItem, double Quantidade, double Preco)
    {
        banco.executar(QStringLiteral("INSERT INTO NFSAIDI (CODEMPRESA, NUMNF, SERIE, CODPROD, CODGRADE, ID_ITEM, "
                                      "TIPOPEDIDO, QUANTIDADE, PRECOUNIT) VALUES ('01', '%1', '01', '%2', '0000', %3, "
                                      "'', %4, %5)")
                           .arg(QLatin1String(Numnf), QLatin1String(Codprod))
                           .arg(IdItem)
                           .arg(Quantidade)
                           .arg(Preco));
    }
    // Adds one row per order. An invoice of several orders names them here, while CODPEDIDO in its
    // header stays empty.
    void pedidoDaNota(const char* Numnf, const char* Codpedido)
    {
        banco.executar(QStringLiteral("INSERT INTO NFEPEDI (CODEMPRESA, NUMNF, SERIE, CODPEDIDO, TIPOPEDIDO, "
                                      "CODEMPRESAPEDIDO) VALUES ('01', '%1', '01', '%2', '55', '01')")
                           .arg(QLatin1String(Numnf), QLatin1String(Codpedido)));
    }
    // Turns the output parameter into a return value, so an assertion can compare or print the
    // message in one expression.
    QString mensagem(TDevolucaoBO& Bo)
    {
        QString texto;
        Bo.RetornaMensagem(texto);
        return texto;
    }

    ConexaoDosParametros conexaoParametros;
    std::unique_ptr<TSQLConnection> cn;
};

}  // namespace

TEST_F(NotasSaidaEmitidas, DevolucaoConfereANotaDeVariosPedidosGravada)
{
    // The row behind operation 500, which nota() writes into each header.
    banco.executar("INSERT INTO CDOPERC (CODOPER, TPOPERACAO) VALUES ('500', 'V')");
    nota("000123", "01", "N", "", "");
    // The limits tested below come from these two items: 10 units of 000001 and a price of 150 for
    // 000002.
    item("000123", "000001", 1, 10, 10);
    item("000123", "000002", 2, 2, 150);
    pedidoDaNota("000123", "00000001");
    pedidoDaNota("000123", "00000002");
    nota("000124", "01", "S", "", "");
    nota("000125", "01", "N", "51", "00000009");

    TDevolucaoBO bo(cn.get());
    // Series "1": found with the padded series after "U" found nothing.
    ASSERT_TRUE(bo.CarregarNotaVariosPedidos("01", "000123", "1")) << mensagem(bo).toStdString();
    ASSERT_TRUE(bo.Nota());
    // The loaded invoice carries the stored series, not the "1" it was asked for with.
    EXPECT_EQ(bo.Nota()->Serie, QStringLiteral("01"));
    ASSERT_EQ(bo.Nota()->Itens.size(), 2);
    QString pedidos;
    // The list is built from the two NFEPEDI rows, joined with a comma and a blank.
    bo.ListaPedidos(pedidos);
    EXPECT_EQ(pedidos, QStringLiteral("00000001, 00000002"));
    EXPECT_TRUE(bo.ProdutoPertenceNota("000002", "0000"));
    EXPECT_FALSE(bo.ProdutoPertenceNota("000003", "0000"));
    // No return has been written against this invoice, so the whole invoiced quantity is
    // available: 10 passes and 11 is refused, with the limit quoted in the message.
    EXPECT_TRUE(bo.ValidarQuantidadeDisponivel("000001", "0000", 10, "00000050"));
    EXPECT_FALSE(bo.ValidarQuantidadeDisponivel("000001", "0000", 11, "00000050"));
    EXPECT_EQ(mensagem(bo), QStringLiteral("Não é possível devolver uma quantidade maior do que 10,00, pois essa é a "
                                           "quantidade disponível deste produto nos pedidos pertencentes à nota de "
                                           "vários pedidos."));
    // The invoiced price itself passes; one cent more is refused.
    EXPECT_TRUE(bo.ValidarPreco("000002", "0000", 150));
    EXPECT_FALSE(bo.ValidarPreco("000002", "0000", 150.01));

    // Missing, cancelled, and billed from a single order.
    const struct {
        const char* numnf;
        const char* mensagem;
    } recusas[] = {{"000999", "Nota Fiscal de Vários Pedidos não localizada."},
                   {"000124", "A nota fiscal está cancelada."},
                   {"000125", "Nota Fiscal de Vários Pedidos não localizada."}};
    // The same object is reused, so each refusal has to replace the message of the one before.
    // Invoice 000125 exists and is not cancelled, yet it gets the same answer as the missing
    // 000999, because its header names an order.
    for (const auto& r : recusas) {
        EXPECT_FALSE(bo.CarregarNotaVariosPedidos("01", QLatin1String(r.numnf), "01")) << r.numnf;
        EXPECT_EQ(mensagem(bo), QString::fromUtf8(r.mensagem)) << r.numnf;
    }
}

TEST_F(NotasSaidaEmitidas, FaturamentoNomeiaANFCeDoCupomImportado)
{
    // Type 56 and order 00000099 are also set on the order below; they lead the check from the
    // order to this invoice and to the payment.
    nota("000789", "2", "N", "56", "00000099");
    banco.executar("INSERT INTO PAGAMENTODIGITAL (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, IDCARTEIRADIGITAL, "
                   "IDCONFIGCARTEIRADIGITAL, VALOR, STATUS) VALUES ('01', '56', '00000099', 1, 1, 20, 1)");
    TCdoperc operacaoNota;
    operacaoNota.SetCodoper(QStringLiteral("010"));
    operacaoNota.SetGerarec(QStringLiteral("S"));
    // The order is never stored. It carries just its operation and the keys shared with the
    // NFSAIDC and PAGAMENTODIGITAL rows.
    TPedidoc pedido;
    pedido.SetCodempresa(QStringLiteral("01"));
    pedido.SetTipopedido(QStringLiteral("56"));
    pedido.SetCodpedido(QStringLiteral("00000099"));
    pedido.SetCodoper(QStringLiteral("020"));
    QString m;
    TFormaPagamentoBO::getInstancia(cn.get(), QStringLiteral("01"))->ValidarImportacaoFinanceiro(operacaoNota, &pedido, m);
    // The text is compared whole, so spacing and \r breaks count. Number and series come from the
    // invoice row, since the order in memory has neither.
    EXPECT_EQ(m, QStringLiteral("Não será possível importar a NFC-e 000789série 2.\r\rA NFC-e possui pagamentos com "
                                "carteira digital \rque não foram efetivados."));
}

}  // namespace teste_model_fiscal_notas_notas_saida_emitidas_test
