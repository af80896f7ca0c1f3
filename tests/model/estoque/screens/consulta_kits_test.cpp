// The kit search over a real database: the list of every kit, sorting it
// and picking a row, the search by description, and what is answered when
// there is no kit.
#include "access/sessao/sessao.h"
#include "core/conexao/conexao.h"
#include "core/db/sql_connection.h"
#include "core/interface/pesquisa/client_data_set.h"
#include "core/screens/dialogo_modal.h"
#include "model/estoque/screens/consulta_kits.h"
#include "model/pedidos/kits/kit_produto_estoque.h"
#include "model/pedidos/kits/kitcab.h"
#include "model/pedidos/kits/kititem.h"
#include "model/produto/cadastro/produto.h"
#include "support/banco_teste.h"
#include "support/conexao_parametros.h"
#include "support/dialogos_roteirizados.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_model_estoque_screens_consulta_kits_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// The components' products, as the item business object would read them.
class ProdutosDosComponentes : public IProdutoComEstoque {
public:
    // Builds a new product holding only the code asked for. The other arguments are ignored, so a
    // component resolves without its PRODUTO row being read here.
    std::unique_ptr<TProduto> RetornaProdutoComEstoque(const QString& Codigo, const QString&, bool, bool, bool, bool,
                                                       bool) override
    {
        auto p = std::make_unique<TProduto>();
        p->SetCodprod(Codigo);
        return p;
    }
};

// Runs the kit search without a user: kit() fills the tables, consultar() opens the dialog and
// plays a script inside it, and descricoes() reads back what the grid shows.
class ConsultaKits : public TesteComBanco {
protected:
    void SetUp() override
    {
        cn = banco.novaConexao();
        // kit() inserts only the kit's own product, so the component it is given should be one of
        // these three codes.
        for (const char* c : {"000001", "000002", "000003"})
            banco.executar(QStringLiteral("INSERT INTO PRODUTO (CODPROD, DESCRICAO, TIPOPROD, GRADE) "
                                          "VALUES ('%1', 'COMPONENTE', 'R', 0)").arg(QLatin1String(c)));
        TSessao::getInstancia()->DefineFilial(QStringLiteral("01"));
        Registro<kits::FabricaProdutoComEstoque>::registrar(
            [](TSQLConnection*) { return std::make_unique<ProdutosDosComponentes>(); });
    }
    // Registering an empty function undoes a registration. The executor captures locals of
    // consultar() by reference, so it must not be called after that method has returned.
    void TearDown() override
    {
        Registro<dialogoModal::Executor>::registrar({});
        Registro<kits::FabricaProdutoComEstoque>::registrar({});
        TSessao::destruirInstancia();
        TConexao::destruirInstancia();
    }
    // Writes a kit of one component with quantity 1. In the KITCAB statement %1 appears twice and
    // is replaced in both places, so Id also becomes TIPOPRECO: kit 2 gets price type 2.
    void kit(int Id, const char* Codprod, const char* Descricao, const char* Componente)
    {
        // Quotes are doubled for the SQL literal: KIT D'AGUA is written as 'KIT D''AGUA'. Both
        // values go through a single arg() call, so a % inside the description is not taken for a
        // marker.
        banco.executar(QStringLiteral("INSERT INTO PRODUTO (CODPROD, DESCRICAO, TIPOPROD, GRADE) VALUES ('%1', '%2', 'R', 0)")
                           .arg(QLatin1String(Codprod), QString::fromUtf8(Descricao).replace("'", "''")));
        banco.executar(QStringLiteral("INSERT INTO KITCAB (ID_KIT, CODPROD, TIPOPRECO) VALUES (%1, '%2', %1)")
                           .arg(Id)
                           .arg(QLatin1String(Codprod)));
        banco.executar(QStringLiteral("INSERT INTO KITITEM (ID_KIT, CODPROD, CODGRADE, QUANTIDADE) "
                                      "VALUES (%1, '%2', '0000', 1)")
                           .arg(Id)
                           .arg(QLatin1String(Componente)));
    }
    // Returns the kit picked, or null when none was. The tests show Modo 1 opening without the
    // search panel and Modo 2 with it.
    std::unique_ptr<TKitcab> consultar(int Modo, const std::function<void(TfrmConsultaDeKits&)>& Roteiro)
    {
        Registro<dialogoModal::Executor>::registrar([&](QDialog& d) {
            ++mostrado;
            // Key clicks and focusWidget() depend on an active window, and the pending show and
            // activation events have to be delivered before the script starts.
            QApplication::setActiveWindow(&d);
            QApplication::processEvents();
            // The cast is unchecked: whatever dialog reaches this executor is taken to be the kit
            // search.
            Roteiro(static_cast<TfrmConsultaDeKits&>(d));
            return d.result();
        });
        return TfrmConsultaDeKits::FConsultaKits(false, Modo, cn.get());
    }
    // Reads column 1 through the view's own model, row by row, so the list follows the order on
    // screen and changes when the grid is sorted.
    static QStringList descricoes(TfrmConsultaDeKits& t)
    {
        QStringList r;
        const auto* m = t.gridKits->model();
        for (int l = 0; l < m->rowCount(); ++l)
            r << m->data(m->index(l, 1)).toString();
        return r;
    }

