// The supplier register's "Importar Clientes" driven through its real
// widgets, headless, over a real database: the code typed with Enter, the
// customer search on an empty code, OK filling the supplier screen, and Esc
// leaving it as it was.
#include "core/db/sql_connection.h"
#include "core/funcoes/registro.h"
#include "core/screens/dialogo_modal.h"
#include "core/screens/frm_basico.h"
#include "registers/partners/controles_import_cliente.h"
#include "registers/partners/importacao_cliente_teste.h"
#include "registers/partners/screens/import_cliente.h"
#include "shell/pesquisa/pesquisa_cliente.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"
#include "support/tabela_controles_tela.h"
#include "support/tela_ativa.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_registers_partners_screens_import_cliente_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using namespace Qt::Literals::StringLiterals;

namespace {

// Plays the user of the customer import dialog from opening to closing. The executor registered in
// SetUp shows FImportCliente and runs the test's roteiro on it; when the script makes that dialog
// open the customer search, the same executor answers with escolhaPesquisa. An accepted customer
// is written to tela, whose texts, masks and focus the tests read once executar has returned.
// Meanwhile modais keeps the order in which dialogs opened, and cidades counts the calls of the
// callback.
class TelaImportCliente : public TesteComConexao {
protected:
    void SetUp() override
    {
        TesteComConexao::SetUp();
        Registro<TFrmBasico::TConexaoPrincipal>::registrar(cn.get());
        // The name is in mixed case to tell the dialog's display, in capitals, from the text
        // copied to the supplier, which stays as stored.
        banco.executar(u"INSERT INTO CLIENTE (CODCLIENTE, NOME, ENDERECO, ESTADO, CODCIDADE, FONE, CGCCPF, "
                       "PESSOA_FJ) VALUES ('00000123', 'Mercado Bom Preco', 'RUA DO CLIENTE', 'SP', '00050', "
                       "'1133334444', '12.345.678/0001-95', NULL)"_s);
        // Holds a different address from CLIENTE, so the tests can tell which of the two tables
        // fills the supplier screen.
        banco.executar(u"INSERT INTO COMPCLIE (CODCLIENTE, ENDERECONFE, NUMERONFE, COMPLEMENTONFE) VALUES "
                       "('00000123', 'AV DA NOTA', '1500', 'SALA 2')"_s);
        // This can run nested: a search opened by the script calls the executor again before the
        // outer call has returned.
        Registro<dialogoModal::Executor>::registrar([this](QDialog& d) {
            modais << d.objectName();
            // The object name is what makes the cast below valid, since static_cast checks
            // nothing.
            if (d.objectName() == u"FImportCliente"_s) {
                mostrarAtiva(d);
                tamanho = d.size();
                if (roteiro)
                    roteiro(static_cast<TFImportCliente&>(d));
            } else if (d.objectName() == u"FPesqCliente"_s) {
                // The search hands back its choice through this shared result, so it is filled
                // before the dialog closes. An empty escolhaPesquisa leaves both fields empty, as
                // when the user closes the search without choosing.
                ResultadoPesqCliente().CodClientePesq = escolhaPesquisa;
                ResultadoPesqCliente().NomeClientePesq = escolhaPesquisa.isEmpty() ? QString() : u"ESCOLHIDO"_s;
                d.close();
            }
            return d.result();
        });
    }
    void TearDown() override
    {
        Registro<dialogoModal::Executor>::registrar({});
        Registro<TFrmBasico::TConexaoPrincipal>::registrar(nullptr);
        // The search result is shared beyond the fixture; a customer left there would carry over
        // into the next test.
        ResultadoPesqCliente() = {};
    }

    static QLineEdit* edit(QWidget& D, const QString& Nome) { return D.findChild<QLineEdit*>(Nome); }
    static void tecla(QWidget& D, Qt::Key Tecla)
    {
        // With no focused widget the key falls back to D. Processing events afterwards lets focus
        // changes and closing take effect before the next check.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &D, Tecla);
        QApplication::processEvents();
    }
    // Opens the dialog without a parent and returns only after the script has finished.
    void executar() { TFImportCliente::Executar(tela, nullptr, [this] { ++cidades; }); }

