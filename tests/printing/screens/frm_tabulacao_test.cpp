/*
 * Drives a print-layout editor through its widgets and compares what the screen shows with the
 * rows left in the table. A small concrete editor supplies the setting and the memory fields that
 * the base form asks of a subclass, while the fixture seeds rows, opens the screen and finds
 * widgets by object name. Rows go in before the screen opens, because the lists are filled from
 * the table at that point. List and grid changes then stay on the screen until BtAceita writes
 * them, whereas the register tab writes on its own OK or on a confirmed deletion. Messages pile up
 * in dialogos, so a test clears it before counting those of a later step.
 */
#include "printing/screens/frm_tabulacao.h"

#include "core/screens/num_edit.h"
#include "support/tela_tabulacao_teste.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <gmock/gmock.h>
#include <stdexcept>
#include <gtest/gtest.h>

namespace teste_printing_screens_frm_tabulacao_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// A member of the family as the concrete editors are built: its profile, a
// setting on the "Tabulação" tab kept in a fixed row, and memory fields.
class TFTabTeste : public TFrmTabulacao {
public:
    // The base takes ownership of the editor object, which it receives already built for the given
    // connection and profile.
    explicit TFTabTeste(TCustomConnection* Banco, const TPerfilEditorTabulacao& Perfil)
        : TFrmTabulacao(std::make_unique<TEditorTabulacao>(Banco, Perfil))
    {
        setObjectName(QStringLiteral("FTabTeste"));
        // Being a child of AreaConfiguracoes, the edit is destroyed by Qt together with the form,
        // so the class needs no destructor.
        QtdItens = new TNumEdit(AreaConfiguracoes);
        QtdItens->setObjectName(QStringLiteral("QtdItens"));
        QtdItens->SetDecimals(0);
        LayoutConfiguracoes->addWidget(QtdItens);
        // Must stay last, and in this constructor. LeConfiguracoes writes through QtdItens, which
        // has no value until the lines above run, and virtual calls reach this class's overrides
        // only once the base constructor has finished.
        FormCreate();
    }
    TNumEdit* QtdItens;
    // When true, the next accept fails in GravaCamposFixos, which lets a test check what is left
    // of the work done before it.
    bool falharFixos = false;

protected:
    // A fixed row keeps its setting in the TAMANHO column: the standard layout's row has size 20,
    // so the edit opens showing 20.
    void LeConfiguracoes() override { QtdItens->SetValue(Editor().ValorFixo(QStringLiteral("Qtd. De Itens"))); }
    void GravaCamposFixos() override
    {
        // Thrown before the fixed row is touched. The text matters, because the failure test
        // expects it word for word in the error dialogue.
        if (falharFixos)
            throw std::runtime_error("lock conflict on no wait transaction");
        // The false ends up as "N" in the printed flag, which is why a row seeded with an empty
        // flag reads "6:Qtd. De Itens:N" after an accept. The number goes to TAMANHO.
        Editor().GravarCampoFixo(QStringLiteral("Qtd. De Itens"), false, static_cast<int>(QtdItens->Value()));
    }
    QStringList CamposMemoria() const override
    {
        // Given out of alphabetical order on purpose of the picker test: sorted, "CAMPOLIVRExx"
        // comes first and "Total Item" moves from row 0 to row 1.
        return {EntradaCampoMemoria(QStringLiteral("Total Item"), QStringLiteral("Total do Item")),
                EntradaCampoMemoria(QStringLiteral("CAMPOLIVRExx"), QStringLiteral("Imprime qualquer texto"))};
    }
};

