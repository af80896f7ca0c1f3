// The local order parameters as the program opens them: the menu item
// "Locais" opens one window that fits the 1366×768 desktop and holds every
// control its engine names; codes typed through its widgets are padded, and
// a save through "&Ok" stores the rows and gives the program its order
// decimals at once.
#include "params/parametros_bo.h"
#include "printing/impressora_sistema.h"
#include "registers/accounts/screens/cad_p_contas.h"
#include "registers/screens/janela_registros_teste.h"
#include "registers/settings/controles_cd_pa_ped.h"
#include "registers/sales/screens/cad_tipo_doc.h"
#include "registers/settings/screens/cd_pa_ped.h"
#include "support/tabela_controles_tela.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_registers_settings_screens_cd_pa_ped_test {

using ::testing::IsEmpty;
using namespace Qt::Literals::StringLiterals;

// Runs the local order parameters from the menu to the saved rows, against a printer that reports
// two fixed trays, so the tray lists do not depend on the machine. The fixture puts that printer
// in the registry for as long as each test object lives and seeds the rows before the base SetUp.
// The tests then open the window with abrir() and check what it loaded, what typing and "&Ok"
// change in the tables and in ValoresSistema(), and which registers its buttons open.
class BandejasDaTela : public IImpressoraSistema {
public:
    QString NomePadrao() override { return u"LASER"_s; }
    bool ImprimirPaginas(const QString&, const QString&, const TOpcoesPaginas&) override { return false; }
    QStringList Bandejas() override { return {u"Superior"_s, u"Inferior"_s}; }
};

class CdPaPedPeloMenu : public JanelaRegistrosTeste {
protected:
    CdPaPedPeloMenu() : JanelaRegistrosTeste({u"CadLocal"_s}, {u"CadPContas"_s}) {}

    void SetUp() override
    {
        // The table ends up with exactly one row, which the queries without a WHERE clause rely
        // on.
        banco.executar("DELETE FROM PARAPED");
        // The values are chosen so that a change can be seen: the decimals start at 2 and are
        // later saved as 3 and 0, and 'Inferior' is the second tray, so a list that merely
        // defaulted to its first entry would fail.
        banco.executar("INSERT INTO PARAPED (CASASDECIMAISQUANT, CASASDECIMAISVALOR, CODOPERLANC, "
                       "UTILIZAIMPRESSORABANDEJA, BANDEJALANCAMENTOS) VALUES (2, 2, '001', 'S', 'Inferior')");
        // The UPDATE below needs a row to act on, and one already present is kept.
        if (banco.valor("SELECT COUNT(*) FROM PARAFAT").toInt() == 0)
            banco.executar("INSERT INTO PARAFAT (GERARCXAPRE) VALUES ('S')");
        banco.executar("UPDATE PARAFAT SET TPDOCPDVN = 'DP', TPDOCPDVCART = 'DP', CTACXAVDPRE = NULL");
        // 001 is the code loaded with the row, and 007 is the one a test reaches by typing 7.
        banco.executar("INSERT INTO CDOPERC (CODOPER, DESCRICAO, ATUALEST) VALUES ('001', 'PEDIDO', 'N')");
        banco.executar("INSERT INTO CDOPERC (CODOPER, DESCRICAO, ATUALEST) VALUES ('007', 'BAIXA', 'N')");
        banco.executar("INSERT INTO TIPODOC (TIPODOCTO, DESCTIPO) VALUES ('DP', 'DUPLICATA')");
        JanelaRegistrosTeste::SetUp();
        TParametrosBO::destruirInstancia();
    }
    void TearDown() override
    {
        JanelaRegistrosTeste::TearDown();
        TParametrosBO::destruirInstancia();
    }
    // Returns null if the action or the window is not found, so each test asserts on it first.
    TFCdPaPed* abrir()
    {
        QAction* acao = janela->AcaoMenu(u"CadLocal"_s);
        if (!acao)
            return nullptr;
        acao->setEnabled(true);
        acao->trigger();
        QApplication::processEvents();
        auto* tela = aberta<TFCdPaPed>();
        if (tela)
            QApplication::setActiveWindow(janela.get());
        QApplication::processEvents();
        return tela;
    }
    template <class W = QWidget>
    static W* controle(TFCdPaPed& Tela, const QString& Nome)
    {
        return qobject_cast<W*>(Tela.ControlesNomeados().Controle(Nome));
    }

    // Declared before impressora, which holds its address: members are destroyed in reverse order,
    // so the substitution ends while the printer still exists.
    BandejasDaTela bandejas;
    Registro<IImpressoraSistema>::Substituicao impressora{&bandejas};
};