    DialogosRoteirizados dialogos;
    TelaFornecedorImportFalsa tela;
    std::function<void(TFImportCliente&)> roteiro;
    QString escolhaPesquisa;
    QStringList modais;
    QSize tamanho;
    int cidades = 0;
};

}  // namespace

TEST_F(TelaImportCliente, ODialogoTemOsControlesDaTabelaECabeNaTela)
{
    roteiro = [](TFImportCliente& d) {
        EXPECT_EQ(controlesAusentes(d.Controles(), controlesImportCliente::Nomes), "");
        EXPECT_EQ(d.windowTitle(), u"Importar Clientes"_s);
        EXPECT_EQ(edit(d, u"CodCliente"_s)->maxLength(), 8);
        EXPECT_FALSE(edit(d, u"MostraCliente"_s)->isEnabled());
        EXPECT_EQ(d.findChild<QPushButton*>(u"BtOk"_s)->text(), u"O&k"_s);
        EXPECT_EQ(d.findChild<QPushButton*>(u"BtCancelar"_s)->text(), u"&Cancelar"_s);
        // The scripts that type or press Enter at once, without a click, rely on the focus
        // starting here.
        EXPECT_EQ(QApplication::focusWidget(), edit(d, u"CodCliente"_s));
        // The executor shows the dialog but does not close it, so the script has to.
        d.Fechar();
    };
    executar();
    EXPECT_THAT(modais, ElementsAre(u"FImportCliente"_s));
    EXPECT_LE(tamanho.width(), 1366);
    EXPECT_LE(tamanho.height(), 768);
    // Instancia must be null again once the dialog has closed.
    EXPECT_EQ(TFImportCliente::Instancia(), nullptr);
}