class FrmTabulacao : public TesteTelaTabulacao {
protected:
    // Hides the base method of the same name to give the table a default. The qualified call
    // inside is needed, since an unqualified one would call this method again without end.
    void campo(const CampoTabulacao& c, const QString& tabela = QStringLiteral("TABULANF"))
    {
        TesteTelaTabulacao::campo(c, tabela);
    }
    // The invoice layout of the tests: three fields printed, two not, and a
    // fixed row after them.
    void leiautePadrao()
    {
        // A row that does not set .impresso counts as printed, as the expected "1:Numero Nota
        // Fiscal:S" shows.
        campo({.posicao = 1, .nome = "Numero Nota Fiscal", .linha = 2, .coluna = 70, .tamanho = 6});
        campo({.posicao = 2, .nome = "Data do Movimento", .linha = 1, .coluna = 10, .tamanho = 10});
        campo({.posicao = 3, .nome = "Total Item", .produto = "S", .linha = 1, .coluna = 60, .tamanho = 12, .decimais = 2});
        // "Valor 1" stands before "Extenso 1" by position but after it by name, so the list of
        // fields not printed can be seen to sort by name rather than by position.
        campo({.posicao = 4, .nome = "Valor 1", .impresso = "N", .linha = 5, .coluna = 7});
        campo({.posicao = 5, .nome = "Extenso 1", .impresso = "N"});
        // The fixed row has an empty printed flag and the highest position, 6. It appears in
        // neither list, but it still counts when a new row looks for its position.
        campo({.posicao = 6, .nome = "Qtd. De Itens", .impresso = "", .fixo = "S", .tamanho = 20});
    }
    void abrir(const TPerfilEditorTabulacao& perfil = TPerfilEditorTabulacao::NotaFiscal())
    {
        mostrar(new TFTabTeste(&bde, perfil));
    }
    // The cast is unchecked and holds because abrir creates a TFTabTeste. Call it only after
    // abrir.
    TFTabTeste* teste() { return static_cast<TFTabTeste*>(tela.data()); }
    QListWidget* impressos() { return w<QListWidget>("LbImpressos"); }
    QListWidget* naoImpressos() { return w<QListWidget>("LbNaoImpressos"); }
    // A key pressed where the focus is put first.
    void tecla(QWidget* alvo, Qt::Key k)
    {
        // Moves the focus as a user would before typing, so that a handler that looks at the
        // focused widget sees the target.
        alvo->setFocus();
        QTest::keyClick(alvo, k);
    }
    // A key pressed wherever the focus is.
    void teclaNaTela(Qt::Key k)
    {
        // focusWidget is null when no child has had the focus; the key then goes to the form
        // itself.
        QWidget* foco = tela->focusWidget();
        QTest::keyClick(foco ? foco : static_cast<QWidget*>(tela.data()), k);
    }
    // Gives the table as "position:name:printed flag" entries in position order, so one comparison
    // covers order, gaps and flags.
    std::string posicoes() { return TesteTelaTabulacao::posicoes(QStringLiteral("TABULANF")); }
};

TEST_F(FrmTabulacao, AbreComAsListasEAGradeDaTabela)
{
    leiautePadrao();
    abrir();

    EXPECT_EQ(tela->windowTitle(), QStringLiteral("Tabulação de Nota Fiscal"));
    EXPECT_EQ(w<QTabWidget>("PageControl1")->currentIndex(), 0);
    EXPECT_THAT(itens(impressos()), ElementsAre("Numero Nota Fiscal", "Data do Movimento", "Total Item"));
    EXPECT_THAT(itens(naoImpressos()), ElementsAre("Extenso 1", "Valor 1"));  // alphabetical, no fixed row
    // Grid rows count from 1 and follow the printed list, so row 3 belongs to its third item.
    EXPECT_EQ(w<QLabel>("GNome3")->text(), QStringLiteral("Total Item"));
    EXPECT_EQ(grade("Coluna", 3)->Value(), 60);
    EXPECT_EQ(grade("Decimais", 3)->Value(), 2);
    // isVisibleTo is used because the grid's tab is not the current one yet: isVisible would be
    // false for the used rows as well and would prove nothing.
    EXPECT_FALSE(w<QLabel>("GNome4")->isVisibleTo(tela.data()));
    EXPECT_EQ(teste()->QtdItens->Value(), 20);
    EXPECT_TRUE(dialogos.textos().isEmpty());

    aba(1);
    EXPECT_TRUE(w<QWidget>("PnTabulacao")->isVisible());
    EXPECT_FALSE(w<QWidget>("PnAviso")->isVisible());
}

TEST_F(FrmTabulacao, AbrirSemCamposImpressosAvisaEMostraOAvisoNaTabulacao)
{
    // The table has a field, but none marked as printed; that alone is enough for the warning at
    // opening.
    campo({.posicao = 1, .nome = "Valor 1", .impresso = "N"});
    abrir();
    EXPECT_THAT(dialogos.textos(), ElementsAre("Favor selecionar pelo menos um campo para ser impresso!"));
    dialogos.limpar();
    // Asking for the grid with an empty printed list repeats the warning and stays on the first
    // tab.
    clicar("BtGerarTab");
    EXPECT_THAT(dialogos.textos(), ElementsAre("Favor selecionar pelo menos um campo para ser impresso!"));
    EXPECT_EQ(w<QTabWidget>("PageControl1")->currentIndex(), 0);
}

