// The service × activity code screen as the product register drives it:
// loaded for a product and shown modally, fitting a 1366×768 desktop; the
// city and activity checks on Enter (31 looks up city 00031), the city
// search, the overwrite question, removing a link, Ok, and the save of what
// was edited; a product that is not a service shows nothing; Esc stops a
// load, and empties the sets of a screen with links.
#include "core/screens/dialogo_modal.h"
#include "core/sessao/tabela_acessos.h"
#include "registers/screens/janela_registros_teste.h"
#include "registers/taxes/screens/f_servico_atividade.h"
#include "support/tela_ativa.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_registers_taxes_screens_f_servico_atividade_test {

using ::testing::ElementsAre;

namespace {

// Seeds two products, three cities, two activities and one existing link, then exercises the
// screen in two ways. With the modal flag on, the load shows the dialog and a registered executor
// runs the test's steps in place of the modal loop; with it off, the test shows the screen itself
// and sends keys directly. Edits stay in the screen's data sets until Gravar writes them, so the
// database is checked both before and after that call. The mode is set before loading, since it
// decides whether entry is open.
const QString kNaoEncontrada =
    QStringLiteral("Cidade informada não encontrada. Possíveis motivos:\r- Cidade não cadastrada.\r- Cidade não "
                   "pertence a uma filial.\r- Cidade não possui código do município informado.");

// Fixture holding the seeded rows and the helpers that type, read a grid row and run steps inside
// the modal showing. Tests build the screen themselves, after SetUp has put the rows and the
// access entry in place.
class ServicoAtividadeTela : public JanelaRegistrosTeste {
protected:
    ServicoAtividadeTela() : JanelaRegistrosTeste({}) {}

    // The base class is set up first, then the rows are added. They are linked by value: city
    // 00031 leads to municipality 3509502, which owns activity 0101, and city 00040 leads to
    // 3548500 with activity 0202. Changing one of these codes breaks that chain.
    void SetUp() override
    {
        JanelaRegistrosTeste::SetUp();
        banco.executar("INSERT INTO PRODUTO (CODPROD, DESCRICAO, TIPOPROD) VALUES ('000010', 'CONSERTO', 'S')");
        banco.executar("INSERT INTO PRODUTO (CODPROD, DESCRICAO, TIPOPROD) VALUES ('000020', 'PECA', 'P')");
        banco.executar("INSERT INTO CIDADES (CODCIDADE, CIDADE, CODMUNICIPIO) VALUES ('00031', 'CAMPINAS', '3509502')");
        banco.executar("INSERT INTO CIDADES (CODCIDADE, CIDADE, CODMUNICIPIO) VALUES ('00040', 'SANTOS', '3548500')");
        // This city exists but has no municipality code, so it must be missing from the search and
        // be refused when typed.
        banco.executar("INSERT INTO CIDADES (CODCIDADE, CIDADE) VALUES ('00050', 'SEM CODIGO')");
        // Each text is a complete VALUES list with its own quotes, because the last value is a
        // number and the others are strings.
        for (const char* linha : {"'3509502', '0101', 'CONSERTO DE MAQUINAS', '14.01', 'LUBRIFICACAO', 2.5",
                                  "'3548500', '0202', 'REPARO', '14.02', 'ASSISTENCIA', 5"})
            banco.executar(QStringLiteral("INSERT INTO LISTASERVICOSNFSE (CODMUNICIPIO, CODIGOATIVIDADE, "
                                          "DESCRICAOATIVIDADE, CODIGOLISTASERVICO, DESCRICAOLISTASERVICO, ALIQUOTAISS) "
                                          "VALUES (%1)")
                               .arg(QLatin1String(linha)));
        banco.executar("INSERT INTO SERVICO_CODATIVIDADE (CODPROD, CODMUNICIPIO, CODIGOATIVIDADE, CODIGOLISTASERVICO) "
                       "VALUES ('000010', '3509502', '0101', '14.01')");
        TabelaAcessos().Adicionar(QStringLiteral("FSERVICOATIVIDADE"), QStringLiteral("3"));
    }
    // Passos drive the screen while it is shown modally.
    void aoMostrar(std::function<void(TFServicoAtividade&)> Passos)
    {
        // Passos is captured by value, as it runs later, when a load shows the dialog, long after
        // aoMostrar has returned. A dialog of another type makes the reference cast throw. The
        // result handed back is whatever the steps' clicks have set.
        Registro<dialogoModal::Executor>::registrar([this, Passos](QDialog& d) {
            ++mostrada;
            mostrarAtiva(d);
            Passos(dynamic_cast<TFServicoAtividade&>(d));
            return d.result();
        });
    }
    // Sets the text in one go and then presses Enter, which is what triggers the field's check.
    // This also allows an empty text, used to open the city search; per-key filtering is not
    // exercised.
    static void digitar(QLineEdit* Campo, const QString& Texto)
    {
        Campo->setFocus();
        Campo->setText(Texto);
        QTest::keyClick(Campo, Qt::Key_Return);
    }
    // Where the user's key goes: the focused control, else the screen.
    static QWidget* focado(QWidget& Tela) { return Tela.focusWidget() ? Tela.focusWidget() : &Tela; }
    // A cell without an item becomes an empty string, so the positions in the list still match the
    // grid's columns.
    static QStringList linha(QTableWidget* Grade, int Linha)
    {
        QStringList textos;
        for (int c = 0; c < Grade->columnCount(); ++c)
            textos << (Grade->item(Linha, c) ? Grade->item(Linha, c)->text() : QString());
        return textos;
    }
    // Counts the modal showings; a value of 0 proves that a load did not open the screen.
    int mostrada = 0;
};

}  // namespace

