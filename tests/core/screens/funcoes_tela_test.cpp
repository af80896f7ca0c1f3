/*
 * Checks the screen helpers against real Qt widgets: date and period validation, the mouse wheel
 * turned into arrow keys, centring, and the default printer check. The date tests share a fixture
 * that freezes the clock and lays out two date fields on the second tab, then read three results
 * from a validation: the return value, the rewritten field text and the recorded alerts. The
 * wheel, centring and printer tests build their own widgets and depend on window focus, frame
 * sizes or the printers of the machine.
 */
#include "core/screens/funcoes_tela.h"

#include "core/funcoes/relogio.h"
#include "core/funcoes/excecao.h"
#include "support/dialogos_roteirizados.h"
#include "support/falha.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QPrinterInfo>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_core_screens_funcoes_tela_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

using Mensagem = DialogosRoteirizados::Mensagem;

// Builds the alert a test expects, so the assertions need to spell out just the text.
Mensagem alerta(const QString& texto)
{
    return Mensagem{TipoMensagem::Alerta, texto, QStringLiteral("Alerta")};
}

// A screen with a tab of filters holding a masked date period.
class TelaDatas : public ::testing::Test {
protected:
    // Index 0 stays current after setup because QTabWidget selects the first tab added. A
    // validation that has to show its field must therefore switch to index 1.
    void SetUp() override
    {
        // Incomplete dates are filled from this clock, so the expected month and year hold
        // whatever day the tests run.
        relogio::fixar(QDateTime(QDate(2024, 3, 15), QTime(9, 0)));
        auto* primeira = new QWidget;
        auto* filtros = new QWidget;
        auto* layout = new QVBoxLayout(filtros);
        inicio = new QLineEdit(filtros);
        fim = new QLineEdit(filtros);
        for (QLineEdit* e : {inicio, fim}) {
            // The mask pads with spaces, and text() drops them: an empty field reads "//" and a
            // lone 7 reads "7//", never an empty string.
            e->setInputMask(QStringLiteral("99/99/9999; "));
            layout->addWidget(e);
        }
        abas.addTab(primeira, QStringLiteral("Principal"));
        abas.addTab(filtros, QStringLiteral("Filtros"));
        abas.show();
    }
    // The clock is shared by the process, so the fixed date is taken out before the next test.
    void TearDown() override { relogio::fixar(QDateTime()); }

    DialogosRoteirizados dialogos;
    QTabWidget abas;
    // Both fields are children of the filter page, which the tab widget owns; they are not deleted
    // by hand.
    QLineEdit* inicio = nullptr;
    QLineEdit* fim = nullptr;
};

TEST_F(TelaDatas, DataCompletadaEGravadaDeVolta)
{
    // A two-digit year gains its century: 05/03/24 is written back as 05/03/2024.
    inicio->setText(QStringLiteral("05/03/24"));
    EXPECT_TRUE(TFuncoesTela::ValidarData(inicio, QStringLiteral("Data inicial"), false, 50));
    EXPECT_EQ(inicio->text(), QStringLiteral("05/03/2024"));
    // A day alone takes month and year from the frozen clock, so 7 becomes 07/03/2024.
    inicio->setText(QStringLiteral("7"));
    EXPECT_TRUE(TFuncoesTela::ValidarData(inicio, QStringLiteral("Data inicial"), false, 50));
    EXPECT_EQ(inicio->text(), QStringLiteral("07/03/2024"));
    EXPECT_THAT(dialogos.mensagens(), IsEmpty());
}

TEST_F(TelaDatas, DataEmBrancoOuInvalidaAvisaNaAbaDoCampo)
{
    inicio->clear();
    // The third argument decides whether a blank date is acceptable: true passes silently here,
    // false gives the alert below.
    EXPECT_TRUE(TFuncoesTela::ValidarData(inicio, QStringLiteral("Data inicial"), true, 50));
    EXPECT_THAT(dialogos.mensagens(), IsEmpty());

    EXPECT_FALSE(TFuncoesTela::ValidarData(inicio, QStringLiteral("Data inicial"), false, 50));
    EXPECT_EQ(abas.currentIndex(), 1);

    // Going back to the first tab makes the second check meaningful, since the previous failure
    // already left the filter tab open.
    abas.setCurrentIndex(0);
    // February has no day 31, so the field is complete but the date does not exist.
    inicio->setText(QStringLiteral("31/02/2024"));
    EXPECT_FALSE(TFuncoesTela::ValidarData(inicio, QStringLiteral("Data inicial"), false, 50));
    EXPECT_EQ(abas.currentIndex(), 1);
    EXPECT_EQ(inicio->text(), QStringLiteral("//"));  // cleared: only the mask's separators
    EXPECT_THAT(dialogos.mensagens(), ElementsAre(alerta(QStringLiteral("Data inicial não pode ficar em branco. ")),
                                                  alerta(QStringLiteral("Data inicial inválida. "))));

    // The field is still blank from the failed call and blanks are refused, yet validation passes:
    // a disabled field is not checked.
    inicio->setEnabled(false);
    EXPECT_TRUE(TFuncoesTela::ValidarData(inicio, QStringLiteral("Data inicial"), false, 50));
}