TEST_F(FrmTabulacao, MoveCamposEntreAsListas)
{
    leiautePadrao();
    abrir();
    // Texts are taken from the profile, so the test follows the wording of the invoice editor.
    // Should NotaFiscal return by value, binding the reference to its member keeps the whole
    // temporary alive until the test ends.
    const auto& t = TPerfilEditorTabulacao::NotaFiscal().Textos;

    // nothing selected: the member's warning and nothing moves
    clicar("BtEsq");
    clicar("BtDir");
    clicar("SpinButton1Up");
    EXPECT_THAT(dialogos.textos(), ElementsAre(t.IncluirSemSelecao, t.ExcluirSemSelecao, t.OrdemSemSelecao));
    dialogos.limpar();

    // In the invoice editor the field goes to the end of the printed list, whatever its position
    // in the table.
    naoImpressos()->setCurrentRow(1);  // "Valor 1"
    clicar("BtEsq");
    EXPECT_THAT(itens(impressos()),
                ElementsAre("Numero Nota Fiscal", "Data do Movimento", "Total Item", "Valor 1"));
    EXPECT_THAT(itens(naoImpressos()), ElementsAre("Extenso 1"));

    impressos()->setCurrentRow(0);
    clicar("BtDir");  // back, in alphabetical place
    EXPECT_THAT(itens(naoImpressos()), ElementsAre("Extenso 1", "Numero Nota Fiscal"));

    // The printed list is now "Data do Movimento", "Total Item", "Valor 1", so row 2 moves to row
    // 1. The selection must follow it, or a second click would move another field.
    impressos()->setCurrentRow(2);  // "Valor 1" up, staying selected
    QTest::mouseClick(w<QToolButton>("SpinButton1Up"), Qt::LeftButton);
    EXPECT_THAT(itens(impressos()), ElementsAre("Data do Movimento", "Valor 1", "Total Item"));
    EXPECT_EQ(impressos()->currentRow(), 1);
    impressos()->setCurrentRow(2);  // the last does not go down
    QTest::mouseClick(w<QToolButton>("SpinButton1Down"), Qt::LeftButton);
    EXPECT_THAT(itens(impressos()), ElementsAre("Data do Movimento", "Valor 1", "Total Item"));

    // a double-click moves in the invoice editor
    QListWidgetItem* extenso = naoImpressos()->item(0);
    // The signal is emitted by hand, so the item is made current first, as a real double-click
    // would have done.
    naoImpressos()->setCurrentItem(extenso);
    emit naoImpressos()->itemDoubleClicked(extenso);
    EXPECT_EQ(itens(impressos()).last(), QStringLiteral("Extenso 1"));

    clicar("BtExcluiTodos");
    EXPECT_THAT(itens(impressos()), IsEmpty());
    EXPECT_EQ(naoImpressos()->count(), 5);
    // The list is already empty here, so this click gives the NenhumSelecionado warning. The
    // second BtIncluiTodos below does the same for the other list.
    clicar("BtExcluiTodos");
    clicar("BtIncluiTodos");
    EXPECT_EQ(impressos()->count(), 5);
    clicar("BtIncluiTodos");
    EXPECT_THAT(dialogos.textos(), ElementsAre(t.NenhumSelecionado, t.NenhumDisponivel));
    // moving changes nothing in the table
    EXPECT_EQ(posicoes(), "1:Numero Nota Fiscal:S, 2:Data do Movimento:S, 3:Total Item:S, 4:Valor 1:N, 5:Extenso 1:N, 6:Qtd. De Itens:");
}

// With one field printed beforehand there is room for 119 of the 122 others: 1 + 119 = 120, and
// 122 - 119 = 3 stay behind with the warning.
TEST_F(FrmTabulacao, IncluiTodosParaNoLimiteDe120CamposDaNota)
{
    // Three-digit padding makes alphabetical order equal to numeric order.
    for (int i = 1; i <= 122; ++i)
        campo({.posicao = i, .nome = QStringLiteral("Campo %1").arg(i, 3, 10, QChar('0')), .impresso = "N"});
    campo({.posicao = 200, .nome = "Campo 000"});
    abrir();
    clicar("BtIncluiTodos");
    EXPECT_EQ(impressos()->count(), 120);
    EXPECT_EQ(naoImpressos()->count(), 3);
    EXPECT_THAT(dialogos.textos(), ElementsAre("O limite máximo de campos para gerar a tabulação é de 120 campos."));

    // the exit editor has no limit
    delete tela.data();
    dialogos.limpar();
    // The same 122 fields in the exit editor's table, none of them printed, so passing 120 can
    // only come from the profile.
    for (int i = 1; i <= 122; ++i)
        campo({.posicao = i, .nome = QStringLiteral("Campo %1").arg(i, 3, 10, QChar('0')), .impresso = "N"},
              QStringLiteral("TABULAPD"));
    abrir(TPerfilEditorTabulacao::Saidas());
    clicar("BtIncluiTodos");
    EXPECT_EQ(impressos()->count(), 122);
}

