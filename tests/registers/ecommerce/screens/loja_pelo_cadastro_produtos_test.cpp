// The store's three windows reached as a merchandiser reaches them: the
// product register opened from its menu item after the program's own
// registration, its buttons clicked, each window fitting a 1366×768
// desktop.
//  - "Dados adicionais e-commerce" (shown once "Integra produto para loja
//    virtual" is ticked in an inclusion) opens the additional data window;
//  - "E-Commerce" opens the store's product data for a user allowed to keep
//    them, and the store's view of the product for one who is not.
#include "access/sessao/sessao.h"
#include "core/funcoes/registro.h"
#include "core/sessao/tabela_acessos.h"
#include "core/screens/dialogo_modal.h"
#include "core/sessao/valores_login.h"
#include "params/parametros_bo.h"
#include "registers/ecommerce/screens/cad_produto_ecom.h"
#include "registers/ecommerce/screens/frm_dados_adic_ecom.h"
#include "registers/ecommerce/screens/frm_dados_ecomerce.h"
#include "registers/products/motor_cad_prod.h"
#include "registers/products/screens/f_cd_prod.h"
#include "registers/screens/janela_registros_teste.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QTest>
#include <gtest/gtest.h>

namespace teste_registers_ecommerce_screens_loja_pelo_cadastro_produtos_test {

using namespace Qt::Literals::StringLiterals;

namespace {

// Fixture that opens the product register from its menu item and clicks its buttons. Modal windows
// are noted in modais and answered at once, so no test waits on one; windows opened inside the
// main window are looked up with aberta instead.
class LojaPeloCadastroProdutos : public JanelaRegistrosTeste {
protected:
    LojaPeloCadastroProdutos() : JanelaRegistrosTeste({u"CadPrd"_s}) {}
    // The derived fixture overrides this alone, so the same data is set up for a different user.
    void prepararLogin() override { entra(u"ADMIN"_s); }

    // The user is written both to the login values and to the session, so code reading either one
    // sees the same name.
    static void entra(const QString& Usuario)
    {
        ValoresLogin().UsuarioLogado = Usuario;
        TSessao::get()->DefineFilial(u"01"_s);
        TSessao::get()->DefineUsuario(Usuario);
    }

    void SetUp() override
    {
        JanelaRegistrosTeste::SetUp();
        // This changes a row that must already be there, while the store's own parameters are
        // inserted below.
        banco.executar(u"UPDATE PARACAD SET HABILITAECOMMERCE = 'S'"_s);
        banco.executar(u"INSERT INTO PARAECOM (CODEMPRESAECOM, CODPARAECOM, TIPOINTEGRACAO, UTILIZAECOM, "
                       "PRODPAIFILHO, FILIALSINCRONIZACAO) VALUES ('01', '1', 1, 'S', 'N', '01')"_s);
        banco.executar(u"INSERT INTO ECOM_LISTAFILIAIS (LISTAFILIAIS) VALUES ('01')"_s);
        banco.executar(u"INSERT INTO PRODUTO (CODPROD, DESCRICAO, ATIVO, PRECO, UNIDADESAIDA, CODTRIBUT00, GRADE) "
                       "VALUES ('000100', 'CAMISA', 'S', 10, 'UN', '000', 0)"_s);
        // Drops the parameters object, so that one built before these rows were written is not
        // used with old values.
        TParametrosBO::destruirInstancia();
        // Each modal window met is named with whether it fits, then closed.
        Registro<dialogoModal::Executor>::registrar([this](QDialog& d) {
            // The window is shown and its events run before measuring, because its layout settles
            // its size only then.
            d.show();
            QApplication::processEvents();
            modais << QString::fromLatin1(d.metaObject()->className());
            // Once one window is too large the result stays false, whatever the later ones
            // measure.
            coube = coube && d.minimumSizeHint().width() <= kLarguraTela && d.minimumSizeHint().height() <= kAlturaUtil
                    && d.width() <= kLarguraTela && d.height() <= kAlturaUtil;
            // The caller is told the window was cancelled, so nothing is confirmed in it.
            return static_cast<int>(QDialog::Rejected);
        });
    }

