// Digital payments of an order or DAV: their summaries, the ids the database
// gives them, their dates, and cancelling an order's payments.
#include "core/datas/datas.h"
#include "core/db/sql_connection.h"
#include "model/pagamentos/digital/pagamento_digital.h"
#include "model/pagamentos/digital/pagamento_digital_dao.h"
#include "support/banco_teste.h"

#include <gtest/gtest.h>

namespace teste_model_pagamentos_digital_pagamento_digital_test {

namespace {

// Builds digital payments in memory for the totals of a list, and stores others through the DAO to
// follow their ids, dates, re-saving, cancelling and error texts. The list tests need just wallet,
// status and amount, and they hand over raw pointers that the test does not delete. The database
// tests start from a payment of one fixed DAV, whose id is filled in by the insert and is then the
// key for reading it back. Re-saving a DAV depends on order: read its payments, delete the rows,
// then write the objects back under the ids they carry.
TPagamentoDigital* pagamento(int Carteira, int Status, double Valor)
{
    auto* p = new TPagamentoDigital();
    p->SetIdCarteiraDigital(Carteira);
    p->SetStatus(Status);
    p->SetValor(Valor);
    return p;
}

class PagamentosDigitais : public TesteComBanco {
protected:
    void SetUp() override { cn = banco.novaConexao(); }