// Where a field enters depends on its product flag and not on its name: "Avanço Produtos" has no
// such flag and goes to the end, while "Grade" has it and goes right after "Total Item", the last
// product field printed.
TEST_F(FrmTabulacao, NoEditorDeSaidasOCampoDoProdutoEntraDepoisDoBloco)
{
    const QString t = QStringLiteral("TABULAPD");
    campo({.posicao = 1, .nome = "Data Emissao"}, t);
    campo({.posicao = 2, .nome = "Descricao", .produto = "S"}, t);
    campo({.posicao = 3, .nome = "Total Item", .produto = "S"}, t);
    campo({.posicao = 4, .nome = "Total Pedido"}, t);
    campo({.posicao = 5, .nome = "Grade", .impresso = "N", .produto = "S"}, t);
    campo({.posicao = 6, .nome = "Avanço Produtos", .impresso = "N"}, t);
    abrir(TPerfilEditorTabulacao::Saidas());

    naoImpressos()->setCurrentRow(0);  // "Avanço Produtos": at the end
    clicar("BtEsq");
    // Row 0 again, because the first move took "Avanço Produtos" out and "Grade" slid up.
    naoImpressos()->setCurrentRow(0);  // "Grade": after the product block
    clicar("BtEsq");
    EXPECT_THAT(itens(impressos()),
                ElementsAre("Data Emissao", "Descricao", "Total Item", "Grade", "Total Pedido", "Avanço Produtos"));
    // The list on the right is empty by now, so there is nothing selected and only the warning
    // follows.
    clicar("BtEsq");
    EXPECT_THAT(dialogos.textos(), ElementsAre("Você tem de selecionar um item para poder incluir na Nota Fiscal !"));
}

TEST_F(FrmTabulacao, AceitaGravaAGradeTrocaPosicoesEDesmarcaOsDemais)
{
    leiautePadrao();
    abrir();
    // the last printed field to the top, a field taken out, one added
    impressos()->setCurrentRow(2);
    // From "Numero Nota Fiscal", "Data do Movimento", "Total Item", the two upward moves give
    // "Total Item", "Numero Nota Fiscal", "Data do Movimento".
    clicar("SpinButton1Up");
    impressos()->setCurrentRow(1);
    clicar("SpinButton1Up");
    impressos()->setCurrentRow(2);  // "Data do Movimento" out
    clicar("BtDir");
    naoImpressos()->setCurrentRow(2);  // "Valor 1" in
    clicar("BtEsq");
    ASSERT_THAT(itens(impressos()), ElementsAre("Total Item", "Numero Nota Fiscal", "Valor 1"));
    clicar("BtGerarTab");
    EXPECT_EQ(w<QTabWidget>("PageControl1")->currentIndex(), 1);
    EXPECT_EQ(w<QLabel>("GNome3")->text(), QStringLiteral("Valor 1"));
    EXPECT_EQ(grade("Linha", 3)->Value(), 5);
    grade("Linha", 1)->SetValue(3);
    grade("Coluna", 1)->SetValue(61);
    grade("Tamanho", 3)->SetValue(15);
    grade("Decimais", 3)->SetValue(2);
    teste()->QtdItens->SetValue(25);

    clicar("BtAceita");

    EXPECT_THAT(dialogos.textos(), ElementsAre("As alterações foram gravadas com sucesso!"));
    // Each printed field swaps places with the row holding its target position. "Total Item" (3)
    // swaps with "Numero Nota Fiscal" (1); that one, now at 3, swaps with "Data do Movimento" (2);
    // "Valor 1" (4) then swaps with "Data do Movimento", now at 3. The field taken out ends at 4
    // and loses its printed flag, and positions stay unique.
    EXPECT_EQ(posicoes(), "1:Total Item:S, 2:Numero Nota Fiscal:S, 3:Valor 1:S, 4:Data do Movimento:N, 5:Extenso 1:N, 6:Qtd. De Itens:N");
    EXPECT_EQ(valor("SELECT LINHA || '/' || COLUNA || '/' || TAMANHO || '/' || DECIMAIS FROM TABULANF "
                    "WHERE NOME = 'Total Item'").toString(), "3/61/12/2");
    EXPECT_EQ(valor("SELECT LINHA || '/' || COLUNA || '/' || TAMANHO || '/' || DECIMAIS FROM TABULANF "
                    "WHERE NOME = 'Valor 1'").toString(), "5/7/15/2");
    // a field taken out keeps where it was printed
    EXPECT_EQ(valor("SELECT LINHA || '/' || COLUNA FROM TABULANF WHERE NOME = 'Data do Movimento'").toString(),
              "1/10");
    EXPECT_EQ(valor("SELECT TAMANHO FROM TABULANF WHERE NOME = 'Qtd. De Itens'").toInt(), 25);

    // accepting again with nothing changed keeps every position
    dialogos.limpar();
    // Each field already holds its target position, so no swap may take place.
    clicar("BtAceita");
    EXPECT_EQ(posicoes(), "1:Total Item:S, 2:Numero Nota Fiscal:S, 3:Valor 1:S, 4:Data do Movimento:N, 5:Extenso 1:N, 6:Qtd. De Itens:N");
}