TEST_F(TelaImportCliente, OCodigoComEnterEOOkPreenchemATelaDoFornecedor)
{
    roteiro = [this](TFImportCliente& d) {
        QLineEdit* codigo = edit(d, u"CodCliente"_s);
        QTest::keyClicks(codigo, u"123"_s);
        tecla(d, Qt::Key_Return);
        // Enter pads the code with zeros to eight characters, "123" to "00000123", before the
        // customer is looked up.
        EXPECT_EQ(codigo->text(), u"00000123"_s);
        EXPECT_EQ(edit(d, u"MostraCliente"_s)->text(), u"MERCADO BOM PRECO"_s);
        // A customer that is found sends the focus on to OK.
        EXPECT_EQ(QApplication::focusWidget(), d.findChild<QPushButton*>(u"BtOk"_s));
        QTest::mouseClick(d.findChild<QPushButton*>(u"BtOk"_s), Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_FALSE(d.isVisible());
    };
    executar();
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    EXPECT_EQ(tela.Texto(u"CodCliente"_s), u"00000123"_s);
    EXPECT_EQ(tela.Texto(u"Nome"_s), u"Mercado Bom Preco"_s);
    // The address comes from COMPCLIE; the RUA DO CLIENTE of the customer row is not used.
    EXPECT_EQ(tela.Texto(u"Endereco"_s), u"AV DA NOTA"_s);
    EXPECT_EQ(tela.Texto(u"Numero"_s), u"1500"_s);
    EXPECT_EQ(tela.Texto(u"Complemento"_s), u"SALA 2"_s);
    // PESSOA_FJ is null in the seeded row, so J is not read from that column.
    EXPECT_EQ(tela.Texto(u"CodTipoPes"_s), u"J"_s);
    EXPECT_EQ(tela.Texto(u"MostraTipoPes"_s), u"J"_s);
    // The field receives the 14-digit mask, while its text is stored without punctuation:
    // 12.345.678/0001-95 becomes 12345678000195.
    EXPECT_EQ(tela.mascaras.value(u"CGCCPF"_s), u"99.999.999/9999-99;0;_"_s);
    EXPECT_EQ(tela.Texto(u"CGCCPF"_s), u"12345678000195"_s);
    // Ten stored digits are split into area code, four digits and four digits: 1133334444 becomes
    // (11)3333-4444.
    EXPECT_EQ(tela.Texto(u"Fone"_s), u"(11)3333-4444"_s);
    // The callback runs once for one accepted customer.
    EXPECT_EQ(cidades, 1);
    EXPECT_EQ(tela.Focado(), u"CodTipo"_s);
    EXPECT_EQ(TFImportCliente::Instancia(), nullptr);
}

TEST_F(TelaImportCliente, UmCodigoSemClienteComEnterAvisaEOFocoFica)
{
    roteiro = [](TFImportCliente& d) {
        QLineEdit* codigo = edit(d, u"CodCliente"_s);
        QTest::keyClicks(codigo, u"9"_s);
        tecla(d, Qt::Key_Return);
        // The padded code stays in the field with the focus, ready to be corrected.
        EXPECT_EQ(codigo->text(), u"00000009"_s);
        EXPECT_EQ(QApplication::focusWidget(), codigo);
        d.Fechar();
    };
    executar();
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Cliente não cadastrado !"_s));
    // A code that is not found must write nothing to the supplier screen.
    EXPECT_TRUE(tela.textos.isEmpty());
}

TEST_F(TelaImportCliente, EnterNoCodigoVazioAbreAPesquisaDeClientes)
{
    // Closed without a choice: the code stays empty and focused.
    roteiro = [](TFImportCliente& d) {
        tecla(d, Qt::Key_Return);
        EXPECT_TRUE(edit(d, u"CodCliente"_s)->text().isEmpty());
        // Asks the dialog for its own focus widget, which Qt remembers even if the window is not
        // the active one after the search has closed.
        EXPECT_EQ(d.focusWidget(), edit(d, u"CodCliente"_s));
        d.Fechar();
    };
    executar();
    EXPECT_THAT(modais, ElementsAre(u"FImportCliente"_s, u"FPesqCliente"_s));

    // A customer chosen there is checked as if typed.
    modais.clear();
    // The second run appends to the same modais, hence the clearing above. With a code set here,
    // the executor answers the search as if that customer had been picked.
    escolhaPesquisa = u"00000123"_s;
    roteiro = [](TFImportCliente& d) {
        tecla(d, Qt::Key_Return);
        EXPECT_EQ(edit(d, u"CodCliente"_s)->text(), u"00000123"_s);
        EXPECT_EQ(edit(d, u"MostraCliente"_s)->text(), u"MERCADO BOM PRECO"_s);
        d.Fechar();
    };
    executar();
    EXPECT_THAT(modais, ElementsAre(u"FImportCliente"_s, u"FPesqCliente"_s));
    EXPECT_THAT(dialogos.textos(), IsEmpty());
}

TEST_F(TelaImportCliente, EscECancelarDeixamATelaDoFornecedorComoEstava)
{
    // A text already in the form lets the comparison show an overwritten field as well as an added
    // one.
    tela.DefinirTexto(u"Nome"_s, u"DIGITADO"_s);
    const QHash<QString, QString> antes = tela.textos;
    // Both ways out run in the same fixture, so mascaras and cidades would still show a leak from
    // the first pass during the second.
    for (const bool esc : {true, false}) {
        SCOPED_TRACE(esc ? "Esc" : "Cancelar");
        roteiro = [esc](TFImportCliente& d) {
            // A valid code is typed, so there is something that could be imported if closing went
            // wrong.
            QTest::keyClicks(edit(d, u"CodCliente"_s), u"123"_s);
            if (esc)
                tecla(d, Qt::Key_Escape);
            else
                QTest::mouseClick(d.findChild<QPushButton*>(u"BtCancelar"_s), Qt::LeftButton);
            QApplication::processEvents();
            EXPECT_FALSE(d.isVisible());
        };
        executar();
        EXPECT_EQ(tela.textos, antes);
        EXPECT_TRUE(tela.mascaras.isEmpty());
        EXPECT_EQ(cidades, 0);
        EXPECT_EQ(TFImportCliente::Instancia(), nullptr);
    }
}

}  // namespace teste_registers_partners_screens_import_cliente_test