TEST_F(CdPaPedPeloMenu, OItemAbreUmaJanelaQueCabeEmQueEstaoOsControlesDoMotor)
{
    ASSERT_NE(janela->AcaoMenu(u"CadLocal"_s), nullptr);
    EXPECT_EQ(janela->AcaoMenu(u"CadLocal"_s)->text(), u"Locais"_s);
    TFCdPaPed* tela = abrir();
    ASSERT_NE(tela, nullptr);
    EXPECT_EQ(tela->windowTitle(), u"Parâmetros Locais de Pedidos"_s);
    EXPECT_EQ(TFCdPaPed::Instancia().data(), tela);
    EXPECT_EQ(controlesAusentes(tela->ControlesNomeados(), controlesCdPaPed::Nomes), std::string());
    EXPECT_EQ(controle<QTabWidget>(*tela, u"PageControl1"_s)->currentWidget()->objectName(), u"TabSheet1"_s);
    EXPECT_EQ(tela->Texto(u"BtOk"_s), u"&Ok"_s);
    EXPECT_EQ(tela->Texto(u"TabSheet1"_s), u"&Parametrização de Campos"_s);
    auto* bandeja = controle<QComboBox>(*tela, u"CmbBandLancamentos"_s);
    // The two entries are those given by BandejasDaTela::Bandejas().
    EXPECT_EQ(bandeja->count(), 2);
    EXPECT_EQ(bandeja->currentText(), u"Inferior"_s);
    // The seeded row sets only BANDEJALANCAMENTOS, so this list must show no choice at all instead
    // of falling back to the first tray.
    EXPECT_EQ(controle<QComboBox>(*tela, u"CmbBandSaidaPed"_s)->currentIndex(), -1);
    // The group is shown because the row was seeded with UTILIZAIMPRESSORABANDEJA = 'S'.
    EXPECT_TRUE(tela->Visivel(u"Bandejas"_s));
    abrir();
    EXPECT_EQ(janela->AreaMdi()->subWindowList().size(), 1);
    EXPECT_TRUE(cabe(*tela, janela->AreaMdi()->viewport()->width()))
        << tela->minimumSizeHint().width() << "x" << tela->minimumSizeHint().height() << " in "
        << janela->AreaMdi()->viewport()->width();
    EXPECT_THAT(dialogos.textos(), IsEmpty());
}

TEST_F(CdPaPedPeloMenu, CodigoComEnterEGravacaoPeloOk)
{
    TFCdPaPed* tela = abrir();
    ASSERT_NE(tela, nullptr);
    // The operation codes are on the second page, which must be current for its fields to take the
    // focus.
    controle<QTabWidget>(*tela, u"PageControl1"_s)->setCurrentIndex(1);
    QApplication::processEvents();
    auto* lanc = controle<QLineEdit>(*tela, u"CodOperLanca"_s);
    lanc->setFocus();
    lanc->selectAll();
    QTest::keyClicks(lanc, u"7"_s);
    // Enter completes the code to three digits, 7 becoming 007, and the list beside it then shows
    // that operation's description.
    QTest::keyClick(lanc, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(lanc->text(), u"007"_s);
    EXPECT_EQ(controle<QComboBox>(*tela, u"MostraLancamento"_s)->currentText(), u"BAIXA"_s);

    auto* usa = controle<QCheckBox>(*tela, u"ChkUtilizaImpBandeja"_s);
    // The box was loaded ticked, so one click unticks it and hides the trays.
    usa->click();
    // isHidden() tells whether the group itself was hidden, while isVisible() would also be false
    // just because its page is not the current one.
    EXPECT_TRUE(controle<QGroupBox>(*tela, u"Bandejas"_s)->isHidden());

    controle<QTabWidget>(*tela, u"PageControl1"_s)->setCurrentIndex(0);
    QApplication::processEvents();
    // Each value replaces the old one without Enter, so the save has to take what the fields hold
    // when Ok is clicked.
    for (const auto& [nome, valor] : {std::pair{u"DecimalQuant"_s, u"3"_s}, std::pair{u"DecimalValor"_s, u"0"_s}}) {
        auto* campo = controle<QLineEdit>(*tela, nome);
        campo->setFocus();
        campo->selectAll();
        QTest::keyClicks(campo, valor);
    }
    QTest::mouseClick(controle<QAbstractButton>(*tela, u"BtOk"_s), Qt::LeftButton);
    // Run twice so that events posted while the window closes are handled too.
    QApplication::processEvents();
    QApplication::processEvents();

    // Success raises no message here, so any text would mean that the save was refused or failed.
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    // Three decimals give "0.000" and zero decimals give "0" with no point. Both masks change in
    // memory, without the program being started again.
    EXPECT_EQ(ValoresSistema().MascaraQuantidade, u"0.000"_s);
    EXPECT_EQ(ValoresSistema().MascaraValor, u"0"_s);
    EXPECT_EQ(banco.valor("SELECT CODOPERLANC FROM PARAPED").toString().trimmed(), u"007"_s);
    // With the trays switched off, the stored tray does not stay at the seeded 'Inferior': it
    // becomes 'Superior', the first one the printer reports.
    EXPECT_EQ(banco.valor("SELECT BANDEJALANCAMENTOS FROM PARAPED").toString().trimmed(), u"Superior"_s);
    // The window closes after a successful save, so tela must not be used from here on.
    EXPECT_TRUE(TFCdPaPed::Instancia().isNull());
}

TEST_F(CdPaPedPeloMenu, OsBotoesMaisAbremOsCadastros)
{
    TFCdPaPed* tela = abrir();
    ASSERT_NE(tela, nullptr);
    controle<QTabWidget>(*tela, u"PageControl1"_s)->setCurrentIndex(1);
    QApplication::processEvents();
    // These buttons are looked up as children by object name, not through the table of named
    // controls that controle() uses.
    auto* contas = tela->findChild<QAbstractButton*>(u"BtMaisFreteContcx"_s);
    ASSERT_NE(contas, nullptr);
    QTest::mouseClick(contas, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    EXPECT_NE(aberta<TCadPContas>(), nullptr);

    // tela is still in use after the accounts register has opened, so the parameters window has to
    // stay open behind it.
    auto* tipos = tela->findChild<QAbstractButton*>(u"BtMaisTpDocPDVN"_s);
    ASSERT_NE(tipos, nullptr);
    QTest::mouseClick(tipos, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_NE(aberta<TCadTipoDoc>(), nullptr);
}

}  // namespace teste_registers_settings_screens_cd_pa_ped_test
