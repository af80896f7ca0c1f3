// The supplier register's search panel driven through its real widgets on a
// real database: the strip's controls, the upper-case search text, the
// find button filling the grid, Enter and Delete in the grid and the popup
// "Configurar Pesquisa".
#include "core/interface/pesquisa/screens/grade_pesquisa.h"
#include "core/sessao/valores_login.h"
#include "registers/partners/estado_cad_forne.h"
#include "registers/partners/screens/painel_pesquisa_fornecedores.h"
#include "registers/partners/visao_cad_forne_topicos_falsa.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_registers_partners_screens_painel_pesquisa_fornecedores_test {

using ::testing::ElementsAre;

namespace {

// Tests the supplier search panel and its engine on a real database, with a port that records
// requests instead of carrying them out. A click or key in the panel goes to the engine, which
// either fills the grid from FORNECE or calls the port. Choosing, deleting and configuring are
// therefore checked as entries in chamadas, in the order they arrived. The three objects refer to
// one another, so SetUp builds panel and engine first and links them afterwards.
class PortaTela : public IPortaPesquisaFornecedores {
public:
    // The call brings no code, so the chosen one is asked of the engine; pesquisa must be set by
    // then.
    void Voltacons() override { chamadas << "Voltacons:" + pesquisa->CodigoEscolhido(); }
    void PMostraDados(const QString& C) override { chamadas << "PMostraDados:" + C; }
    // The empty methods leave no entry, so the checks on chamadas say nothing about whether they
    // were called.
    void PExecutaOpcao() override {}
    void PCamposVisiveis() override {}
    void PCamposNaoVisiveis() override {}
    void PCamposLimpa() override {}
    void PCamposNaoEnabled() override {}
    void HabilitaOpcao() override {}
    // The level is the same for both users in the menu test, so the different outcomes there come
    // from the user name.
    QString NivelAcesso() const override { return "3"; }
    void ExcluirDaGrade(const QString& C) override { chamadas << "ExcluirDaGrade:" + C; }
    void ConfigurarPesquisa(const QString& T) override { chamadas << "ConfigurarPesquisa:" + T; }
    QStringList chamadas;
    // Not owned, and null until SetUp has built the engine.
    TPesquisaFornecedores* pesquisa = nullptr;
};

class PainelPesquisaFornecedoresTela : public TesteComConexao {
protected:
    void SetUp() override
    {
        TesteComConexao::SetUp();
        // The two ALFA names go in against alphabetical order, so the grid check shows sorting by
        // name and not by code or insertion.
        banco.executar("INSERT INTO FORNECE (CODFORNEC, NOME, NOMEFANTASIA) VALUES ('000001', 'ALFA METAIS', 'AM')");
        banco.executar("INSERT INTO FORNECE (CODFORNEC, NOME, NOMEFANTASIA) VALUES ('000002', 'ALFA ACOS', 'AA')");
        banco.executar("INSERT INTO FORNECE (CODFORNEC, NOME, NOMEFANTASIA) VALUES ('000003', 'BETA', 'B')");
        painel = std::make_unique<TPainelPesquisaFornecedores>();
        painel->resize(900, 400);
        pesquisa = std::make_unique<TPesquisaFornecedores>(cn.get(), visao, estado, *painel, porta);
        // The engine needs the port in its constructor, so the pointer back can only be filled in
        // now.
        porta.pesquisa = pesquisa.get();
        painel->Ligar(pesquisa.get());
        painel->show();
    }
    void TearDown() override
    {
        // The panel was handed the engine's pointer, so it goes first. Left to the members' own
        // destruction the order would be the reverse, as pesquisa is declared last.
        painel.reset();
        pesquisa.reset();
    }

