// What is left to return of the items of a coupon sale brought into another
// document, for each kind of coupon, and the quantity other returns already
// took from an invoice.
#include "access/sessao/sessao.h"
#include "core/db/sql_connection.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/pedidos/itens/pedidoi.h"
#include "model/pedidos/itens/pedidoi_dao.h"
#include "support/banco_teste.h"
#include "support/conexao_parametros.h"

#include <gtest/gtest.h>

namespace teste_model_pedidos_devolucoes_itens_devolucao_test {

namespace {

// A coupon sale (type "56") of checkout 01, coupon 000123: product 000123
// with five units in sequence 1 and product 000456 with four in sequence 2.
class ItensDevolucao : public TesteComConexao {
protected:
    void SetUp() override
    {
        TesteComConexao::SetUp();
        banco.executar("INSERT INTO PRODUTO (CODPROD, DESCRICAO, TIPOPROD) VALUES ('000123', 'CAFÉ', 'R')");
        banco.executar("INSERT INTO PRODUTO (CODPROD, DESCRICAO, TIPOPROD) VALUES ('000456', 'AÇÚCAR', 'R')");
        item("000123", 1, 11, 5);
        item("000456", 2, 12, 4);
        TSessao::getInstancia()->DefineFilial(QStringLiteral("01"));
    }
    void TearDown() override { TSessao::destruirInstancia(); }

    void item(const char* Codprod, int Sequencia, int IdItem, double Quantidade)
    {
        banco.executar(QStringLiteral("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, "
                                      "CODGRADE, SEQUENCIA, ID_ITEM, NUMSERIE, CONTRATO, CANCELADO, PRECOUNIT, "
                                      "QUANTIDADE, IMPORTADOCOMRESERVA, ID_ITEMORIGIMPORTACAO) VALUES ('01', '56', "
                                      "'01000123', '00000001', '%1', '0000', %2, %3, '', '', 'N', 10, %4, 1, 7)")
                           .arg(QLatin1String(Codprod))
                           .arg(Sequencia)
                           .arg(IdItem)
                           .arg(Quantidade));
    }
    // A return row of product 000123 naming its origin as the coupon kind
    // of the case names it.
    void devolvido(const char* Docto, const char* Comp, int IdItemOrigem, double Quantidade,
                   const char* Codprod = "000123")
    {
        static int id = 0;
        ++id;
        banco.executar(QStringLiteral("INSERT INTO PEDIDOIDEVOLUCAO (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPROD, "
                                      "CODGRADE, SEQUENCIA, ID_ITEM, CODESTOQUE, TIPOESTOQUE, DOCTOORIGEM, "
                                      "COMPDOCTOORIGEM, TIPODOCTOORIGEM, ID_ITEMORIGEM, QUANTIDADE, QUANTIDADEORIGEM) "
                                      "VALUES ('01', '51', '%1', '%2', '0000', 1, 1, '0000', 'G', '%3', '%4', 'CF', "
                                      "%5, %6, 5)")
                           .arg(QStringLiteral("%1").arg(id, 8, 10, QLatin1Char('0')), QLatin1String(Codprod),
                                QLatin1String(Docto), QLatin1String(Comp))
                           .arg(IdItemOrigem)
                           .arg(Quantidade));
    }
    // Each item listed as "product=quantity", in sequence order.
    QStringList restantes(int Modo)
    {
        TPedidoc cupom;
        cupom.GetFilial()->SetCodempresa(QStringLiteral("01"));
        cupom.SetTipopedido(QStringLiteral("56"));
        cupom.SetCodpedido(QStringLiteral("01000123"));
        TPedidoiDaoImpl dao(cn.get());
        const auto itens = dao.RetornaItensPedido(cupom, true, Modo);
        QStringList r;
        if (itens) {
            for (const TPedidoi* i : itens->Itens()) {
                r << QStringLiteral("%1=%2").arg(i->GetCodprod()).arg(i->GetQuantidade());
                EXPECT_FALSE(i->GetImportadoComReserva());
                EXPECT_EQ(i->GetID_ItemOrigImportacao(), 0);
            }
        } else {
            r << QStringLiteral("nil");
        }
        return r;
    }

