// The supplier register as the user meets it: opened by the menu item
// "Fornecedores" of the program's main window, every topic on the window's
// connection, driven through the real widgets over a real database. An
// inclusion refused and then saved with its accounts and contacts; the
// checks on Enter only; the code field's search keys (F5); the accounts per
// branch (F12); the history tab; the search grid (F8); the customer import;
// Previous and Next; the first paint with the back office on the web.
#include "access/menu/niveis_acesso_menu.h"
#include "access/sessao/sessao.h"
#include "core/conexao/credenciais_bde.h"
#include "core/funcoes/registro.h"
#include "core/interface/pesquisa/screens/grade_pesquisa.h"
#include "core/interface/servicos_desktop.h"
#include "core/screens/dialogo_modal.h"
#include "core/sessao/tabela_acessos.h"
#include "core/sessao/valores_login.h"
#include "core/sessao/valores_sistema.h"
#include "params/parametros_bo.h"
#include "registers/partners/screens/aba_contatos_fornecedor.h"
#include "registers/partners/screens/aba_historico_fornecedor.h"
#include "registers/partners/screens/cd_forne.h"
#include "registers/partners/screens/cd_forne_portas.h"
#include "registers/partners/screens/import_cliente.h"
#include "registers/partners/screens/lista_contas_filiais_fornecedor.h"
#include "registers/partners/screens/painel_pesquisa_fornecedores.h"
#include "registers/screens/registro_telas_registers.h"
#include "shell/menu/screens/menu_itens.h"
#include "shell/menu/screens/menu_prin.h"
#include "shell/menu/valores_menu.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"
#include "support/tela_ativa.h"
#include "cd_forne_tela_teste.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <functional>
#include <memory>

namespace teste_registers_partners_screens_cd_forne_integrado_test {

using namespace Qt::Literals::StringLiterals;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using cdForneTelaTeste::digitar;
using cdForneTelaTeste::edit;

// Runs the supplier window through whole user tasks, with real clicks and keys, and compares
// fields, focus, status bar, dialogs and stored rows. The base class builds the main window and
// calls Antes before that, so the reference rows are there from the start. Each test adds its own
// rows, sets tela from abrir(), and only then uses the helpers, which all work on tela without
// checking it. Keys go to whatever has the focus, so the order of clicks and typing is part of
// what is tested. Dialog texts pile up in dialogos until a test clears them.
class CdForneIntegrado : public cdForneTelaTeste::JanelaCdForneTeste {
protected:
    void Antes() override { cdForneTelaTeste::referencias(banco); }
    // Null when the name is unknown or the control is not a button; the callers use the result
    // unchecked, so a misspelt name stops the test there.
    QAbstractButton* botao(const QString& Nome)
    {
        return qobject_cast<QAbstractButton*>(tela->ControlesNomeados().Controle(Nome));
    }
    // Sends a real press and release, which a disabled button swallows without failing the test.
    // Assert isEnabled() first where a dead button could pass unnoticed.
    void clicar(const QString& Nome)
    {
        QTest::mouseClick(botao(Nome), Qt::LeftButton);
        QApplication::processEvents();
    }
    // A key as the user presses it, where the focus is.
    void tecla(Qt::Key Tecla)
    {
        // With no focus widget the key goes to the form itself, which still lets its shortcuts be
        // tried.
        QWidget* alvo = QApplication::focusWidget() ? QApplication::focusWidget() : tela;
        QTest::keyClick(alvo, Tecla);
        QApplication::processEvents();
    }
    // Consultation of a code typed with Enter.
    void consultar(const QString& Codigo)
    {
        // The button comes first because it opens the code field for typing. digitar then leaves
        // the focus in that field, so the Return lands there and starts the lookup; a short code
        // such as 2 finds 000002.
        clicar(u"BtCons"_s);
        digitar(tela, u"CodFornec"_s, Codigo);
        tecla(Qt::Key_Return);
    }
    // Writes the row straight to the table, past the form's checks. The values are placed inside
    // quoted SQL, so they must hold no apostrophe, and an omitted argument is stored as an empty
    // string, not as NULL.
    void fornecedor(const QString& Codigo, const QString& Nome, const QString& Fantasia = {},
                    const QString& CgcCpf = {})
    {
        banco.executar(u"INSERT INTO FORNECE (CODFORNEC, NOME, NOMEFANTASIA, CGCCPF, PESSOA_FJ, ATIVO) VALUES "
                       u"('%1', '%2', '%3', '%4', 'J', 'S')"_s.arg(Codigo, Nome, Fantasia, CgcCpf));
    }
    // Trimming drops the blanks that pad fixed-width columns, and a NULL comes back as an empty
    // string. Numbers turn into text too, so a count is compared with "0".
    QString valor(const QString& Sql) { return banco.valor(Sql).toString().trimmed(); }

