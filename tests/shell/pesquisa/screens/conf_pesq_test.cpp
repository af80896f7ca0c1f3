/*
 * Drives the dialog that chooses the columns of a search, and checks both its widgets and the
 * CONFPESQUISA row it keeps for each key. The fixture registers a connection as the application's
 * main one, passes the key through the global TabelaPesquisa() and shows the form; the tests then
 * use keys, clicks and direct calls to Ok, and read the stored row back with linha. Opening the
 * form can already write to the row, so some checks read it before anything is confirmed. One test
 * calls FCamposOferecidos directly, without the form.
 */
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/interface/pesquisa/colunas_pesquisa.h"
#include "core/screens/num_edit.h"
#include "core/screens/radio_group.h"
#include "shell/pesquisa/conf_pesquisa_bo.h"
#include "shell/pesquisa/screens/conf_pesq.h"
#include "support/banco_teste.h"
#include "support/conexao_parametros.h"
#include "support/dialogos_roteirizados.h"
#include "support/tela_ativa.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gmock/gmock.h>

namespace teste_shell_pesquisa_screens_conf_pesq_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class ConfPesq : public TesteComBanco {
protected:
    void SetUp() override
    {
        cn = banco.novaConexao();
        // The form takes its connection from this registry, so the registration has to come before
        // any form is created.
        Registro<TFrmBasico::TConexaoPrincipal>::registrar(cn.get());
    }
    // The form goes first, while its connection is still registered and open. Clearing the key
    // keeps it from reaching the next test, as it lives outside the fixture.
    void TearDown() override
    {
        if (form)
            delete form.data();
        Registro<TFrmBasico::TConexaoPrincipal>::registrar(nullptr);
        TabelaPesquisa().clear();
    }

    TFConfPesq* abrir(const QString& Tabela)
    {
        // The constructor takes no arguments, so the key has to be in place before the form is
        // created.
        TabelaPesquisa() = Tabela;
        form = new TFConfPesq;
        mostrarAtiva(*form);
        return form;
    }
    // Finds a child widget by object name and type. A missing one is reported with its name, but
    // null is still returned, since the ASSERT macros cannot be used in a function that returns a
    // value.
    template <class T>
    T* w(const char* nome)
    {
        auto* r = form->findChild<T*>(QLatin1String(nome));
        EXPECT_TRUE(r) << nome;
        return r;
    }
    QStringList itens(const char* lista)
    {
        QStringList r;
        auto* l = w<QListWidget>(lista);
        for (int i = 0; i < l->count(); ++i)
            r << l->item(i)->text();
        return r;
    }
    // Gives an empty string when the list has no current item.
    QString atual(const char* lista)
    {
        auto* item = w<QListWidget>(lista)->currentItem();
        return item ? item->text() : QString();
    }
    // The stored row of the key: TABELA, CAMPOS, DECIMAIS, SOMENTEFILIALATIVA.
    QStringList linha(const QString& Tabela)
    {
        // A key without a row gives an empty list, while a row with no chosen columns gives four
        // entries, the second one empty. Indexing the result is therefore valid only when the row
        // exists.
        TSQLQuery q(cn.get());
        q.SQL() << QStringLiteral("SELECT TRIM(TABELA) AS TABELA, CAMPOS, DECIMAIS, SOMENTEFILIALATIVA FROM CONFPESQUISA "
                                  "WHERE TABELA = :T");
        q.ParamByName(QStringLiteral("T")).Value = Tabela;
        q.Open();
        if (q.IsEmpty())
            return {};
        return {q.FieldByName(QStringLiteral("TABELA")).AsString(), q.FieldByName(QStringLiteral("CAMPOS")).AsString(),
                q.FieldByName(QStringLiteral("DECIMAIS")).AsString(), q.FieldByName(QStringLiteral("SOMENTEFILIALATIVA")).AsString()};
    }

    ConexaoDosParametros conexaoDosParametros;
    DialogosRoteirizados dialogos;
    std::unique_ptr<TSQLConnection> cn;
    // Does not own the form, but turns null by itself once the form is destroyed, so TearDown
    // never deletes it twice.
    QPointer<TFConfPesq> form;
};

