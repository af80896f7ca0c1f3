/*
 * Exercises the locks that keep two users from selecting one order, stored as rows of
 * PEDIDOSSELNFVARPED, against a test database. Tests put rows in by SQL or through a second
 * connection, call the shared business object and read the table back as order:user pairs. The
 * clock is fixed at 19.12.2026 10:30 because clean-up and the stored selection date depend on the
 * current day, so row dates are read against it. A refused registration is reported as false with
 * a message through a callback, while the registered interface used by the entry forms throws the
 * same message.
 */
#include "core/conexao/conexao.h"
#include "core/funcoes/relogio.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/registro.h"
#include "invoicing/documents/pedidos_selecionados.h"
#include "invoicing/documents/nf_varios_pedidos_bo.h"
#include "invoicing/documents/pedidosselnfvarped_dao.h"
#include "support/banco_teste.h"
#include "support/consultas_teste.h"

#include "invoicing/several_orders/travas_teste.h"

#include <QStringList>
#include <chrono>
#include <gtest/gtest.h>
#include <thread>

namespace teste_invoicing_documents_nf_varios_pedidos_bo_test {

namespace {

class NFVariosPedidosBOTeste : public TesteComBanco {
protected:
    TNFVariosPedidosBO* bo = TNFVariosPedidosBO::getInstancia();

    void SetUp() override { relogio::fixar(QDateTime(QDate(2026, 12, 19), QTime(10, 30))); }
    // An empty date-time replaces the fixed one, so that no later test inherits 19.12.2026.
    void TearDown() override { relogio::fixar(QDateTime()); }

    // The markers are filled by number, not by position: the day is %3 and the user %2 although
    // the day stands first in the text. Dia may also carry a time, as in 18.12.2026 23:59.
    void linha(const QString& Pedido, const QString& Usuario, const QString& Dia) const
    {
        banco.executar(QStringLiteral("INSERT INTO PEDIDOSSELNFVARPED (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, "
                                      "DATASELECAO, USUARIO) VALUES ('01', '51', '%1', '%3', '%2')")
                           .arg(Pedido, Usuario, Dia));
    }
    QString linhas() const { return travasDoBanco(banco); }
};

TEST_F(NFVariosPedidosBOTeste, OnlyAnotherUserHoldsAnOrderAndIsNamed)
{
    linha(QStringLiteral("00000001"), QStringLiteral("ANA"), QStringLiteral("19.12.2026"));
    // The third case shows that user names are compared with their case: ana is not ANA and finds
    // the order taken. The last one has no row at all, so the order is free.
    struct Caso {
        const char* usuario;
        const char* pedido;
        bool outro;
    } casos[] = {{"ANA", "00000001", false}, {"BETO", "00000001", true}, {"ana", "00000001", true},
                 {"BETO", "00000002", false}};
    for (const Caso& c : casos) {
        QString recusa;
        EXPECT_EQ(bo->PedidoSelecionadoOutroUsuario(QString::fromUtf8(c.usuario), QStringLiteral("01"),
                                                    QStringLiteral("51"), QString::fromUtf8(c.pedido),
                                                    [&](const QString& t) { recusa = t; }),
                  c.outro)
            << c.usuario << " " << c.pedido;
        EXPECT_EQ(recusa, c.outro ? QStringLiteral("O pedido 00000001 já foi importado pelo usuário ANA.") : QString());
    }
}

TEST_F(NFVariosPedidosBOTeste, CleanUpTakesTheUsersRowsAndEveryOlderOne)
{
    linha(QStringLiteral("00000001"), QStringLiteral("ANA"), QStringLiteral("19.12.2026"));
    linha(QStringLiteral("00000002"), QStringLiteral("BETO"), QStringLiteral("19.12.2026"));
    // Less than eleven hours before the fixed clock, yet of the day before: the limit is midnight,
    // not a span of 24 hours.
    linha(QStringLiteral("00000003"), QStringLiteral("BETO"), QStringLiteral("18.12.2026 23:59"));
    linha(QStringLiteral("00000004"), QStringLiteral("CAIO"), QStringLiteral("18.12.2026"));

    // An empty user matches none of these rows, so what goes are the two of 18.12, whoever owns
    // them.
    EXPECT_TRUE(bo->LimpaPedidosSelecionados(QString()));
    EXPECT_EQ(linhas(), QStringLiteral("00000001:ANA 00000002:BETO"));
    EXPECT_TRUE(bo->LimpaPedidosSelecionados(QStringLiteral("ANA")));
    EXPECT_EQ(linhas(), QStringLiteral("00000002:BETO"));
}

TEST_F(NFVariosPedidosBOTeste, RegistrationKeepsOneRowPerOrderAndRefusesAnotherUser)
{
    EXPECT_TRUE(bo->RegistraPedidoSelecionado(QStringLiteral("ANA"), QStringLiteral("01"), QStringLiteral("51"),
                                              QStringLiteral("00000001")));
    // The owner may register again: the call succeeds and the table still holds one row.
    EXPECT_TRUE(bo->RegistraPedidoSelecionado(QStringLiteral("ANA"), QStringLiteral("01"), QStringLiteral("51"),
                                              QStringLiteral("00000001")));
    QString recusa;
    EXPECT_FALSE(bo->RegistraPedidoSelecionado(QStringLiteral("BETO"), QStringLiteral("01"), QStringLiteral("51"),
                                               QStringLiteral("00000001"), [&](const QString& t) { recusa = t; }));
    EXPECT_EQ(recusa, QStringLiteral("O pedido 00000001 já foi importado pelo usuário ANA."));
    EXPECT_EQ(linhas(), QStringLiteral("00000001:ANA"));
    // The day alone, whatever the hour of the registration.
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT EXTRACT(DAY FROM DATASELECAO) * 10000 + EXTRACT(HOUR FROM "
                                         "DATASELECAO) * 100 + EXTRACT(MINUTE FROM DATASELECAO) FROM "
                                         "PEDIDOSSELNFVARPED"))
                  .toInt(),
              190000);
}

