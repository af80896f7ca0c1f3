// The order import of the entry form on a real database: which orders it
// lists, which it refuses and why, and that only an order that passed
// every check is locked for the user.
#include "importacao_pedido_teste.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

TEST_F(ImportacaoPedido, NumeroCompletadoEPedidoTravadoSoNoOk)
{
    pedido(QStringLiteral("51"), QStringLiteral("00000123"));
    // The number is a variable because Confirma writes the completed form back into it: 123
    // becomes 00000123, the eight digits under which the order is stored.
    QString numero = QStringLiteral("123");
    const auto escolha = bo().Confirma(QStringLiteral("01"), QStringLiteral("51"), numero);
    ASSERT_TRUE(escolha) << dialogos.textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(numero, QStringLiteral("00000123"));
    EXPECT_EQ(escolha->CodPedido, QStringLiteral("00000123"));
    EXPECT_EQ(escolha->TipoPedido, QStringLiteral("51"));
    EXPECT_EQ(escolha->CodEmpresa, QStringLiteral("01"));
    // One lock exists after the accepted order. The refusals in the next test are measured by the
    // same count.
    EXPECT_EQ(travas(), 1);
    EXPECT_THAT(dialogos.textos(), IsEmpty());
}

TEST_F(ImportacaoPedido, RecusasNaoTravam)
{
    struct Caso {
        const char* nome;
        std::function<void()> prepara;
        QString mensagem;
    };
    // Each case prepares just the state that leads to its own refusal, and expects exactly one
    // message from it.
    const QList<Caso> casos = {
        {"inexistente", [] {}, QStringLiteral("Pedido não localizado!")},
        {"importado",
         [&] {
             pedido(QStringLiteral("51"), QStringLiteral("00000123"));
             // An order counts as imported when another order points back to it through the three
             // IMPORTADO columns. Here 00000900 points to 00000123, and its number is the one
             // quoted in the message.
             banco.executar(QStringLiteral("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, "
                                           "DATAPEDIDO, CODEMPRESAIMPORTADO, TIPOPEDIDOIMPORTADO, CODPEDIDOIMPORTADO) "
                                           "VALUES ('01', '51', '00000900', '00000001', '2026-12-19', '01', '51', "
                                           "'00000123')"));
         },
         QStringLiteral("Pedido já importado! Número do pedido gerado: 00000900")},
        {"em uso",
         [&] {
             // The last two arguments add columns and their values to the insert, here the in-use
             // mark and the user's name that the message repeats.
             pedido(QStringLiteral("51"), QStringLiteral("00000123"), QStringLiteral("2026-12-19"), QStringLiteral("S"),
                    QStringLiteral(", REGISTROEMUSO, USADOPOR, USUARIO"), QStringLiteral(", 'S', 'MARIA', 'MARIA'"));
         },
         QStringLiteral("O pedido não poderá ser importado pois está em uso pelo usuário MARIA.")},
        {"de outro usuário",
         [&] {
             pedido(QStringLiteral("51"), QStringLiteral("00000123"));
             travadoPorOutro(QStringLiteral("00000123"));
         },
         QStringLiteral("O pedido selecionado já foi importado por outro usuário.\rO pedido não poderá ser importado.")},
    };
    for (const Caso& c : casos) {
        // All cases use order 00000123, so the orders and the locks of the previous case are
        // deleted and the shared TPedidoBO instance is dropped before the next one is prepared.
        banco.executar(QStringLiteral("DELETE FROM PEDIDOC"));
        banco.executar(QStringLiteral("DELETE FROM PEDIDOSSELNFVARPED"));
        TPedidoBO::destruirInstancia();
        c.prepara();
        // Counted after prepara, so that a lock which the case itself sets up for another user is
        // not taken for one made by Confirma.
        const int antes = travas();
        dialogos.limpar();
        // Declared anew in each round, because Confirma may change the number it receives.
        QString numero = QStringLiteral("123");
        EXPECT_FALSE(bo().Confirma(QStringLiteral("01"), QStringLiteral("51"), numero)) << c.nome;
        EXPECT_THAT(dialogos.textos(), ElementsAre(c.mensagem)) << c.nome;
        EXPECT_EQ(travas(), antes) << c.nome;
    }
}

