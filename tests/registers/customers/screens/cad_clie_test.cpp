// The customer register's window as the program registers it: opened by its
// menu item (Ctrl+N) and by the screens' "Inclui Clientes" path, fitting the
// maximised main window of a 1366×768 desktop on every tab, holding every
// control its engine names, answering the engine's view over its widgets,
// and handing the contacts grid and the search list to their engines on a
// real database.
#include "access/menu/niveis_acesso_menu.h"
#include "access/sessao/sessao.h"
#include "core/conexao/credenciais_bde.h"
#include "core/funcoes/excecao.h"
#include "core/interface/pesquisa/client_data_set.h"
#include "core/interface/pesquisa/screens/grade_pesquisa.h"
#include "core/interface/servicos_desktop.h"
#include "core/screens/dialogo_modal.h"
#include "core/sessao/tabela_acessos.h"
#include "core/sessao/valores_login.h"
#include "core/sessao/valores_sistema.h"
#include "params/parametros_bo.h"
#include "registers/customers/contatos_cliente.h"
#include "registers/customers/controles_cad_clie.h"
#include "registers/customers/pesquisa_clientes.h"
#include "registers/customers/screens/cad_clie.h"
#include "registers/screens/registro_telas_registers.h"
#include "shell/menu/screens/menu_itens.h"
#include "shell/menu/screens/menu_prin.h"
#include "shell/menu/valores_menu.h"
#include "shell/pesquisa/screens/pesq_cliente.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"
#include "registers/customers/screens/janela_cad_clie_teste.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>
#include <memory>

