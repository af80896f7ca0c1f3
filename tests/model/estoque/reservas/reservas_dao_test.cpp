// Stock reservations: headers found by document and order type, items by
// their keys, and the release of a whole document.
#include "core/db/sql_connection.h"
#include "model/estoque/reservas/reservasc.h"
#include "model/estoque/reservas/reservasc_dao.h"
#include "model/estoque/reservas/reservasi.h"
#include "model/estoque/reservas/reservasi_dao.h"
#include "model/produto/cadastro/produto.h"
#include "support/banco_teste.h"
#include "support/falha.h"

#include <gtest/gtest.h>
#include <memory>

namespace teste_model_estoque_reservas_reservas_dao_test {

namespace {

// Fixture with the header and item DAOs on the same connection, and two helpers that write rows
// through them.
class Reservas : public TesteComBanco {
protected:
    void SetUp() override
    {
        cn = banco.novaConexao();
        cabecalhos = std::make_unique<TReservascDaoImpl>(cn.get());
        itens = std::make_unique<TReservasiDaoImpl>(cn.get());
    }

    // Writes a header under a code asked for beforehand and returns it, so items can be attached
    // to it. EXPECT is used because GoogleTest's fatal assertions need a function that returns
    // void.
    int cabecalho(const char* Pedido, const char* Tipo)
    {
        TReservasc r;
        r.SetCodreserva(cabecalhos->ProximoCodigo());
        r.SetDatareserva(QDateTime(QDate(2026, 3, 10), QTime(14, 30)));
        r.SetCodempresa(QStringLiteral("01"));
        r.SetCodvendedor(QStringLiteral("0003"));
        r.SetCodcliente(QStringLiteral("00000007"));
        r.SetUsuario(QStringLiteral("CAIXA1"));
        r.SetCodpedido(QLatin1String(Pedido));
        r.SetTipoPedido(QLatin1String(Tipo));
        EXPECT_TRUE(cabecalhos->Inserir(r));
        return r.GetCodreserva();
    }
    // The header must be written first, as its code comes from cabecalho. The sequence lets the
    // same product and grade appear more than once in a reservation.
    void item(int Reserva, const char* Prod, const char* Grade, int Sequencia, double Quantidade)
    {
        TReservasi i;
        i.SetCodreserva(Reserva);
        i.SetCodprod(QLatin1String(Prod));
        i.SetCodgrade(QLatin1String(Grade));
        i.SetSequencia(Sequencia);
        i.SetQuantidade(Quantidade);
        i.SetPreco(12.5);
        i.SetBaixado(QStringLiteral("N"));
        EXPECT_TRUE(itens->Inserir(i));
    }