    // Not owned here; it is null until the test calls abrir().
    TFCdForne* tela = nullptr;
    DialogosRoteirizados dialogos;
};

TEST_F(CdForneIntegrado, UmaInclusaoRecusadaNaoGravaENaSegundaGravaFornecedorContasEContatos)
{
    tela = abrir();
    ASSERT_NE(tela, nullptr);
    clicar(u"BtInc"_s);
    EXPECT_EQ(QApplication::focusWidget(), edit(tela, u"CGCCPF"_s));
    // The last argument leaves the number out, which is the one thing the first OK has to complain
    // about.
    cdForneTelaTeste::digitarFornecedor(tela, u"acme pecas"_s, true);

    // The number is missing: OK refuses, on "Dados", with the focus there.
    clicar(u"BtOk"_s);
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"O número não pode ficar em branco."_s));
    // No supplier is seeded in this test, so a zero count proves the refused OK wrote nothing.
    EXPECT_EQ(valor(u"SELECT COUNT(*) FROM FORNECE"_s), u"0"_s);
    EXPECT_EQ(tela->Estado().Opcao, u"I"_s);
    EXPECT_EQ(QApplication::focusWidget(), edit(tela, u"Numero"_s));
    EXPECT_EQ(edit(tela, u"Nome"_s)->text(), u"ACME PECAS"_s);

    // A contact typed on its tab.
    digitar(tela, u"Numero"_s, u"100"_s);
    tela->MostrarAba(u"Contatos"_s);
    QApplication::processEvents();
    QTableWidget* grade = tela->Ligacoes().AbaContatos()->Grade();
    grade->setFocus();
    grade->setCurrentCell(0, 0);
    // Each letter goes to the widget focused at that moment: the first reaches the grid and opens
    // the cell editor, which takes the focus and must get the rest. Events are processed in
    // between so that the editor is there for the next letter.
    for (QChar c : u"maria"_s) {
        QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
        QApplication::processEvents();
    }
    // Return commits the editor; before that the cell item does not hold the typed text.
    tecla(Qt::Key_Return);
    EXPECT_EQ(grade->item(0, 0)->text(), u"MARIA"_s);

    // Without this the refusal from the first OK would still be in the list and the exact
    // comparison below would fail.
    dialogos.limpar();
    clicar(u"BtOk"_s);
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"O código do fornecedor ACME PECAS é '000001'."_s));
    // No WHERE is needed with a single supplier in the table. A NULL in any column would make the
    // whole concatenation NULL, so this also proves that all nine are filled. City 15 is stored as
    // 00015, and the names typed in small letters are stored in capitals.
    EXPECT_EQ(valor(u"SELECT NOME || '|' || NOMEFANTASIA || '|' || PESSOA_FJ || '|' || CGCCPF || '|' || ESTADO || "
                    u"'|' || CODCIDADE || '|' || CEP || '|' || CTCTBRED || '|' || ATIVO FROM FORNECE"_s),
              u"ACME PECAS|FANTASIA ACME PECAS|J|11222333000181|SP|00015|01001000|101|S"_s);
    // The account typed once on the form is also written as the account of branch 01, the branch
    // logged in.
    EXPECT_EQ(valor(u"SELECT CODEMPRESA || '|' || CONTAREDU FROM COMPFORNECE WHERE CODFORNEC = '000001'"_s),
              u"01|101"_s);
    EXPECT_EQ(valor(u"SELECT CONTATO FROM FORNECCONTATOS WHERE CODFORNEC = '000001'"_s), u"MARIA"_s);
    // Ready for the next inclusion.
    EXPECT_EQ(tela->Estado().Opcao, u"I"_s);
    // OK was pressed from the contacts tab, so the form has to come back to the first tab by
    // itself.
    EXPECT_EQ(tela->AbaAtual(), u"Dados"_s);
    EXPECT_TRUE(edit(tela, u"Nome"_s)->text().isEmpty());
}