TEST_F(ConfPesq, ChaveSemLinhaGanhaUmaEOferecePelasColunasDaTabela)
{
    // The key is given in lower case to show that both the label and the stored row use upper
    // case.
    abrir(QStringLiteral("combocliente"));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Configuração de Pesquisa"));
    EXPECT_EQ(w<QLabel>("lblTabela")->text(), QStringLiteral("COMBOCLIENTE"));
    const QStringList nova = linha(QStringLiteral("COMBOCLIENTE"));
    ASSERT_FALSE(nova.isEmpty()) << "the first opening stores the key";
    EXPECT_EQ(nova[1], QString());
    EXPECT_THAT(itens("lbCamposSelecionados"), IsEmpty());
    const QStringList oferecidos = itens("lbCamposTabela");
    EXPECT_TRUE(oferecidos.contains(QStringLiteral("CODCLIENTE")));
    EXPECT_EQ(oferecidos.last(), QStringLiteral("CIDADE"));
    // isHidden looks at the widget's own state and not at that of its parents, so it answers
    // whether the form itself hid the control.
    EXPECT_TRUE(w<QCheckBox>("cbSomenteFilialAtiva")->isHidden());
    EXPECT_TRUE(w<QLabel>("lblAtencao")->isHidden()) << "the notice is for product keys";
    EXPECT_EQ(w<QLabel>("StatusBar")->text(), QStringLiteral("P/ Incluir o campo tecle <ENTER> ou dê um duplo Click c/ mouse"));

    // Esc closes without writing anything more.
    QTest::keyClick(w<QListWidget>("lbCamposTabela"), Qt::Key_Escape);
    QApplication::processEvents();
    // Either outcome counts as closed: the form has been destroyed, or it still exists but is not
    // visible.
    EXPECT_TRUE(form.isNull() || !form->isVisible());
    EXPECT_EQ(linha(QStringLiteral("COMBOCLIENTE"))[1], QString());
}

