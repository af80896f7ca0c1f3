// The identification fields of the product register as the running program
// shows them: their captions and hints, the registers the "+" buttons beside
// the codes open as child windows of the main window, and the family code
// checked through the real edit.
#include "access/sessao/sessao.h"
#include "core/sessao/valores_login.h"
#include "model/produto/cadastro/screens/pesquisa_fornecedor.h"
#include "model/produto/locais/screens/cd_loc_prod.h"
#include "model/produto/locais/screens/cd_local_prod.h"
#include "model/produto/screens/telas_cadastro_produto.h"
#include "model/produto/tabelas/screens/cad_grupo.h"
#include "params/parametros_bo.h"
#include "registers/products/motor_cad_prod.h"
#include "registers/products/screens/f_cd_prod.h"
#include "registers/screens/janela_registros_teste.h"
#include "shell/menu/screens/menu_itens.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_registers_products_screens_f_cd_prod_cadastros_test {

namespace {

using namespace Qt::Literals::StringLiterals;

// The supplier register opens under its menu item; until it is built the
// test puts a window of its caption there.
class CadProdCadastros : public JanelaRegistrosTeste {
protected:
    CadProdCadastros()
        : JanelaRegistrosTeste({u"CadPrd"_s, u"Fornec"_s, u"CadGrup"_s, u"CadSbGr"_s},
                               {u"CdLocProd"_s, u"CdLocalProd"_s})
    {
    }
    void prepararLogin() override
    {
        ValoresLogin().UsuarioLogado = u"ADMIN"_s;
        TSessao::get()->DefineFilial(u"01"_s);
        TSessao::get()->DefineUsuario(u"ADMIN"_s);
    }
    void SetUp() override
    {
        // The base set-up comes first and the registrations follow it; TearDown goes the other
        // way, undoing its registration before the base cleans up.
        JanelaRegistrosTeste::SetUp();
        RegistrarTelasCadastroProduto();
        RegistrarTelaMenu(u"Fornec"_s, [] {
            auto* w = new QWidget;
            w->setWindowTitle(u"Cadastro de Fornecedores"_s);
            return w;
        });
    }
    void TearDown() override
    {
        // Registers an empty opener in place of the current one, so that none set during a test
        // remains registered for the next.
        Registro<pesquisaFornecedor::Abridor>::registrar({});
        JanelaRegistrosTeste::TearDown();
    }

    TFCdProd* abre()
    {
        janela->ExecutaItem(u"CadPrd"_s);
        return aberta<TFCdProd>();
    }
    // Enables the button before clicking, since Qt drops mouse clicks on a disabled widget. A test
    // using this therefore proves what the button does, not that the form had it enabled. The name
    // must belong to an existing button: the pointer is used unchecked.
    static void clica(TFCdProd* Tela, const QString& Botao)
    {
        QWidget* w = Tela->Controles().Controle(Botao);
        w->setEnabled(true);
        QTest::mouseClick(static_cast<QAbstractButton*>(w), Qt::LeftButton);
    }
    // Titles of the windows in the main window's MDI area, with duplicates kept, so that a
    // register opened twice can be counted as two.
    QStringList janelas() const
    {
        QStringList titulos;
        for (QMdiSubWindow* sub : janela->AreaMdi()->subWindowList())
            titulos << sub->widget()->windowTitle();
        return titulos;
    }
};

}  // namespace

// Goes through a table of controls, checking a caption, a hint or both. A null entry means that
// side is not checked, as for BtIncluiGrupo, whose caption is skipped; OutrosFornecedores has both
// checked.
TEST_F(CadProdCadastros, LegendasEDicasDosCamposDeIdentificacao)
{
    TFCdProd* tela = abre();
    ASSERT_NE(tela, nullptr);
    const struct {
        const char16_t* controle;
        const char16_t* legenda;  // a label's or a button's text
        const char16_t* dica;     // nullptr: none checked
    } casos[] = {
        {u"lblIndProducao", u"Indicador prod.", nullptr},
        {u"lblTipoProd", u"Tipo Produto", nullptr},
        {u"CalculaReferencia", nullptr, u"Calcula Referência para o Código de Barras"},
        {u"Referencia", nullptr, u"Pressione CTRL+R para referência calculada"},
        {u"BtIncluiGrupo", nullptr, u"Inclui Grupo"},
        {u"BtIncluiSubGrupo", nullptr, u"Inclui Sub-Grupo"},
        {u"btIncluiFamilia", nullptr, u"Inclui Família"},
        {u"BtIncluiFabric", nullptr, u"Inclui Fabricante"},
        {u"btnIncluirLocal", nullptr, u"Inclui Localização"},
        {u"OutrosFornecedores", u"F12", u"Inclui fornecedores secundários"},
        {u"btIncluiFornece", nullptr, u"Inclui Fornecedor"},
        {u"Fracionado", u"Fracionado", nullptr},
        {u"Desativado", u"Desativado", nullptr},
    };
    for (const auto& c : casos) {
        const QString nome = QString::fromUtf16(c.controle);
        QWidget* w = tela->Controles().Controle(nome);
        // A missing control ends the whole test here, before the pointer is used; a wrong text
        // further down is reported and the loop goes on.
        ASSERT_NE(w, nullptr) << nome.toStdString();
        if (c.legenda) {
            // Stays empty when the widget is neither a label nor a button, so the comparison below
            // fails instead of passing unnoticed.
            QString texto;
            if (auto* l = qobject_cast<QLabel*>(w))
                texto = l->text();
            else if (auto* b = qobject_cast<QAbstractButton*>(w))
                texto = b->text();
            EXPECT_EQ(texto, QString::fromUtf16(c.legenda)) << nome.toStdString();
        }
        if (c.dica)
            EXPECT_EQ(w->toolTip(), QString::fromUtf16(c.dica)) << nome.toStdString();
    }
}

