// A product's prices per branch, its special prices and the wholesale
// discounts of stored orders, over a real database.
#include "core/db/sql_connection.h"
#include "model/produto/precos/precofilial_dao.h"
#include "model/produto/precos/precosespeciais_dao.h"
#include "model/produto/precos/produtodescontoatacado_dao.h"
#include "model/produto/precos/valoresdescontoatacado_dao.h"
#include "support/banco_teste.h"
#include "support/falha.h"

#include <QDate>
#include <gtest/gtest.h>

namespace teste_model_produto_precos_precos_test {

namespace {

class Precos : public TesteComBanco {
protected:
    // The DAOs get a connection of their own, while the tests seed and count rows through banco.
    void SetUp() override { cn = banco.novaConexao(); }

    // Builds one discount line ready to be stored. The caller hands the raw pointer to a list with
    // Adicionar and does not delete it.
    static TValoresdescontoatacado* desconto(int Item, double Valor)
    {
        auto* v = new TValoresdescontoatacado;
        v->SetCodempresa(QStringLiteral("01"));
        // A filler code: GravarValoresDav stores the lines under the order number it is given,
        // which is how the tests find them again.
        v->SetCodpedido(QStringLiteral("?"));
        v->SetTipopedido(QStringLiteral("55"));
        v->SetCodprod(QStringLiteral("000001"));
        v->SetCodgrade(QStringLiteral("0000"));
        v->SetId_item(Item);
        v->SetVlrdesconto(Valor);
        // The time of day is there to be lost: the stored date comes back as midnight.
        v->SetDatapedido(QDateTime(QDate(2026, 3, 10), QTime(14, 30)));
        return v;
    }
    int descontosDoPedido(const char* pedido) const
    {
        return banco.valor(QStringLiteral("SELECT COUNT(*) FROM VALORESDESCONTOATACADO WHERE CODPEDIDO = '%1'")
                               .arg(QLatin1String(pedido)))
            .toInt();
    }