// Leaving a field with Tab must let a bad value pass, while Enter checks it at once and keeps the
// focus there when it is refused.
TEST_F(CdForneIntegrado, OsCamposSeChecamAoSairSoComEnter)
{
    tela = abrir();
    ASSERT_NE(tela, nullptr);
    clicar(u"BtInc"_s);
    // One field visit: the text typed, the key used to leave, the dialogs expected and the object
    // name of the field that should then have the focus.
    struct Caso {
        const char* campo;
        const char* texto;
        Qt::Key saida;
        QStringList mensagens;
        const char* focoDepois;
    };
    // The rows run in order on the same form with no reset between them. The same empty name
    // passes with Tab and is refused with Return, and state xx keeps the focus where sp moves on
    // to the city.
    const Caso casos[] = {
        {"Nome", "", Qt::Key_Tab, {}, "NomeFantasia"},
        {"Nome", "", Qt::Key_Return, {u"O nome do fornecedor não pode ficar em branco."_s}, "Nome"},
        {"Estado", "xx", Qt::Key_Return, {u"O estado não está cadastrado."_s}, "Estado"},
        {"Estado", "sp", Qt::Key_Return, {}, "CodCidade"},
        {"Numero", "", Qt::Key_Return, {u"O número não pode ficar em branco."_s}, "Numero"},
    };
    for (const Caso& c : casos) {
        dialogos.limpar();
        digitar(tela, QLatin1String(c.campo), QLatin1String(c.texto));
        // Typing an empty text sends no keys, so the selected old value would stay; it has to be
        // cleared explicitly.
        if (!*c.texto)
            edit(tela, QLatin1String(c.campo))->clear();
        tecla(c.saida);
        EXPECT_EQ(dialogos.textos(), c.mensagens) << c.campo << ' ' << c.texto;
        // Guards the dereference just below: without a focused widget the test stops here instead
        // of crashing.
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), QLatin1String(c.focoDepois)) << c.campo << c.texto;
    }
    // A typed city code brings its city into the lookup.
    digitar(tela, u"CodCidade"_s, u"15"_s);
    tecla(Qt::Key_Return);
    // The code is filled with zeros to five digits, 15 becoming 00015, which is the key of the
    // seeded city. Its name can only be found in that form.
    EXPECT_EQ(edit(tela, u"CodCidade"_s)->text(), u"00015"_s);
    EXPECT_EQ(tela->Texto(u"MostraCidade"_s), u"SAO PAULO"_s);
}

