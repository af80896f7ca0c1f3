// The cash accounts register as a clerk reaches it on a new database: the
// "+" beside the goods account of "Locais" opens it as one child window
// that holds every control its engine names; a group, an account and an
// analytic account are included through its widgets, and the analytic one
// is then accepted as the goods account.
#include "registers/accounts/controles_cad_p_contas.h"
#include "registers/accounts/screens/cad_p_contas.h"
#include "registers/screens/janela_registros_teste.h"
#include "registers/settings/screens/cd_pa_ped.h"
#include "support/tabela_controles_tela.h"
#include "core/screens/radio_group.h"
#include "core/texto/rotinas_texto.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QDialog>
#include <QRadioButton>
#include <QTableWidget>
#include <QTabWidget>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_registers_accounts_screens_cad_p_contas_test {

using ::testing::IsEmpty;
using namespace Qt::Literals::StringLiterals;

// Works on real windows, where focus and opening happen through events. Events are therefore
// processed after the steps that move focus or open something, before the next check relies on
// them.
class CadPContasPelosParametros : public JanelaRegistrosTeste {
protected:
    CadPContasPelosParametros() : JanelaRegistrosTeste({u"CadLocal"_s}, {u"CadPContas"_s}) {}

    void SetUp() override
    {
        // The base fixture comes first, so that the access levels set below are added on top of
        // what it prepares.
        JanelaRegistrosTeste::SetUp();
        // A clerk who may do everything in the register.
        TSessao::getInstancia()->DefineNivelAcesso(u"3"_s, u"CadPContas"_s);
        // The level is entered both in the session and in this table, here under the name in
        // capitals.
        TabelaAcessos().Adicionar(u"CADPCONTAS"_s, u"3"_s);
    }

    // Gives the "Locais" window, or null when the menu has no such action, so callers must check
    // before using it.
    TFCdPaPed* abrirLocais()
    {
        QAction* acao = janela->AcaoMenu(u"CadLocal"_s);
        if (!acao)
            return nullptr;
        // A disabled QAction ignores trigger, and then no window would open.
        acao->setEnabled(true);
        acao->trigger();
        QApplication::processEvents();
        // Keyboard focus belongs to the active window, and the tests below rely on it for typing
        // and for checking the focused field.
        QApplication::setActiveWindow(janela.get());
        QApplication::processEvents();
        return aberta<TFCdPaPed>();
    }
    template <class W = QWidget>
    static W* controle(const TControlesNomeados& Controles, const QString& Nome)
    {
        // Null both for an unknown name and for a control of another class, so W has to match the
        // real widget.
        return qobject_cast<W*>(Controles.Controle(Nome));
    }
    // Types into a field it focuses and leaves it with Enter.
    static void digitar(QLineEdit* Campo, const QString& Texto, Qt::FocusReason Como = Qt::OtherFocusReason)
    {
        // The reason for the focus matters: on TabFocusReason a QLineEdit selects its text or,
        // with an input mask, goes to the first blank, so typing doesn't just add to what is
        // there. With the default reason the field should be empty.
        Campo->setFocus(Como);
        QApplication::processEvents();
        QTest::keyClicks(Campo, Texto);
        QTest::keyClick(Campo, Qt::Key_Return);
        QApplication::processEvents();
    }
    QStringList contas() const
    {
        // Joins the accounts into one text and splits it again, giving entries such as
        // "01:D:DESPESAS" in code order. A comma in a description would break an entry in two. An
        // empty table gives an empty list.
        return banco
            .valor(u"SELECT LIST(C, ',') FROM (SELECT CONTACX || ':' || DC || ':' || TRIM(DESCRICAO) AS C FROM "
                   "PCONTAS ORDER BY CONTACX)"_s)
            .toString()
            .split(u',', Qt::SkipEmptyParts);
    }
};