// Two stations both pass the check before either registers: the one whose
// row reaches the table first keeps the order, the other is refused once
// the first commits.
TEST_F(NFVariosPedidosBOTeste, TwoAttachmentsRegisteringOneOrderOneWins)
{
    auto outra = banco.novaConexao();
    ASSERT_FALSE(bo->PedidoSelecionadoOutroUsuario(QStringLiteral("BETO"), QStringLiteral("01"),
                                                   QStringLiteral("51"), QStringLiteral("00000001")));
    outra->StartTransaction({});
    TPedidosselnfvarped r;
    r.SetCodempresa(QStringLiteral("01"));
    r.SetTipopedido(QStringLiteral("51"));
    r.SetCodpedido(QStringLiteral("00000001"));
    r.SetDataselecao(relogio::agora());
    r.SetUsuario(QStringLiteral("ANA"));
    // Written but not committed: the row is invisible to the business object's connection, yet it
    // already holds the order against a second insert.
    TPedidosselnfvarpedDao(outra.get()).Insere(r);
    // The commit must come from another thread, because the registration below can wait for this
    // open transaction and would then block the thread that has to end it.
    std::thread confirma([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        outra->Commit({});
    });
    QString recusa;
    // Starts as true so that a call that throws before assigning also fails the check below.
    bool registrou = true;
    EXPECT_NO_THROW(registrou = bo->RegistraPedidoSelecionado(QStringLiteral("BETO"), QStringLiteral("01"),
                                                              QStringLiteral("51"), QStringLiteral("00000001"),
                                                              [&](const QString& t) { recusa = t; }));
    // Joined before the results are read and before outra, which the thread uses by reference,
    // goes away.
    confirma.join();
    EXPECT_FALSE(registrou);
    EXPECT_EQ(recusa, QStringLiteral("O pedido 00000001 já foi importado pelo usuário ANA."));
    EXPECT_EQ(linhas(), QStringLiteral("00000001:ANA"));
}

TEST_F(NFVariosPedidosBOTeste, TheEntryFormsLockIsThisOneAndFailsOnAnOrderInUse)
{
    // Begins with no implementation registered, so the object obtained below is the one that
    // registrarPedidosSelecionados puts there.
    Registro<IPedidosSelecionados>::Substituicao antes(nullptr);
    registrarPedidosSelecionados();
    IPedidosSelecionados& selecao = Registro<IPedidosSelecionados>::exigido();
    linha(QStringLiteral("00000001"), QStringLiteral("ANA"), QStringLiteral("19.12.2026"));
    EXPECT_TRUE(selecao.PedidoSelecionadoOutroUsuario(QStringLiteral("BETO"), QStringLiteral("01"),
                                                      QStringLiteral("51"), QStringLiteral("00000001")));
    try {
        selecao.RegistraPedidoSelecionado(QStringLiteral("BETO"), QStringLiteral("01"), QStringLiteral("51"),
                                          QStringLiteral("00000001"));
        ADD_FAILURE() << "registered an order in use";
    } catch (const std::exception& e) {
        EXPECT_EQ(MensagemDe(e), QStringLiteral("O pedido 00000001 já foi importado pelo usuário ANA."));
    }
    selecao.RegistraPedidoSelecionado(QStringLiteral("BETO"), QStringLiteral("01"), QStringLiteral("51"),
                                      QStringLiteral("00000002"));
    selecao.LimpaPedidosSelecionados(QStringLiteral("ANA"));
    EXPECT_EQ(linhas(), QStringLiteral("00000002:BETO"));
}

}  // namespace

}  // namespace teste_invoicing_documents_nf_varios_pedidos_bo_test