// Each F5 moves the search to the next key, from code to CNPJ/CPF to trade name and back to code,
// and the status bar announces the key that the next press will bring.
TEST_F(CdForneIntegrado, F5AlternaAChaveDeProcuraEntreCodigoCnpjENomeFantasia)
{
    fornecedor(u"000004"_s, u"BETA LTDA"_s, u"BETINHA"_s, u"11222333000181"_s);
    tela = abrir();
    ASSERT_NE(tela, nullptr);

    // CNPJ/CPF: the supplier of the number typed is shown.
    clicar(u"BtCons"_s);
    EXPECT_EQ(tela->Status(1), u"Para procurar pelo CNPJ/CPF aperte F5"_s);
    tecla(Qt::Key_F5);
    EXPECT_EQ(QApplication::focusWidget(), edit(tela, u"CGCCPF"_s));
    // Just one search field is open at a time, so the code is locked while the CNPJ/CPF is the
    // key.
    EXPECT_FALSE(edit(tela, u"CodFornec"_s)->isEnabled());
    EXPECT_EQ(tela->Status(1), u"Para procurar pelo Nome Fantasia aperte F5"_s);
    // Typed straight into the field, without digitar, which would set the focus itself and hide a
    // wrong move by F5.
    QTest::keyClicks(edit(tela, u"CGCCPF"_s), u"11222333000181"_s);
    tecla(Qt::Key_Return);
    EXPECT_EQ(edit(tela, u"Nome"_s)->text(), u"BETA LTDA"_s);
    EXPECT_EQ(edit(tela, u"CodFornec"_s)->text(), u"000004"_s);
    EXPECT_TRUE(tela->Estado().RegistroNaTela);
    clicar(u"BtCancelar"_s);

    // Trade name, then back to the code.
    clicar(u"BtCons"_s);
    // A new consultation starts from the code again, whatever key the last one used, so two
    // presses pass the CNPJ/CPF and stop at the trade name.
    tecla(Qt::Key_F5);
    tecla(Qt::Key_F5);
    EXPECT_EQ(QApplication::focusWidget(), edit(tela, u"NomeFantasia"_s));
    EXPECT_EQ(tela->Status(1), u"Para procurar pelo Código aperte F5"_s);
    // The row holds BETINHA, so the small letters typed must still find it.
    QTest::keyClicks(edit(tela, u"NomeFantasia"_s), u"betinha"_s);
    tecla(Qt::Key_Return);
    EXPECT_EQ(edit(tela, u"Nome"_s)->text(), u"BETA LTDA"_s);
    clicar(u"BtCancelar"_s);

    clicar(u"BtCons"_s);
    // Three presses go once round the cycle and must end on the same field and hint as at the
    // start.
    for (int i = 0; i < 3; ++i)
        tecla(Qt::Key_F5);
    EXPECT_EQ(QApplication::focusWidget(), edit(tela, u"CodFornec"_s));
    EXPECT_EQ(tela->Status(1), u"Para procurar pelo CNPJ/CPF aperte F5"_s);
    EXPECT_THAT(dialogos.textos(), IsEmpty());
}

TEST_F(CdForneIntegrado, F12AbreAListaDeContasPorFilialDoFornecedorMostrado)
{
    banco.executar(u"UPDATE PARACTB SET CONTASPORFILIAL = 'S'"_s);
    fornecedor(u"000002"_s, u"GAMA"_s);
    // Account 101 is the one seeded by referencias as FORNECEDORES, which is where the description
    // in the list's third column comes from.
    banco.executar(u"INSERT INTO COMPFORNECE (CODEMPRESA, CODFORNEC, CONTAREDU) VALUES ('01', '000002', 101)"_s);
    tela = abrir();
    ASSERT_NE(tela, nullptr);
    TListaContasFiliaisFornecedor* lista = tela->Ligacoes().ListaContas();
    // No supplier shown yet: F12 does nothing.
    tecla(Qt::Key_F12);
    EXPECT_FALSE(lista->isVisible());

    consultar(u"2"_s);
    ASSERT_EQ(edit(tela, u"Nome"_s)->text(), u"GAMA"_s);
    EXPECT_EQ(edit(tela, u"ContaRedu"_s)->text(), u"101"_s);
    EXPECT_TRUE(botao(u"btListarContas"_s)->isVisible());
    EXPECT_EQ(botao(u"btListarContas"_s)->text(), u"F12 - Incluir Conta nas Filiais"_s);
    tecla(Qt::Key_F12);
    ASSERT_TRUE(lista->isVisible());
    EXPECT_EQ(lista->height(), 148);
    // The button gives way to the list it opens, so the two are not shown together.
    EXPECT_FALSE(botao(u"btListarContas"_s)->isVisible());
    // At least one row, since the database may hold other branches besides 01. It is an ASSERT
    // because the cells are dereferenced below.
    ASSERT_GE(lista->GridContas->rowCount(), 1);
    EXPECT_EQ(lista->GridContas->item(0, 0)->text(), u"01 - MATRIZ"_s);
    EXPECT_EQ(lista->GridContas->item(0, 1)->text(), u"101"_s);
    EXPECT_EQ(lista->GridContas->item(0, 2)->text(), u"FORNECEDORES"_s);
}

