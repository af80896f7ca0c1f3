// The serial control of imported quote items: one row per component, the
// rows of a product selected together, the serials typed through the
// serial-entry dialog given to the first component of the product, and OK
// refused while a component misses serials.
#include "core/conexao/conexao.h"
#include "core/screens/dialogo_modal.h"
#include "core/sessao/valores_login.h"
#include "model/estoque/series/col_serial.h"
#include "model/estoque/documentos/colecao_kit.h"
#include "model/estoque/screens/inf_series.h"
#include "model/estoque/screens/itens_inf_seriais.h"
#include "core/screens/num_edit.h"
#include "support/banco_teste.h"
#include "support/conexao_parametros.h"
#include "support/dialogos_roteirizados.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace teste_model_estoque_screens_itens_inf_seriais_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Fixture shared by both tests. A test queues the rows with componente(), fills digitados with the
// serials to type, and hands executar() a script that works the outer dialog. Nested entry dialogs
// are answered by the same executor while that script is still running, so a click on BtSeries
// returns with the serials already delivered or refused.
class ItensInfSeriais : public TesteComBanco {
protected:
    void SetUp() override
    {
        banco.executar("INSERT INTO PRODUTO (CODPROD, DESCRICAO) VALUES ('000001', 'CAFÉ')");
        banco.executar("INSERT INTO PRODUTO (CODPROD, DESCRICAO) VALUES ('000002', 'CHÁ')");
        // This mask gives quantities three decimals, which is why a component of 3 is expected as
        // "3,000" in the grid and 1 as "1,000" in the outer dialog's refusal.
        banco.executar("UPDATE PARAFAT SET MASCQUANT = '#,##0.000'");
        // The first letter picks the product: A1 to A3 belong to 000002 and B1 and B2 to 000001,
        // so the two products have exactly the 3 and 2 serials that the first test asks for.
        for (const char* s : {"A1", "A2", "A3", "B1", "B2"})
            banco.executar(QStringLiteral("INSERT INTO CONTSER (NUMSERIE, CODPROD, CODEMPRESA, TIPOMOV, DOCUMENTO, "
                                          "CODIGOAGENTE, MOVATUAL) VALUES ('%1', '%2', '01', '01', 'NF1', '0001', 'S')")
                               .arg(QLatin1String(s), QLatin1String(s[0] == 'A' ? "000002" : "000001")));
        // Has to match the CODEMPRESA of the serial rows inserted above.
        ValoresLogin().FilialLogada = QStringLiteral("01");
        componentes = std::make_unique<TComponentesKit>();
    }
    void TearDown() override
    {
        // The registered lambda refers to the Roteiro argument of executar(), which is gone once
        // that call returns, so it must not stay registered for a later dialog.
        Registro<dialogoModal::Executor>::registrar({});
        // The login values are global, so they go back to their defaults to keep branch 01 out of
        // the next test.
        ValoresLogin() = TValoresLogin();
        componentes.reset();
        TConexao::destruirInstancia();
    }
    void componente(const char* Codigo, double Quantidade)
    {
        auto* c = new TComponenteKit;
        c->SetCodProd(QLatin1String(Codigo));
        c->SetQuantidade(Quantidade);
        componentes->Adicionar(c);
    }
    // The outer dialog runs Roteiro; the serial-entry dialogs it opens take
    // the next serials queued, or are cancelled when none is left.
    void executar(TFItensInfSeriais& t, const std::function<void(TFItensInfSeriais&)>& Roteiro)
    {
        // One executor serves both kinds of dialog. It is re-entered: the script runs inside the
        // outer call, its click on BtSeries opens a TFInfSeries, and that arrives here as a second
        // call, told apart by its type.
        Registro<dialogoModal::Executor>::registrar([&](QDialog& d) {
            if (auto* entrada = qobject_cast<TFInfSeries*>(&d)) {
                // Logged before the queue is looked at, so cancelled and refused openings count
                // too. The format is code|description|quantity, for example "000002|CHÁ|3";
                // QString::number drops the zero decimals.
                produtosDasEntradas.push_back(entrada->CodProd->text() + QLatin1Char('|') + entrada->MostraProd->text()
                                              + QLatin1Char('|') + QString::number(entrada->Quantidade->Value()));
                if (digitados.empty())
                    return int(QDialog::Rejected);
                // Copied before the erase, which would leave a reference to the front element
                // dangling. One queued list is used up per opening, even when the dialog then
                // refuses it.
                const QStringList seriais = digitados.front();
                digitados.erase(digitados.begin());
                for (int i = 0; i < seriais.size(); ++i) {
                    // The first serial goes into the row the grid already has, so rows are added
                    // from the second one on. Three serials mean two insertions.
                    if (i > 0)
                        entrada->GridSeries->insertRow(i);
                    entrada->GridSeries->setItem(i, 0, new QTableWidgetItem(seriais.at(i)));
                }
                // Clicking the real button runs the dialog's own check on the count. A refusal
                // does not accept the dialog, so the result passed back is not Accepted and the
                // outer dialog takes no serials.
                QTest::mouseClick(entrada->BtOk, Qt::LeftButton);
                return entrada->result();
            }
            Roteiro(static_cast<TFItensInfSeriais&>(d));
            return d.result();
        });
        // The same list pointer is expected back whether the script ended with OK or with Cancel,
        // so the outcome has to be read from the components.
        EXPECT_EQ(t.Executar(componentes.get(), QStringLiteral("P1")), componentes.get());
    }
    // A cell without an item reads as an empty string, so a blank cell and a missing one compare
    // equal. IsEmpty on the result therefore means that the grid has no rows.
    static QStringList coluna(const QTableWidget* Grade, int Coluna)
    {
        QStringList c;
        for (int i = 0; i < Grade->rowCount(); ++i)
            c << (Grade->item(i, Coluna) ? Grade->item(i, Coluna)->text() : QString());
        return c;
    }