namespace teste_registers_customers_screens_cad_clie_test {

namespace {

// Exercises the customer window inside the real main window: its menu entry, tabs, named controls,
// grids, keys and field checks. Tests insert their rows first, open the window with abrir, then
// act through its by-name methods or through the Qt widgets beneath, and compare both sides to
// show that widgets and engines agree. The mode held in Estado().Opcao (such as "I", "A", "C" or
// "P") decides much of the behaviour, so tests often set it directly instead of pressing buttons.
// Dialogs are answered by a script or a registered runner, and focus changes are followed by
// processEvents so that their handlers run before a check.
class CadClie : public JanelaCadClieTeste {
protected:
    void cliente(const char* Codigo, const char* Nome)
    {
        // The one name fills both the name and the trade name; %2 is used twice and arg replaces
        // both places.
        banco.executar(QStringLiteral("INSERT INTO CLIENTE (CODCLIENTE, NOME, NOMEFANTASIA) VALUES ('%1', '%2', '%2')")
                           .arg(QLatin1String(Codigo), QString::fromUtf8(Nome)));
    }
};

}  // namespace

// Opens the window twice by different routes, then measures its tabs against the space a maximised
// window really has.
TEST_F(CadClie, CtrlNAbreUmaJanelaQueCabeEm1366EmTodasAsAbas)
{
    // Asserted, not just expected, because the next line dereferences the action.
    ASSERT_NE(janela->AcaoMenu(QStringLiteral("Clientes")), nullptr);
    EXPECT_EQ(janela->AcaoMenu(QStringLiteral("Clientes"))->shortcut(), QKeySequence(QStringLiteral("Ctrl+N")));
    TFCadClie* tela = abrir();
    ASSERT_NE(tela, nullptr);
    EXPECT_EQ(tela->windowTitle(), QStringLiteral("Cadastro de Clientes"));
    EXPECT_EQ(tela->objectName(), QStringLiteral("FCadClie"));
    EXPECT_EQ(TFCadClie::Instancia().data(), tela);

    // The screens' "Inclui Clientes" open the item: the same one window.
    AbrirTelaMenu(QStringLiteral("Clientes"));
    QApplication::processEvents();
    EXPECT_EQ(janela->TelaAberta(QStringLiteral("Clientes")), tela);
    EXPECT_EQ(janela->AreaMdi()->subWindowList().size(), 1);

    auto* sub = qobject_cast<QMdiSubWindow*>(tela->parentWidget());
    ASSERT_NE(sub, nullptr);
    sub->showMaximized();
    QApplication::processEvents();
    // What the subwindow adds around the screen is taken off the viewport, leaving the size the
    // screen itself may use.
    const QSize disponivel = janela->AreaMdi()->viewport()->size() - (sub->size() - tela->size());
    auto* abas = tela->findChild<QTabWidget*>(QStringLiteral("PageCliente"));
    ASSERT_NE(abas, nullptr);
    // Shown with the first tab, without the search bar, its list and the
    // terms group; the ophthalmic tab hidden by the settings.
    EXPECT_EQ(tela->AbaAtual(), QStringLiteral("Dados Iniciais"));
    EXPECT_FALSE(tela->Visivel(QStringLiteral("GridCliente")));
    EXPECT_FALSE(tela->Visivel(QStringLiteral("EdtPesquisa")));
    EXPECT_FALSE(tela->Visivel(QStringLiteral("GbPrazoForma")));
    EXPECT_FALSE(tela->Visivel(QStringLiteral("DadosOftalmologicos")));
    QStringList legendas;
    for (int i = 0; i < abas->count(); ++i)
        legendas << abas->tabText(i);
    // The tab widget still counts the hidden ophthalmic tab, so the captions match the full list
    // although that tab is not visible.
    EXPECT_EQ(legendas, TFCadClie::Abas());
    // In a consultation every tab opens (the history tab too).
    tela->Estado().Opcao = QStringLiteral("C");
    // The groups shown by settings and buttons, all at once.
    for (const char* grupo : {"gbContas", "GbPrazoForma", "grpTPOPadraoPrevenda", "gbConfigTributaria",
                              "CarenciaDebitoPDV", "DespesasAcessorias", "btExportar", "btReceitas"})
        tela->Mostrar(QString::fromLatin1(grupo), true);
    for (const QString& aba : TFCadClie::Abas()) {
        // Hidden by the settings used here; its size is checked in the ophthalmic tests, which
        // switch it on.
        if (aba == QStringLiteral("Dados Oftalmológicos"))
            continue;
        tela->MostrarAba(aba);
        QApplication::processEvents();
        // Confirms that the tab did open. Without this, a tab that gave way to another would be
        // measured as the wrong page.
        EXPECT_EQ(tela->AbaAtual(), aba);
        // Takes the larger of the layout's hint and the explicit minimum, width and height apart:
        // a hint of 900×500 with a minimum of 800×600 needs 900×600.
        const QSize preciso = tela->minimumSizeHint().expandedTo(tela->minimumSize());
        EXPECT_LE(preciso.width(), disponivel.width()) << aba.toStdString();
        EXPECT_LE(preciso.height(), disponivel.height()) << aba.toStdString();
    }
}

// Holds the list of names used by the engine and the widgets of the window together, so that a
// control renamed or dropped on one side fails here by name.
TEST_F(CadClie, CadaControleDoMotorEUmWidgetDaJanela)
{
    TFCadClie* tela = abrir();
    ASSERT_NE(tela, nullptr);
    for (std::string_view nome : controlesCadClie::Nomes) {
        // A string_view need not end in a null character, so its length is passed along.
        const QString n = QString::fromLatin1(nome.data(), static_cast<int>(nome.size()));
        EXPECT_TRUE(tela->ControlesNomeados().Tem(n)) << nome;
        // EXPECT_TRUE lets the loop go on after a miss; this test keeps a missing name from being
        // looked up and lets the remaining names be reported too.
        if (tela->ControlesNomeados().Tem(n)) {
            EXPECT_EQ(tela->ControlesNomeados().Controle(n)->objectName(), n);
        }
    }
    // The option buttons by their captions.
    const QPair<const char*, const char*> botoes[] = {
        {"BtInc", "&Inclusão"},     {"BtAlt", "&Alteração"},   {"BtExc", "&Exclusão"},   {"BtCons", "&Consulta"},
        {"BtPesq", "&Pesquisa"},    {"BtLista", "&Lista"},     {"BtProcura", "P&rocura"}, {"BtEtiquetas", "E&tiquetas"},
        {"BtAnterior", "A&nterior"}, {"BtProximo", "&Próximo"}, {"BtCancelar", "&Cancelar"}, {"BtOk", "&OK"},
        {"BtSair", "&Sair"},        {"BtImprimir", "&Imprimir"},
    };
    // The captions are compared with their & marks, so a changed Alt shortcut fails as well as a
    // changed word.
    for (const auto& [nome, legenda] : botoes)
        EXPECT_EQ(tela->Texto(QString::fromLatin1(nome)), QString::fromUtf8(legenda)) << nome;
}

// Writes and reads through the same by-name calls over different kinds of widget, then looks at
// some of the widgets themselves to show that the text really became a tick or a chosen item.
TEST_F(CadClie, AVisaoLeEEscreveOsControlesPeloNome)
{
    TFCadClie* tela = abrir();
    ASSERT_NE(tela, nullptr);
    struct Caso {
        const char* Controle;
        const char* Escrito;
        const char* Lido;
    };
    // Two entries are check boxes, whose text form is "S" or "N"; others are lists chosen by the
    // text of an item. The written and the expected text are separate columns though they agree in
    // these rows.
    const Caso casos[] = {
        {"Nome", "MARIA DA SILVA", "MARIA DA SILVA"},
        {"CliBloqueado", "S", "S"},
        {"Desativado", "N", "N"},
        {"MostraTipoPes", "JURÍDICA", "JURÍDICA"},
        {"cmbRegime", "REGIME NORMAL", "REGIME NORMAL"},
        {"Observacao", "linha um", "linha um"},
        {"EdCampoLivre3", "LIVRE", "LIVRE"},
    };
    for (const Caso& c : casos) {
        tela->DefinirTexto(QString::fromLatin1(c.Controle), QString::fromUtf8(c.Escrito));
        EXPECT_EQ(tela->Texto(QString::fromLatin1(c.Controle)), QString::fromUtf8(c.Lido)) << c.Controle;
    }
    EXPECT_TRUE(tela->findChild<QCheckBox*>(QStringLiteral("CliBloqueado"))->isChecked());
    // Writing the text picks the item that carries it, here the third one, index 2.
    EXPECT_EQ(tela->findChild<QComboBox*>(QStringLiteral("cmbRegime"))->currentIndex(), 2);
    // The header follows the name.
    EXPECT_EQ(tela->Texto(QStringLiteral("PNomeCliente")), QStringLiteral(" - MARIA DA SILVA"));
    EXPECT_EQ(tela->Itens(QStringLiteral("cmbDetalhe")),
              (QStringList{QString(), QStringLiteral("LUCRO REAL"), QStringLiteral("LUCRO PRESUMIDO")}));
    EXPECT_EQ(tela->Itens(QStringLiteral("MostraTipoCliente")).size(), 9);

    tela->Habilitar(QStringLiteral("CodCliente"), false);
    EXPECT_FALSE(tela->Habilitado(QStringLiteral("CodCliente")));
    tela->MostrarAba(QStringLiteral("Complementares"));
    tela->Mostrar(QStringLiteral("grpTPOPadraoPrevenda"), true);
    EXPECT_TRUE(tela->Visivel(QStringLiteral("grpTPOPadraoPrevenda")));
    tela->MostrarAba(QStringLiteral("Dados Iniciais"));
    // Qt gives the focus only to an enabled widget, so the field is enabled before it is focused.
    tela->Habilitar(QStringLiteral("EMail"), true);
    tela->Focar(QStringLiteral("EMail"));
    QApplication::processEvents();
    EXPECT_EQ(tela->Focado(), QStringLiteral("EMail"));
    // A tab page answers as its tab.
    tela->Mostrar(QStringLiteral("CampPes"), false);
    EXPECT_FALSE(tela->Visivel(QStringLiteral("CampPes")));

    // An unknown control or tab name throws instead of being ignored, so a misspelt name cannot
    // pass unnoticed.
    EXPECT_THROW(tela->Texto(QStringLiteral("NaoExiste")), EMovanta);
    EXPECT_THROW(tela->MostrarAba(QStringLiteral("Outra")), EMovanta);
}

// Checks both directions: contacts loaded by the engine appear in the widget, and a double-click
// or typed text in the widget reaches the engine.
TEST_F(CadClie, AGradeDeContatosSegueSeuMotor)
{
    cliente("00000001", "ANA");
    // Flags are stored in two forms, letters for some and numbers for others. With 'S' the quote
    // flag shows "*", while the payment-slip flag, stored as 0, starts without it.
    banco.executar(QStringLiteral(
        "INSERT INTO CLIENTECONTATOS (CODCLIENTE, CONTATO, TELEFONE, EMAIL, DEPARTAMENTO, FAX, ENVIAREMAILNFE, "
        "ENVIAREMAILORCAMENTO, ENVIAREMAILPDV, ENVIAREMAILBOLETO, ENVIAREMAILOS) VALUES ('00000001', 'JOSE', "
        "'3133334444', 'jose@x.com.br', 'COMPRAS', '', 'N', 'S', 'N', 0, 0)"));
    TFCadClie* tela = abrir();
    ASSERT_NE(tela, nullptr);
    auto* grade = tela->findChild<QTableWidget*>(QStringLiteral("GridContatos"));
    ASSERT_NE(grade, nullptr);
    // Empty: the titles and one empty row.
    EXPECT_EQ(grade->rowCount(), 1);
    EXPECT_EQ(grade->horizontalHeaderItem(0)->text(), QStringLiteral("Nome Contato"));

    tela->Contatos().PMostraDadosContatos(QStringLiteral("00000001"));
    tela->MostrarAba(QStringLiteral("Contatos"));  // showing the tab mirrors the engine
    QApplication::processEvents();
    // One row for the stored contact and one empty row after it, where a new contact can be typed.
    ASSERT_EQ(grade->rowCount(), 2);
    EXPECT_EQ(grade->item(0, 0)->text(), QStringLiteral("JOSE"));
    EXPECT_EQ(grade->item(0, 2)->text(), QStringLiteral("jose@x.com.br"));
    // The columns are asked of the engine, so the test does not depend on the order of the flag
    // columns.
    const int orcamento = tela->Contatos().ColunaDaFlag(TContatosCliente::Flag::Orcamento);
    const int boleto = tela->Contatos().ColunaDaFlag(TContatosCliente::Flag::Boleto);
    EXPECT_EQ(grade->item(0, orcamento)->text(), QStringLiteral("*"));
    EXPECT_EQ(grade->horizontalHeaderItem(orcamento)->text(), tela->Contatos().Titulos().at(orcamento));
    // A flag cell is not edited in place; a double-click switches it.
    EXPECT_FALSE(grade->item(0, boleto)->flags() & Qt::ItemIsEditable);
    // The window and the contacts engine each keep a mode of their own; both are put in alteration
    // before the cell is switched.
    tela->Estado().Opcao = QStringLiteral("A");
    tela->Contatos().SetOpcao(QStringLiteral("A"));
    emit grade->cellDoubleClicked(0, boleto);
    EXPECT_EQ(grade->item(0, boleto)->text(), QStringLiteral("*"));
    // The engine's rows run one ahead of the widget's: item(0, …) on screen is Celula(1, …), and
    // the new name typed in item(1, 0) is read from Celula(2, 0).
    EXPECT_EQ(tela->Contatos().Celula(1, boleto), QStringLiteral("*"));
    // Typing a name reaches the engine's cell, cut to its length.
    grade->item(1, 0)->setText(QString(60, u'B'));
    EXPECT_EQ(tela->Contatos().Celula(2, 0), QString(TContatosCliente::kTamanhoNome, u'B'));
    EXPECT_EQ(grade->item(1, 0)->text(), QString(TContatosCliente::kTamanhoNome, u'B'));
}

// Takes the search bar through its kinds of filter, the wheel, the column settings and the way
// out, using one open window throughout.
TEST_F(CadClie, ABarraDePesquisaListaPeloMotor)
{
    cliente("00000001", "SILVA MATERIAIS");
    cliente("00000002", "SILVEIRA E FILHOS");
    cliente("00000003", "COSTA LTDA");
    TFCadClie* tela = abrir();
    ASSERT_NE(tela, nullptr);
    auto* grade = tela->findChild<TGradePesquisa*>(QStringLiteral("GridCliente"));
    ASSERT_NE(grade, nullptr);
    struct Caso {
        int Tipo;
        const char* Texto;
        int Linhas;
    };
    // "silv" matches the beginnings of SILVA MATERIAIS and SILVEIRA E FILHOS, giving two rows;
    // "LTDA" stands at the end of COSTA LTDA and is found only by the containing kind.
    const Caso casos[] = {
        {0, "silv", 2},   // "Iniciado por", upper-cased
        {1, "LTDA", 1},   // "Contendo"
        {0, "ZZZ", 0},    // nothing: the warning
    };
    for (const Caso& c : casos) {
        dialogos.limpar();
        tela->findChild<QComboBox*>(QStringLiteral("cbTipoFiltro"))->setCurrentIndex(c.Tipo);
        tela->DefinirTexto(QStringLiteral("EdtPesquisa"), QString::fromLatin1(c.Texto));
        tela->findChild<QAbstractButton*>(QStringLiteral("BtLocalizar"))->click();
        // The search empties its box, whether or not it found anyone.
        EXPECT_EQ(tela->Texto(QStringLiteral("EdtPesquisa")), QString()) << c.Texto;
        // A search without result leaves the data set closed, which counts as zero rows here
        // without asking the grid's model.
        const int linhas = tela->Pesquisa().QConsClie().Active() ? grade->model()->rowCount() : 0;
        EXPECT_EQ(linhas, c.Linhas) << c.Texto;
        if (c.Linhas == 0) {
            EXPECT_EQ(dialogos.textos(),
                      QStringList{QStringLiteral("Não existem clientes cadastrados com esses dados.")});
        }
    }
    // The box was emptied by the last search, so "Iniciado por" now runs with no text and lists
    // everyone: the three inserted customers and the walk-in one make four.
    tela->findChild<QComboBox*>(QStringLiteral("cbTipoFiltro"))->setCurrentIndex(0);
    tela->findChild<QAbstractButton*>(QStringLiteral("BtLocalizar"))->click();
    ASSERT_EQ(grade->model()->rowCount(), 4);  // with the walk-in customer the window keeps
    const int nome = grade->IndiceColuna(QStringLiteral("NOME"));
    ASSERT_GE(nome, 0);
    EXPECT_EQ(grade->TextoCelula(0, nome), QStringLiteral("CLIENTE AVULSO"));
    // The e-mail kind writes the text in lower case.
    tela->DefinirTexto(QStringLiteral("EdtPesquisa"), QStringLiteral("ANA@X"));
    // The text is written before the kind is changed, so it is the change itself that must turn
    // ANA@X into ana@x.
    tela->findChild<QComboBox*>(QStringLiteral("cbTipoFiltro"))->setCurrentIndex(2);
    EXPECT_EQ(tela->Texto(QStringLiteral("EdtPesquisa")), QStringLiteral("ana@x"));
    // The wheel over the focused list walks its rows.
    grade->show();
    grade->setFocus();
    grade->setCurrentIndex(grade->model()->index(0, nome));
    QApplication::processEvents();
    // An angle of 120 is one notch of a common wheel, negative towards the user. From row 0, two
    // notches down reach rows 1 and 2, and one up goes back to row 1.
    for (const auto& [passo, linha] : {QPair<int, int>{-120, 1}, {-120, 2}, {120, 1}}) {
        QWheelEvent roda(QPointF(5, 5), grade->viewport()->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, passo),
                         Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(grade->viewport(), &roda);
        EXPECT_EQ(grade->currentIndex().row(), linha);
    }
    // "Configurar Pesquisa": only the administrators; the list takes the
    // columns saved.
    banco.executar(QStringLiteral("INSERT INTO CONFPESQUISA (TABELA, CAMPOS) VALUES ('CLIENTE', 'NOME#CODCLIENTE#')"));
    QAction* configurar = tela->findChild<QAction*>(QStringLiteral("PesquisaConfigurar"));
    ASSERT_NE(configurar, nullptr);
    // The refused try comes first and must leave the columns alone; the same action run as ADMIN
    // then reads the saved ones.
    ValoresLogin().UsuarioLogado = QStringLiteral("JOAO");
    dialogos.limpar();
    configurar->trigger();
    EXPECT_EQ(dialogos.textos(),
              QStringList{QStringLiteral("Você não tem acesso a configuração dos campos de pesquisa.")});
    EXPECT_NE(grade->Colunas().first().Campo, QStringLiteral("NOME"));
    ValoresLogin().UsuarioLogado = QStringLiteral("ADMIN");
    dialogos.limpar();
    configurar->trigger();
    EXPECT_TRUE(dialogos.textos().isEmpty());
    ASSERT_FALSE(grade->Colunas().isEmpty());
    // The saved text is a list of fields closed by "#", so 'NOME#CODCLIENTE#' puts NOME in the
    // first column.
    EXPECT_EQ(grade->Colunas().first().Campo, QStringLiteral("NOME"));
    // Voltar closes the list.
    tela->findChild<QAbstractButton*>(QStringLiteral("BtVoltar"))->click();
    EXPECT_FALSE(tela->Pesquisa().QConsClie().Active());
}

// Sends real keys to the focused widget and follows their effects on the last key kept, the
// find-by cycle, the move between tabs and the closing of the window.
TEST_F(CadClie, TeclasDaJanelaPeloMotorDeTeclas)
{
    TFCadClie* tela = abrir();
    ASSERT_NE(tela, nullptr);
    // The fields open for an inclusion.
    tela->Clicar(QStringLiteral("BtInc"));
    tela->Focar(QStringLiteral("Nome"));
    QApplication::processEvents();
    QWidget* nome = tela->findChild<QWidget*>(QStringLiteral("Nome"));
    // Tab is kept as the last key, so that an exit tells it from a click.
    QTest::keyPress(nome, Qt::Key_Tab);
    // The key is kept by its character code, 9 for Tab, and not by Qt's own key number.
    EXPECT_EQ(tela->Estado().UltimaTecla, 9);
    // Tab has already moved the focus, so the release is sent to the new holder, as a keyboard
    // would do; it sets the kept key back to 0.
    QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(tela->Estado().UltimaTecla, 0);

    // F7 in a consultation before a customer is found: the find-by cycle.
    tela->Estado().Opcao = QStringLiteral("C");
    // Starts the cycle from the code: of the four search fields it is the one set open, so the
    // first F7 must move on to CGCCPF.
    tela->Habilitar(QStringLiteral("CodCliente"), true);
    tela->Habilitar(QStringLiteral("Estado"), false);
    struct Passo {
        const char* Campo;
        const char* Status;
    };
    // The status text announces the next stop, not the current one: with CGCCPF open it offers the
    // trade name, which the following step then opens. The fourth step returns to the code and
    // closes the circle.
    const Passo passos[] = {
        {"CGCCPF", "Para procurar pelo nome fantasia tecle F7"},
        {"NomeFantasia", "Para procurar pelo telefone tecle F7"},
        {"Fone", "Para procurar pelo código tecle F7"},
        {"CodCliente", "Para procurar pelo CNPJ/CPF tecle F7"},
    };
    // Starting from another tab makes the first F7 also prove that it brings "Dados Iniciais"
    // back.
    tela->MostrarAba(QStringLiteral("Complementares"));
    for (const Passo& p : passos) {
        // With no focused widget the key goes to the window itself.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : tela, Qt::Key_F7);
        QApplication::processEvents();
        EXPECT_EQ(tela->AbaAtual(), QStringLiteral("Dados Iniciais"));
        // Exactly one of the four fields may be open at a time; qstrcmp gives 0 for the field
        // expected in this step.
        for (const char* c : {"CodCliente", "CGCCPF", "NomeFantasia", "Fone"})
            EXPECT_EQ(tela->Habilitado(QString::fromLatin1(c)), qstrcmp(c, p.Campo) == 0) << p.Campo << " " << c;
        EXPECT_EQ(tela->Focado(), QString::fromLatin1(p.Campo));
        EXPECT_EQ(tela->Texto(QStringLiteral("StatusPainel1")), QString::fromUtf8(p.Status));
    }

    // Up on the first field of a tab goes to the last one of the tab before
    // (back in the inclusion, with a free field given a caption).
    tela->Estado().Opcao = QStringLiteral("I");
    // The personal tab depends on having a visible free field, and PVerificaAbaCamposPessoais
    // works that out anew. Without these two calls the last row of the table below would have no
    // field to start from.
    tela->Mostrar(QStringLiteral("EdCampoLivre1"), true);
    tela->PVerificaAbaCamposPessoais();
    struct Subida {
        const char* Aba;
        const char* De;
        const char* AbaDepois;
        const char* Para;
    };
    const Subida subidas[] = {
        {"Complementares", "CodClasCli", "Dados Iniciais", "InscEst"},
        {"Cobrança/Entrega/NF-e", "EnderecoCob", "Complementares", "EMail"},
        {"Campos Pessoais", "EdCampoLivre1", "Cobrança/Entrega/NF-e", "CepEnt"},
    };
    for (const Subida& s : subidas) {
        tela->MostrarAba(QString::fromUtf8(s.Aba));
        tela->Focar(QString::fromLatin1(s.De));
        QApplication::processEvents();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        QApplication::processEvents();
        EXPECT_EQ(tela->AbaAtual(), QString::fromUtf8(s.AbaDepois)) << s.De;
        EXPECT_EQ(tela->Focado(), QString::fromLatin1(s.Para)) << s.De;
    }

    // Esc at idle with no customer shown closes the window.
    dialogos.responder(true);
    tela->Clicar(QStringLiteral("BtCancelar"));
    // A QPointer turns null when its object is destroyed, so it can be tested afterwards where the
    // plain pointer could not.
    QPointer<TFCadClie> guarda(tela);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QApplication::processEvents();
    // processEvents does not carry out deleteLater requests, so the deferred deletions are sent by
    // hand before the pointer is checked.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guarda.isNull());
}

namespace {

// The history screen's frame, as that screen registers it.
class HistoricoFalso : public IHistoricoClientePesquisa {
public:
    // The frame is a child of the given widget, which thereby owns it; the fake keeps a plain
    // pointer and does not delete it.
    explicit HistoricoFalso(QWidget* Pai) : quadro_(new QWidget(Pai))
    {
        quadro_->setObjectName(QStringLiteral("FHistoricoCli"));
    }
    QWidget* Quadro() override { return quadro_; }
    bool Inicializado() const override { return false; }
    void Inicializa() override {}
    void DefinirCodCliente(const QString& Codigo) override { codigo = Codigo; }
    // Copies the code given earlier, so a right value here shows both that the load was asked for
    // and that the code was set before it.
    void CarregaCliente() override { carregado = codigo; }
    void AtivaPaginaHistorico() override {}
    void CarregaHistorico() override {}

