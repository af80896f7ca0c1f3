// The grade picker over a real database: the grades of the product's stock
// in the logged branch, ordered by code, and the position of the chosen
// grade in the product's own list.
#include "access/sessao/sessao.h"
#include "core/conexao/conexao.h"
#include "core/db/sql_connection.h"
#include "core/interface/pesquisa/client_data_set.h"
#include "core/screens/dialogo_modal.h"
#include "core/sessao/valores_login.h"
#include "model/estoque/movimento/estoque_grade.h"
#include "model/estoque/screens/exibe_grades.h"
#include "model/pedidos/itens/item_bo.h"
#include "model/produto/cadastro/complementos/compprod.h"
#include "support/banco_teste.h"
#include "support/conexao_parametros.h"
#include "support/estoque_pedido_falso.h"

#include <QApplication>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace teste_model_estoque_screens_exibe_grades_test {

namespace {

// The product's grade stock as the stock business object gives it, in the
// product's own order.
class EstoqueDeGradesFalso : public EstoquePedidoFalso {
public:
    // Takes the grades as code and description pairs and keeps their order, because the position
    // the picker returns is counted in that order.
    explicit EstoqueDeGradesFalso(QList<QPair<QString, QString>> Grades) : grades_(std::move(Grades)) {}
    // Product and branch are ignored: whatever is asked, the answer is a new list built from
    // grades_.
    std::shared_ptr<IEstoque> RetornaEstoqueGrades(const TProduto&, const QString&) override
    {
        auto lista = std::make_shared<TColCompprod>();
        for (const auto& [codigo, descricao] : grades_) {
            auto c = std::make_unique<TCompprod>();
            c->SetCodgrade(codigo);
            c->SetDescricaoGrade(descricao);
            // release() hands the raw pointer over to the list, which owns the grade from here on.
            lista->Adicionar(c.release());
        }
        return std::make_shared<TEstoqueGrade>(std::shared_ptr<const TListaDe<TCompprod>>(lista));
    }

private:
    QList<QPair<QString, QString>> grades_;
};

// Fixture that puts a fake stock behind the picker. grades() chooses what the stock offers and
// must run before exibir(), which opens the picker for product 000001 and stores its three outputs
// in the members.
class ExibeGrades : public TesteComBanco {
protected:
    void SetUp() override
    {
        cn = banco.novaConexao();
        ValoresLogin().FilialLogada = QStringLiteral("01");
        TSessao::getInstancia()->DefineFilial(QStringLiteral("01"));
        banco.executar("INSERT INTO PRODUTO (CODPROD, DESCRICAO, TIPOPROD, GRADE) VALUES ('000001', 'CAMISA', 'R', 1)");
    }
    // The stock factory, the singletons and the login values are shared by the whole process. Each
    // is put back, so that no later test gets the fake stock or the branch set here.
    void TearDown() override
    {
        Registro<dialogoModal::Executor>::registrar({});
        TItemBO::DefinirEstoque({});
        TItemBO::destruirInstancia();
        ValoresLogin() = TValoresLogin();
        TSessao::destruirInstancia();
        TConexao::destruirInstancia();
    }
    void grades(QList<QPair<QString, QString>> Grades)
    {
        // The list is captured by value, because the factory stays registered after grades() has
        // returned.
        TItemBO::DefinirEstoque([Grades](TSQLConnection*) { return std::make_shared<EstoqueDeGradesFalso>(Grades); });
    }
    bool exibir(const std::function<void(TfrmExibeGrades&)>& Roteiro)
    {
        // Stands in for the clerk: activates the dialog so that it can take the keyboard, runs the
        // script and hands back the dialog's own result, which is 0 if nothing closed it.
        Registro<dialogoModal::Executor>::registrar([&](QDialog& d) {
            QApplication::setActiveWindow(&d);
            QApplication::processEvents();
            Roteiro(static_cast<TfrmExibeGrades&>(d));
            return d.result();
        });
        return TfrmExibeGrades::FExibeGrades("000001", codigo, descricao, posicao, cn.get());
    }

    std::unique_ptr<TSQLConnection> cn;
    ConexaoDosParametros parametros;
    // Starting values the picker would not produce in these tests. They make a written empty text
    // or a position of 0 distinguishable from an output that was left alone.
    QString codigo = "x";
    QString descricao = "x";
    int posicao = -1;
};

}  // namespace

TEST_F(ExibeGrades, OrdenadasPorCodigoDevolvendoAPosicaoNaListaDoProduto)
{
    // The codes are deliberately out of order. The grid shows 0001, 0002, 0003, so 0003 is row 2
    // on the screen but entry 0 in the product's list, and 0 is the position expected back. The
    // empty description of 0001 is shown as "GRADE PADRÃO".
    grades({{"0003", "AZUL"}, {"0001", ""}, {"0002", "VERDE"}});
    EXPECT_TRUE(exibir([](TfrmExibeGrades& t) {
        EXPECT_EQ(t.windowTitle(), "Grades");
        const auto* m = t.gridGrades->model();
        EXPECT_EQ(m->headerData(0, Qt::Horizontal).toString(), "Código");
        EXPECT_EQ(m->data(m->index(0, 0)).toString(), "0001");
        EXPECT_EQ(m->data(m->index(0, 1)).toString(), "GRADE PADRÃO");
        EXPECT_EQ(m->data(m->index(2, 0)).toString(), "0003");
        t.gridGrades->setFocus();
        t.gridGrades->setCurrentIndex(m->index(2, 0));
        QTest::keyClick(t.gridGrades, Qt::Key_Return);
    }));
    EXPECT_EQ(codigo, "0003");
    EXPECT_EQ(descricao, "AZUL");
    EXPECT_EQ(posicao, 0);

    // Escape returns false and must leave codigo with the 0003 of the first call.
    EXPECT_FALSE(exibir([](TfrmExibeGrades& t) { QTest::keyClick(t.gridGrades, Qt::Key_Escape); }));
    EXPECT_EQ(codigo, "0003");
}

TEST_F(ExibeGrades, SemGradesOkDevolvePosicaoZeroETextosVazios)
{
    grades({});
    // With nothing to choose, OK still counts as accepted. The outputs are overwritten: the texts
    // go from "x" to empty and the position from -1 to 0, the same position a first grade would
    // have.
    EXPECT_TRUE(exibir([](TfrmExibeGrades& t) { QTest::mouseClick(t.btnOk, Qt::LeftButton); }));
    EXPECT_EQ(codigo, "");
    EXPECT_EQ(descricao, "");
    EXPECT_EQ(posicao, 0);
}

TEST_F(ExibeGrades, ProdutoInexistenteNaoTemOQueDevolver)
{
    grades({{"0001", "P"}});
    // The stock still offers a grade while the product's row is gone, so the failure comes from
    // the product and not from an empty list.
    banco.executar("DELETE FROM PRODUTO");
    try {
        exibir([](TfrmExibeGrades& t) { QTest::mouseClick(t.btnOk, Qt::LeftButton); });
        // Reached only if exibir returns normally, which would mean the missing product went
        // unnoticed.
        FAIL() << "esperava a falha";
    } catch (const std::exception& e) {
        // Only the fixed start of the message, up to its line break, is compared; the text after
        // it is left open.
        EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith("Houve um problema ao consultar as grades do produto.\r"));
    }
}

}  // namespace teste_model_estoque_screens_exibe_grades_test