TEST_F(ServicoAtividadeTela, EntradaPorCidadeEAtividadeAtualizaAGradeEGravar)
{
    TFServicoAtividade tela;
    tela.Dados().Modo = QStringLiteral("A");
    // One answer for each question, in the order they come up: No to overwriting the link, Yes to
    // removing one.
    dialogos.responder(false).responder(true);
    aoMostrar([&](TFServicoAtividade& t) {
        EXPECT_LE(t.frameGeometry().width(), kLarguraTela);
        EXPECT_LE(t.frameGeometry().height(), kAlturaUtil);
        EXPECT_LE(t.minimumSizeHint().height(), kAlturaUtil);
        EXPECT_EQ(t.windowTitle(), QStringLiteral("Cadastro de serviço X código de atividade"));
        // The product's one service, marked, not for choosing.
        ASSERT_EQ(t.DgServico->rowCount(), 1);
        // Column 0 is skipped because it holds the mark, an icon checked on its own below.
        EXPECT_EQ(linha(t.DgServico, 0).mid(1, 2), QStringList({"000010", "CONSERTO"}));
        EXPECT_FALSE(t.DgServico->item(0, 0)->icon().isNull());
        EXPECT_FALSE(t.DgServico->isEnabled());
        ASSERT_EQ(t.DgServAtividade->rowCount(), 1);
        // The rate stored as 2.5 is shown with a decimal comma and two places, "2,50".
        EXPECT_EQ(linha(t.DgServAtividade, 0), QStringList({"00031", "CAMPINAS", "0101", "CONSERTO DE MAQUINAS",
                                                            "14.01", "LUBRIFICACAO", "2,50"}));
        EXPECT_TRUE(t.CodCidade->hasFocus());
        // The activity field stays closed until a city is accepted, because activities belong to a
        // municipality.
        EXPECT_FALSE(t.CodAtividade->isEnabled());

        digitar(t.CodCidade, QStringLiteral("31"));
        EXPECT_EQ(t.CodCidade->text(), QStringLiteral("00031"));
        EXPECT_EQ(t.MostraCidade->text(), QStringLiteral("CAMPINAS"));
        EXPECT_EQ(t.CodMunicipio->text(), QStringLiteral("3509502"));
        EXPECT_TRUE(t.CodAtividade->hasFocus());
        digitar(t.CodAtividade, QStringLiteral("0101"));
        EXPECT_EQ(t.MostraAtividade->text(), QStringLiteral("CONSERTO DE MAQUINAS"));
        EXPECT_EQ(t.CodListaServico->text(), QStringLiteral("14.01"));
        EXPECT_EQ(t.Aliquota->text(), QStringLiteral("2,50"));
        // The municipality is linked already: No keeps the old link.
        QTest::mouseClick(t.btnAtualizarGrade, Qt::LeftButton);
        // After the No the grid still has its one link, and the entry fields are emptied and the
        // activity closed again, ready for a new city.
        EXPECT_EQ(t.DgServAtividade->rowCount(), 1);
        EXPECT_TRUE(t.CodCidade->text().isEmpty());
        EXPECT_FALSE(t.CodAtividade->isEnabled());

        // The city from the search panel, then a new municipality.
        digitar(t.CodCidade, QString());
        ASSERT_TRUE(t.PnPesquisa->isVisible());
        EXPECT_EQ(t.lblPesquisa->text(), QStringLiteral("Pesquisar Cidade"));
        // Three cities are seeded but two are listed: 00050 is left out for want of a municipality
        // code.
        EXPECT_EQ(t.grdPesquisa->rowCount(), 2);
        // Lower case "san" finds SANTOS, and focus moves to the result grid so that Enter picks
        // the city.
        digitar(t.edtPesquisa, QStringLiteral("san"));
        ASSERT_EQ(t.grdPesquisa->rowCount(), 1);
        EXPECT_TRUE(t.grdPesquisa->hasFocus());
        QTest::keyClick(t.grdPesquisa, Qt::Key_Return);
        EXPECT_FALSE(t.PnPesquisa->isVisible());
        EXPECT_EQ(t.CodCidade->text(), QStringLiteral("00040"));
        EXPECT_EQ(t.CodMunicipio->text(), QStringLiteral("3548500"));
        digitar(t.CodAtividade, QStringLiteral("0202"));
        QTest::mouseClick(t.btnAtualizarGrade, Qt::LeftButton);
        // Municipality 3548500 had no link yet, so the row is added without the overwrite
        // question; the list of dialogs checked at the end has that question once.
        ASSERT_EQ(t.DgServAtividade->rowCount(), 2);
        EXPECT_EQ(linha(t.DgServAtividade, 1).at(0), QStringLiteral("00040"));

        // Unknown cities and one without a municipality code.
        for (const char* codigo : {"99", "50"}) {
            // Code 99 matches no city, while 50 is padded to 00050, which exists without a
            // municipality code. Both end in the same message and an emptied field.
            digitar(t.CodCidade, QLatin1String(codigo));
            EXPECT_TRUE(t.CodCidade->text().isEmpty()) << codigo;
        }
        // Delete removes the current link after the question.
        t.DgServAtividade->setFocus();
        t.DgServAtividade->setCurrentCell(0, 0);
        QTest::keyClick(t.DgServAtividade, Qt::Key_Delete);
        // Row 0 was the original link with 00031, so the one left is the new link with 00040.
        EXPECT_EQ(t.DgServAtividade->rowCount(), 1);
        QTest::mouseClick(t.btnOk, Qt::LeftButton);
    });
    // The second argument asks for the modal showing, so the steps above run inside this call and
    // it returns after the click on Ok. The last test passes false and shows the screen by itself.
    tela.Carregar(QStringLiteral("000010"), true, QStringLiteral("CONSERTO"), QStringLiteral("S"));
    EXPECT_EQ(mostrada, 1);
    EXPECT_EQ(tela.result(), QDialog::Accepted);
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(QStringLiteral("Os seguintes serviços já possuem relação com o munícipio informado.\r"
                                           "000010\rDeseja sobrescrever os relacionamentos existentes?"),
                            kNaoEncontrada, kNaoEncontrada,
                            QStringLiteral("Confirma exclusão do relacionamento selecionado?")));
    // Nothing reaches the database before the product register saves.
    EXPECT_EQ(banco.valor("SELECT CODMUNICIPIO FROM SERVICO_CODATIVIDADE WHERE CODPROD = '000010'").toString(),
              QStringLiteral("3509502"));
    EXPECT_TRUE(tela.Gravar());
    // The count shows that saving replaces the product's links: the removed 3509502 row is gone
    // and the new one has not been added beside it.
    EXPECT_EQ(banco.valor("SELECT COUNT(*) FROM SERVICO_CODATIVIDADE").toInt(), 1);
    EXPECT_EQ(banco.valor("SELECT CODMUNICIPIO || '/' || CODIGOATIVIDADE || '/' || CODIGOLISTASERVICO FROM "
                          "SERVICO_CODATIVIDADE WHERE CODPROD = '000010'")
                  .toString(),
              QStringLiteral("3548500/0202/14.02"));
}

