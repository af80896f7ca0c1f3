// The stock views by grade and by lot, read through the stock interface.
#include "model/estoque/movimento/estoque_grade.h"
#include "model/estoque/movimento/estoque_lote.h"
#include "model/estoque/lotes/lotes.h"
#include "model/produto/cadastro/complementos/compprod.h"

#include <gtest/gtest.h>

namespace teste_model_estoque_movimento_estoque_grade_lote_test {

// Checks two views that present different lists, grades of a product and lots, through the same
// IEstoque calls by position. Both tests fill a list with known quantities, build the view over it
// and compare the stock, reserved and available figures. The grade view is built from a list the
// test keeps, while the lot view shares ownership of its list. A position outside the list throws
// in either view.
TEST(VisaoDeEstoque, GradeReservaOBloqueadoEDisponibilizaOResto)
{
    TColCompprod grades;
    struct Linha {
        const char* grade;
        double estoque, bloqueada, custo;
    };
    for (const Linha& l : {Linha{"0001", 10, 3, 4.5}, Linha{"0002", 2, 5, 6}}) {
        auto c = new TCompprod;
        c->SetCodgrade(QLatin1String(l.grade));
        c->SetDescricaoGrade(QStringLiteral("Grade %1").arg(QLatin1String(l.grade)));
        c->SetEstoque(l.estoque);
        c->SetQuantbloqueada(l.bloqueada);
        c->SetPrecocusto(l.custo);
        grades.Adicionar(c);
    }
    // The view is built straight over the local list, and Item(1) below must give back the very
    // object held there, not a copy.
    const TEstoqueGrade visao(grades);
    const IEstoque& e = visao;
    ASSERT_EQ(e.Count(), 2);
    EXPECT_EQ(e.Codigo(0), QStringLiteral("0001"));
    EXPECT_EQ(e.Descricao(1), QStringLiteral("Grade 0002"));
    EXPECT_DOUBLE_EQ(e.QuantidadeEstoque(0), 10.0);
    EXPECT_DOUBLE_EQ(e.QuantidadeReservada(0), 3.0);
    EXPECT_DOUBLE_EQ(e.QuantidadeDisponivel(0), 7.0);
    // More blocked than in stock shows a negative available quantity.
    EXPECT_DOUBLE_EQ(e.QuantidadeDisponivel(1), -3.0);
    EXPECT_DOUBLE_EQ(e.Preco(1), 6.0);
    // A grade has no supplier, so the view answers with a null string.
    EXPECT_EQ(e.Fornecedor(0), QString());
    EXPECT_EQ(e.Item(1).Endereco(), grades.GetItem(1));
    EXPECT_EQ(e.Item(1).Classe(), &TCompprod::staticMetaObject);
    EXPECT_THROW(e.Codigo(2), std::exception);
}

TEST(VisaoDeEstoque, LoteMostraEstoqueReservaELivreComDatasEFornecedor)
{
    auto lotes = std::make_shared<TColLotes>();
    auto l = new TLotes;
    l->SetCodlote(QStringLiteral("A1"));
    l->SetQuantidade(10);
    l->SetQtdebaixada(4);
    l->SetQtdeReservada(2);
    l->SetPrecovenda(12.5);
    l->SetCodFornec(QStringLiteral("000009"));
    l->SetDt_fabricacao(QDateTime(QDate(2026, 1, 5), QTime(0, 0)));
    l->SetDt_validade(QDateTime(QDate(2027, 1, 31), QTime(0, 0)));
    lotes->Adicionar(l);
    lotes->Adicionar(new TLotes);  // a lot without dates

    // The view keeps alive the list it was given to keep.
    std::shared_ptr<IEstoque> e = std::make_shared<TEstoqueLote>(std::shared_ptr<const TColLotes>(lotes));
    // With the test's own pointer gone, the view holds the remaining reference, so the reads below
    // fail if it kept less than shared ownership.
    lotes.reset();
    ASSERT_EQ(e->Count(), 2);
    EXPECT_EQ(e->Codigo(0), QStringLiteral("A1"));
    EXPECT_DOUBLE_EQ(e->QuantidadeEstoque(0), 10.0);
    EXPECT_DOUBLE_EQ(e->QuantidadeReservada(0), 2.0);
    // Written-off units leave the available figure but not the stock figure: 10 - 4 - 2 = 4, while
    // QuantidadeEstoque still shows 10.
    EXPECT_DOUBLE_EQ(e->QuantidadeDisponivel(0), 4.0);
    EXPECT_DOUBLE_EQ(e->Preco(0), 12.5);
    EXPECT_EQ(e->Fornecedor(0), QStringLiteral("000009"));
    EXPECT_EQ(e->Descricao(0), QStringLiteral("Fabricação: 05/01/2026 - Validade: 31/01/2027"));
    EXPECT_EQ(e->Descricao(1), QStringLiteral("Fabricação: 30/12/1899 - Validade: 30/12/1899"));
    EXPECT_EQ(e->Item(0).Classe(), &TLotes::staticMetaObject);
    EXPECT_THROW(e->QuantidadeDisponivel(-1), std::exception);
}

}  // namespace teste_model_estoque_movimento_estoque_grade_lote_test
