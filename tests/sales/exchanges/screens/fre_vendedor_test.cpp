/*
 * Drives the seller code field with real key presses against a test database and checks what the
 * operator would see: the padded code, the name, the messages and the focused widget. The fixture
 * stores one active and one inactive seller and puts the frame in a small window; each test binds
 * it with configura before typing through digitaEnter. The search never waits for a user, because
 * pesquisa puts a scripted answer in place of the modal executor and counts each opening in
 * pesquisas.
 */
#include "sales/exchanges/screens/fre_vendedor.h"

#include "core/db/sql_connection.h"
#include "core/screens/dialogo_modal.h"
#include "sales/exchanges/screens/frm_consulta.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QVBoxLayout>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// The seller field on a window of its own, followed by one more field and
// the confirming button.
class FrameVendedor : public TesteComConexao {
protected:
    DialogosRoteirizados dialogos;
    QDialog janela;
    // The frame, the line edit and the button are children of janela, which deletes them; these
    // pointers own nothing.
    TFreVendedor* frame = nullptr;
    QLineEdit* seguinte = nullptr;
    QPushButton* confirma = nullptr;
    // Configura receives its address. It starts at 0, and an accepted Enter must leave it at 0.
    quint16 tecla = 0;
    int pesquisas = 0;

    void SetUp() override
    {
        TesteComConexao::SetUp();
        // The two rows differ in ATIVO, which gives the search exactly one row to list and gives
        // code 7 a seller that exists but is inactive.
        banco.executar("INSERT INTO VENDEND (CODVENDEDOR, NOME, ATIVO) VALUES ('0001', 'ANA', 'S')");
        banco.executar("INSERT INTO VENDEND (CODVENDEDOR, NOME, ATIVO) VALUES ('0007', 'INATIVO', 'N')");
        auto* l = new QVBoxLayout(&janela);
        frame = new TFreVendedor(&janela);
        seguinte = new QLineEdit(&janela);
        confirma = new QPushButton(u"OK"_s, &janela);
        l->addWidget(frame);
        l->addWidget(seguinte);
        l->addWidget(confirma);
        janela.show();
        // Qt gives real keyboard focus only inside the active window, so showing and activating
        // come before setFocus.
        QApplication::setActiveWindow(&janela);
        frame->edCodVendedor->setFocus();
        QApplication::processEvents();
    }
    // May be called again within a test to switch the checks on or off for the same frame. The
    // connection stays owned by the fixture.
    void configura(bool Verificacoes) { frame->Configura(cn.get(), confirma, Verificacoes, &tecla); }
    // The seller search, answered by Escolha (empty: left without one).
    Registro<dialogoModal::Executor>::Substituicao pesquisa(const QString& Escolha)
    {
        // The answer lasts as long as the returned object, so callers keep it in a named variable
        // for the whole block. The lambda uses the fixture through this and must not outlive it.
        return Registro<dialogoModal::Executor>::Substituicao([this, Escolha](QDialog& d) {
            ++pesquisas;
            auto& t = static_cast<TfrmConsulta&>(d);
            EXPECT_EQ(t.windowTitle(), u"Pesquisa de vendedores"_s);
            // Only active sellers.
            EXPECT_EQ(t.GridConsulta->rowCount(), 1);
            // The text of Escolha does not pick the row; it only decides between leaving and
            // confirming. Confirming yields 0001 because that is the one row listed.
            if (Escolha.isEmpty())
                return int(QDialog::Rejected);
            t.Motor().btnOkClick();
            return t.result();
        });
    }
    void digitaEnter(const QString& Texto)
    {
        // The text is replaced before the focus is set, so the Enter that follows acts on the new
        // code and on this field.
        QApplication::setActiveWindow(&janela);
        frame->edCodVendedor->setText(Texto);
        frame->edCodVendedor->setFocus();
        QTest::keyClick(frame->edCodVendedor, Qt::Key_Return);
        QApplication::processEvents();
    }
};

TEST_F(FrameVendedor, CodigoDeUmDigitoEPreenchidoELido)
{
    configura(false);
    digitaEnter(u"1"_s);
    EXPECT_EQ(frame->edCodVendedor->text(), u"0001"_s);
    EXPECT_EQ(frame->edMostraVendedor->text(), u"ANA"_s);
    // QDialog's focusWidget tells which child holds the focus within the window, here the field
    // after the frame.
    EXPECT_EQ(janela.focusWidget(), seguinte);
    EXPECT_EQ(tecla, 0);
    // Clearing the code clears the name.
    frame->edCodVendedor->clear();
    EXPECT_EQ(frame->edMostraVendedor->text(), QString());
}

TEST_F(FrameVendedor, RecusasLimpamOCodigoEFicamNele)
{
    struct Caso {
        bool verificacoes;
        QString codigo;
        QString mensagem;
        QString nome;
    };
    // Code 99 is refused even with the checks off, since it matches no row. Code 7 appears twice
    // to show that only the flag decides whether an inactive seller passes.
    const Caso casos[] = {
        {false, u"99"_s, u"Vendedor não cadastrado!"_s, {}},
        {true, u"7"_s, u"Vendedor desativado!"_s, {}},
        // With the checks off an inactive seller is accepted.
        {false, u"7"_s, {}, u"INATIVO"_s},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.codigo.toStdString());
        dialogos.limpar();
        configura(c.verificacoes);
        digitaEnter(c.codigo);
        if (c.mensagem.isEmpty()) {
            EXPECT_THAT(dialogos.textos(), IsEmpty());
            EXPECT_EQ(frame->edMostraVendedor->text(), c.nome);
        } else {
            EXPECT_THAT(dialogos.textos(), ElementsAre(c.mensagem));
            EXPECT_EQ(frame->edCodVendedor->text(), QString());
            EXPECT_EQ(janela.focusWidget(), frame->edCodVendedor);
        }
    }
}

TEST_F(FrameVendedor, CodigoEmBrancoAbreAPesquisa)
{
    configura(false);
    {
        // Each scripted answer has a block of its own, so the first is gone before the second is
        // installed.
        const auto p = pesquisa({});
        digitaEnter({});
        EXPECT_EQ(pesquisas, 1);
        EXPECT_EQ(frame->edCodVendedor->text(), QString());
        EXPECT_EQ(janela.focusWidget(), frame->edCodVendedor);
    }
    {
        const auto p = pesquisa(u"0001"_s);
        digitaEnter({});
        EXPECT_EQ(pesquisas, 2);
        EXPECT_EQ(frame->edCodVendedor->text(), u"0001"_s);
        EXPECT_EQ(frame->edMostraVendedor->text(), u"ANA"_s);
    }
    // With the confirming button focused, a blank code is required only
    // with the checks on, and no search opens.
    configura(true);
    QApplication::setActiveWindow(&janela);
    confirma->setFocus();
    // The rest is about a blank code with this button focused, so the test stops here if the focus
    // did not arrive.
    ASSERT_TRUE(confirma->hasFocus());
    frame->edCodVendedor->clear();
    EXPECT_FALSE(frame->Valida());
    EXPECT_EQ(pesquisas, 2);
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"O Vendedor não pode ficar em branco!"_s));
}

}  // namespace