    TFCdProd* abre()
    {
        janela->ExecutaItem(u"CadPrd"_s);
        return aberta<TFCdProd>();
    }
    // Botao must name a button. Its being visible and enabled is checked first, since a mouse
    // click on a hidden or disabled button would do nothing and the test would fail later for a
    // less obvious reason.
    static void clica(TFCdProd* Tela, const QString& Botao)
    {
        auto* b = static_cast<QAbstractButton*>(Tela->Controles().Controle(Botao));
        ASSERT_TRUE(b->isVisible()) << Botao.toStdString();
        ASSERT_TRUE(b->isEnabled()) << Botao.toStdString();
        QTest::mouseClick(b, Qt::LeftButton);
        QApplication::processEvents();
    }
    // The stored product consulted by its code.
    static void consulta(TFCdProd* Tela)
    {
        // The consultation is chosen before the code is typed, and Enter then submits the code.
        clica(Tela, u"BtCons"_s);
        auto* codigo = static_cast<QLineEdit*>(Tela->Controles().Controle(u"CodProd"_s));
        codigo->setFocus();
        QTest::keyClicks(codigo, u"000100"_s);
        QTest::keyClick(codigo, Qt::Key_Return);
        QApplication::processEvents();
    }

    QStringList modais;
    // Starts true and stays so if no window appears, so it means something only next to a check of
    // modais.
    bool coube = true;
};

// Runs with a user other than ADMIN; the access entry is added by the test itself.
class LojaPeloCadastroProdutosSemDireito : public LojaPeloCadastroProdutos {
protected:
    void prepararLogin() override { entra(u"JOAO"_s); }
};

}  // namespace

TEST_F(LojaPeloCadastroProdutos, DadosAdicionaisNumaInclusaoEDadosDoProdutoNumaConsulta)
{
    TFCdProd* tela = abre();
    ASSERT_NE(tela, nullptr);

    clica(tela, u"BtInc"_s);
    auto* integra = static_cast<QCheckBox*>(tela->Controles().Controle(u"chkIntegraProdEcom"_s));
    ASSERT_TRUE(integra->isVisible());
    // Ticking the box is what brings up btnAdicEcom, and the events must run before clica checks
    // that it is visible.
    integra->click();
    QApplication::processEvents();
    clica(tela, u"btnAdicEcom"_s);
    // The whole list is compared, so a second modal window would fail too. The messages shown are
    // printed to explain a failure.
    EXPECT_EQ(modais, QStringList{u"TfrmDadosAdicEcom"_s}) << dialogos.textos().join(u" | "_s).toStdString();
    EXPECT_TRUE(coube);
    // The inclusion abandoned.
    dialogos.responder(true);
    // Escape is sent where the keyboard would send it, to the focused control, or to the window if
    // none has the focus.
    QWidget* foco = tela->focusWidget();
    QTest::keyClick(foco ? foco : tela, Qt::Key_Escape);
    // An empty option means the inclusion has ended; the consultation below must not start in the
    // middle of it.
    ASSERT_EQ(tela->Motor().Estado().Opcao, QString());
    dialogos.limpar();

    consulta(tela);
    clica(tela, u"btDadosECommerce"_s);
    TFCadProdutoECom* dados = aberta<TFCadProdutoECom>();
    ASSERT_NE(dados, nullptr) << dialogos.textos().join(u" | "_s).toStdString();
    EXPECT_EQ(dados->windowTitle(), u"Cadastro de Dados de Produtos para E-Commerce");
    EXPECT_EQ(dados->CodProd->text(), u"000100");
    // This window lives in the main window's MDI area, so it is measured against that width rather
    // than the screen's.
    EXPECT_TRUE(cabe(*dados, janela->AreaMdi()->width()));
}

TEST_F(LojaPeloCadastroProdutosSemDireito, ECommerceMostraAVisaoDaLoja)
{
    // The entry goes in before the register is opened, so it is in place for the opening and for
    // the click that follows.
    TabelaAcessos().Adicionar(u"FCDPROD"_s, u"3"_s);
    TFCdProd* tela = abre();
    ASSERT_NE(tela, nullptr);
    consulta(tela);
    clica(tela, u"btDadosECommerce"_s);
    EXPECT_EQ(modais, QStringList{u"TFrmDadosEComerce"_s}) << dialogos.textos().join(u" | "_s).toStdString();
    EXPECT_TRUE(coube);
    // The product data window is not among the modal ones recorded, so its absence needs a check
    // of its own.
    EXPECT_EQ(aberta<TFCadProdutoECom>(), nullptr);
}

}  // namespace teste_registers_ecommerce_screens_loja_pelo_cadastro_produtos_test