TEST_F(ConfPesq, MoverOrdenarEGravar)
{
    // The stored list is untidy on purpose: lower case, a blank before LOCAL and no # at the end.
    // Opening the form rewrites it in upper case, without the blank and with a # after each name.
    banco.executar(QStringLiteral("INSERT INTO CONFPESQUISA (TABELA, CAMPOS, DECIMAIS) "
                                  "VALUES ('COMBOPRODUTO', 'codprod#descricao# LOCAL', 2)"));
    abrir(QStringLiteral("COMBOPRODUTO"));
    // Stock is not kept per local: the stored LOCAL is shown, and kept, as
    // LOCALIZACAO.
    EXPECT_THAT(itens("lbCamposSelecionados"),
                ElementsAre(QStringLiteral("CODPROD"), QStringLiteral("DESCRICAO"), QStringLiteral("LOCALIZACAO")));
    EXPECT_EQ(linha(QStringLiteral("COMBOPRODUTO"))[1], QStringLiteral("CODPROD#DESCRICAO#LOCALIZACAO#"));
    EXPECT_FALSE(w<QLabel>("lblAtencao")->isHidden());
    // The columns already chosen are left out of the offered list.
    EXPECT_THAT(itens("lbCamposTabela").mid(0, 3),
                ElementsAre(QStringLiteral("ATIVO"), QStringLiteral("REFERENCIA"), QStringLiteral("REFFABRICANTE")));
    EXPECT_EQ(w<TNumEdit>("edtDecimais")->Value(), 2);

    auto* tabela = w<QListWidget>("lbCamposTabela");
    auto* selecionados = w<QListWidget>("lbCamposSelecionados");
    EXPECT_EQ(form->focusWidget(), tabela);
    EXPECT_TRUE(w<QPushButton>("btIncluir")->isEnabled());
    EXPECT_FALSE(w<QPushButton>("btVoltar")->isEnabled());

    // Enter moves the current offered column to the end of the chosen ones;
    // the next one becomes current.
    tabela->setCurrentRow(1);
    // Row 1 is REFERENCIA; once it has left, REFFABRICANTE takes its row and becomes current, so
    // btIncluir can move it without another selection.
    QTest::keyClick(tabela, Qt::Key_Return);
    EXPECT_EQ(itens("lbCamposSelecionados").last(), QStringLiteral("REFERENCIA"));
    EXPECT_EQ(atual("lbCamposTabela"), QStringLiteral("REFFABRICANTE"));
    w<QPushButton>("btIncluir")->click();
    EXPECT_EQ(itens("lbCamposSelecionados").last(), QStringLiteral("REFFABRICANTE"));

    // Right goes to the chosen list, which enables its own buttons.
    QTest::keyClick(tabela, Qt::Key_Right);
    EXPECT_EQ(form->focusWidget(), selecionados);
    EXPECT_EQ(w<QLabel>("StatusBar")->text(), QStringLiteral("P/ Retirar o campo tecle <ENTER> ou dê um duplo Click c/ mouse"));
    EXPECT_FALSE(w<QPushButton>("btIncluir")->isEnabled());
    EXPECT_TRUE(w<QPushButton>("btSubir")->isEnabled());

    // Up and down follow the moved column; the first cannot go up.
    selecionados->setCurrentRow(4);
    // Two steps take REFFABRICANTE from row 4 to row 2, past REFERENCIA and LOCALIZACAO. A call to
    // click() does not move the focus, so the buttons of the chosen list stay enabled throughout.
    w<QPushButton>("btSubir")->click();
    w<QPushButton>("btSubir")->click();
    EXPECT_THAT(itens("lbCamposSelecionados"),
                ElementsAre(QStringLiteral("CODPROD"), QStringLiteral("DESCRICAO"), QStringLiteral("REFFABRICANTE"),
                            QStringLiteral("LOCALIZACAO"), QStringLiteral("REFERENCIA")));
    EXPECT_EQ(atual("lbCamposSelecionados"), QStringLiteral("REFFABRICANTE"));
    selecionados->setCurrentRow(0);
    // This click changes nothing because CODPROD is already first; the next one swaps it with
    // DESCRICAO.
    w<QPushButton>("btSubir")->click();
    w<QPushButton>("btDescer")->click();
    EXPECT_THAT(itens("lbCamposSelecionados").mid(0, 2), ElementsAre(QStringLiteral("DESCRICAO"), QStringLiteral("CODPROD")));

    // A column moved back returns to its place in the offered order, not to
    // the end.
    selecionados->setCurrentRow(0);
    QTest::keyClick(selecionados, Qt::Key_Delete);
    EXPECT_THAT(itens("lbCamposTabela").mid(0, 5),
                ElementsAre(QStringLiteral("ATIVO"), QStringLiteral("DESCRICAO"), QStringLiteral("DESCRICAO2"),
                            QStringLiteral("DESCRICAO3"), QStringLiteral("CODGRUPO")));
    // After the removal the column that followed becomes current, so Delete can be pressed
    // repeatedly.
    EXPECT_EQ(atual("lbCamposSelecionados"), QStringLiteral("CODPROD"));

    // Sorting by name changes the offered list only.
    w<TRadioGroup>("rgOrdem")->Botao(1)->click();
    QStringList ordenados = itens("lbCamposTabela");
    EXPECT_EQ(ordenados.first(), QStringLiteral("ACEITAPRECOZERO"));
    EXPECT_TRUE(std::is_sorted(ordenados.begin(), ordenados.end()));
    EXPECT_THAT(itens("lbCamposSelecionados"),
                ElementsAre(QStringLiteral("CODPROD"), QStringLiteral("REFFABRICANTE"), QStringLiteral("LOCALIZACAO"),
                            QStringLiteral("REFERENCIA")));

    // Left goes back to the offered list, a double click moves across.
    QTest::keyClick(selecionados, Qt::Key_Left);
    EXPECT_EQ(form->focusWidget(), tabela);
    // Item views receive mouse events on their viewport, so both the position and the events refer
    // to it and not to the list widget.
    const QPoint primeiro = tabela->visualItemRect(tabela->item(0)).center();
    QTest::mouseClick(tabela->viewport(), Qt::LeftButton, {}, primeiro);
    QTest::mouseDClick(tabela->viewport(), Qt::LeftButton, {}, primeiro);
    EXPECT_EQ(itens("lbCamposSelecionados").last(), QStringLiteral("ACEITAPRECOZERO"));

    auto* decimais = w<TNumEdit>("edtDecimais");
    decimais->setFocus();
    // Selecting everything makes the typed 3 replace the stored 2 instead of being added to it.
    decimais->selectAll();
    QTest::keyClicks(decimais, QStringLiteral("3"));
    w<QPushButton>("btOk")->click();
    // The list is stored in the order shown on screen, ending in #. The row was inserted without a
    // value for SOMENTEFILIALATIVA, and Ok writes N there.
    EXPECT_EQ(linha(QStringLiteral("COMBOPRODUTO")),
              (QStringList{QStringLiteral("COMBOPRODUTO"), QStringLiteral("CODPROD#REFFABRICANTE#LOCALIZACAO#REFERENCIA#ACEITAPRECOZERO#"),
                           QStringLiteral("3"), QStringLiteral("N")}));
    EXPECT_TRUE(form->isVisible()) << "the dialog stays open after Ok";
    EXPECT_EQ(form->focusWidget(), w<QPushButton>("btSair"));

    // Changes after Ok that end with Sair are not stored.
    tabela->setFocus();
    // The focus was put back in the offered list first because the buttons depend on it, and
    // click() does nothing on a disabled button.
    w<QPushButton>("btIncluirTodos")->click();
    EXPECT_THAT(itens("lbCamposTabela"), IsEmpty());
    w<QPushButton>("btSair")->click();
    QApplication::processEvents();
    // The row must still be the one written by Ok, although every column had been moved across in
    // the meantime.
    EXPECT_EQ(linha(QStringLiteral("COMBOPRODUTO"))[1],
              QStringLiteral("CODPROD#REFFABRICANTE#LOCALIZACAO#REFERENCIA#ACEITAPRECOZERO#"));
    // No message box may have appeared during the whole sequence.
    EXPECT_THAT(dialogos.textos(), IsEmpty());
}

