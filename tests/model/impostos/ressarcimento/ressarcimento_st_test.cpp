// ICMS ST refund invoice headers and items, and the ST assessment of an
// issued invoice, written and read back (also on a table that
// still lacks the newer columns), and the totals of the withheld taxes.
#include "core/datas/datas.h"
#include "core/db/sql_connection.h"
#include "model/impostos/ressarcimento/nfsaidcapuracaoicmsst.h"
#include "model/impostos/ressarcimento/nfsaidcressarcimentost.h"
#include "model/impostos/ressarcimento/nfsaidiressarcimentost.h"
#include "model/impostos/ressarcimento/nfsaidiressarcimentost_dao.h"
#include "model/impostos/tributos/retencoesimpostosprodutos.h"
#include "support/banco_teste.h"
#include "support/falha.h"

#include <gtest/gtest.h>

namespace teste_model_impostos_ressarcimento_ressarcimento_st_test {

namespace {

// Round-trips refund items through their DAO and a test database, and adds up withheld taxes in
// memory. The builder below returns an item whose invoice number, item number and amount come from
// the caller while the rest is constant, so a test decides which rows share an invoice and which
// collide on the key. The database tests hand such items to a DAO on the fixture's connection and
// read them back by company, invoice and series. The reduced-table test changes the schema first
// and only then opens the connection its DAO uses.
std::unique_ptr<TNfsaidiressarcimentost> item(const char* NumNF, int CodItem, double Valor)
{
    auto i = std::make_unique<TNfsaidiressarcimentost>();
    i->SetCodempresa(QStringLiteral("01"));
    i->SetNumnf(QLatin1String(NumNF));
    i->SetSerie(QStringLiteral("1"));
    i->SetCodprod(QStringLiteral("000010"));
    i->SetCodgrade(QStringLiteral("0000"));
    i->SetCoditem(CodItem);
    i->SetValoricmsst(Valor);
    i->SetNumnfentrada(QStringLiteral("5544"));
    i->SetSerienfentrada(QStringLiteral("2"));
    i->SetCodfornece(QStringLiteral("000007"));
    i->SetChaveacessonfent(QStringLiteral("41231212345678000199550020000055441000000011"));
    // The 14:30 is there to be lost: the round trip expects midnight back, and a midnight value
    // here could not show that the time is dropped.
    i->SetDtEmissaoNfent(QDateTime(QDate(2024, 3, 5), QTime(14, 30)));
    return i;
}

class RessarcimentoST : public TesteComConexao {};

}  // namespace

TEST(RetencoesImpostosProdutos, TotaisSomamOsValoresRetidos)
{
    TRetencoesimpostosprodutos r;
    EXPECT_EQ(r.GetTotalRetencoes(), 0);
    r.SetVlrIrrf(15.00);
    r.SetVlrInss(11.00);
    r.SetVlrCsll(1.00);
    r.SetVlrPis(0.65);
    r.SetVlrCofins(3.00);
    r.SetBaseIrrf(100);  // bases and rates are not amounts withheld
    r.SetAliqIrrf(15);
    // 15 + 11 + 1 + 0.65 + 3 = 30.65; counting the base and the rate as well would give 145.65.
    // The tolerance absorbs binary rounding of the decimal fractions.
    EXPECT_NEAR(r.GetTotalRetencoes(), 30.65, 1e-9);
    // Only 0.65 + 3 + 1 count here; IRRF and INSS stay out.
    EXPECT_NEAR(r.GetTotalPisCofinsCsll(), 4.65, 1e-9);
}

TEST_F(RessarcimentoST, ItensGravadosVoltamDaNotaNumeradosPeloBanco)
{
    TColNfsaidiressarcimentost lista;
    lista.Add(item("000100", 1, 12.34));
    lista.Add(item("000100", 2, 5.5));
    // Item 1 again, but under another invoice: the key must accept it and the query for invoice
    // 000100 must leave it out.
    lista.Add(item("000200", 1, 1));
    TNfsaidiressarcimentostDao dao(cn.get());
    dao.InserirLista(lista);

    auto lidos = dao.RetornarDaNota(QStringLiteral("01"), QStringLiteral("000100"), QStringLiteral("1"));
    ASSERT_TRUE(lidos);
    ASSERT_EQ(lidos->Count(), 2);
    // The row order is not assumed, so item 1 is found by its number.
    const TNfsaidiressarcimentost* a = lidos->GetItem(0)->GetCoditem() == 1 ? lidos->GetItem(0) : lidos->GetItem(1);
    // The builder sets no id, so a positive and distinct one shows that it was given on insert.
    EXPECT_GT(a->GetId(), 0);
    EXPECT_NE(lidos->GetItem(0)->GetId(), lidos->GetItem(1)->GetId());
    EXPECT_DOUBLE_EQ(a->GetValoricmsst(), 12.34);
    EXPECT_EQ(a->GetNumnfentrada(), QStringLiteral("5544"));
    EXPECT_EQ(a->GetCodfornece(), QStringLiteral("000007"));
    EXPECT_EQ(a->GetChaveacessonfent().size(), 44);
    EXPECT_EQ(a->GetDtEmissaoNfent(), QDateTime(QDate(2024, 3, 5), QTime(0, 0)));  // stored as a date

    // An invoice without rows gives a null result, not an empty list, so callers must test it
    // before use.
    EXPECT_FALSE(dao.RetornarDaNota(QStringLiteral("01"), QStringLiteral("000300"), QStringLiteral("1")));
    // An empty condition reads the whole table: two items of 000100 plus one of 000200.
    auto todos = dao.RetornarLista({});
    ASSERT_TRUE(todos);
    EXPECT_EQ(todos->Count(), 3);
}

TEST_F(RessarcimentoST, FalhaDeInsercaoTrazOTextoDoDao)
{
    TNfsaidiressarcimentostDao dao(cn.get());
    auto a = item("000100", 1, 1);
    dao.Inserir(*a);
    auto repetido = item("000100", 1, 2);  // same invoice, entry and item: the unique key refuses it
    const QString msg = falha([&] { dao.Inserir(*repetido); });
    EXPECT_TRUE(msg.startsWith(QStringLiteral("Ocorreu um erro ao tentar inserir os dados da "
                                              "TNfsaidiressarcimentostDao.\rMotivo: ")))
        << msg.toStdString();
}

TEST_F(RessarcimentoST, TabelaSemAsColunasNovasAindaLeEGravaAsAntigas)
{
    banco.executar(QStringLiteral("ALTER TABLE NFSAIDIRESSARCIMENTOST DROP CHAVEACESSONFENT, DROP DTEMISSAONFENT"));
    // Opened after the ALTER, so that nothing tied to an earlier connection's view of the table
    // carries over to this DAO.
    auto antiga = banco.novaConexao();
    TNfsaidiressarcimentostDao dao(antiga.get());
    // The item still carries the key and the date of the dropped columns; the insert has to leave
    // them out instead of failing.
    dao.Inserir(*item("000100", 1, 7.25));

    auto lidos = dao.RetornarDaNota(QStringLiteral("01"), QStringLiteral("000100"), QStringLiteral("1"));
    ASSERT_TRUE(lidos);
    ASSERT_EQ(lidos->Count(), 1);
    EXPECT_DOUBLE_EQ(lidos->GetItem(0)->GetValoricmsst(), 7.25);
    EXPECT_EQ(lidos->GetItem(0)->GetNumnfentrada(), QStringLiteral("5544"));
    // Fields without a column read as an empty text and a zero date, while the older columns keep
    // their values.
    EXPECT_TRUE(lidos->GetItem(0)->GetChaveacessonfent().isEmpty());
    EXPECT_TRUE(datas::ehDataZero(lidos->GetItem(0)->GetDtEmissaoNfent()));
}

TEST(RessarcimentoSTCabecalho, ComecaSemItens)
{
    TNfsaidcressarcimentost c;
    // A new header has no list at all rather than an empty one, so code that walks the items must
    // check for null first.
    EXPECT_EQ(c.GetItens(), nullptr);
    EXPECT_EQ(c.GetValoricmsst(), 0);
    EXPECT_TRUE(c.GetNumnf().isEmpty());
}

}  // namespace teste_model_impostos_ressarcimento_ressarcimento_st_test