    std::unique_ptr<TSQLConnection> cn;
    ConexaoDosParametros parametros;
    DialogosRoteirizados dialogos;
    // Stays at 0 when the search returns before opening its dialog.
    int mostrado = 0;
};

}  // namespace

TEST_F(ConsultaKits, SemKitAvisaENaoAbre)
{
    // The script is empty because it must not run; the counter below proves that it did not.
    EXPECT_FALSE(consultar(1, [](TfrmConsultaDeKits&) {}));
    EXPECT_EQ(mostrado, 0);
    EXPECT_THAT(dialogos.textos(), ElementsAre("Não há nenhum kit cadastrado."));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(ConsultaKits, ListaOrdenadaDevolveOKitDaLinhaEscolhida)
{
    // Inserted out of alphabetical order, so that the sort by description visibly moves the rows.
    kit(1, "000901", "KIT CAFE", "000001");
    kit(2, "000902", "KIT ALMOCO", "000002");
    kit(3, "000903", "KIT BANHO", "000003");
    auto escolhido = consultar(1, [](TfrmConsultaDeKits& t) {
        EXPECT_EQ(t.windowTitle(), "Consulta de kit's");
        EXPECT_FALSE(t.pnlCabecalho->isVisible());
        EXPECT_EQ(t.gridKits->model()->headerData(1, Qt::Horizontal).toString(), "Descrição");
        EXPECT_THAT(descricoes(t), ElementsAre("KIT CAFE", "KIT ALMOCO", "KIT BANHO"));
        // Emits the header's signal directly, which spares working out where the section lies on
        // screen.
        t.gridKits->horizontalHeader()->sectionClicked(1);
        EXPECT_THAT(descricoes(t), ElementsAre("KIT ALMOCO", "KIT BANHO", "KIT CAFE"));
        t.gridKits->setFocus();
        // After the sort row 2 is KIT CAFE, product 000901. Unsorted it would be KIT BANHO,
        // 000903, so the code returned shows that the row is resolved in the sorted order.
        t.gridKits->setCurrentIndex(t.gridKits->model()->index(2, 0));
        QTest::keyClick(t.gridKits, Qt::Key_Return);
    });
    ASSERT_TRUE(escolhido);
    EXPECT_EQ(escolhido->GetCodprod(), "000901");
    ASSERT_TRUE(escolhido->GetItens());
    ASSERT_EQ(escolhido->GetItens()->Count(), 1);
    EXPECT_EQ(escolhido->GetItens()->GetItem(0)->GetCodprod(), "000001");
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // Escape leaves without a choice, even though kits are listed.
    EXPECT_FALSE(consultar(1, [](TfrmConsultaDeKits& t) { QTest::keyClick(t.gridKits, Qt::Key_Escape); }));
}

TEST_F(ConsultaKits, PesquisaPelaDescricao)
{
    kit(1, "000901", "KIT CAFE", "000001");
    kit(2, "000902", "KIT D'AGUA", "000002");
    auto escolhido = consultar(2, [this](TfrmConsultaDeKits& t) {
        EXPECT_TRUE(t.pnlCabecalho->isVisible());
        // Blank: every kit.
        QTest::mouseClick(t.btnPesquisar, Qt::LeftButton);
        EXPECT_THAT(descricoes(t), ElementsAre("KIT CAFE", "KIT D'AGUA"));
        // Nothing found: warned, the box emptied.
        QTest::keyClicks(t.edtDescKit, "bolo");
        // The box turns what is typed into capitals, the case in which the descriptions are
        // stored.
        EXPECT_EQ(t.edtDescKit->text(), "BOLO");
        QTest::mouseClick(t.btnPesquisar, Qt::LeftButton);
        // Exactly one message so far, so the blank search before it gave none.
        EXPECT_THAT(dialogos.textos(), ElementsAre("Kit não cadastrado."));
        EXPECT_EQ(t.edtDescKit->text(), "");
        // A quote is part of the text searched.
        QTest::keyClicks(t.edtDescKit, "d'a");
        QTest::mouseClick(t.btnPesquisar, Qt::LeftButton);
        // D'A stands in the middle of KIT D'AGUA, so the match is not tied to the start of the
        // description.
        EXPECT_THAT(descricoes(t), ElementsAre("KIT D'AGUA"));
        // A successful search moves the focus to the grid, so Return picks the row with no click
        // on it.
        EXPECT_EQ(QApplication::focusWidget(), t.gridKits);
        QTest::keyClick(t.gridKits, Qt::Key_Return);
    });
    ASSERT_TRUE(escolhido);
    EXPECT_EQ(escolhido->GetCodprod(), "000902");
    ASSERT_EQ(escolhido->GetItens()->Count(), 1);
}

}  // namespace teste_model_estoque_screens_consulta_kits_test