    // Static because the window receives the object from the factory and the test has no pointer
    // to it. The values outlive a window, so the test clears the loaded one before using it.
    static inline QString codigo;
    static inline QString carregado;

private:
    QWidget* quadro_;
};

}  // namespace

// Registers a factory for the history screen, then shows that its frame sits inside the tab's page
// and when it is told to load a customer.
TEST_F(CadClie, AAbaHistoricoEmbuteOQuadroDoHistorico)
{
    // The factory has to be there before the window opens, and it can be withdrawn straight
    // afterwards: the window already has its frame by then.
    Registro<historicoClientePesquisa::Fabrica>::registrar(
        [](QWidget* Pai) -> std::unique_ptr<IHistoricoClientePesquisa> {
            return std::make_unique<HistoricoFalso>(Pai);
        });
    TFCadClie* tela = abrir();
    Registro<historicoClientePesquisa::Fabrica>::registrar({});
    ASSERT_NE(tela, nullptr);
    QWidget* pagina = tela->findChild<QWidget*>(QStringLiteral("Historico"));
    ASSERT_NE(pagina, nullptr);
    QWidget* quadro = pagina->findChild<QWidget*>(QStringLiteral("FHistoricoCli"));
    ASSERT_NE(quadro, nullptr);
    EXPECT_EQ(quadro->parentWidget(), pagina);

    // Out of alteration, consultation and search the tab gives way to
    // "Dados Iniciais"; in them it loads the customer on screen.
    HistoricoFalso::carregado.clear();
    tela->DefinirTexto(QStringLiteral("CodCliente"), QStringLiteral("00000007"));
    struct Caso {
        const char* Opcao;
        const char* Aba;
        const char* Carregado;
    };
    // The first two modes must send the tab back and load nothing; the consultation comes last, so
    // the recorded code is still empty when they are checked.
    const Caso casos[] = {{"", "Dados Iniciais", ""}, {"I", "Dados Iniciais", ""}, {"C", "Histórico", "00000007"}};
    for (const Caso& c : casos) {
        // Leaves for a third tab first, so that in each round asking for the history tab is a real
        // change of tab.
        tela->MostrarAba(QStringLiteral("Complementares"));
        tela->Estado().Opcao = QString::fromLatin1(c.Opcao);
        tela->MostrarAba(QStringLiteral("Histórico"));
        EXPECT_EQ(tela->AbaAtual(), QString::fromUtf8(c.Aba)) << c.Opcao;
        EXPECT_EQ(HistoricoFalso::carregado, QString::fromLatin1(c.Carregado)) << c.Opcao;
    }
}

// Covers the aids around the fields: bold captions, telephone layout, the remark's hint, the
// status panel and the passage from the delivery CEP to the personal tab.
TEST_F(CadClie, AuxiliosDosCamposECaptionsEmNegrito)
{
    // The pieces are spliced into the VALUES list: 'EMAIL', 1 makes the e-mail required and
    // 'TELEFONE', 0 leaves the telephone optional, which is why lbEMail is expected bold and
    // lbFone is not.
    for (const char* regra : {"'EMAIL', 1", "'TELEFONE', 0"})
        banco.executar(QStringLiteral("UPDATE OR INSERT INTO CAMPOSOBRIGATORIOS (ROTINA, CAMPO, OBRIGATORIO) VALUES "
                                      "('CLIENTE', %1) MATCHING (ROTINA, CAMPO)")
                           .arg(QLatin1String(regra)));
    TFCadClie* tela = abrir();
    ASSERT_NE(tela, nullptr);
    // Bold: the fields every customer needs and the required ones.
    const QPair<const char*, bool> rotulos[] = {{"lbCodCliente", true}, {"lbCidade", true}, {"lbEMail", true},
                                                {"lbFone", false},      {"lbEndereco", true}, {"lbEnderecoNfe", false}};
    for (const auto& [rotulo, negrito] : rotulos)
        EXPECT_EQ(tela->ControlesNomeados().Controle(QString::fromLatin1(rotulo))->font().bold(), negrito) << rotulo;

    // Entering a phone leaves its digits; leaving the fax lays it out.
    tela->Clicar(QStringLiteral("BtInc"));
    // Both texts are written while the fields lack the focus, one laid out and one bare, so that
    // the changes seen next come from entering and leaving.
    tela->DefinirTexto(QStringLiteral("Fone"), QStringLiteral("(31)3333-4444"));
    tela->DefinirTexto(QStringLiteral("Fax"), QStringLiteral("3133334444"));
    tela->Focar(QStringLiteral("Fone"));
    QApplication::processEvents();
    EXPECT_EQ(tela->Texto(QStringLiteral("Fone")), QStringLiteral("3133334444"));
    tela->Focar(QStringLiteral("Fax"));
    QApplication::processEvents();
    // Entering a field that holds bare digits changes nothing; the brackets and the dash come when
    // the focus moves on to the name.
    EXPECT_EQ(tela->Texto(QStringLiteral("Fax")), QStringLiteral("3133334444"));
    tela->Focar(QStringLiteral("Nome"));
    QApplication::processEvents();
    EXPECT_EQ(tela->Texto(QStringLiteral("Fax")), QStringLiteral("(31)3333-4444"));

    // The remark shows its hint while focused and keeps Enter as a new line.
    tela->MostrarAba(QStringLiteral("Complementares"));
    tela->Focar(QStringLiteral("Observacao"));
    QApplication::processEvents();
    EXPECT_TRUE(tela->Visivel(QStringLiteral("DicaLabel")));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("A"));
    // Enter would move on in an ordinary field; here the text must come out as two lines, "A\nB",
    // which also shows that the focus stayed.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("B"));
    EXPECT_EQ(tela->Texto(QStringLiteral("Observacao")), QStringLiteral("A\nB"));
    tela->Focar(QStringLiteral("EMail"));
    QApplication::processEvents();
    EXPECT_FALSE(tela->Visivel(QStringLiteral("DicaLabel")));