// The last argument of ValidaPedido tells the final OK from merely leaving the number field. The
// same order is valid in both calls, and only the OK brings the message that it is not invoiced.
TEST_F(ImportacaoPedido, PedidoNaoFaturadoSoAvisadoNoOk)
{
    pedido(QStringLiteral("55"), QStringLiteral("00000077"), QStringLiteral("2026-12-19"), QStringLiteral("N"));
    QString numero = QStringLiteral("77");
    // Leaving the number field: no warning.
    EXPECT_TRUE(bo().ValidaPedido(QStringLiteral("01"), QStringLiteral("55"), numero, false).Ok);
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    // On OK: warned, and accepted while PARATLM does not refuse.
    EXPECT_TRUE(bo().ValidaPedido(QStringLiteral("01"), QStringLiteral("55"), numero, true).Ok);
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Atenção: Pedido não está faturado!")));
}

TEST_F(ImportacaoPedido, ListaDosDoisUltimosDiasSemImportados)
{
    // Five orders, each with its own reason to be listed or not: 1 is too old for the short list,
    // 2 is plain, 3 is imported by the insert below, 4 is of type 51 with N, and 5 has the same N
    // but type 55.
    pedido(QStringLiteral("51"), QStringLiteral("00000001"), QStringLiteral("2026-12-10"));
    pedido(QStringLiteral("51"), QStringLiteral("00000002"), QStringLiteral("2026-12-18"));
    pedido(QStringLiteral("51"), QStringLiteral("00000003"), QStringLiteral("2026-12-19"));
    pedido(QStringLiteral("51"), QStringLiteral("00000004"), QStringLiteral("2026-12-19"), QStringLiteral("N"));
    pedido(QStringLiteral("55"), QStringLiteral("00000005"), QStringLiteral("2026-12-19"), QStringLiteral("N"));
    // Order 00000900 takes over order 3, which removes 3 from the lists. Being of type 55 and
    // dated 01/12, it stays out of the two-day list of type 55 read further down.
    banco.executar(QStringLiteral("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, DATAPEDIDO, "
                                  "CODEMPRESAIMPORTADO, TIPOPEDIDOIMPORTADO, CODPEDIDOIMPORTADO) VALUES ('01', '55', "
                                  "'00000900', '00000001', '2026-12-01', '01', '51', '00000003')"));
    // Keeps the order of the list, since ElementsAre compares position by position.
    auto codigos = [](const QList<TPedidoImportavel>& l) {
        QStringList c;
        for (const auto& p : l)
            c << p.Codpedido;
        return c;
    };
    auto b = bo();
    // With true the date limit applies, so of type 51 only order 2 of 18/12 remains: 1 is too old,
    // 3 is imported and 4 has N.
    EXPECT_THAT(codigos(b.ListaPedidos(QStringLiteral("01"), QStringLiteral("51"), true)),
                ElementsAre(QStringLiteral("00000002")));
    // Without the date limit order 1 of 10/12 comes back, in front of 2. Orders 3 and 4 stay out,
    // so their exclusion does not depend on the date.
    EXPECT_THAT(codigos(b.ListaPedidos(QStringLiteral("01"), QStringLiteral("51"), false)),
                ElementsAre(QStringLiteral("00000001"), QStringLiteral("00000002")));
    const auto pdv = b.ListaPedidos(QStringLiteral("01"), QStringLiteral("55"), true);
    // Stops the test on any other size, because first() must not be called on an empty list.
    ASSERT_EQ(pdv.size(), 1);
    EXPECT_EQ(pdv.first().Codpedido, QStringLiteral("00000005"));
    EXPECT_EQ(pdv.first().Nome, QStringLiteral("CLIENTE UM"));
    EXPECT_EQ(pdv.first().Atualest, QStringLiteral("S"));
    // A blank branch gives an empty list and one message. As that is the only message collected,
    // the earlier listings were silent.
    EXPECT_THAT(b.ListaPedidos(QString(), QStringLiteral("51"), true), IsEmpty());
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Filial não pode ficar em branco!")));
}

}  // namespace