    DialogosRoteirizados dialogos;
    VisaoCadForneTopicosFalsa visao;
    TEstadoCadForne estado;
    PortaTela porta;
    std::unique_ptr<TPainelPesquisaFornecedores> painel;
    std::unique_ptr<TPesquisaFornecedores> pesquisa;
};

TEST_F(PainelPesquisaFornecedoresTela, PesquisarEscolherEExcluirPelaGrade)
{
    pesquisa->BtPesqClick();
    ASSERT_TRUE(painel->isVisible());
    EXPECT_EQ(painel->LbNomeFornec->text(), "Nome Fornec");
    EXPECT_EQ(painel->cbTipoPesq->count(), 2);
    EXPECT_EQ(painel->cbTipoPesq->itemText(0), "Nome Fornec.");
    EXPECT_EQ(painel->cbTipoPesq->itemText(1), "Nome Fantasia");
    EXPECT_EQ(painel->cbTipoPesq->currentIndex(), 0);
    EXPECT_EQ(painel->chkContendo->text(), "Contendo");
    EXPECT_EQ(painel->EdtPesquisa->maxLength(), 49);
    // The strip is 26 pixels high, the grid fills the rest.
    EXPECT_EQ(painel->EdtPesquisa->parentWidget()->height(), 26);
    // The panel is 400 pixels high and the strip takes 26, which leaves at most 374 for the grid.
    EXPECT_GT(painel->GridFornecedor->height(), 300);

    QTest::keyClicks(painel->EdtPesquisa, "alfa");
    // Lower-case typing becomes capitals, matching the way the seeded names are stored.
    EXPECT_EQ(painel->EdtPesquisa->text(), "ALFA");
    QTest::mouseClick(painel->BtLocalizar, Qt::LeftButton);
    ASSERT_EQ(painel->GridFornecedor->model()->rowCount(), 2);
    // Finding the column by field name keeps the test independent of the grid's column order.
    const int nome = painel->GridFornecedor->IndiceColuna("NOME");
    EXPECT_EQ(painel->GridFornecedor->TextoCelula(0, nome), "ALFA ACOS");
    EXPECT_EQ(painel->GridFornecedor->TextoCelula(1, nome), "ALFA METAIS");

    // Enter on the second row chooses it; Delete asks for its deletion.
    painel->GridFornecedor->setCurrentIndex(painel->GridFornecedor->model()->index(1, nome));
    // Both keys act on the current row, ALFA METAIS, so both recorded calls carry 000001.
    QTest::keyClick(painel->GridFornecedor, Qt::Key_Return);
    QTest::keyClick(painel->GridFornecedor, Qt::Key_Delete);
    EXPECT_THAT(porta.chamadas, ElementsAre("Voltacons:000001", "ExcluirDaGrade:000001"));

    // Contains, by trade name.
    painel->cbTipoPesq->setCurrentIndex(1);
    // Of the trade names AM, AA and B, only the last contains the letter B, hence one row.
    painel->chkContendo->setChecked(true);
    painel->EdtPesquisa->setText("B");
    QTest::mouseClick(painel->BtLocalizar, Qt::LeftButton);
    EXPECT_EQ(painel->GridFornecedor->model()->rowCount(), 1);
}

TEST_F(PainelPesquisaFornecedoresTela, ConfigurarPesquisaPeloMenuDaGrade)
{
    pesquisa->BtPesqClick();
    ASSERT_EQ(painel->PopPesquisa->actions().size(), 1);
    QAction* configurar = painel->PopPesquisa->actions().first();
    EXPECT_EQ(configurar->text(), "Configurar Pesquisa");
    // The same action is triggered under two users: JOAO gets a refusal message, ADMIN goes
    // through.
    ValoresLogin().UsuarioLogado = "JOAO";
    configurar->trigger();
    EXPECT_THAT(dialogos.textos(), ElementsAre("Você não tem acesso a configuração dos campos de pesquisa."));
    ValoresLogin().UsuarioLogado = "ADMIN";
    configurar->trigger();
    // A single entry, carrying the table name, also proves that the refused attempt never reached
    // the port.
    EXPECT_THAT(porta.chamadas, ElementsAre("ConfigurarPesquisa:FORNECE"));
    // The login values are shared beyond this fixture, so the user is cleared to keep later tests
    // from running as ADMIN.
    ValoresLogin().UsuarioLogado.clear();

    pesquisa->Voltar();
    EXPECT_FALSE(painel->isVisible());
}

}  // namespace

}  // namespace teste_registers_partners_screens_painel_pesquisa_fornecedores_test