TEST_F(CadPContasPelosParametros, OMaisDeLocaisAbreORegistroQueIncluiOsTresNiveis)
{
    TFCdPaPed* locais = abrirLocais();
    ASSERT_NE(locais, nullptr);
    // The "+" is on the second tab, and a click can only land on a button that is shown.
    controle<QTabWidget>(locais->ControlesNomeados(), u"PageControl1"_s)->setCurrentIndex(1);
    QApplication::processEvents();
    auto* mais = locais->findChild<QAbstractButton*>(u"BtMaisMercContCx"_s);
    ASSERT_NE(mais, nullptr);
    QTest::mouseClick(mais, Qt::LeftButton);
    QApplication::processEvents();
    QTest::mouseClick(mais, Qt::LeftButton);
    QApplication::processEvents();
    // One window, however often it is asked for.
    TCadPContas* tela = aberta<TCadPContas>();
    ASSERT_NE(tela, nullptr);
    EXPECT_EQ(tela->windowTitle(), u"Cadastro de Contas Caixa"_s);
    // The text lists the names the engine uses that the window lacks; empty means that all were
    // found.
    EXPECT_EQ(controlesAusentes(tela->ControlesNomeados(), controlesCadPContas::Nomes), std::string());
    const TControlesNomeados& c = tela->ControlesNomeados();
    // Before an operation is chosen the code can't be typed; the inclusion button unlocks it.
    EXPECT_TRUE(controle(c, u"BtInc"_s)->isEnabled());
    EXPECT_FALSE(controle(c, u"ContaCx"_s)->isEnabled());

    struct Conta {
        QString codigo;
        QString descricao;
        int natureza;  // -1: as proposed
    };
    // Upper levels come first, since an account without one is refused. Only the group chooses its
    // nature; the other two must be offered debit (0) because 01 was stored with it.
    for (const Conta& nova : {Conta{u"01"_s, u"despesas"_s, 0}, Conta{u"0101"_s, u"despesas fixas"_s, -1},
                              Conta{u"0101001"_s, u"aluguel"_s, -1}}) {
        SCOPED_TRACE(nova.codigo.toStdString());
        // After an OK the register begins the next inclusion by itself, so the button is pressed
        // only when it is available.
        if (controle(c, u"BtInc"_s)->isEnabled())
            QTest::mouseClick(controle<QAbstractButton>(c, u"BtInc"_s), Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_EQ(tela->Status(), u"Inclusão"_s);
        // The register puts the code in focus, ready to be typed in.
        EXPECT_EQ(tela->focusWidget(), controle(c, u"ContaCx"_s));
        digitar(controle<QLineEdit>(c, u"ContaCx"_s), nova.codigo);
        EXPECT_EQ(tela->focusWidget(), controle(c, u"Descricao"_s));
        // Enter in the code field has already moved the focus here, so the text is typed without
        // focusing the field first.
        QTest::keyClicks(controle(c, u"Descricao"_s), nova.descricao);
        if (nova.natureza >= 0)
            controle<TRadioGroup>(c, u"DC"_s)->Botao(nova.natureza)->click();
        else
            EXPECT_EQ(controle<TRadioGroup>(c, u"DC"_s)->ItemIndex(), 0);
        QTest::mouseClick(controle<QAbstractButton>(c, u"BtOk"_s), Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_THAT(dialogos.textos(), IsEmpty());
    }
    EXPECT_EQ(contas(),
              (QStringList{u"01:D:DESPESAS"_s, u"0101:D:DESPESAS FIXAS"_s, u"0101001:D:ALUGUEL"_s}));
    // The expense type was never touched, so this is the value the register proposes for a debit
    // analytic account.
    EXPECT_EQ(banco.valor(u"SELECT FIXOVARIAVEL FROM PCONTAS WHERE CONTACX = '0101001'"_s).toString(), u"V"_s);

    // Back in "Locais", the analytic account is taken as the goods account.
    QTest::mouseClick(controle<QAbstractButton>(c, u"BtSair"_s), Qt::LeftButton);
    QApplication::processEvents();
    auto* mercadoria = controle<QLineEdit>(locais->ControlesNomeados(), u"MercContCx"_s);
    ASSERT_NE(mercadoria, nullptr);
    digitar(mercadoria, u"0101001"_s, Qt::TabFocusReason);
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    // Compared after FSomenteNumeros, so the check is on the bare code and not on how the field
    // displays it.
    EXPECT_EQ(FSomenteNumeros(mercadoria->text()), u"0101001"_s);
}

// In an alteration the chart-links button shows the dialog for the account
// typed; Space marks the current account and "&Ok" stores it.
TEST_F(CadPContasPelosParametros, ContasContabeisDoLancamentoAvulsoNumaAlteracao)
{
    banco.executar(u"INSERT INTO PCONTAS (CONTACX, DESCRICAO, DC) VALUES ('01', 'RECEITAS', 'C')"_s);
    for (const auto& [redu, descricao] : {std::pair{7, "CAIXA"}, std::pair{9, "BANCO"}})
        banco.executar(u"INSERT INTO CONTACT (CONTAREDU, CODEMPRESA, DESCRICAO, ANALSINT) VALUES (%1, '00', '%2', "
                       "'A')"_s.arg(redu)
                           .arg(QLatin1String(descricao)));
    AbrirTelaForm(u"CadPContas"_s);
    QApplication::processEvents();
    TCadPContas* tela = aberta<TCadPContas>();
    ASSERT_NE(tela, nullptr);
    const TControlesNomeados& c = tela->ControlesNomeados();
    QTest::mouseClick(controle<QAbstractButton>(c, u"BtAlt"_s), Qt::LeftButton);
    digitar(controle<QLineEdit>(c, u"ContaCx"_s), u"01"_s);
    EXPECT_EQ(tela->focusWidget(), controle(c, u"Descricao"_s));

    QStringList linhas;
    // Has to be in place before the button is clicked, because the dialog runs inside that click.
    // By the time the click returns, linhas is filled and the mark is stored.
    Registro<dialogoModal::Executor>::Substituicao executor([&](QDialog& Dialogo) {
        auto* grade = Dialogo.findChild<QTableWidget*>(u"GridContas"_s);
        auto* ok = Dialogo.findChild<QAbstractButton*>(u"BtOk"_s);
        // Without the grid or the button the dialog is rejected; linhas then stays empty and the
        // comparison below fails, instead of the test crashing on a null pointer.
        if (!grade || !ok)
            return int(QDialog::Rejected);
        for (int i = 0; i < grade->rowCount(); ++i)
            linhas << grade->item(i, 1)->text() + u" "_s + grade->item(i, 2)->text();
        grade->setFocus();
        // Row 1 is 9 BANCO, the second in reduced-code order, so Space there must lead to the link
        // 01:9 and to no link with 7.
        grade->setCurrentCell(1, 1);
        QTest::keyClick(grade, Qt::Key_Space);
        EXPECT_TRUE(ok->isEnabled());
        QTest::mouseClick(ok, Qt::LeftButton);
        // The click on OK has set the result by now, and the caller gets it as if the dialog had
        // been run by a user.
        return Dialogo.result();
    });
    QTest::mouseClick(controle<QAbstractButton>(c, u"BtCContLancAvulso"_s), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(linhas, (QStringList{u"7 CAIXA"_s, u"9 BANCO"_s}));
    EXPECT_EQ(banco.valor(u"SELECT LIST(CONTACXA || ':' || CONTAREDU) FROM PCONTAS_CONTACT"_s).toString(), u"01:9"_s);
    EXPECT_THAT(dialogos.textos(), IsEmpty());
}

}  // namespace teste_registers_accounts_screens_cad_p_contas_test
