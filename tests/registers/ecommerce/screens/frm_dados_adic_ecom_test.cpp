// "Dados Adicionais E-Commerce" headless through its real widgets, opened
// as the running program opens it (the product register's slot, filled by
// the registers' own start-up registration), on a real database: it fits
// the screen, names every control its engine uses, fills the register's
// record in place on OK (a picture chosen with "...", a category ticked
// with the space key, a description typed), and Esc asks before giving
// the editing up.
#include "core/funcoes/registro.h"
#include "core/screens/dialogo_arquivo.h"
#include "core/screens/dialogo_modal.h"
#include "registers/ecommerce/controles_dados_adicionais_ecom.h"
#include "registers/ecommerce/dadosadicecom.h"
#include "registers/ecommerce/ecommerce_produto.h"
#include "registers/ecommerce/screens/frm_dados_adic_ecom.h"
#include "registers/ecommerce/screens/frm_html_editor.h"
#include "registers/ecommerce/screens/janela_modal_loja_teste.h"
#include "registers/screens/janela_registros_teste.h"
#include "support/imagens_teste.h"
#include "support/tabela_controles_tela.h"
#include "support/tela_ativa.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>
#include <QTreeWidget>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_registers_ecommerce_screens_frm_dados_adic_ecom_test {

using ::testing::ElementsAre;
using namespace Qt::Literals::StringLiterals;

namespace {

// Prepares the database and files the window works with: a picture folder recorded in the settings
// table, a category with one child, and a real PNG to choose. A test registers its steps with
// aoMostrar first and then opens the window with editarPeloSlot, which returns once the window has
// closed; after that it looks at the record.
class TelaDadosAdicEcom : public JanelaRegistrosTeste {
protected:
    TelaDadosAdicEcom() : JanelaRegistrosTeste({}) {}

    void SetUp() override
    {
        // The base has to be set up first, as the lines below already use its database and folder.
        JanelaRegistrosTeste::SetUp();
        imagens_ = banco.pasta().arquivo(u"imagens"_s);
        QDir().mkpath(imagens_);
        banco.executar(u"INSERT INTO PARAECOM (CODEMPRESAECOM, CODPARAECOM, DIRETORIOIMAGENS, TIPOINTEGRACAO) "
                       "VALUES ('01', '1', '%1', 1)"_s.arg(imagens_));
        // ROUPAS sits at the root, under superior '0', and CAMISETAS points to it by code '10',
        // which gives the tree one top item with one child.
        banco.executar(u"INSERT INTO CATEGORIASECOM (CODCATEGORIA, DESCRICAO, CODCATEGORIASUPERIOR) "
                       "VALUES ('10', 'ROUPAS', '0')"_s);
        banco.executar(u"INSERT INTO CATEGORIASECOM (CODCATEGORIA, DESCRICAO, CODCATEGORIASUPERIOR) "
                       "VALUES ('11', 'CAMISETAS', '10')"_s);
        // The mixed-case name is deliberate input: the record is later expected to hold it in
        // lower case.
        QFile foto(banco.pasta().arquivo(u"Camiseta.PNG"_s));
        ASSERT_TRUE(foto.open(QIODevice::WriteOnly));
        foto.write(imagemDeTeste(Qt::blue, "PNG"));
        foto_ = foto.fileName();
    }
    void TearDown() override
    {
        // The registered function may capture the fixture, so it is dropped before the base tears
        // down.
        Registro<dialogoArquivo::Abridor>::registrar({});
        JanelaRegistrosTeste::TearDown();
    }
    // Passos drive the window while it is shown modally.
    void aoMostrar(std::function<void(TfrmDadosAdicEcom&)> Passos) { aoMostrarJanelaLoja(mostrada, std::move(Passos)); }
    static void clicar(QWidget& Tela, const char* Botao) { clicarNaJanelaLoja(Tela, Botao); }