    // The DAOs receive a bare pointer to it, so it has to outlive them; as a fixture member it
    // does.
    std::unique_ptr<TSQLConnection> cn;
};

}  // namespace

TEST_F(Precos, PrecoDaFilialGuardaOPrecoAnteriorPeloBanco)
{
    TPrecofilialDaoImpl dao(cn.get());
    // With no row for the branch and product the answer is a null pointer, not an object full of
    // zeros.
    EXPECT_FALSE(dao.RetornaPrecofilial(QStringLiteral("01"), QStringLiteral("000001")));

    // PRECO_ANTERIOR is given as 99 although the database sets that column itself; reading 0
    // afterwards shows that the inserted value does not win.
    banco.executar("INSERT INTO PRECOFILIAL (CODEMPRESA, CODPROD, PRECO, PRECO4, DESCRICAOPRECO, MARKUPPRECO2, "
                   "PRECO_ANTERIOR, CODPROMOCAO) VALUES ('01', '000001', 10, 40, 'VAREJO', 25, 99, 3)");
    auto p = dao.RetornaPrecofilial(QStringLiteral("01"), QStringLiteral("000001"));
    ASSERT_TRUE(p);
    EXPECT_DOUBLE_EQ(p->GetPreco(), 10);
    EXPECT_DOUBLE_EQ(p->GetPreco4(), 40);
    EXPECT_EQ(p->GetDescricaopreco(), QStringLiteral("VAREJO"));
    EXPECT_DOUBLE_EQ(p->GetMarkuppreco2(), 25);
    EXPECT_EQ(p->GetCodpromocao(), 3);
    EXPECT_DOUBLE_EQ(p->GetPreco_anterior(), 0);  // set by the database on insert
    // The insert does not name this date, so its value too comes from the database.
    EXPECT_EQ(p->GetData_ult_reajuste().date(), QDate::currentDate());
    EXPECT_FALSE(dao.RetornaPrecofilial(QStringLiteral("02"), QStringLiteral("000001")));

    // A change at another price level must leave the previous price alone, so it stays 0.
    banco.executar("UPDATE PRECOFILIAL SET PRECO2 = 5");
    EXPECT_DOUBLE_EQ(dao.RetornaPrecofilial(QStringLiteral("01"), QStringLiteral("000001"))->GetPreco_anterior(), 0);
    // PRECO going from 10 to 12 is what moves the old 10 into the previous price.
    banco.executar("UPDATE PRECOFILIAL SET PRECO = 12");
    EXPECT_DOUBLE_EQ(dao.RetornaPrecofilial(QStringLiteral("01"), QStringLiteral("000001"))->GetPreco_anterior(), 10);
}

TEST_F(Precos, PrecosEspeciaisDoFiltro)
{
    banco.executar("INSERT INTO PRECOSESPECIAIS (CODPROD, CODCLIENTE_STATUS, DATAINICIAL, DATAFINAL, PRECO, MENORPRECO) "
                   "VALUES ('000001', 'ZZZZZZZZ', '2026-03-01', '2026-03-31', 9.5, 9)");
    banco.executar("INSERT INTO PRECOSESPECIAIS (CODPROD, CODCLIENTE_STATUS, DATAINICIAL, DATAFINAL, PRECO, CODGRADE) "
                   "VALUES ('000001', 'CLCLI07', '2026-04-01', '2026-04-30', 8, '0102')");
    TPrecosespeciaisDao dao(cn.get());
    // Without a condition both stored rows come back, whatever their period.
    EXPECT_EQ(dao.RetornaPrecosespeciais()->Count(), 2);
    // The name D appears twice in the condition and is bound once. 15 March lies between 1 and 31
    // March, so the first row matches; the second starts on 1 April and drops out.
    auto doDia = dao.RetornaPrecosespeciais(TCondicaoSQL(
        QStringLiteral("Where CodProd = :P And DataInicial <= :D And DataFinal >= :D"),
        {{QStringLiteral("P"), QStringLiteral("000001")}, {QStringLiteral("D"), QDateTime(QDate(2026, 3, 15), QTime())}}));
    ASSERT_TRUE(doDia);
    ASSERT_EQ(doDia->Count(), 1);
    // The reference points into the list, so doDia has to stay alive while p is used.
    const TPrecosespeciais& p = *doDia->GetItem(0);
    EXPECT_EQ(p.GetCodcliente_status(), QStringLiteral("ZZZZZZZZ"));
    EXPECT_EQ(p.GetCodgrade(), QStringLiteral("0000"));  // a blank grade is stored as 0000
    EXPECT_DOUBLE_EQ(p.GetMenorpreco(), 9);
    EXPECT_EQ(p.GetDatafinal().date(), QDate(2026, 3, 31));
    // A search that finds nothing gives null, not an empty list, so callers must test the pointer
    // before calling Count.
    EXPECT_FALSE(dao.RetornaPrecosespeciais(TCondicaoSQL(QStringLiteral("Where CodProd = '000002'"))));
}

TEST_F(Precos, DescontoPorPercentualEAGravacaoDaPreVenda)
{
    TValoresdescontoatacado v;
    v.SetVlrdesconto(1.23);
    v.PercentualDesconto = 10;
    v.PrecoVendaUnitario = 25;
    v.QuantidadeDesconto = 3;
    // While PorPercentual is off, the value set by hand is returned and the three figures for the
    // percentage are ignored.
    EXPECT_DOUBLE_EQ(v.GetVlrdesconto(), 1.23);
    v.PorPercentual = true;
    // Now the value is computed: 10 % of 25 is 2.5, times 3 units is 7.5.
    EXPECT_DOUBLE_EQ(v.GetVlrdesconto(), 7.5);
    v.PercentualDesconto = 0;
    // A percentage of zero gives zero; the 1.23 set earlier is not used as a substitute.
    EXPECT_DOUBLE_EQ(v.GetVlrdesconto(), 0);
    v.PercentualDesconto = 3.333;  // 2.49975 rounds half away from zero
    EXPECT_DOUBLE_EQ(v.GetVlrdesconto(), 2.5);
    EXPECT_DOUBLE_EQ(TColValoresdescontoatacado().TotalDesconto(), 0);

    TValoresdescontoatacadoDao dao(cn.get());
    auto lista = std::make_unique<TColValoresdescontoatacado>();
    lista->Adicionar(desconto(1, 2.25));
    // Its fixed value is 0, so the total below comes out right only if the list asks for the
    // computed value.
    TValoresdescontoatacado* porPercentual = desconto(2, 0);
    porPercentual->PorPercentual = true;
    porPercentual->PercentualDesconto = 10;
    porPercentual->PrecoVendaUnitario = 25;
    porPercentual->QuantidadeDesconto = 3;
    lista->Adicionar(porPercentual);
    // The total mixes both kinds of line: 2.25 fixed plus 7.5 computed.
    EXPECT_DOUBLE_EQ(lista->TotalDesconto(), 9.75);
    EXPECT_TRUE(dao.GravarValoresDav(lista.get(), QStringLiteral("00000042"), QStringLiteral("01")));

    // The order by item makes the positions certain: index 0 is item 1 and index 1 is item 2.
    auto lidos = dao.RetornaValores(
        TCondicaoSQL(QStringLiteral("Where CodPedido = :P Order By Id_Item"), {{QStringLiteral("P"), QStringLiteral("00000042")}}));
    ASSERT_TRUE(lidos);
    ASSERT_EQ(lidos->Count(), 2);
    EXPECT_DOUBLE_EQ(lidos->GetItem(1)->GetVlrdesconto(), 7.5);  // stored with its computed value
    EXPECT_EQ(lidos->GetItem(0)->GetDatapedido(), QDateTime(QDate(2026, 3, 10), QTime(0, 0)));

    // A second save replaces the stored set; an empty list deletes it.
    auto uma = std::make_unique<TColValoresdescontoatacado>();
    uma->Adicionar(desconto(1, 1));
    EXPECT_TRUE(dao.GravarValoresDav(uma.get(), QStringLiteral("00000042"), QStringLiteral("01")));
    EXPECT_EQ(descontosDoPedido("00000042"), 1);
    // A null list is refused and leaves the stored line in place, unlike the empty list below.
    EXPECT_FALSE(dao.GravarValoresDav(nullptr, QStringLiteral("00000042"), QStringLiteral("01")));
    EXPECT_EQ(descontosDoPedido("00000042"), 1);
    TColValoresdescontoatacado vazia;
    // The result is false although the old line is deleted: it tells that nothing was saved, not
    // that nothing changed.
    EXPECT_FALSE(dao.GravarValoresDav(&vazia, QStringLiteral("00000042"), QStringLiteral("01")));
    EXPECT_EQ(descontosDoPedido("00000042"), 0);
    // The set is already gone, so Excluir finds no row to delete and answers false.
    EXPECT_FALSE(dao.Excluir(QStringLiteral("01"), QStringLiteral("00000042"), QStringLiteral("55")));
}

TEST_F(Precos, FalhaNaGravacaoDaPreVendaNaoApagaOsDescontosGuardados)
{
    TValoresdescontoatacadoDao dao(cn.get());
    auto lista = std::make_unique<TColValoresdescontoatacado>();
    lista->Adicionar(desconto(1, 1));
    // This stored set is what the failed save must leave behind; ASSERT stops the test if it is
    // not there to begin with.
    ASSERT_TRUE(dao.GravarValoresDav(lista.get(), QStringLiteral("00000042"), QStringLiteral("01")));

    auto ruim = std::make_unique<TColValoresdescontoatacado>();
    ruim->Adicionar(desconto(1, 1));
    // Changed after the line was added, through the list's own pointer, so the list carries the
    // bad code into the save.
    ruim->GetItem(0)->SetCodprod(QStringLiteral("0000001"));  // longer than the column
    const QString erro = falha([&] { dao.GravarValoresDav(ruim.get(), QStringLiteral("00000042"), QStringLiteral("01")); });
    EXPECT_TRUE(erro.startsWith(QStringLiteral("Ocorreu um erro ao tentar inserir os dados da TValoresdescontoatacadoDao.\r"
                                               "Motivo: ")))
        << erro.toStdString();
    // A save replaces the old set, so a deletion kept after the failed insert would leave 0 rows
    // here. Finding 1 shows that deletion and insertion are undone together.
    EXPECT_EQ(descontosDoPedido("00000042"), 1);
}

namespace {

// The wholesale rule of a product and grade: of the branch asked when by
// branch, of any branch otherwise; none is nullptr, never an empty rule.
TEST_F(Precos, DescontoAtacadoPorProdutoGradeEFilial)
{
    // The two rules share product and grade and differ in branch and figures: 01 has a multiple of
    // 12 with 0.5 per unit, 02 a minimum of 10 with 5 %. The figures read back thus tell which
    // rule was found.
    banco.executar("INSERT INTO PRODUTODESCONTOATACADO (CODPROD, CODGRADE, CODEMPRESA, MULTIPLO, QTMINIMA, "
                   "DESCUNITARIO, DESCPENCENTUAL) VALUES ('000001', '0000', '01', 12, 0, 0.5, 0)");
    banco.executar("INSERT INTO PRODUTODESCONTOATACADO (CODPROD, CODGRADE, CODEMPRESA, MULTIPLO, QTMINIMA, "
                   "DESCUNITARIO, DESCPENCENTUAL) VALUES ('000001', '0000', '02', 0, 10, 0, 5)");
    TProdutodescontoatacadoDAO dao(cn.get());
    // The last argument asks for the rule of the given branch; with false the branch code does not
    // limit the search.
    const auto da02 = dao.RetornaDescontoAtacado("000001", "0000", "02", true);
    ASSERT_TRUE(da02);
    EXPECT_EQ(da02->GetCodempresa(), QStringLiteral("02"));
    EXPECT_DOUBLE_EQ(da02->GetQtminima(), 10);
    EXPECT_DOUBLE_EQ(da02->GetDescPencentual(), 5);
    const auto qualquer = dao.RetornaDescontoAtacado("000001", "0000", "03", false);
    ASSERT_TRUE(qualquer);
    // Both rules fit when the branch does not count, and the test does not depend on which one is
    // returned.
    EXPECT_TRUE(qualquer->GetCodempresa() == QStringLiteral("01") || qualquer->GetCodempresa() == QStringLiteral("02"));
    // The same call as above but by branch: 03 has no rule, and another branch's rule must not
    // stand in for it.
    EXPECT_FALSE(dao.RetornaDescontoAtacado("000001", "0000", "03", true));
    // Leaving the branch open does not loosen the grade: 0001 has no rule in either branch.
    EXPECT_FALSE(dao.RetornaDescontoAtacado("000001", "0001", "01", false));
    // A value with a quote is a value, not text of the statement.
    EXPECT_FALSE(dao.RetornaDescontoAtacado("1' OR ", "0000", "01", false));
}

}  // namespace

}  // namespace teste_model_produto_precos_precos_test