TEST_F(ServicoAtividadeTela, ProdutoQueNaoEServicoNaoMostraATela)
{
    TFServicoAtividade tela;
    tela.Dados().Modo = QStringLiteral("A");
    // The steps are empty on purpose; if the screen were shown after all, the counter would give
    // it away.
    aoMostrar([](TFServicoAtividade&) {});
    // The type argument is empty here and also in the second load, which does show the screen, so
    // the difference between the two products does not come from that argument. They are seeded
    // with TIPOPROD 'P' and 'S'.
    tela.Carregar(QStringLiteral("000020"), true, QStringLiteral("PECA"), QString());
    EXPECT_EQ(mostrada, 0);
    EXPECT_TRUE(tela.Dados().cdsServicos.isEmpty());
    // In consultation the entry and Ok stay closed.
    tela.Dados().Modo = QStringLiteral("C");
    aoMostrar([](TFServicoAtividade& t) {
        EXPECT_FALSE(t.gbEntrada->isEnabled());
        EXPECT_FALSE(t.DgServAtividade->isEnabled());
        QTest::mouseClick(t.btnSair, Qt::LeftButton);
    });
    tela.Carregar(QStringLiteral("000010"), true, QStringLiteral("CONSERTO"), QString());
    // The counter spans both loads, so 1 means that the second alone opened the screen.
    EXPECT_EQ(mostrada, 1);
    EXPECT_EQ(tela.result(), QDialog::Rejected);
}