// Each row plays leaving one side of the period. An invalid start date passes when the side is
// "Fim" and fails when it is "Ini", so the fault is reported for the side being left.
TEST_F(TelaDatas, PeriodoConferidoPeloLadoQueOUsuarioDeixa)
{
    struct Caso {
        const char* inicio;
        const char* fim;
        const char* qual;
        // Matters for the start side: 10/03 to 01/03 with "Ini" fails when true and passes when
        // false. With "Fim" the inverted period is refused even when false.
        bool conferirOrdem;
        bool resultado;
        const char* mensagem;  // nullptr: no message
    };
    const Caso casos[] = {
        {"31/02/2024", "10/03/2024", "Fim", true, true, nullptr},
        {"31/02/2024", "10/03/2024", "Ini", true, false, "Data inicial inválida."},
        {"  /  /    ", "10/03/2024", "Ini", true, false, "Data inicial não pode ficar em branco."},
        {"01/03/2024", "  /  /    ", "Ini", true, true, nullptr},
        {"01/03/2024", "  /  /    ", "Fim", true, false, "Data final não pode ficar em branco."},
        {"10/03/2024", "01/03/2024", "Ini", true, false, "Data inicial não pode ser maior que data final."},
        {"10/03/2024", "01/03/2024", "Ini", false, true, nullptr},
        {"10/03/2024", "01/03/2024", "Fim", false, false, "Data final não pode ser menor que data inicial."},
        {"01/03/2024", "10/03/2024", "Fim", true, true, nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.inicio) + " - " + c.fim + " " + c.qual);
        // The recorder keeps messages between rows, so it is emptied to judge each row by its own
        // alerts.
        dialogos.limpar();
        inicio->setText(QString::fromLatin1(c.inicio));
        fim->setText(QString::fromLatin1(c.fim));
        // The labels come in odd capitals on purpose of the check: "DATA INICIAL" must read "Data
        // inicial" at the start of a sentence and "data final" in the middle.
        EXPECT_EQ(TFuncoesTela::ValidarPeriodo(inicio, fim, QStringLiteral("DATA INICIAL"), QStringLiteral("Data Final"),
                                               QString::fromLatin1(c.qual), 50, c.conferirOrdem),
                  c.resultado);
        if (c.mensagem)
            EXPECT_THAT(dialogos.mensagens(), ElementsAre(alerta(QString::fromUtf8(c.mensagem))));
        else
            EXPECT_THAT(dialogos.mensagens(), IsEmpty());
    }
}

TEST_F(TelaDatas, PeriodoInvertidoLimpaOCampoDoLado)
{
    inicio->setText(QStringLiteral("10/03/2024"));
    fim->setText(QStringLiteral("01/03/2024"));
    // Both dates are valid by themselves, so the order alone causes the failure. The end field,
    // being the side left, is emptied and the start date survives.
    EXPECT_FALSE(TFuncoesTela::ValidarPeriodo(inicio, fim, QStringLiteral("Data inicial"), QStringLiteral("Data final"),
                                              QStringLiteral("Fim"), 50, false));
    EXPECT_EQ(fim->text(), QStringLiteral("//"));
    EXPECT_EQ(inicio->text(), QStringLiteral("10/03/2024"));
}

// Records the keys a grid would receive.
class GradeTeste : public QWidget {
public:
    GradeTeste() { setFocusPolicy(Qt::StrongFocus); }
    QList<int> teclas;

protected:
    // Not calling the base class keeps the key event accepted, so it stops here.
    void keyPressEvent(QKeyEvent* e) override { teclas << e->key(); }
};