TEST_F(ConfPesq, TudoDeVoltaENenhumaColunaGravaListaVazia)
{
    banco.executar(QStringLiteral("INSERT INTO CONFPESQUISA (TABELA, CAMPOS) VALUES ('PRODUTO', 'CODPROD#')"));
    abrir(QStringLiteral("PRODUTO"));
    const int oferecidos = w<QListWidget>("lbCamposTabela")->count();
    // The chosen list needs the focus before its buttons can be used.
    w<QListWidget>("lbCamposSelecionados")->setFocus();
    w<QPushButton>("btVoltarTodos")->click();
    EXPECT_THAT(itens("lbCamposSelecionados"), IsEmpty());
    // Only CODPROD was chosen, so exactly one column comes back, and it returns to the top of the
    // offered list.
    EXPECT_EQ(w<QListWidget>("lbCamposTabela")->count(), oferecidos + 1);
    EXPECT_EQ(itens("lbCamposTabela").first(), QStringLiteral("CODPROD"));
    form->Ok();
    // Having no columns is a valid choice: the row stays, with an empty list.
    EXPECT_EQ(linha(QStringLiteral("PRODUTO"))[1], QString());
}

TEST_F(ConfPesq, SomenteFilialAtivaSoNaPesquisaDeProdutosComCodigoPorFilial)
{
    // This parameter is the condition for showing the check box. Both rows store S, so the N read
    // at the end can only come from Ok.
    banco.executar(QStringLiteral("UPDATE PARACAD SET CODEMPRESAPROD = 'S'"));
    banco.executar(QStringLiteral("INSERT INTO CONFPESQUISA (TABELA, CAMPOS, SOMENTEFILIALATIVA) VALUES ('COMBOPRODUTO', 'CODPROD#', 'S')"));
    banco.executar(QStringLiteral("INSERT INTO CONFPESQUISA (TABELA, CAMPOS, SOMENTEFILIALATIVA) VALUES ('CONSULTAPRODUTO', 'CODPROD#', 'S')"));
    abrir(QStringLiteral("COMBOPRODUTO"));
    auto* caixa = w<QCheckBox>("cbSomenteFilialAtiva");
    EXPECT_FALSE(caixa->isHidden());
    EXPECT_TRUE(caixa->isChecked());
    caixa->click();
    form->Ok();
    EXPECT_EQ(linha(QStringLiteral("COMBOPRODUTO"))[3], QStringLiteral("N"));
    // The first form is closed here because the next call to abrir makes the fixture's pointer
    // refer to a new one.
    form->close();

    abrir(QStringLiteral("CONSULTAPRODUTO"));
    EXPECT_TRUE(w<QCheckBox>("cbSomenteFilialAtiva")->isHidden());
    // With the box hidden, Ok writes N even over a stored S: the option does not survive for a key
    // that cannot show it.
    form->Ok();
    EXPECT_EQ(linha(QStringLiteral("CONSULTAPRODUTO"))[3], QStringLiteral("N"));
}