    // Declared before the DAOs, which were given its raw pointer. Members are destroyed in reverse
    // order, so the connection outlives them.
    std::unique_ptr<TSQLConnection> cn;
    std::unique_ptr<TReservascDaoImpl> cabecalhos;
    std::unique_ptr<TReservasiDaoImpl> itens;
};

TEST_F(Reservas, CabecalhoSemTipoServeATodosOsTipos)
{
    banco.executar("INSERT INTO RESERVASC (CODRESERVA, CODEMPRESA, CODPEDIDO, TIPOPEDIDO) VALUES (0, '01', 'P1', NULL)");
    const int p2 = cabecalho("P2", "51");

    auto semTipo = cabecalhos->RetornaReservaPedido("01", "P1", "55", false);
    ASSERT_TRUE(semTipo);
    // The row was inserted with code 0, so a positive code shows that the trigger replaced it.
    EXPECT_GT(semTipo->GetCodreserva(), 0) << "o gatilho dá o código";
    EXPECT_TRUE(cabecalhos->RetornaReservaPedido("01", "P1", "51", false));
    // P2 has type 51 and is not found under 55. Only a header without a type answers for others.
    EXPECT_FALSE(cabecalhos->RetornaReservaPedido("01", "P2", "55", false));
    EXPECT_FALSE(cabecalhos->RetornaReservaPedido("02", "P2", "51", false));

    // A blank type in the search finds the header whatever its type, here 51. The last argument
    // asks for the items as well.
    auto p2lido = cabecalhos->RetornaReservaPedido("01", "P2", " ", true);
    ASSERT_TRUE(p2lido);
    EXPECT_EQ(p2lido->GetCodreserva(), p2);
    EXPECT_EQ(p2lido->GetCodvendedor(), QStringLiteral("0003"));
    EXPECT_EQ(p2lido->GetCodcliente(), QStringLiteral("00000007"));
    EXPECT_EQ(p2lido->GetUsuario(), QStringLiteral("CAIXA1"));
    EXPECT_EQ(p2lido->GetTipoPedido(), QStringLiteral("51"));
    EXPECT_EQ(p2lido->GetDatareserva().date(), QDate(2026, 3, 10));
    // Even when items were asked for, a header without them has a null list, so callers must check
    // before looping.
    EXPECT_EQ(p2lido->GetItens(), nullptr) << "sem itens, nenhuma lista";

    EXPECT_TRUE(cabecalhos->ExisteReservaPedido("01", "P2", "51"));
    EXPECT_FALSE(cabecalhos->ExisteReservaPedido("01", "P2", "55"));
    EXPECT_TRUE(cabecalhos->ExisteReservaPedido("01", "P1", "55"));
    EXPECT_TRUE(cabecalhos->ExisteReserva(p2, "01", ""));
    // The code alone is not enough: the branch has to match too.
    EXPECT_FALSE(cabecalhos->ExisteReserva(p2, "02", ""));

    auto porFiltro = cabecalhos->RetornaReservaPorFiltro(
        TCondicaoSQL(QStringLiteral("WHERE USUARIO = :U"), {{QStringLiteral("U"), QStringLiteral("CAIXA1")}}), false);
    ASSERT_TRUE(porFiltro);
    EXPECT_EQ(porFiltro->GetCodpedido(), QStringLiteral("P2"));

    // Writing the header back: by update and by update-or-insert.
    p2lido->SetUsuario(QStringLiteral("CAIXA2"));
    EXPECT_TRUE(cabecalhos->Atualizar(*p2lido));
    p2lido->SetCodorc(QStringLiteral("O1"));
    EXPECT_TRUE(cabecalhos->Gravar(*p2lido));
    // Joining the two columns checks both writes at once. In SQL a NULL on either side would make
    // the whole result NULL, and the user written by Atualizar must survive Gravar.
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT USUARIO || CODORC FROM RESERVASC WHERE CODPEDIDO = 'P2'")).toString(),
              QStringLiteral("CAIXA2O1"));
    // The header already exists under this code, so a plain insert fails where Gravar updated it.
    EXPECT_TRUE(falha([&] { cabecalhos->Inserir(*p2lido); })
                    .startsWith("Ocorreu um erro ao tentar inserir os dados da TReservascDaoImpl.\rMotivo: "));
}

TEST_F(Reservas, ItensPorChaveSequenciaEProduto)
{
    const int r = cabecalho("P1", "55");
    item(r, "000001", "0000", 1, 2);
    item(r, "000001", "0002", 2, 3);
    item(r, "000002", "0000", 3, 1);

    EXPECT_EQ(itens->RetornarLista()->Count(), 3);
    // A list without matches is null, whereas the unfiltered call above could be counted directly.
    EXPECT_FALSE(itens->RetornarLista(TCondicaoSQL(QStringLiteral("CODPROD = :P"), {{QStringLiteral("P"), QStringLiteral("X")}})));
    auto i = itens->RetornaItem(r, "000001", "0002", 2);
    ASSERT_TRUE(i);
    EXPECT_DOUBLE_EQ(i->GetQuantidade(), 3.0);
    EXPECT_EQ(i->GetProduto()->GetCodprod(), QStringLiteral("000001"));
    EXPECT_FALSE(itens->RetornaItem(r, "000001", "0002", 1));
    // The grade 9999 does not exist; the item is found by its sequence 2 and brings its real
    // grade, 0002.
    EXPECT_EQ(itens->RetornaItemSequencia(r, "000001", "9999", 2)->GetCodgrade(), QStringLiteral("0002"));
    EXPECT_TRUE(itens->RetornaItemProduto(r, "000002"));
    EXPECT_TRUE(itens->ExisteItemGrade(r, "000001", "0000", "", 1));
    // Product and grade exist, but under sequence 1, so the sequence takes part in the test.
    EXPECT_FALSE(itens->ExisteItemGrade(r, "000001", "0000", "", 2));

    // Without its sequence, the item of the same product and grade is
    // overwritten; with it, a new item is added.
    TReservasi novo;
    novo.SetCodreserva(r);
    novo.SetCodprod(QStringLiteral("000001"));
    novo.SetCodgrade(QStringLiteral("0000"));
    novo.SetSequencia(7);
    novo.SetQuantidade(5);
    // The true leaves the sequence out of the search. The item with sequence 1 is found by product
    // and grade and becomes sequence 7 with quantity 5.
    EXPECT_TRUE(itens->Gravar(novo, true));
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT SEQUENCIA FROM RESERVASI WHERE CODPROD = '000001' AND CODGRADE = '0000'")).toInt(), 7);
    novo.SetSequencia(8);
    EXPECT_TRUE(itens->Gravar(novo, false));
    // Sequence 8 matched no item, so it was added to the three: the 7 was not overwritten this
    // time.
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT COUNT(*) FROM RESERVASI")).toInt(), 4);

    EXPECT_TRUE(itens->Excluir(novo));
    // Excluir took the key from the object and removed sequence 8, so deleting the same key again
    // finds nothing and returns false.
    EXPECT_FALSE(itens->ExcluirChave(r, "000001", "0000", 8));
    EXPECT_TRUE(falha([&] { itens->Inserir(*itens->RetornaItem(r, "000002", "0000", 3)); })
                    .startsWith("Ocorreu um erro ao tentar inserir os dados da TReservasiDaoImpl.\rMotivo: "));
}

TEST_F(Reservas, LiberarUmDocumentoLevaItensECabecalho)
{
    const int r1 = cabecalho("P1", "55");
    item(r1, "000001", "0000", 1, 2);
    item(r1, "000002", "0000", 2, 1);
    // A second document with the same product as the first, so a release that went by product
    // would be noticed.
    const int r2 = cabecalho("P2", "55");
    item(r2, "000001", "0000", 1, 4);

    auto lido = cabecalhos->RetornaReservaPedido("01", "P1", "55", true);
    ASSERT_TRUE(lido && lido->GetItens());
    EXPECT_EQ(lido->GetItens()->Count(), 2);

    EXPECT_TRUE(cabecalhos->ExcluirReservaPedido("01", "P1", "55"));
    EXPECT_FALSE(cabecalhos->ExisteReservaPedido("01", "P1", "55"));
    // The item left is P2's. Both items of P1 went with its header.
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT COUNT(*) FROM RESERVASI")).toInt(), 1);
    // Having nothing to release counts as success, so callers may release a document without
    // checking first. Excluir by code differs: it returns false when there is no row.
    EXPECT_TRUE(cabecalhos->ExcluirReservaPedido("01", "P9", "55")) << "nada a liberar";
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT COUNT(*) FROM RESERVASC")).toInt(), 1);

    // The header's delete trigger takes the items along.
    EXPECT_TRUE(cabecalhos->Excluir(r2));
    EXPECT_FALSE(cabecalhos->Excluir(r2));
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT COUNT(*) FROM RESERVASI")).toInt(), 0);
}

}  // namespace

}  // namespace teste_model_estoque_reservas_reservas_dao_test