    // Status panel 1 by the tab entered and the mode.
    struct Caso {
        const char* Opcao;
        const char* Aba;
        const char* Status;
    };
    const Caso casos[] = {
        {"I", "Dados Iniciais", "*** Para procurar o endereço pelo CEP - Tecle F9 ***"},
        {"P", "Dados Iniciais", ""},
        {"A", "Dados Iniciais", "Para procurar pelo CNPJ/CPF tecle F7"},
        {"A", "Complementares", ""},
    };
    for (const Caso& c : casos) {
        const bool iniciais = QString::fromUtf8(c.Aba) == QStringLiteral("Dados Iniciais");
        // The panel is written when a tab is entered, so the test first goes to a different tab,
        // then sets the mode, and only then enters the tab under test.
        tela->MostrarAba(iniciais ? QStringLiteral("Cartões") : QStringLiteral("Dados Iniciais"));
        tela->Estado().Opcao = QString::fromLatin1(c.Opcao);
        tela->MostrarAba(QString::fromUtf8(c.Aba));
        EXPECT_EQ(tela->Texto(QStringLiteral("StatusPainel1")), QString::fromUtf8(c.Status)) << c.Opcao << c.Aba;
    }

    // With every free field hidden the personal tab is hidden, and Enter in
    // the delivery CEP leaves the focus where it is.
    for (int n = 1; n <= 10; ++n)
        tela->Mostrar(QStringLiteral("EdCampoLivre%1").arg(n), false);
    // Hiding the fields does not by itself settle the tab; this call looks at them again and
    // decides whether the tab is shown.
    tela->PVerificaAbaCamposPessoais();
    EXPECT_FALSE(tela->Visivel(QStringLiteral("CampPes")));
    tela->MostrarAba(QStringLiteral("Cobrança/Entrega/NF-e"));
    tela->Focar(QStringLiteral("CepEnt"));
    QApplication::processEvents();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(tela->Focado(), QStringLiteral("CepEnt"));
    // With one shown, Enter there goes to it (past a delivery CEP given).
    tela->DefinirTexto(QStringLiteral("CepEnt"), QStringLiteral("30100-000"));
    // The second field is shown while the first stays hidden, so the focus must go to the first
    // visible field and not simply to number 1.
    tela->Mostrar(QStringLiteral("EdCampoLivre2"), true);
    tela->PVerificaAbaCamposPessoais();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(tela->AbaAtual(), QStringLiteral("Campos Pessoais"));
    EXPECT_EQ(tela->Focado(), QStringLiteral("EdCampoLivre2"));
}