TEST_F(ServicoAtividadeTela, EscParaACargaEDepoisEsvaziaOsConjuntos)
{
    TFServicoAtividade tela;
    tela.Dados().Modo = QStringLiteral("A");
    mostrarAtiva(tela);
    // Esc arrives while the rows are read; Yes stops and closes.
    dialogos.responder(true);
    // The key is posted, not sent, so it waits in the event queue until the load handles events; a
    // direct key click would arrive before the load began. Qt takes ownership of a posted event,
    // hence the new without a delete.
    QCoreApplication::postEvent(focado(tela), new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    tela.Carregar(QStringLiteral("000010"), false, QStringLiteral("CONSERTO"), QString());
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Deseja abortar o carregamento dos dados?")));
    EXPECT_FALSE(tela.isVisible());
    // Stopping halfway must also clear the loading flag and leave no partly read rows, or the
    // second load below would start from a wrong state.
    EXPECT_FALSE(tela.Carregando());
    EXPECT_TRUE(tela.Dados().cdsServicos.isEmpty());

    // The next load runs to its end, the label and gauge gone.
    mostrarAtiva(tela);
    tela.Carregar(QStringLiteral("000010"), false, QStringLiteral("CONSERTO"), QString());
    EXPECT_FALSE(tela.lblCarregando->isVisible());
    EXPECT_FALSE(tela.pbCarregando->isVisible());
    ASSERT_EQ(tela.Dados().cdsServicos.size(), 1);
    ASSERT_EQ(tela.Dados().cdsServAtividade.size(), 1);
    // Esc with links empties both sets and keeps the screen; then closes it.
    QTest::keyClick(focado(tela), Qt::Key_Escape);
    // The first Esc is spent on emptying the sets; with nothing left in them, the second one
    // closes the screen.
    EXPECT_TRUE(tela.isVisible());
    EXPECT_TRUE(tela.Dados().cdsServicos.isEmpty());
    EXPECT_TRUE(tela.Dados().cdsServAtividade.isEmpty());
    QTest::keyClick(focado(tela), Qt::Key_Escape);
    EXPECT_FALSE(tela.isVisible());
}

}  // namespace teste_registers_taxes_screens_f_servico_atividade_test