TEST_F(CdForneIntegrado, AAbaHistoricoMostraOsPedidosDoFornecedor)
{
    fornecedor(u"000003"_s, u"DELTA"_s);
    banco.executar(u"INSERT INTO OCCABEC (NUMEROOC, CODFORNEC, DT_EMISSAO, VLRFRETE) VALUES ('000010', '000003', "
                   u"'2024-03-01', 250)"_s);
    // An order of another supplier. If it leaked into the tab there would be two rows and a
    // freight total of 260 instead of 250.
    banco.executar(u"INSERT INTO OCCABEC (NUMEROOC, CODFORNEC, DT_EMISSAO, VLRFRETE) VALUES ('000011', '000009', "
                   u"'2024-03-02', 10)"_s);
    tela = abrir();
    ASSERT_NE(tela, nullptr);
    auto* abas = tela->findChild<QTabWidget*>(u"PageFornece"_s);
    ASSERT_NE(abas, nullptr);
    // Without a supplier the tab goes back to "Dados".
    abas->setCurrentIndex(1);
    QApplication::processEvents();
    EXPECT_EQ(tela->AbaAtual(), u"Dados"_s);

    consultar(u"3"_s);
    abas->setCurrentIndex(1);
    QApplication::processEvents();
    EXPECT_EQ(tela->AbaAtual(), u"Histórico"_s);
    TAbaHistoricoFornecedor* historico = tela->Ligacoes().AbaHistorico();
    // The page shown under the tab must be the very object that the form's topics work with, or
    // the checks below would read a panel the user does not see.
    EXPECT_EQ(tela->Pagina(u"Histórico"_s), historico);
    ASSERT_EQ(historico->Linhas(u"GridOCs"_s), 1);
    EXPECT_EQ(historico->TextoCelula(u"GridOCs"_s, 0, 0), u"000010"_s);
    EXPECT_DOUBLE_EQ(historico->Valor(u"TotalGeralOCs"_s), 250);
}