// The accept is one unit of work: a failure in the fixed rows must also undo the positions and the
// grid values.
TEST_F(FrmTabulacao, FalhaNoAceiteMostraOErroENaoDeixaNadaPelaMetade)
{
    leiautePadrao();
    abrir();
    const std::string antes = posicoes();
    impressos()->setCurrentRow(2);
    clicar("SpinButton1Up");
    clicar("BtGerarTab");
    // Grid row 1 is "Numero Nota Fiscal", whose line in the table is 2; finding 9 there after the
    // failure would mean a part was kept.
    grade("Linha", 1)->SetValue(9);
    teste()->falharFixos = true;
    clicar("BtAceita");
    EXPECT_THAT(dialogos.textos(), ElementsAre("lock conflict on no wait transaction"));
    EXPECT_EQ(dialogos.mensagens().first().tipo, TipoMensagem::Erro);
    EXPECT_EQ(posicoes(), antes);
    EXPECT_EQ(valor("SELECT LINHA FROM TABULANF WHERE NOME = 'Numero Nota Fiscal'").toInt(), 2);
    // accepting again does the whole work
    teste()->falharFixos = false;
    dialogos.limpar();
    // The order chosen in the lists has survived the failure on the screen, so the retry needs no
    // further input and swaps positions 2 and 3.
    clicar("BtAceita");
    EXPECT_EQ(posicoes(), "1:Numero Nota Fiscal:S, 2:Total Item:S, 3:Data do Movimento:S, 4:Valor 1:N, "
                          "5:Extenso 1:N, 6:Qtd. De Itens:N");
}

TEST_F(FrmTabulacao, CampoSemDonoDaPosicaoTomaONumeroLivre)
{
    // Positions 1 and 2 are left free, so the two printed fields aim at numbers no row holds and
    // there is nothing to swap with.
    campo({.posicao = 3, .nome = "Numero Nota Fiscal"});
    campo({.posicao = 7, .nome = "Total Item"});
    campo({.posicao = 9, .nome = "Extenso 1", .impresso = "N"});
    campo({.posicao = 10, .nome = "Valor 1"});  // printed, but out of the list below
    abrir();
    impressos()->setCurrentRow(2);
    clicar("BtDir");
    ASSERT_THAT(itens(impressos()), ElementsAre("Numero Nota Fiscal", "Total Item"));
    // No fixed row was seeded, so this accept also creates "Qtd. De Itens". It gets 8, one past
    // the highest position, 7, that the renumbering leaves.
    clicar("BtAceita");
    // 1 was free: the top row (10) took the field's 3; 2 was free too: the
    // top row then (9) took the field's 7; the field left out is not printed
    EXPECT_EQ(posicoes(), "1:Numero Nota Fiscal:S, 2:Total Item:S, 3:Valor 1:N, 7:Extenso 1:N, 8:Qtd. De Itens:N");
}

TEST_F(FrmTabulacao, SairSemAceitarNaoGravaAGrade)
{
    leiautePadrao();
    abrir();
    const std::string antes = posicoes();
    impressos()->setCurrentRow(2);
    clicar("SpinButton1Up");
    clicar("BtGerarTab");
    grade("Linha", 1)->SetValue(9);
    // the exit editor ignores Esc on this tab; the invoice editor closes
    tecla(grade("Linha", 1), Qt::Key_Escape);
    // The form is still read through tela after closing, so closing must hide it without
    // destroying it at once.
    EXPECT_FALSE(tela->isVisible());
    EXPECT_EQ(posicoes(), antes);
    EXPECT_EQ(valor("SELECT LINHA FROM TABULANF WHERE NOME = 'Numero Nota Fiscal'").toInt(), 2);
}