// Each "+" opens its register once, however often it is clicked, and the
// register stays when the product form closes.
TEST_F(CadProdCadastros, OsBotoesAoLadoDosCodigosAbremCadaCadastroUmaVez)
{
    TFCdProd* tela = abre();
    ASSERT_NE(tela, nullptr);
    // The buttons are clicked in two full rounds, not twice in a row, so the second click on each
    // comes when the other registers are open too.
    for (int vez = 0; vez < 2; ++vez)
        for (const QString& botao : {u"btIncluiFornece"_s, u"BtIncluiGrupo"_s, u"btnIncluirLocal"_s})
            clica(tela, botao);
    EXPECT_THAT(dialogos.textos(), testing::IsEmpty());
    const QStringList abertas = janelas();
    // The count must be exactly 1: 0 would mean the register never opened, 2 that the second round
    // opened another window.
    for (const QString& titulo : {u"Cadastro de Fornecedores"_s, u"Cadastro de Grupo de Produtos"_s,
                                  u"Cadastro de Localização de Produtos"_s})
        EXPECT_EQ(abertas.count(titulo), 1) << titulo.toStdString() << " in " << abertas.join(u" | "_s).toStdString();
    EXPECT_NE(aberta<TFCdGrupo>(), nullptr);
    EXPECT_NE(aberta<TCdLocProd>(), nullptr);

    // Closes the widget that holds the form, not the form itself, then lets pending events run
    // before the form is looked for.
    tela->parentWidget()->close();
    QApplication::processEvents();
    EXPECT_EQ(aberta<TFCdProd>(), nullptr);
    EXPECT_THAT(janelas(), testing::Contains(u"Cadastro de Fornecedores"_s));
}

// Where the stock is kept by place the same button opens the stock places.
TEST_F(CadProdCadastros, ComEstoquePorLocalOBotaoAbreOsLocais)
{
    // An UPDATE on an empty table changes nothing and reports no error, so a row is made sure of
    // first.
    if (banco.valor(u"SELECT COUNT(*) FROM PARATLM"_s).toInt() == 0)
        banco.executar(u"INSERT INTO PARATLM DEFAULT VALUES"_s);
    banco.executar(u"UPDATE PARATLM SET CONTESTOQUELOCAL = 1"_s);
    // Drops the parameters instance after the UPDATE and before the form opens, so the form does
    // not work with one created earlier.
    TParametrosBO::destruirInstancia();
    TFCdProd* tela = abre();
    ASSERT_NE(tela, nullptr);
    clica(tela, u"btnIncluirLocal"_s);
    EXPECT_THAT(dialogos.textos(), testing::IsEmpty());
    EXPECT_NE(aberta<TCdLocalProd>(), nullptr);
    // The other register must stay closed: this is the one the same button opens in the test
    // above, where the parameter is not set.
    EXPECT_EQ(aberta<TCdLocProd>(), nullptr);
}

// A quote typed into the family code breaks nothing: the code is unknown,
// the field is cleared.
TEST_F(CadProdCadastros, FamiliaComAspaNaoEstaCadastrada)
{
    banco.executar(u"INSERT INTO FAMILIA (CODIGO, DESCRICAO) VALUES ('01', 'METAIS')"_s);
    TFCdProd* tela = abre();
    ASSERT_NE(tela, nullptr);
    clica(tela, u"BtInc"_s);
    ASSERT_EQ(tela->Motor().Estado().Opcao, u"I"_s);
    auto* familia = static_cast<QLineEdit*>(tela->Controles().Controle(u"CodFamilia"_s));
    ASSERT_TRUE(familia->isEnabled());
    // The plain code comes last as a counterpart: typed as 1 it is completed to 01, the row
    // inserted above, which shows the same form still looks codes up after two refusals.
    for (const QString& codigo : {u"1'"_s, u"'"_s, u"1"_s}) {
        // Without this the message from the first code would still be listed when the second is
        // checked, and ElementsAre accepts exactly one.
        dialogos.limpar();
        familia->setFocus();
        familia->clear();
        QTest::keyClicks(familia, codigo);
        // Return is what leaves the field and sets off the check; the typed keys alone do not end
        // the edit.
        QTest::keyClick(familia, Qt::Key_Return);
        QApplication::processEvents();
        if (codigo == u"1"_s) {
            EXPECT_THAT(dialogos.textos(), testing::IsEmpty());
            EXPECT_EQ(familia->text(), u"01"_s);
        } else {
            // Matches the full list of messages, so an additional dialog, such as one for a failed
            // query, would fail the test as well.
            EXPECT_THAT(dialogos.textos(), testing::ElementsAre(u"Família não cadastrada."_s))
                << codigo.toStdString();
            EXPECT_EQ(familia->text(), QString()) << codigo.toStdString();
        }
    }
}

}  // namespace teste_registers_products_screens_f_cd_prod_cadastros_test