    QString imagens_;
    QString foto_;
    int mostrada = 0;
};

// The register's call through its slot, for product 000123 at the record's
// price.
bool editarPeloSlot(TDadosadicecom& Dados)
{
    TAberturaDadosAdicEcom abertura;
    abertura.CodProd = u"000123"_s;
    abertura.Preco = Dados.GetPreco();
    // Passed because the call asks for it; the tests read their results from Dados, the record
    // handed in.
    std::unique_ptr<TDadosadicecom> novo;
    return Registro<IEcommerceProduto>::exigido().EditarDadosAdicionais(abertura, &Dados, novo);
}

TEST_F(TelaDadosAdicEcom, OkPreencheORegistroDoCadastro)
{
    TDadosadicecom dados;
    dados.SetPreco(25);
    Registro<dialogoArquivo::Abridor>::registrar([this](const dialogoArquivo::PedidoAbrir& Pedido) {
        EXPECT_EQ(Pedido.Filtro, u"jpg|*.jpg|png|*.png");
        return foto_;
    });
    // Nothing runs here yet: the steps are carried out during editarPeloSlot below, while the
    // window is open, so the local record is still alive for them.
    aoMostrar([&](TfrmDadosAdicEcom& t) {
        // Yields the names from the list that the window lacks, so an empty result means all are
        // there.
        EXPECT_EQ(controlesAusentes(t.ControlesNomeados(), controlesDadosAdicionaisEcom::Nomes), "");
        EXPECT_EQ(t.windowTitle(), u"Dados Adicionais E-Commerce");
        EXPECT_LE(t.frameGeometry().width(), kLarguraTela);
        EXPECT_LE(t.frameGeometry().height(), kAlturaUtil);
        EXPECT_LE(t.minimumSizeHint().height(), kAlturaUtil);
        EXPECT_EQ(t.findChild<QLineEdit*>(u"edtCodProd"_s)->text(), u"000123");
        // The price of 25 is shown with a decimal comma and two places.
        EXPECT_EQ(t.findChild<QLineEdit*>(u"edtPreco"_s)->text(), u"25,00");

        // OK with nothing chosen: the tree first.
        clicar(t, "btnBtOk");
        EXPECT_THAT(dialogos.textos(), ElementsAre("O produto deve ser associado a uma categoria."));
        EXPECT_EQ(t.focusWidget(), t.Arvore());

        // The child ticked with the space key ticks its parent.
        QTreeWidgetItem* camisetas = t.Arvore()->topLevelItem(0)->child(0);
        ASSERT_NE(camisetas, nullptr);
        // The space key acts on the current item, so the child must be made current first.
        t.Arvore()->setCurrentItem(camisetas);
        QTest::keyClick(t.Arvore(), Qt::Key_Space);
        EXPECT_EQ(camisetas->checkState(0), Qt::Checked);
        EXPECT_EQ(t.Arvore()->topLevelItem(0)->checkState(0), Qt::Checked);

        clicar(t, "btnProcurar");
        EXPECT_EQ(t.findChild<QLineEdit*>(u"edtUrlFoto"_s)->text(), foto_);
        clicar(t, "btnAdicionar");
        // Adding moves the picture from the field to the gallery's first column, labelled 0, and
        // empties the field for another.
        EXPECT_TRUE(t.findChild<QLineEdit*>(u"edtUrlFoto"_s)->text().isEmpty());
        EXPECT_EQ(t.Galeria()->columnCount(), 1);
        ASSERT_NE(t.Galeria()->item(0, 0), nullptr);
        EXPECT_EQ(t.Galeria()->item(0, 0)->text(), u"0");

        auto* nome = t.findChild<QLineEdit*>(u"edtNomeProd"_s);
        nome->setFocus();
        QTest::keyClicks(nome, u"CAMISETA"_s);
        auto* completa = t.findChild<TFHtmlEditor*>(u"htmlDescricaoCompleta"_s);
        completa->WebBrowser1->setFocus();
        QTest::keyClicks(completa->WebBrowser1, u"Algodao macio"_s);
        // Forgets the message of the first, refused OK, so that the check below concerns the
        // second one alone.
        dialogos.limpar();
        clicar(t, "btnBtOk");
        EXPECT_TRUE(dialogos.textos().isEmpty()) << dialogos.textos().join(u'\n').toStdString();
        EXPECT_FALSE(t.isVisible());
    });
    EXPECT_TRUE(editarPeloSlot(dados));
    EXPECT_EQ(mostrada, 1);
    EXPECT_EQ(dados.GetNomeprod(), u"CAMISETA");
    EXPECT_DOUBLE_EQ(dados.GetPreco(), 25);
    // "Camiseta.PNG" is stored as "camiseta.png", and a file of that name must exist in the
    // configured folder, not merely in the record.
    EXPECT_THAT(dados.Imagens, ElementsAre("camiseta.png"));
    EXPECT_TRUE(QFile::exists(imagens_ + u"/camiseta.png"_s));
    // Two categories although one was ticked by hand: the parent ticked along with it is saved
    // too.
    ASSERT_EQ(dados.Categorias.Count(), 2);
    EXPECT_EQ(dados.Categorias.Item(1).GetCodCategoria(), u"11");
    EXPECT_TRUE(dados.GetDescricaocompleta().contains(u"Algodao macio"_s));
    // The description goes into the record without the document header that Qt's own toHtml()
    // would add.
    EXPECT_FALSE(dados.GetDescricaocompleta().contains(u"<head"_s));
}

TEST_F(TelaDadosAdicEcom, EscPerguntaENaoMexeNoRegistro)
{
    TDadosadicecom dados;
    dados.SetNomeprod(u"ORIGINAL"_s);
    // The answers are used in order: the first Esc gets no and the window stays, the second gets
    // yes and it closes.
    dialogos.responder(false).responder(true);
    aoMostrar([&](TfrmDadosAdicEcom& t) {
        auto* nome = t.findChild<QLineEdit*>(u"edtNomeProd"_s);
        EXPECT_EQ(nome->text(), u"ORIGINAL");
        // The field really differs from the record, so the unchanged name at the end shows that
        // giving up writes nothing back.
        nome->setText(u"OUTRO"_s);
        nome->setFocus();
        QTest::keyClick(nome, Qt::Key_Escape);
        EXPECT_TRUE(t.isVisible());
        QTest::keyClick(nome, Qt::Key_Escape);
        EXPECT_FALSE(t.isVisible());
    });
    EXPECT_FALSE(editarPeloSlot(dados));
    EXPECT_THAT(dialogos.textos(),
                ElementsAre("Deseja realmente abortar esta operação?", "Deseja realmente abortar esta operação?"));
    EXPECT_EQ(dados.GetNomeprod(), u"ORIGINAL");
}

TEST_F(TelaDadosAdicEcom, EnterConfereOCampoDeixado)
{
    TDadosadicecom dados;
    aoMostrar([&](TfrmDadosAdicEcom& t) {
        auto* ean = t.findChild<QLineEdit*>(u"edtCodBarras"_s);
        // A widget on a hidden page cannot take the focus, so the page comes to the front first.
        t.findChild<QTabWidget*>(u"pgcDados"_s)->setCurrentIndex(0);
        ean->setFocus();
        QTest::keyClicks(ean, u"78a9"_s);
        // The letter is dropped while typing: 78a9 becomes 789.
        EXPECT_EQ(ean->text(), u"789");
        // Return leaves the field and so sets off its check. Three digits are refused with a
        // message, the field is emptied and the focus comes back to it.
        QTest::keyClick(ean, Qt::Key_Return);
        EXPECT_THAT(dialogos.textos(), ElementsAre("Código de EAN precisa ter 13 digitos."));
        EXPECT_TRUE(ean->text().isEmpty());
        EXPECT_EQ(t.focusWidget(), ean);
        // Thirteen digits with a correct EAN check digit: 36 from the odd places plus 3 times 33
        // from the even ones is 135, and the final 5 completes 140. Keep that in mind when
        // changing the number.
        QTest::keyClicks(ean, u"7891234567895"_s);
        QTest::keyClick(ean, Qt::Key_Return);
        EXPECT_NE(t.focusWidget(), ean);
        // Still the single message from the short code; the full one raised none.
        EXPECT_EQ(dialogos.textos().size(), 1);
        // Queued ahead of the cancel so that a question about giving up is answered with yes and
        // the window closes, letting editarPeloSlot return false.
        dialogos.responder(true);
        t.Motor().btnCancelarClick();
    });
    EXPECT_FALSE(editarPeloSlot(dados));
}

}  // namespace

}  // namespace teste_registers_ecommerce_screens_frm_dados_adic_ecom_test