TEST_F(FrmTabulacao, CadastroIncluiCampoComAsEntradasECancelarNaoGrava)
{
    leiautePadrao();
    abrir();
    aba(2);
    clicar("BtInc");
    EXPECT_EQ(tela->Modo, QStringLiteral("I"));
    EXPECT_EQ(tela->focusWidget(), w<QLineEdit>("Nome"));
    w<QLineEdit>("Nome")->setText(QStringLiteral("Cidade Cliente"));
    w<QLineEdit>("Rotulo")->setText(QStringLiteral("Cidade:"));
    // Ticking the box opens the width for entry; the decimals have a box of their own.
    w<QCheckBox>("CheckTamanho")->click();
    w<TNumEdit>("Tamanho")->SetValue(30);
    w<QCheckBox>("CheckDecimais")->click();
    w<TNumEdit>("Decimais")->SetValue(2);
    w<QCheckBox>("CheckDecimais")->click();  // unticked: decimals 0, width kept
    EXPECT_EQ(w<TNumEdit>("Decimais")->Value(), 0);
    EXPECT_FALSE(w<TNumEdit>("Decimais")->isEnabled());
    EXPECT_EQ(w<TNumEdit>("Tamanho")->Value(), 30);
    // Typed in lower case through key events; the row checked below holds CLIENTES and CIDADE.
    QTest::keyClicks(w<QLineEdit>("Tabela"), QStringLiteral("clientes"));
    QTest::keyClicks(w<QLineEdit>("Campo"), QStringLiteral("cidade"));
    // In the invoice editor this box is stored in ASTERISCOSSENAOULTPAGINA, the last "S" of the
    // row checked below.
    w<QCheckBox>("CkOpcaoExtra")->click();
    clicar("BtOk");

    EXPECT_TRUE(dialogos.textos().isEmpty());
    EXPECT_EQ(tela->Modo, QStringLiteral("I"));  // ready for the next field
    EXPECT_TRUE(w<QLineEdit>("Nome")->text().isEmpty());
    EXPECT_EQ(valor("SELECT POSICAO || '|' || ROTULO || '|' || TAMANHO || '|' || DECIMAIS || '|' || LINHA || '|' || "
                    "COLUNA || '|' || SELECIONADO_IMPRESSO || '|' || FIXO || '|' || TIPO || '|' || TABELA || '|' || "
                    "CAMPO || '|' || DADOPRODUTO || '|' || ASTERISCOSSENAOULTPAGINA FROM TABULANF "
                    "WHERE NOME = 'Cidade Cliente'").toString(),
              "7|Cidade:|30|0|0|0|N|N|A|CLIENTES|CIDADE|N|S");

    // the lists are out of step: the grid tab only warns, the fields tab reloads
    aba(1);
    EXPECT_TRUE(w<QWidget>("PnAviso")->isVisible());
    EXPECT_FALSE(w<QWidget>("PnTabulacao")->isVisible());
    aba(0);
    EXPECT_THAT(itens(naoImpressos()), ElementsAre("Cidade Cliente", "Extenso 1", "Valor 1"));
    aba(1);
    EXPECT_TRUE(w<QWidget>("PnTabulacao")->isVisible());

    // Cancelar drops what was typed
    aba(2);
    clicar("BtInc");
    w<QLineEdit>("Nome")->setText(QStringLiteral("Nao Gravar"));
    // Cancelling also leaves the inclusion mode, so Modo becomes empty and the entries are locked
    // again.
    clicar("BtCancel");
    EXPECT_TRUE(tela->Modo.isEmpty());
    EXPECT_FALSE(w<QLineEdit>("Nome")->isEnabled());
    EXPECT_EQ(valor("SELECT COUNT(*) FROM TABULANF WHERE NOME = 'Nao Gravar'").toInt(), 0);
}

TEST_F(FrmTabulacao, CadastroValidaNomeETamanho)
{
    abrir(TPerfilEditorTabulacao::OrdemCompra());
    dialogos.limpar();
    aba(2);
    clicar("BtInc");
    clicar("BtOk");
    w<TNumEdit>("Tamanho")->setEnabled(true);
    w<QLineEdit>("Nome")->setText(QStringLiteral("TOTAL OC"));
    w<QCheckBox>("CheckTamanho")->click();
    // setText puts the negative number straight into the edit, so it is still there when OK checks
    // it.
    w<TNumEdit>("Tamanho")->setText(QStringLiteral("-3"));
    clicar("BtOk");
    // The first OK stops at the blank name. The second has a name and gets as far as the size,
    // which is then reset to 0 and given the focus; neither writes a row.
    EXPECT_THAT(dialogos.textos(), ElementsAre("Nome não pode ficar em branco.", "Tamanho não pode ser menor do que zero."));
    EXPECT_EQ(w<TNumEdit>("Tamanho")->Value(), 0);
    EXPECT_EQ(tela->focusWidget(), w<TNumEdit>("Tamanho"));
    EXPECT_EQ(valor("SELECT COUNT(*) FROM TABULAOC").toInt(), 0);
    // the purchase-order editor's names are upper case and its caption follows the name
    w<QLineEdit>("Nome")->clear();
    // Typed key by key, so that the change to upper case and the copy to Rotulo run as they do for
    // a user.
    QTest::keyClicks(w<QLineEdit>("Nome"), QStringLiteral("total ipi"));
    EXPECT_EQ(w<QLineEdit>("Nome")->text(), QStringLiteral("TOTAL IPI"));
    EXPECT_EQ(w<QLineEdit>("Rotulo")->text(), QStringLiteral("TOTAL IPI"));
}