TEST_F(ConfPesq, ColunasOferecidasPorChave)
{
    // Stock kept per local names the location LOCAL, without the coded
    // column.
    QStringList produto = confPesquisa::FCamposOferecidos(cn.get(), QStringLiteral("COMBOPRODUTOPDV"), 1);
    EXPECT_EQ(produto.first(), QStringLiteral("CODPROD"));
    EXPECT_TRUE(produto.contains(QStringLiteral("LOCAL")));
    EXPECT_FALSE(produto.contains(QStringLiteral("LOCALIZACAO")));
    EXPECT_EQ(produto.last(), QStringLiteral("CSOSN"));
    // With 0 as the last argument the coded column is offered next to LOCALIZACAO; with 1, as
    // above, LOCAL takes the place of LOCALIZACAO.
    produto = confPesquisa::FCamposOferecidos(cn.get(), QStringLiteral("CONSULTAPRODUTO"), 0);
    EXPECT_TRUE(produto.contains(QStringLiteral("LOCALIZACAO")) && produto.contains(QStringLiteral("CODLOCAL")));

    const QStringList materiais = confPesquisa::FCamposOferecidos(cn.get(), QStringLiteral("COMBOMATERIAIS"), 0);
    // Only the two ends of the list are checked, so columns added in the middle do not affect this
    // test.
    EXPECT_EQ(materiais.first(), QStringLiteral("CODMAT"));
    EXPECT_THAT(materiais.mid(materiais.size() - 5),
                ElementsAre(QStringLiteral("ESTOQUE"), QStringLiteral("PRECOCUSTO"), QStringLiteral("QUANTBLOQUEADA"),
                            QStringLiteral("PRECOMEDIO"), QStringLiteral("DESCGRUPO")));

    const QStringList fornecedor = confPesquisa::FCamposOferecidos(cn.get(), QStringLiteral("COMBOFORNECE"), 0);
    // This key has a list of a fixed length, so adding or removing a supplier column means
    // changing the count here too.
    EXPECT_EQ(fornecedor.first(), QStringLiteral("NOME"));
    EXPECT_EQ(fornecedor.size(), 23);
    // Any other key offers the columns of its table.
    EXPECT_TRUE(confPesquisa::FCamposOferecidos(cn.get(), QStringLiteral("FORNECE"), 0).contains(QStringLiteral("CODFORNEC")));
}

// Closing the screen with the focus in a list runs none of its focus
// handling on the half-destroyed screen.
TEST_F(ConfPesq, FechadaComOFocoNumaListaNaoOuveMaisOFoco)
{
    // The form is opened as usual and handed to the helper along with the list that has the focus;
    // the answer must be no.
    abrir(QStringLiteral("combocliente"));
    EXPECT_FALSE(ouviaFocoAoSerDestruida(form, w<QListWidget>("lbCamposSelecionados")));
}

}  // namespace

}  // namespace teste_shell_pesquisa_screens_conf_pesq_test