// Leaves address fields by Enter or by moving the focus away, and compares the message and where
// the focus ends. How a field is left matters: an empty Bairro is refused on Enter but not on a
// move away.
TEST_F(CadClie, SaidasDosCamposDeEnderecoRodamSuasChecagens)
{
    TFCadClie* tela = abrir();
    ASSERT_NE(tela, nullptr);
    tela->Clicar(QStringLiteral("BtInc"));
    struct Caso {
        const char* Campo;
        const char* Texto;
        bool Enter;
        const char* Mensagem;  // empty: accepted
    };
    const Caso casos[] = {
        {"edtNumero", "", false, "Número não pode ficar em branco."},  // any exit
        {"edtNumero", "12A", false, ""},
        {"Bairro", "", true, "Bairro não pode ficar em branco."},
        {"Bairro", "", false, ""},  // a click away asks nothing
        {"edtNumeroCob", "", true, ""},  // the billing number waits for the save
    };
    for (const Caso& c : casos) {
        const QString campo = QString::fromLatin1(c.Campo);
        // The billing fields are on another tab and are told by their ending "Cob"; a field has to
        // be on the open tab to take the focus.
        tela->MostrarAba(campo.endsWith(QStringLiteral("Cob")) ? QStringLiteral("Cobrança/Entrega/NF-e")
                                                               : QStringLiteral("Dados Iniciais"));
        tela->DefinirTexto(campo, QString::fromUtf8(c.Texto));
        tela->Focar(campo);
        QApplication::processEvents();
        // Cleared after the field is entered, so that messages from the previous round's exits are
        // not counted against this one.
        dialogos.limpar();
        if (c.Enter)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        else
            tela->Focar(QStringLiteral("Contato"));
        QApplication::processEvents();
        // An empty expected message has a null first character and means that the exit is
        // accepted. A refused exit must also put the focus back in the field.
        if (*c.Mensagem) {
            EXPECT_EQ(dialogos.textos(), QStringList{QString::fromUtf8(c.Mensagem)}) << c.Campo;
            EXPECT_EQ(tela->Focado(), campo) << c.Campo;
        } else {
            EXPECT_TRUE(dialogos.textos().isEmpty()) << c.Campo << " " << dialogos.textos().join(u'|').toStdString();
        }
        // Moves to a neutral field before the next round. If the field left is still refused, its
        // message is wiped by the next limpar.
        tela->Focar(QStringLiteral("Nome"));
        QApplication::processEvents();
    }
}