    // Company, order type and DAV id are fixed, so every payment made here belongs to the same DAV
    // even when the order numbers differ. Date and status are left unset, which the date test
    // relies on.
    std::unique_ptr<TPagamentoDigital> doDav(const char* Pedido, double Valor)
    {
        auto p = std::make_unique<TPagamentoDigital>();
        p->SetCodEmpresa(QStringLiteral("01"));
        p->SetTipoPedido(QStringLiteral("55"));
        p->SetCodPedido(QLatin1String(Pedido));
        p->SetID_DAVPV(QStringLiteral("0100000000001"));
        p->SetIdCarteiraDigital(3);
        p->SetIdConfigCarteiraDigital(7);
        p->SetValor(Valor);
        return p;
    }
    std::unique_ptr<TSQLConnection> cn;
};

}  // namespace

TEST(ColPagamentoDigital, TotalEfetivadoEPossuiEfetivados)
{
    // The two answers are independent. Wallet 20 with status 0 adds its 10 to the total without
    // counting as settled, and wallet 3 with status 1 counts as settled but adds nothing. Wallet 3
    // with status 2 does both, and status 4 does neither for either wallet.
    const struct {
        int carteira;
        int status;
        double total;
        bool efetivado;
    } casos[] = {{3, 2, 10, true}, {20, 0, 10, false}, {3, 0, 0, false}, {3, 1, 0, true}, {3, 4, 0, false}, {20, 4, 0, false}};
    for (const auto& caso : casos) {
        TColPagamentoDigital lista;
        lista.Adicionar(pagamento(caso.carteira, caso.status, 10));
        EXPECT_DOUBLE_EQ(lista.TotalEfetivado(), caso.total) << caso.carteira << "/" << caso.status;
        EXPECT_EQ(lista.PossuiEfetivados(), caso.efetivado) << caso.carteira << "/" << caso.status;
    }
    TColPagamentoDigital vazia;
    EXPECT_FALSE(vazia.PossuiEfetivados());
    TColPagamentoDigital varias;
    varias.Adicionar(pagamento(3, 2, 100.25));
    varias.Adicionar(pagamento(20, 0, 50));
    varias.Adicionar(pagamento(3, 1, 7));
    // 100.25 from status 2 plus 50 from wallet 20; the 7 with status 1 stays out.
    EXPECT_DOUBLE_EQ(varias.TotalEfetivado(), 150.25);
}

TEST_F(PagamentosDigitais, IdDoBancoEDataNulaQuandoNaoHa)
{
    TPagamentoDigitalDAO dao(cn.get());
    auto a = doDav("00000001", 200);
    EXPECT_TRUE(dao.InserirPagamentoDigital(*a));
    // The insert writes the id from the database back into the object, so the caller can use it at
    // once. The next insert gets the following number.
    EXPECT_GT(a->GetId(), 0);
    auto b = doDav("00000001", 50);
    b->SetData(QDateTime(QDate(2026, 3, 10), QTime(9, 30)));
    EXPECT_TRUE(dao.InserirPagamentoDigital(*b));
    EXPECT_EQ(b->GetId(), a->GetId() + 1);

    // An unset date is stored as NULL and, as the last check shows, read back as the zero date.
    // Callers test it with ehDataZero.
    EXPECT_TRUE(banco.valor(QStringLiteral("SELECT DATA FROM PAGAMENTODIGITAL WHERE ID = %1").arg(a->GetId())).isNull());
    auto lido = dao.RetornarPagamentoDigital(TCondicaoSQL(QStringLiteral("ID = :ID"), {{QStringLiteral("ID"), b->GetId()}}));
    ASSERT_TRUE(lido);
    // Only the day is kept: 09:30 is lost, and the value comes back as midnight.
    EXPECT_EQ(lido->GetData(), QDateTime(QDate(2026, 3, 10), QTime()));
    EXPECT_DOUBLE_EQ(lido->GetValor(), 50.0);
    auto semData = dao.RetornarPagamentoDigital(TCondicaoSQL(QStringLiteral("ID = :ID"), {{QStringLiteral("ID"), a->GetId()}}));
    EXPECT_TRUE(datas::ehDataZero(semData->GetData()));
}

TEST_F(PagamentosDigitais, DavRegravadoMantemOsDadosDaLiquidacao)
{
    TPagamentoDigitalDAO dao(cn.get());
    auto p = doDav("00000001", 120);
    ASSERT_TRUE(dao.InserirPagamentoDigital(*p));
    // The settlement is written by SQL behind the object's back, so p no longer matches its row.
    // The later steps must use the payments read from the table, not p.
    banco.executar(QStringLiteral("UPDATE PAGAMENTODIGITAL SET STATUS = 2, DOCUMENTO = 'DOC-1', ENDTOENDID = 'E2E-XYZ', "
                                  "IDLIQPAGTODIGITAL = 9 WHERE ID = %1").arg(p->GetId()));
    auto offline = doDav("00000001", 30);
    // Offline PIX with status 4 is the pair that the condition below leaves out.
    offline->SetPixOffline(1);
    offline->SetStatus(4);
    ASSERT_TRUE(dao.InserirPagamentoDigital(*offline));

    // Opening the DAV: its payments, less the cancelled offline PIX.
    const TCondicaoSQL doDavAberto(
        QStringLiteral(" where CodEmpresa = :E and Id_DavPv = :D and Not (PixOffline = '1' and Status = '4')"),
        {{QStringLiteral("E"), QStringLiteral("01")}, {QStringLiteral("D"), QStringLiteral("0100000000001")}});
    // This condition starts with its own "where", while others in the file give the bare
    // expression; the DAO takes both. One of the two stored payments comes back.
    auto lista = dao.RetornarPagamentos(doDavAberto);
    ASSERT_TRUE(lista);
    ASSERT_EQ(lista->Count(), 1);

    // Saving it again: every row deleted, each written back under its id.
    ASSERT_TRUE(dao.Excluir(TCondicaoSQL(QStringLiteral("ID_DAVPV = :D AND CODEMPRESA = :E"),
                                         {{QStringLiteral("D"), QStringLiteral("0100000000001")},
                                          {QStringLiteral("E"), QStringLiteral("01")}})));
    // The id is noted before the write, to show that writing does not replace it. The delete
    // removed the cancelled payment as well, and it is not in the list, so it does not return.
    const int id = lista->GetItem(0)->GetId();
    ASSERT_TRUE(dao.GravarPagamentoDigital(*lista->GetItem(0)));
    EXPECT_EQ(lista->GetItem(0)->GetId(), id);
    auto relido = dao.RetornarPagamentoDigital(TCondicaoSQL(QStringLiteral("ID = :ID"), {{QStringLiteral("ID"), id}}));
    ASSERT_TRUE(relido);
    // These values exist only because the reading loaded them and the writer stores them again. A
    // column missing from either side would lose settlement data whenever a DAV is saved.
    EXPECT_EQ(relido->GetDocumento(), QStringLiteral("DOC-1"));
    EXPECT_EQ(relido->GetEndToEndID(), QStringLiteral("E2E-XYZ"));
    EXPECT_EQ(relido->GetIdLiqPagtoDigital(), 9);
    EXPECT_EQ(relido->GetStatus(), 2);

    // A new one through the same writer gets a new id.
    auto novo = doDav("00000001", 5);
    ASSERT_TRUE(dao.GravarPagamentoDigital(*novo));
    // Without an id of its own the payment is inserted as new, and the number goes on from the
    // earlier ones although their rows were deleted.
    EXPECT_GT(novo->GetId(), id);
    // No rows gives a null list, not an empty one.
    EXPECT_FALSE(dao.RetornarPagamentos(TCondicaoSQL(QStringLiteral("CODPEDIDO = :P"), {{QStringLiteral("P"), QStringLiteral("X")}})));
}

TEST_F(PagamentosDigitais, CancelarPagamentosDeUmPedido)
{
    TPagamentoDigitalDAO dao(cn.get());
    for (const char* pedido : {"00000001", "00000001", "00000002"})
        ASSERT_TRUE(dao.InserirPagamentoDigital(*doDav(pedido, 10)));
    // A blank order number is refused with false before it can match anything.
    EXPECT_FALSE(dao.CancelarPagamentosPedido(QStringLiteral("01"), QStringLiteral("55"), QStringLiteral("  "), false));
    // With the last argument false the rows stay and get status 4; with true they are deleted. The
    // two payments of the first order are affected, and the one of 00000002 remains.
    EXPECT_TRUE(dao.CancelarPagamentosPedido(QStringLiteral("01"), QStringLiteral("55"), QStringLiteral("00000001"), false));
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT COUNT(*) FROM PAGAMENTODIGITAL WHERE STATUS = 4")).toInt(), 2);
    EXPECT_TRUE(dao.CancelarPagamentosPedido(QStringLiteral("01"), QStringLiteral("55"), QStringLiteral("00000001"), true));
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT COUNT(*) FROM PAGAMENTODIGITAL")).toInt(), 1);
    // Nothing is left to delete for this order, and the answer is false, so false does not have to
    // mean an error.
    EXPECT_FALSE(dao.CancelarPagamentosPedido(QStringLiteral("01"), QStringLiteral("55"), QStringLiteral("00000001"), true));
}

TEST_F(PagamentosDigitais, FalhasComOsTextosDoDao)
{
    TPagamentoDigitalDAO dao(cn.get());
    auto p = doDav("00000001", 10);
    p->SetCodPedido(QStringLiteral("123456789"));  // one character more than the column holds
    try {
        dao.InserirPagamentoDigital(*p);
        FAIL();
    } catch (const std::exception& e) {
        // Only the start of the message is compared, because the reason after "Motivo:" comes from
        // the failure underneath.
        EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith(
            QStringLiteral("Ocorreu um erro ao tentar inserir os dados da TPagamentoDigitalDAO.\rMotivo: ")));
    }
    try {
        // The same payment fails through the other writer, whose text speaks of updating even
        // though this payment was not stored before.
        dao.GravarPagamentoDigital(*p);
        FAIL();
    } catch (const std::exception& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith(
            QStringLiteral("Ocorreu um erro ao tentar atualizar os dados da TPagamentoDigitalDAO.\rMotivo: ")));
    }
    try {
        dao.RetornarPagamentos(TCondicaoSQL(QStringLiteral("COLUNA_QUE_NAO_HA = 1")));
        FAIL();
    } catch (const std::exception& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith(QStringLiteral("Houve um erro ao buscar a lista de pagamentos digitais.\r")));
    }
}

}  // namespace teste_model_pagamentos_digital_pagamento_digital_test