    ConexaoDosParametros conexaoParametros;
};

}  // namespace

TEST_F(ItensDevolucao, FiscalPrinterCouponItemsKeepWhatIsLeftOnce)
{
    const QStringList semDevolucao{QStringLiteral("000123=5"), QStringLiteral("000456=4")};
    EXPECT_EQ(restantes(1), semDevolucao);

    devolvido("000123", "0001", 0, 2);
    EXPECT_EQ(restantes(1), (QStringList{QStringLiteral("000123=3"), QStringLiteral("000456=4")}));

    // A second return row: the item is listed once, with both taken off.
    devolvido("000123", "0001", 0, 1.5);
    EXPECT_EQ(restantes(1), (QStringList{QStringLiteral("000123=1.5"), QStringLiteral("000456=4")}));

    devolvido("000123", "0001", 0, 1.5);
    EXPECT_EQ(restantes(1), (QStringList{QStringLiteral("000456=4")}));

    // Over-returned: still nothing, never a negative line.
    devolvido("000123", "0001", 0, 1);
    EXPECT_EQ(restantes(1), (QStringList{QStringLiteral("000456=4")}));

    devolvido("000999", "0001", 0, 4, "000456");  // another coupon
    devolvido("000123", "0002", 0, 4, "000456");  // another checkout
    EXPECT_EQ(restantes(1), (QStringList{QStringLiteral("000456=4")}));
}

TEST_F(ItensDevolucao, EachCouponKindNamesItsOrigin)
{
    // NFC-e: series 01 and number 00000123, matched on the item's sequence.
    devolvido("00000123", "01", 1, 2);
    devolvido("00000123", "01", 2, 1);  // sequence 2 holds another product
    // SAT: the order code itself (the complement is the equipment's serial).
    devolvido("01000123", "900012345", 0, 3);
    // Another origin of the same product.
    devolvido("55555555", "99", 0, 1.5);

    struct Caso {
        int modo;
        QStringList esperado;
    };
    const Caso casos[] = {
        {1, {QStringLiteral("000123=5"), QStringLiteral("000456=4")}},
        {2, {QStringLiteral("000123=3"), QStringLiteral("000456=4")}},
        {3, {QStringLiteral("000123=2"), QStringLiteral("000456=4")}},
        // Every return of the branch's product and grade, whatever the origin.
        {4, {QStringLiteral("000456=4")}},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(restantes(c.modo), c.esperado) << "Modo " << c.modo;
}

TEST_F(ItensDevolucao, NoItemLeftAnswersNilAndFailuresCarryTheListText)
{
    devolvido("000123", "0001", 0, 5);
    devolvido("000123", "0001", 0, 4, "000456");
    EXPECT_EQ(restantes(1), QStringList{QStringLiteral("nil")});

    TPedidoiDaoImpl dao(cn.get());
    try {
        dao.RetornaItensDevolucao(TCondicaoSQL(QStringLiteral("SELECT * FROM TABELA_QUE_NAO_EXISTE")));
        FAIL() << "no failure";
    } catch (const std::exception& e) {
        const QString texto = QString::fromUtf8(e.what());
        EXPECT_TRUE(texto.startsWith(QStringLiteral("Houve um erro ao preencher a lista de pedidos com as devoluções.\r")))
            << texto.toStdString();
    }
}

TEST_F(ItensDevolucao, AlreadyReturnedCountsOnlyOtherLiveReturns)
{
    // Returns of invoice 00004567: live, cancelled item, voided order, and
    // the order being checked.
    auto devolucao = [&](const char* Codpedido, const char* Faturado, const char* Cancelado, double Quantidade) {
        banco.executar(QStringLiteral("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, FATURADO, "
                                      "CODPEDIDODEVOLUCAO) VALUES ('01', '51', '%1', '00000001', '%2', '00004567')")
                           .arg(QLatin1String(Codpedido), QLatin1String(Faturado)));
        banco.executar(QStringLiteral("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, "
                                      "CODGRADE, SEQUENCIA, ID_ITEM, NUMSERIE, CONTRATO, CANCELADO, PRECOUNIT, "
                                      "QUANTIDADE) VALUES ('01', '51', '%1', '00000001', '000123', '0000', 1, 1, '', "
                                      "'', '%2', 10, %3)")
                           .arg(QLatin1String(Codpedido), QLatin1String(Cancelado))
                           .arg(Quantidade));
    };
    devolucao("00000101", "S", "N", 2);
    devolucao("00000102", "N", "S", 3);
    devolucao("00000103", "X", "N", 4);
    devolucao("00000104", "N", "N", 5);
    TPedidoiDaoImpl dao(cn.get());
    EXPECT_DOUBLE_EQ(dao.RetornaQuantidadeJaDevolvida(QStringLiteral("00004567"), QStringLiteral("000123"),
                                                      QStringLiteral("0000"), QStringLiteral("00000104")),
                     2);
    EXPECT_DOUBLE_EQ(dao.RetornaQuantidadeJaDevolvida(QStringLiteral("00004567"), QStringLiteral("000123"),
                                                      QStringLiteral("0000"), QStringLiteral("00000999")),
                     7);
    EXPECT_DOUBLE_EQ(dao.RetornaQuantidadeJaDevolvida(QStringLiteral("00009999"), QStringLiteral("000123"),
                                                      QStringLiteral("0000"), QStringLiteral("00000104")),
                     0);
}

}  // namespace teste_model_pedidos_devolucoes_itens_devolucao_test