// Works the two pop-up groups of the "Complementares" tab from opening to closing, and checks what
// they leave in the window.
TEST_F(CadClie, ContasPorFilialEPrazosPermitidosPelaJanela)
{
    // A second branch, so that the account list has more than one row and the right one must be
    // handed back.
    banco.executar(QStringLiteral("INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA) VALUES ('02', 'FILIAL NORTE')"));
    banco.executar(QStringLiteral("INSERT INTO CONTACT (CONTAREDU, CONTAANAL, DESCRICAO) VALUES (110, '1.1.0', "
                                  "'CLIENTES')"));
    // Makes three terms, 001 PRAZO 1 to 003 PRAZO 3; the single arg(i) fills both places in the
    // text.
    for (int i = 1; i <= 3; ++i)
        banco.executar(QStringLiteral("INSERT INTO CONDPAG (CODPRAZO, DESCRICAO, DESATIVADO) VALUES ('00%1', "
                                      "'PRAZO %1', 'N')")
                           .arg(i));
    banco.executar(QStringLiteral("INSERT INTO FORPGTO (CODFORMA, DESCFORMA) VALUES ('01', 'DINHEIRO')"));
    TFCadClie* tela = abrir();
    ASSERT_NE(tela, nullptr);
    tela->Clicar(QStringLiteral("BtInc"));
    tela->MostrarAba(QStringLiteral("Complementares"));

    // The list of accounts per branch: Enter on an empty account offers the
    // chart of accounts; the choice fills the row; closing hands the logged
    // branch's account to "Conta Contábil".
    tela->Clicar(QStringLiteral("btListarContas"));
    ASSERT_TRUE(tela->Visivel(QStringLiteral("gbContas")));
    auto* contas = tela->findChild<QTableWidget*>(QStringLiteral("GridContas"));
    auto* plano = tela->findChild<QTableWidget*>(QStringLiteral("ListaContas"));
    ASSERT_GE(contas->rowCount(), 2);
    contas->setFocus();
    // Row 0 is the first branch and column 1 its account, still empty; that is the cell from which
    // Enter opens the chart of accounts.
    contas->setCurrentCell(0, 1);
    QTest::keyClick(contas, Qt::Key_Return);
    ASSERT_TRUE(plano->isVisible());
    ASSERT_GE(plano->rowCount(), 1);
    EXPECT_EQ(plano->item(0, 1)->text(), QStringLiteral("CLIENTES"));
    emit plano->cellDoubleClicked(0, 0);
    EXPECT_FALSE(plano->isVisible());
    // The choice fills two cells: the reduced number 110 in the account column and its description
    // beside it. The analytic number 1.1.0 is not the one used.
    EXPECT_EQ(contas->item(0, 1)->text(), QStringLiteral("110"));
    EXPECT_EQ(contas->item(0, 2)->text(), QStringLiteral("CLIENTES"));
    tela->Clicar(QStringLiteral("btFecharContas"));
    EXPECT_FALSE(tela->Visivel(QStringLiteral("gbContas")));
    // Closing the list carries the account across; the row just filled must be that of the logged
    // branch for 110 to appear here.
    EXPECT_EQ(tela->Texto(QStringLiteral("CtCtBred")), QStringLiteral("110"));

    // The allowed terms and forms: the group lists them; what is checked
    // and confirmed closes it.
    tela->Clicar(QStringLiteral("BtIncPrazoForma"));
    ASSERT_TRUE(tela->Visivel(QStringLiteral("GbPrazoForma")));
    auto* prazos = tela->findChild<QListWidget*>(QStringLiteral("CheckListPr"));
    auto* formas = tela->findChild<QListWidget*>(QStringLiteral("CheckListFr"));
    ASSERT_EQ(prazos->count(), 3);
    ASSERT_EQ(formas->count(), 1);
    prazos->item(2)->setCheckState(Qt::Checked);
    formas->item(0)->setCheckState(Qt::Checked);
    tela->Clicar(QStringLiteral("BtConfPrFr"));
    EXPECT_FALSE(tela->Visivel(QStringLiteral("GbPrazoForma")));
    // Opened again, the confirmed items stay checked.
    tela->Clicar(QStringLiteral("BtIncPrazoForma"));
    // The same widgets are looked at after a close and a new opening. One unchecked term is
    // examined too, so a list that ticked everything would fail.
    EXPECT_EQ(prazos->item(2)->checkState(), Qt::Checked);
    EXPECT_EQ(prazos->item(0)->checkState(), Qt::Unchecked);
    EXPECT_EQ(formas->item(0)->checkState(), Qt::Checked);
    // Leaving the tab drops the group.
    tela->MostrarAba(QStringLiteral("Dados Iniciais"));
    EXPECT_FALSE(tela->Visivel(QStringLiteral("GbPrazoForma")));
}