TEST(RodaDoMouse, VolteParaOUsuarioDesceEParaLongeSobe)
{
    GradeTeste grade;
    grade.show();
    grade.activateWindow();
    grade.setFocus();
    // The handler is given no target widget; the keys are expected at the one with focus, which
    // requires an active window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&grade));
    ASSERT_EQ(QApplication::focusWidget(), &grade);

    // Sends one vertical wheel movement straight to the handler and returns its handled flag. A
    // negative delta gives Down, a positive one Up, and zero falls on the Down side.
    const auto roda = [&](int delta) {
        QWheelEvent e(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
        bool tratada = false;
        TFuncoesTela::TratarRodaMouse(&e, tratada);
        return tratada;
    };
    EXPECT_TRUE(roda(-120));
    EXPECT_TRUE(roda(120));
    EXPECT_TRUE(roda(0));
    EXPECT_THAT(grade.teclas, ElementsAre(Qt::Key_Down, Qt::Key_Up, Qt::Key_Down));

    // An event of another kind must leave the flag false, or ordinary typing would be taken as
    // handled.
    QKeyEvent outra(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
    bool tratada = false;
    TFuncoesTela::TratarRodaMouse(&outra, tratada);
    EXPECT_FALSE(tratada);

    // Installed on the application, the wheel over the grid walks its rows.
    TTratadorRodaMouse tratador;
    // An application filter sees the event before the grid does, so this path adds exactly one
    // Down to the three keys already recorded.
    qApp->installEventFilter(&tratador);
    QWheelEvent e(QPointF(5, 5), grade.mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120), Qt::NoButton,
                  Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&grade, &e);
    qApp->removeEventFilter(&tratador);
    EXPECT_THAT(grade.teclas, ElementsAre(Qt::Key_Down, Qt::Key_Up, Qt::Key_Down, Qt::Key_Down));
}

TEST(CentralizarForm, JanelaSobreAJanelaPrincipalEControleSobreSuaJanela)
{
    QMainWindow principal;
    principal.resize(800, 600);
    principal.show();
    QDialog dialogo;
    dialogo.resize(300, 201);
    TFuncoesTela::CentralizarForm(&dialogo);
    // The expected position halves each size separately with integer division: 201 / 2 is 100, so
    // a reference 600 high gives 300 - 100 = 200, whereas (600 - 201) / 2 would give 199.
    const QSize ref = principal.frameGeometry().size();
    EXPECT_EQ(dialogo.pos(), QPoint(ref.width() / 2 - 150, ref.height() / 2 - 100));

    auto* painel = new QWidget(&dialogo);
    painel->resize(100, 51);
    TFuncoesTela::CentralizarForm(painel);
    // For a child widget the reference is the dialog that holds it, not the main window; the
    // height of 51 again rounds down, to 25.
    const QSize refPainel = dialogo.frameGeometry().size();
    EXPECT_EQ(painel->pos(), QPoint(refPainel.width() / 2 - 50, refPainel.height() / 2 - 25));
}

TEST(ImpressoraPadrao, SemImpressoraDizOQueVerificar)
{
    DialogosRoteirizados dialogos;
    // The result depends on the machine, so the expectation is taken from Qt. With false as first
    // argument the check stays silent either way.
    const bool temPadrao = !QPrinterInfo::defaultPrinter().isNull();
    EXPECT_EQ(TFuncoesTela::VerificarImpressoraPadrao(false, 0), temPadrao);
    EXPECT_THAT(dialogos.mensagens(), IsEmpty());
    if (temPadrao)
        return;
    // Reached just on machines without a default printer. The carriage returns and the padding
    // spaces belong to the expected text.
    EXPECT_FALSE(TFuncoesTela::VerificarImpressoraPadrao(true, 1));
    EXPECT_THAT(dialogos.textos(TipoMensagem::Alerta),
                ElementsAre(QStringLiteral(
                    "Não foi possível acessar a impressora padrão necessária para   \rprosseguir com a "
                    "emissão/impressão da NFC-e.      \r\rAntes de continuar, verifique os seguintes itens:              "
                    "\r\r- Se há uma impressora padrão instalada.                       \r- Se há permissão do usuário "
                    "para usar a impressora.           \r- Se a impressora está corretamente conectada e configurada.   "
                    "\r\rDefina uma outra impressora como padrão e saia do sistema para \rvalidar a mudança.          "
                    "                                   ")));
}

}  // namespace

}  // namespace teste_core_screens_funcoes_tela_test