// Follows the search grid through its three ways out: OK on a row, Voltar without choosing, and
// Enter on a row.
TEST_F(CdForneIntegrado, APesquisaF8AchaEMostraOFornecedor)
{
    fornecedor(u"000001"_s, u"ALFA METAIS"_s, u"AM"_s);
    // Its name sorts before ALFA METAIS while its code comes after, so the row order tells a sort
    // by name from a sort by code.
    fornecedor(u"000002"_s, u"ALFA ACOS"_s, u"AA"_s);
    fornecedor(u"000003"_s, u"BETA"_s, u"B"_s);
    tela = abrir();
    ASSERT_NE(tela, nullptr);
    TPainelPesquisaFornecedores* painel = tela->Ligacoes().Painel();
    EXPECT_FALSE(painel->isVisible());

    tecla(Qt::Key_F8);
    ASSERT_TRUE(painel->isVisible());
    EXPECT_EQ(tela->Estado().Opcao, u"P"_s);
    EXPECT_FALSE(edit(tela, u"Nome"_s)->isVisible());
    // The grid takes the tabs' place: no tab, label or field stays beside it.
    auto* abas = tela->findChild<QTabWidget*>(u"PageFornece"_s);
    ASSERT_NE(abas, nullptr);
    EXPECT_FALSE(abas->isVisible());
    QTest::keyClicks(painel->EdtPesquisa, u"alfa"_s);
    QTest::mouseClick(painel->BtLocalizar, Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_EQ(painel->GridFornecedor->model()->rowCount(), 2);
    // The column is looked up by field name, so the test does not depend on the order of the
    // grid's columns.
    const int nome = painel->GridFornecedor->IndiceColuna(u"NOME"_s);
    EXPECT_EQ(painel->GridFornecedor->TextoCelula(1, nome), u"ALFA METAIS"_s);
    // The second row is made current on purpose: an OK that took the first one would show 000002.
    painel->GridFornecedor->setCurrentIndex(painel->GridFornecedor->model()->index(1, nome));

    // OK on the grid shows its row.
    clicar(u"BtOk"_s);
    EXPECT_FALSE(painel->isVisible());
    EXPECT_TRUE(abas->isVisible());
    EXPECT_TRUE(edit(tela, u"Nome"_s)->isVisible());
    EXPECT_EQ(edit(tela, u"CodFornec"_s)->text(), u"000001"_s);
    EXPECT_EQ(edit(tela, u"Nome"_s)->text(), u"ALFA METAIS"_s);
    EXPECT_EQ(tela->Status(0), u"Consulta"_s);
    EXPECT_TRUE(tela->Estado().RegistroNaTela);
    EXPECT_TRUE(botao(u"BtAlt"_s)->isEnabled());

    // Back to idle; Voltar leaves the grid; Enter on the grid's row chooses
    // it too.
    clicar(u"BtCancelar"_s);
    // An empty option is the idle state; the search itself runs under P, which stays set after a
    // supplier has been chosen.
    EXPECT_EQ(tela->Estado().Opcao, QString());
    tecla(Qt::Key_F8);
    // Checked before the click because a hidden or disabled button would leave the panel open and
    // blur the cause.
    ASSERT_TRUE(botao(u"BtVoltar"_s)->isVisible());
    ASSERT_TRUE(botao(u"BtVoltar"_s)->isEnabled());
    clicar(u"BtVoltar"_s);
    EXPECT_FALSE(painel->isVisible());
    EXPECT_TRUE(abas->isVisible());
    EXPECT_EQ(tela->Estado().Opcao, QString());
    tecla(Qt::Key_F8);
    // The text of the earlier search must be gone by now: alfa followed by beta would match none
    // of the three suppliers.
    QTest::keyClicks(painel->EdtPesquisa, u"beta"_s);
    QTest::mouseClick(painel->BtLocalizar, Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_EQ(painel->GridFornecedor->model()->rowCount(), 1);
    // Return goes to the focused widget, so the grid needs the focus or the key would land in the
    // search field.
    painel->GridFornecedor->setFocus();
    painel->GridFornecedor->setCurrentIndex(painel->GridFornecedor->model()->index(0, nome));
    tecla(Qt::Key_Return);
    EXPECT_FALSE(painel->isVisible());
    EXPECT_EQ(edit(tela, u"Nome"_s)->text(), u"BETA"_s);
    EXPECT_EQ(tela->Estado().Opcao, u"P"_s);
}

TEST_F(CdForneIntegrado, ImportarPreencheATelaComOCliente)
{
    // State and city point to the rows seeded by referencias, so the form can show the city's name
    // after the import.
    banco.executar(u"INSERT INTO CLIENTE (CODCLIENTE, NOME, ENDERECO, NUMERO, BAIRRO, ESTADO, CODCIDADE, CEP, "
                   u"CGCCPF, PESSOA_FJ) VALUES ('00000123', 'MERCADO BOM PRECO', 'RUA DO CLIENTE', '77', "
                   u"'VILA', 'SP', '00015', '01001000', '11222333000181', 'J')"_s);
    // Plays the user inside the import dialog. The base class's executor calls it in place of
    // exec() and then returns the dialog's result, so the click on OK below is what makes the
    // import count as accepted. Dialogs with another name are left alone.
    modal = [](QDialog& d) {
        if (d.objectName() != u"FImportCliente"_s)
            return;
        // The executor never shows the dialog, so it is shown and activated here; typing and focus
        // depend on that.
        mostrarAtiva(d);
        auto* codigo = d.findChild<QLineEdit*>(u"CodCliente"_s);
        // The short code stands for 00000123; Return has to complete it and load the customer
        // before OK is pressed.
        QTest::keyClicks(codigo, u"123"_s);
        QTest::keyClick(codigo, Qt::Key_Return);
        QApplication::processEvents();
        QTest::mouseClick(d.findChild<QAbstractButton*>(u"BtOk"_s), Qt::LeftButton);
        QApplication::processEvents();
    };
    tela = abrir();
    ASSERT_NE(tela, nullptr);
    clicar(u"BtInc"_s);
    ASSERT_TRUE(botao(u"BtImportar"_s)->isEnabled());
    clicar(u"BtImportar"_s);
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    EXPECT_EQ(edit(tela, u"Nome"_s)->text(), u"MERCADO BOM PRECO"_s);
    EXPECT_EQ(edit(tela, u"CodCliente"_s)->text(), u"00000123"_s);
    EXPECT_EQ(edit(tela, u"CodTipoPes"_s)->text(), u"J"_s);
    // The person type is held twice, as the letter J and as entry 1 of the list beside it, and the
    // import must set both.
    EXPECT_EQ(tela->Indice(u"MostraTipoPes"_s), 1);
    EXPECT_EQ(tela->Texto(u"MostraCidade"_s), u"SAO PAULO"_s);
    EXPECT_EQ(edit(tela, u"Estado"_s)->text(), u"SP"_s);
}

// The names are out of step with the codes. Going back twice from BRUNO reaches CARLOS by code,
// whereas by name it would pass ANA and find nothing before her.
TEST_F(CdForneIntegrado, AnteriorEProximoAndamPelosCodigosNaConsulta)
{
    fornecedor(u"000001"_s, u"CARLOS"_s);
    fornecedor(u"000002"_s, u"ANA"_s);
    fornecedor(u"000003"_s, u"BRUNO"_s);
    tela = abrir();
    ASSERT_NE(tela, nullptr);
    consultar(u"2"_s);
    ASSERT_EQ(edit(tela, u"Nome"_s)->text(), u"ANA"_s);
    ASSERT_TRUE(botao(u"BtProximo"_s)->isEnabled());
    clicar(u"BtProximo"_s);
    EXPECT_EQ(edit(tela, u"Nome"_s)->text(), u"BRUNO"_s);
    clicar(u"BtAnterior"_s);
    clicar(u"BtAnterior"_s);
    EXPECT_EQ(edit(tela, u"Nome"_s)->text(), u"CARLOS"_s);
    // Checked before the third step back, so that the message below can only come from trying to
    // go before the first code.
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    clicar(u"BtAnterior"_s);
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Fornecedor anterior não encontrado."_s));
    // A failed step leaves the current supplier on the form.
    EXPECT_EQ(edit(tela, u"Nome"_s)->text(), u"CARLOS"_s);
}

TEST_F(CdForneIntegrado, ComARetaguardaNaWebAJanelaAvisaEFechaDepoisDePintar)
{
    banco.executar(u"UPDATE PARACAD SET INTEGRAWEBRETAGUARDA = 'S'"_s);
    tela = abrir();
    ASSERT_NE(tela, nullptr);
    // The form may be destroyed while events run below, which would leave tela dangling. The
    // guarded pointer turns null instead.
    QPointer<TFCdForne> guarda(tela);
    // Forces the first paint now, since the notice and the closing follow from it. The wait then
    // lets queued events run, and the deferred deletes are sent by hand because they can stay
    // pending outside a running event loop.
    tela->repaint();
    QTest::qWait(20);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(u"Função indisponível neste módulo\rFavor utilizar o módulo QuenvarWEB."_s));
    // Closing may destroy the form or just hide it; either one counts.
    EXPECT_TRUE(guarda.isNull() || !guarda->isVisible());
}

TEST_F(CdForneIntegrado, OsBotoesDeIncluirAbremOsCadastrosPeloNomeDoFormulario)
{
    tela = abrir();
    ASSERT_NE(tela, nullptr);
    clicar(u"BtInc"_s);
    // The supplier types and the cash accounts open their registers; the
    // chart of accounts is not part of the program yet.
    clicar(u"BtIncTipoFor"_s);
    // The register is found under its form name with the prefix "form:", not under a menu name as
    // in abrir().
    EXPECT_NE(janela->TelaAberta(u"form:CadTipFor"_s), nullptr);
    // The register just opened may have taken the activation, so the main window is made active
    // again before the next button is pressed.
    QApplication::setActiveWindow(janela.get());
    dialogos.limpar();
    clicar(u"BtIncContaCx"_s);
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    EXPECT_NE(janela->TelaAberta(u"form:CadPContas"_s), nullptr);
    QApplication::setActiveWindow(janela.get());
    // Cleared so that the single message expected next can only come from the chart of accounts
    // button.
    dialogos.limpar();
    clicar(u"BtIncCtContabil"_s);
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Rotina não implementada!"_s));
}

}  // namespace teste_registers_partners_screens_cd_forne_integrado_test