// Covers what the document checks ask of the window: the right mask for a CNPJ or a CPF, and a
// yes-or-no question with a list of customers.
TEST_F(CadClie, OQueAsChecagensPedemDaPropriaJanela)
{
    TFCadClie* tela = abrir();
    ASSERT_NE(tela, nullptr);
    auto* documento = tela->findChild<QLineEdit*>(QStringLiteral("CGCCPF"));
    // True stands for the CNPJ, with 14 digits, and false for the CPF, with 11. In a Qt mask each
    // 9 takes a digit, and the character after the semicolon is shown in the empty places.
    const QPair<bool, const char*> mascaras[] = {{true, "99.999.999/9999-99;_"}, {false, "999.999.999-99;_"}};
    for (const auto& [cnpj, mascara] : mascaras) {
        tela->DefinirMascaraDocumento(cnpj);
        EXPECT_EQ(documento->inputMask(), QString::fromLatin1(mascara));
    }

    // The customers sharing a document, asked over with "Sim" and "Não".
    for (const bool sim : {true, false}) {
        QStringList vistos;
        // Runs in place of the modal loop: it reads the dialog's title, question and rows, presses
        // the button for this round and returns the result, so nothing waits for a user.
        Registro<dialogoModal::Executor>::registrar([&vistos, sim](QDialog& d) {
            vistos << d.windowTitle() << d.findChild<QLabel*>(QStringLiteral("LbPergunta"))->text();
            auto* grade = d.findChild<QTableWidget*>(QStringLiteral("GridClientes"));
            for (int l = 0; l < grade->rowCount(); ++l)
                vistos << grade->item(l, 0)->text() + QStringLiteral(" ") + grade->item(l, 1)->text();
            d.findChild<QAbstractButton*>(sim ? QStringLiteral("BtSim") : QStringLiteral("BtNao"))->click();
            return d.result();
        });
        // The call must return true after "Sim" and false after "Não", so the expected value is
        // the loop's own variable.
        EXPECT_EQ(tela->ConfirmarListaClientes(QStringLiteral("Já existem clientes com este CPF."),
                                               {{QStringLiteral("00000001"), QStringLiteral("ANA")},
                                                {QStringLiteral("00000002"), QStringLiteral("BIA")}}),
                  sim);
        // The texts were gathered in reading order, title, question, then a line for each
        // customer, so the comparison also fixes the order of the rows.
        EXPECT_EQ(vistos, (QStringList{QStringLiteral("Atenção"),
                                       QStringLiteral("Já existem clientes com este CPF."),
                                       QStringLiteral("00000001 ANA"), QStringLiteral("00000002 BIA")}));
    }
}

}  // namespace teste_registers_customers_screens_cad_clie_test