TEST_F(FrmTabulacao, EnterNoNomeVazioAbreOsCamposDeMemoria)
{
    abrir();
    dialogos.limpar();
    aba(2);
    clicar("BtInc");
    auto* nome = w<QLineEdit>("Nome");
    auto* seletor = w<QListWidget>("MostraCamposMemoria");
    tecla(nome, Qt::Key_Return);
    ASSERT_TRUE(seletor->isVisible());
    EXPECT_EQ(tela->focusWidget(), seletor);
    // The two entries come from CamposMemoria of the test class.
    EXPECT_EQ(seletor->count(), 2);
    // Esc: no name and "Arquivo"
    tecla(seletor, Qt::Key_Escape);
    EXPECT_FALSE(seletor->isVisible());
    EXPECT_TRUE(nome->text().isEmpty());
    EXPECT_TRUE(w<QRadioButton>("TipoArquivo")->isChecked());
    EXPECT_EQ(tela->focusWidget(), nome);
    EXPECT_EQ(tela->Modo, QStringLiteral("I"));  // Esc in the picker does not leave the operation

    // Enter: the chosen name, as a memory field
    tecla(nome, Qt::Key_Return);
    seletor->setCurrentRow(1);  // sorted: "Total Item"
    tecla(seletor, Qt::Key_Return);
    EXPECT_FALSE(seletor->isVisible());
    EXPECT_EQ(nome->text(), QStringLiteral("Total Item"));
    EXPECT_TRUE(w<QRadioButton>("TipoMemoria")->isChecked());
    // NomePego records that the name came from the picker. Going back to "Arquivo" uses that
    // state: the picked name is cleared along with the flag.
    EXPECT_TRUE(tela->NomePego);
    EXPECT_FALSE(w<QLineEdit>("Tabela")->isEnabled());
    EXPECT_TRUE(dialogos.textos().isEmpty());
    // back to "Arquivo": the picked name goes
    w<QRadioButton>("TipoArquivo")->click();
    EXPECT_TRUE(nome->text().isEmpty());
    EXPECT_FALSE(tela->NomePego);

    // The name is the text before the arrow, without its outer spaces. With no arrow the result is
    // empty, not the whole text.
    EXPECT_EQ(TFrmTabulacao::FExtrai_CampoMemoria(QStringLiteral("  Total ISS   -> Total do ISS")), "Total ISS");
    EXPECT_EQ(TFrmTabulacao::FExtrai_CampoMemoria(QStringLiteral("Total ISS")), "");
}