    ConexaoDosParametros conexaoParametros;
    DialogosRoteirizados dialogos;
    std::unique_ptr<TComponentesKit> componentes;
    std::vector<QStringList> digitados;
    QStringList produtosDasEntradas;
    std::vector<std::unique_ptr<TColSerial>> seriais;  // the lists the components received
};

}  // namespace

TEST_F(ItensInfSeriais, SeriaisDosItensAteCompletarCadaUm)
{
    componente("000002", 3);
    componente("000001", 2);
    TFItensInfSeriais t;
    EXPECT_EQ(t.windowTitle(), QStringLiteral("Controle de Série"));
    // One list per click on BtSeries, in order: three serials for 000002, one too few for 000001,
    // then both serials for 000001.
    digitados = {{"A3", "A1", "A2"}, {"B2"}, {"B2", "B1"}};
    executar(t, [&](TFItensInfSeriais& d) {
        EXPECT_THAT(coluna(d.GridComp, 0), ElementsAre("000002", "000001"));
        EXPECT_THAT(coluna(d.GridComp, 1), ElementsAre("CHÁ", "CAFÉ"));
        EXPECT_THAT(coluna(d.GridComp, 2), ElementsAre("3,000", "2,000"));
        EXPECT_THAT(coluna(d.GridComp, TFItensInfSeriais::kColunaMarca), ElementsAre("*", ""));

        QTest::mouseClick(d.BtSeries, Qt::LeftButton);
        EXPECT_THAT(coluna(d.GridSeriais, 0), ElementsAre("A1", "A2", "A3")) << "em ordem";

        // Moving to the other product moves the mark and switches the serial grid to that product,
        // which has no serials yet.
        d.GridComp->setCurrentCell(1, 0);
        EXPECT_THAT(coluna(d.GridComp, TFItensInfSeriais::kColunaMarca), ElementsAre("", "*"));
        EXPECT_THAT(coluna(d.GridSeriais, 0), IsEmpty());
        // One serial of two: the entry dialog itself refuses it.
        QTest::mouseClick(d.BtSeries, Qt::LeftButton);
        EXPECT_THAT(dialogos.textos(), ElementsAre("Não foram informados todos os Seriais para o Produto CAFÉ\r"
                                                   "Total de Seriais: 2\rTotal informado: 1"));
        // Clearing here lets the check after the run prove that the last entry and the final OK
        // raised no message.
        dialogos.limpar();
        EXPECT_THAT(coluna(d.GridSeriais, 0), IsEmpty());

        QTest::mouseClick(d.BtSeries, Qt::LeftButton);
        EXPECT_THAT(coluna(d.GridSeriais, 0), ElementsAre("B1", "B2"));
        QTest::mouseClick(d.BtOk, Qt::LeftButton);
    });
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    // 000001 appears twice because the refused attempt with one serial was logged as well as the
    // successful one.
    EXPECT_THAT(produtosDasEntradas, ElementsAre("000002|CHÁ|3", "000001|CAFÉ|2", "000001|CAFÉ|2"));
    // Asserted, not just expected, because the lines below dereference both lists.
    ASSERT_TRUE(componentes->GetItem(0)->GetSeries() && componentes->GetItem(1)->GetSeries());
    EXPECT_EQ(componentes->GetItem(0)->GetSeries()->Count(), 3);
    // Position 1 holds B1 because the list keeps the typed order B2, B1, while the grid above
    // showed the serials sorted.
    EXPECT_EQ(componentes->GetItem(1)->GetSeries()->GetItem(1)->GetNumSerie(), QStringLiteral("B1"));
    // After OK the lists belong to the test. The fixture's members are destroyed after TearDown,
    // so the lists are freed once the components pointing to them are gone.
    seriais.emplace_back(componentes->GetItem(0)->GetSeries());
    seriais.emplace_back(componentes->GetItem(1)->GetSeries());
}

TEST_F(ItensInfSeriais, MesmoProdutoDuasVezesECancelar)
{
    componente("000001", 1);
    componente("000001", 1);
    TFItensInfSeriais t;
    digitados = {{"B1"}};
    executar(t, [&](TFItensInfSeriais& d) {
        // Both rows hold the same product, so they are marked together as one selection.
        EXPECT_THAT(coluna(d.GridComp, TFItensInfSeriais::kColunaMarca), ElementsAre("*", "*"));
        QTest::mouseClick(d.BtSeries, Qt::LeftButton);
        // The serials went to the first component: the second stays short.
        QTest::mouseClick(d.BtOk, Qt::LeftButton);
        // The second click repeats the message, showing that a refused OK changes nothing and
        // leaves the dialog open.
        QTest::mouseClick(d.BtOk, Qt::LeftButton);
        EXPECT_TRUE(d.isVisible());
        QTest::mouseClick(d.BtCancelar, Qt::LeftButton);
    });
    EXPECT_THAT(dialogos.textos(),
                ElementsAre("Não foram informados todos os Seriais para o Produto 000001.\r"
                            "Total de Seriais solicitados: 1,000\rTotal de Seriais informados: 1,000",
                            "Não foram informados todos os Seriais para o Produto 000001.\r"
                            "Total de Seriais solicitados: 1,000\rTotal de Seriais informados: 1,000"));
    // Cancelled: no component keeps a serial list (the one given is the
    // test's to free).
    EXPECT_EQ(componentes->GetItem(0)->GetSeries(), nullptr);
    EXPECT_EQ(componentes->GetItem(1)->GetSeries(), nullptr);
}

}  // namespace teste_model_estoque_screens_itens_inf_seriais_test