// The register runs in name order: "Data do Movimento", "Extenso 1", "Numero Nota Fiscal", "Total
// Item", "Valor 1", as rows 0 to 4. The search results and the wrap-around below depend on that
// order.
TEST_F(FrmTabulacao, PesquisaAlteraEExcluiNoCadastro)
{
    leiautePadrao();
    abrir();
    aba(2);
    // with no field on show, Alterar asks for one and opens the search
    clicar("BtAlt");
    EXPECT_THAT(dialogos.textos(), ElementsAre("Selecione o campo a ser alterado."));
    auto* grid = w<QTableView>("GridCampos");
    ASSERT_TRUE(grid->isVisible());
    EXPECT_EQ(tela->focusWidget(), grid);
    // the typed text grows until an arrow clears it; fixed rows are not listed
    QTest::keyClicks(grid, QStringLiteral("t"));
    EXPECT_EQ(tela->Cadastro()[tela->RegistroAtual()].GetNome(), QStringLiteral("Total Item"));
    // No name starts with "tx", so the search stops at the first name that sorts after it.
    QTest::keyClicks(grid, QStringLiteral("x"));
    EXPECT_EQ(tela->TextoPesquisa, QStringLiteral("tx"));
    EXPECT_EQ(tela->Cadastro()[tela->RegistroAtual()].GetNome(), QStringLiteral("Valor 1"));  // the nearest
    QTest::keyClick(grid, Qt::Key_Down);
    EXPECT_TRUE(tela->TextoPesquisa.isEmpty());
    QTest::keyClicks(grid, QStringLiteral("z"));
    EXPECT_EQ(tela->RegistroAtual(), 0);  // past the end: the first row
    // The arrow empties the search text again; otherwise "v" would be added to "z" and the search
    // would look for "zv".
    QTest::keyClick(grid, Qt::Key_Up);
    QTest::keyClicks(grid, QStringLiteral("v"));
    QTest::keyClick(grid, Qt::Key_Return);
    EXPECT_EQ(tela->Modo, QStringLiteral("C"));
    EXPECT_FALSE(grid->isVisible());
    EXPECT_EQ(w<QLineEdit>("Nome")->text(), QStringLiteral("Valor 1"));
    EXPECT_EQ(tela->Cadastro().size(), 5);

    // altering keeps the field's place
    clicar("BtAlt");
    // The old name is kept apart, because the entry is about to be overwritten and the row must
    // still be found on OK.
    EXPECT_EQ(tela->NomeAlterado, QStringLiteral("Valor 1"));
    w<QLineEdit>("Nome")->setText(QStringLiteral("Valor 01"));
    w<QCheckBox>("CkDadoProduto")->click();
    clicar("BtOk");
    EXPECT_EQ(tela->Modo, QStringLiteral("C"));
    EXPECT_EQ(valor("SELECT POSICAO || DADOPRODUTO || SELECIONADO_IMPRESSO || LINHA FROM TABULANF "
                    "WHERE NOME = 'Valor 01'").toString(), "4SN5");

    // Excluir with a field on show asks first
    dialogos.limpar();
    // The answer has to be set before the click, which asks its question at once. A "no" leaves
    // the row in the table.
    dialogos.responder(false);
    clicar("BtExc");
    EXPECT_EQ(valor("SELECT COUNT(*) FROM TABULANF WHERE NOME = 'Valor 01'").toInt(), 1);
    dialogos.responder(true);
    clicar("BtExc");
    EXPECT_THAT(dialogos.textos(), ElementsAre("Confirma exclusão deste registro?", "Confirma exclusão deste registro?"));
    EXPECT_EQ(valor("SELECT COUNT(*) FROM TABULANF WHERE NOME = 'Valor 01'").toInt(), 0);
    EXPECT_EQ(tela->Cadastro().size(), 4);

    // Excluir with no field on show deletes nothing
    clicar("BtCancel");
    // With nothing on show, Excluir only enters mode "E"; typing an existing name and pressing OK
    // must not delete it. The 5 rows counted are the four fields left plus the fixed row.
    clicar("BtExc");
    w<QLineEdit>("Nome")->setText(QStringLiteral("Extenso 1"));
    clicar("BtOk");
    EXPECT_EQ(tela->Modo, QStringLiteral("E"));
    EXPECT_EQ(valor("SELECT COUNT(*) FROM TABULANF").toInt(), 5);

    // previous and next wrap around
    clicar("BtCancel");
    clicar("BtProximo");
    EXPECT_EQ(tela->RegistroAtual(), 1);
    // From row 1, the first click goes to row 0 and the second wraps to row 3, the last of the
    // four fields left.
    clicar("BtAnterior");
    clicar("BtAnterior");
    EXPECT_EQ(tela->RegistroAtual(), 3);
}

TEST_F(FrmTabulacao, CadastroVazioAvisa)
{
    abrir(TPerfilEditorTabulacao::Saidas());
    dialogos.limpar();
    aba(2);
    clicar("BtAlt");
    clicar("BtPesq");
    clicar("BtProximo");
    // F4 goes to the focused widget, or to the form if there is none, and gives the same warning
    // as the search button on an empty register.
    teclaNaTela(Qt::Key_F4);
    // Four actions, four messages in order; the next button has a text of its own, matched here to
    // the letter.
    EXPECT_THAT(dialogos.textos(), ElementsAre("Não há nenhum campo cadastrado !", "Não há nenhum campo cadastrado !",
                                               "Não exitem campos cadastrados !", "Não há nenhum campo cadastrado !"));
    // the exit editor stays open on Esc on the grid tab
    aba(1);
    teclaNaTela(Qt::Key_Escape);
    EXPECT_TRUE(tela->isVisible());
}

}  // namespace

}  // namespace teste_printing_screens_frm_tabulacao_test
