/*
 * Drives the sales unit screen with simulated keys and clicks and checks what it leaves in the
 * database, in its fields and in the messages shown. Most tests seed rows with plain SQL, then
 * open the screen with abrir(), act on it, and read the result back through linha(), dialogos and
 * integracoes(). Answers to questions are scripted, so dialogos.responder() has to come before the
 * action that asks. The messages pile up over a test until dialogos.limpar() is called.
 */
#include "registers/sales/screens/cd_unid.h"

#include "core/interface/servicos_desktop.h"
#include "core/screens/num_edit.h"
#include "core/screens/radio_group.h"
#include "support/lista_inconsistencias_gravada.h"
#include "registers/sales/screens/cadastro_registro_teste.h"

#include <QLabel>
#include <QTableView>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_registers_sales_screens_cd_unid_test {

using ::testing::ElementsAre;
using Msg = DialogosRoteirizados::Mensagem;

namespace {

class CadUnid : public TesteCadastroRegistro<TFCdUnid> {
protected:
    // Inserts straight into the table, going round the screen's own rules. That is how a unit with
    // "D" can exist here, although the screen refuses to save one. The factor is written with a
    // decimal point whatever the locale, as SQL needs: 12.5 goes in as 12.5, not 12,5.
    void unidade(const char* Unidade, const char* Descricao, double Fator, const char* MultDivide = "M")
    {
        banco.executar(QStringLiteral("INSERT INTO UNIDADES (UNIDADE, DESCRICAO, FATORCONVERSAO, MULTDIVIDE) VALUES "
                                      "('%1', '%2', %3, '%4')")
                           .arg(QLatin1String(Unidade), QLatin1String(Descricao))
                           .arg(Fator)
                           .arg(QLatin1String(MultDivide)));
    }
    // Sums a row up as description, factor and choice with single blanks between, such as "CAIXA
    // 12 M", so one comparison covers all three columns. The factor has at most six significant
    // digits, so 1000 reads "1000" but a million would read "1e+06".
    QString linha(const char* Unidade) const
    {
        const QString onde = QStringLiteral(" FROM UNIDADES WHERE UNIDADE = '%1'").arg(QLatin1String(Unidade));
        const QVariant d = banco.valor(QStringLiteral("SELECT TRIM(DESCRICAO)") + onde);
        // A missing row gives a null value, and so would a row whose description is NULL; both
        // read as "(sem linha)".
        if (d.isNull())
            return QStringLiteral("(sem linha)");
        return d.toString() + QLatin1Char(' ')
               + QString::number(banco.valor(QStringLiteral("SELECT FATORCONVERSAO") + onde).toDouble())
               + QLatin1Char(' ') + banco.valor(QStringLiteral("SELECT MULTDIVIDE") + onde).toString();
    }
    // Leaves the focus on the factor field, which tests rely on when they check that a refused Ok
    // moved it elsewhere.
    void fator(double Valor)
    {
        tela->FatorConversao->setFocus();
        tela->FatorConversao->SetValue(Valor);
    }
};

}  // namespace

TEST_F(CadUnid, IncluiAlteraEExcluiComIntegracao)
{
    ValoresSistema().UsaIntegracao = true;
    abrir();
    tecla(Qt::Key_F2);
    EXPECT_EQ(tela->focusWidget(), tela->Unidade);
    // A new unit starts on multiply with the choice locked, so "Divide" cannot be picked for it.
    EXPECT_EQ(tela->MultDivide->ItemIndex(), int(TFCdUnid::kMultiplica));
    EXPECT_FALSE(tela->MultDivide->isEnabled());
    digitar(tela->Unidade, QStringLiteral("cx"));
    EXPECT_EQ(tela->Unidade->text(), QStringLiteral("CX"));
    // Two faults are set up at once: a description equal to the unit but for its case, and a zero
    // factor. The factor is reported first, so the equality message appears after the factor is
    // mended.
    tela->Descricao->setText(QStringLiteral("cx"));
    fator(0);
    clicar(tela->BtOk);
    EXPECT_EQ(tela->focusWidget(), tela->FatorConversao);
    fator(1000);
    clicar(tela->BtOk);
    // fator(1000) had left the focus on the factor, so finding it here shows that the second
    // refusal moved it.
    EXPECT_EQ(tela->focusWidget(), tela->Descricao);
    tela->Descricao->setText(QStringLiteral("caixa"));
    clicar(tela->BtOk);
    EXPECT_EQ(linha("CX"), QStringLiteral("CAIXA 1000 M"));
    // Still in inclusion, ready for the next unit.
    EXPECT_EQ(tela->Opcao, QStringLiteral("I"));
    // A save empties the fields but keeps the mode, so Esc is needed before F3 can start a change.
    EXPECT_TRUE(tela->Unidade->text().isEmpty());
    tecla(Qt::Key_Escape);

    tecla(Qt::Key_F3);
    digitar(tela->Unidade, QStringLiteral("CX"));
    EXPECT_EQ(tela->focusWidget(), tela->Descricao);
    // Once the row is loaded its key is locked; the change below can touch the other fields but
    // not rename the unit.
    EXPECT_FALSE(tela->Unidade->isEnabled());
    fator(12);
    clicar(tela->BtOk);
    EXPECT_EQ(linha("CX"), QStringLiteral("CAIXA 12 M"));
    tecla(Qt::Key_Escape);

    // Ok in exclusion with the unit typed: deleted, the screen idle, no
    // further message.
    tecla(Qt::Key_F4);
    // Set without keystrokes on purpose: typing a unit through digitar() in exclusion brings up
    // the question by itself, and here Ok has to be what asks.
    tela->Unidade->setText(QStringLiteral("CX"));
    dialogos.responder(true);
    clicar(tela->BtOk);
    EXPECT_EQ(linha("CX"), QStringLiteral("(sem linha)"));
    EXPECT_TRUE(tela->Opcao.isEmpty());
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(QStringLiteral("Fator de conversão não pode ficar em branco."),
                            QStringLiteral("Unidade e descrição não pode ser iguais."),
                            QStringLiteral("Confirma exclusão desta unidade de venda?")));
    // The entries come in alphabetical order, not in the order of the work, which was I, A, E.
    EXPECT_THAT(integracoes(), ElementsAre(QStringLiteral("UNIDADES CX A"), QStringLiteral("UNIDADES CX E"),
                                           QStringLiteral("UNIDADES CX I")));
}

TEST_F(CadUnid, UnidadeQueDivideSoSaiComMultiplica)
{
    unidade("UN", "UNIDADE", 2, "D");
    abrir();
    tecla(Qt::Key_F3);
    // Nothing is chosen until a unit has been loaded.
    EXPECT_EQ(tela->MultDivide->ItemIndex(), -1);
    digitar(tela->Unidade, QStringLiteral("UN"));
    EXPECT_EQ(tela->MultDivide->ItemIndex(), int(TFCdUnid::kDivide));
    // The choice is open here because the stored row divides; that is the way to turn it to
    // multiply.
    EXPECT_TRUE(tela->MultDivide->isEnabled());
    clicar(tela->BtOk);
    // The refused Ok leaves the stored row as it was.
    EXPECT_EQ(linha("UN"), QStringLiteral("UNIDADE 2 D"));
    EXPECT_EQ(tela->focusWidget(), tela->MultDivide->Botao(TFCdUnid::kDivide));
    tela->MultDivide->SetItemIndex(TFCdUnid::kMultiplica);
    clicar(tela->BtOk);
    EXPECT_EQ(linha("UN"), QStringLiteral("UNIDADE 2 M"));
    // Multiplying now, it cannot be turned back.
    tecla(Qt::Key_F3);
    digitar(tela->Unidade, QStringLiteral("UN"));
    EXPECT_FALSE(tela->MultDivide->isEnabled());
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("De acordo com as regras do SPED, o fator de conversão "
                                                              "não pode ser \"Divide\"")));
}

TEST_F(CadUnid, FalhaAoGravarVoltaAtrasENoQuadroDeAlerta)
{
    ValoresSistema().UsaIntegracao = true;
    banco.executar("CREATE EXCEPTION E_TESTE_UNIDADE 'unidade recusada'");
    // The exception must exist before the trigger that names it. From here on each insert into
    // UNIDADES fails, so this test cannot seed rows with unidade().
    banco.executar("CREATE TRIGGER T_TESTE_UNIDADE FOR UNIDADES BEFORE INSERT AS BEGIN EXCEPTION E_TESTE_UNIDADE; END");
    abrir();
    tecla(Qt::Key_F2);
    digitar(tela->Unidade, QStringLiteral("CX"));
    tela->Descricao->setText(QStringLiteral("CAIXA GRANDE"));
    fator(6);
    clicar(tela->BtOk);
    // Stops the test when there is no message, since first() below needs a list that is not empty.
    ASSERT_EQ(dialogos.mensagens().size(), 1);
    const Msg& m = dialogos.mensagens().first();
    EXPECT_EQ(m.tipo, TipoMensagem::Alerta);
    EXPECT_EQ(m.titulo, QStringLiteral("Alerta"));
    EXPECT_TRUE(m.texto.startsWith(QStringLiteral("Impossível continuar com a alteração do registro pelo seguinte "
                                                  "motivo: \r")))
        << m.texto.toStdString();
    EXPECT_TRUE(m.texto.contains(QStringLiteral("unidade recusada"))) << m.texto.toStdString();
    EXPECT_EQ(contar("SELECT COUNT(*) FROM UNIDADES"), 0);
    // Integration is on, so the empty list shows that a failed insert leaves no entry behind.
    EXPECT_TRUE(integracoes().isEmpty());
    // What was typed stays for the user to mend.
    EXPECT_EQ(tela->Descricao->text(), QStringLiteral("CAIXA GRANDE"));
    EXPECT_EQ(tela->Opcao, QStringLiteral("I"));
}

TEST_F(CadUnid, UnidadeDeProdutoNaoEExcluida)
{
    ValoresSistema().UsaIntegracao = true;
    unidade("CX", "CAIXA", 12);
    unidade("PC", "PECA", 1);
    // CX is tied to ARROZ as its output unit, while PC is tied to SAL through PRODUNID alone. The
    // two links take different paths in the screen.
    banco.executar("INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADESAIDA) VALUES ('000001', 'ARROZ', 'CX')");
    banco.executar("INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADESAIDA) VALUES ('000002', 'SAL', 'UN')");
    banco.executar("INSERT INTO PRODUNID (CODPROD, UNIDADE) VALUES ('000002', 'PC')");
    ListaGravada lista;
    abrir();

    // Named as a product's output unit: refused at once, no question.
    tecla(Qt::Key_F4);
    digitar(tela->Unidade, QStringLiteral("CX"));
    EXPECT_TRUE(tela->Opcao.isEmpty());
    ASSERT_EQ(dialogos.textos().size(), 1);
    EXPECT_TRUE(dialogos.textos().first().contains(QStringLiteral("\n\n000001-ARROZ\n\n")));

    // Only among a product's alternative units: the question, then the list.
    dialogos.limpar();
    tecla(Qt::Key_F4);
    // The answer is yes, so that the deletion goes ahead as far as the check that refuses it.
    dialogos.responder(true);
    digitar(tela->Unidade, QStringLiteral("PC"));
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(QStringLiteral("Confirma exclusão desta unidade de venda?"),
                            QStringLiteral("A unidade PC não pode ser excluída, pois está vinculada a algum produto.\r"
                                           "Para excluí-la é preciso retirar o vínculo do(s) produto(s).\r\r"
                                           "A seguir será apresentada uma lista com o(s) produto(s) no qual a unidade "
                                           "está vinculada.")));
    ASSERT_EQ(lista.exibidas.size(), 1);
    ASSERT_EQ(lista.exibidas.first().size(), 1);
    const TLinhaInconsistencia& l = lista.exibidas.first().first();
    EXPECT_EQ(l.Codigo, QStringLiteral("000002"));
    EXPECT_EQ(l.Descricao, QStringLiteral("SAL"));
    EXPECT_EQ(l.TipoMensagem, 1);
    EXPECT_EQ(l.Mensagem, QStringLiteral("A unidade não pode ser excluída, pois está vinculada ao produto."));
    EXPECT_EQ(l.MensagemDetalhe, QStringLiteral("Para excluir a unidade PC é preciso retirar o vínculo do produto "
                                                "000002 - SAL.\r\rPara desvincular, utilize a rotina 'Cadastros > "
                                                "Produtos > Produtos'."));
    // CX and PC are both still there; UN is named by a product but was never inserted as a unit.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM UNIDADES"), 2);
    EXPECT_TRUE(integracoes().isEmpty());
    EXPECT_TRUE(tela->Opcao.isEmpty());
}

TEST_F(CadUnid, PesquisaNavegacaoEExclusaoNaGrade)
{
    unidade("CX", "CAIXA", 12);
    unidade("KG", "QUILO", 1);
    unidade("UN", "UNIDADE", 1);
    abrir();
    tecla(Qt::Key_F8);
    ASSERT_TRUE(tela->GridPesq->isVisible());
    EXPECT_EQ(tela->GridPesq->objectName(), QStringLiteral("GridUnidades"));
    EXPECT_FALSE(tela->btnVideoTrei->isVisible());
    EXPECT_FALSE(tela->BtSair->isVisible());
    EXPECT_EQ(tela->GridPesq->model()->index(0, 2).data().toString(), QStringLiteral("12,00"));
    // Typing does not search.
    QTest::keyClicks(tela->GridPesq, QStringLiteral("U"));
    // A table view normally jumps to the row starting with the typed letter, which would be UN in
    // row 2.
    EXPECT_EQ(tela->GridPesq->currentIndex().row(), 0);
    // Down moves from CX to KG, the row that Delete then removes.
    QTest::keyClick(tela->GridPesq, Qt::Key_Down);
    dialogos.responder(true);
    QTest::keyClick(tela->GridPesq, Qt::Key_Delete);
    EXPECT_EQ(linha("KG"), QStringLiteral("(sem linha)"));
    EXPECT_EQ(tela->GridPesq->model()->rowCount(), 2);
    QTest::keyClick(tela->GridPesq, Qt::Key_Return);
    EXPECT_TRUE(tela->Navegando());
    EXPECT_FALSE(tela->GridPesq->isVisible());
    EXPECT_TRUE(tela->BtSair->isVisible());
    // Two units are left, CX and UN, so two steps forward go round and end on the same one.
    const QString vista = tela->Unidade->text();
    clicar(tela->BtProximo);
    clicar(tela->BtProximo);
    EXPECT_EQ(tela->Unidade->text(), vista);
    EXPECT_EQ(tela->MultDivide->ItemIndex(), int(TFCdUnid::kMultiplica));
    tecla(Qt::Key_Escape);
    EXPECT_TRUE(tela->Opcao.isEmpty());
    EXPECT_TRUE(tela->isVisible());
}

TEST_F(CadUnid, NivelDeConsultaEExclusaoSoNoNivelTres)
{
    unidade("CX", "CAIXA", 12);
    ValoresLogin().UsuarioLogado = QStringLiteral("JOAO");
    abrir(QStringLiteral("2"));
    EXPECT_FALSE(tela->BtExcluir->isEnabled());
    tecla(Qt::Key_F8);
    // The grid has its own way to delete, so the level must hold there as well as on the button.
    QTest::keyClick(tela->GridPesq, Qt::Key_Delete);
    EXPECT_EQ(linha("CX"), QStringLiteral("CAIXA 12 M"));
    // The screen is destroyed before abrir() builds the next one with another level.
    delete tela.data();

    abrir(QStringLiteral("1"));
    for (QPushButton* b : {tela->BtIncluir, tela->BtAlterar, tela->BtExcluir, tela->BtLista})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    EXPECT_TRUE(tela->BtConsulta->isEnabled());
    EXPECT_TRUE(tela->BtPesquisa->isEnabled());
    // The shortcut must be refused too, not just the button.
    tecla(Qt::Key_F2);
    EXPECT_TRUE(tela->Opcao.isEmpty());
    // Back on the window while idle, the level is read anew.
    TabelaAcessos().Limpar();
    // The table is emptied first so that level 2 replaces the old entry.
    TabelaAcessos().Adicionar(QStringLiteral("FCDUNID"), QStringLiteral("2"));
    QEvent ativacao(QEvent::WindowActivate);
    // sendEvent() returns after the event has been handled, so the buttons can be checked at once.
    QCoreApplication::sendEvent(tela.data(), &ativacao);
    EXPECT_TRUE(tela->BtIncluir->isEnabled());
    delete tela.data();

    // No level: every button off, and Esc at idle keeps the screen.
    abrir(QStringLiteral("0"));
    EXPECT_FALSE(tela->BtConsulta->isEnabled());
    tecla(Qt::Key_Escape);
    EXPECT_TRUE(tela->isVisible());
}

TEST_F(CadUnid, ConsultaNavegaEmVoltaEAbreOVideo)
{
    unidade("CX", "CAIXA", 12);
    unidade("UN", "UNIDADE", 1, "D");
    abrir();
    tecla(Qt::Key_F5);
    digitar(tela->Unidade, QStringLiteral("un"));
    EXPECT_TRUE(tela->Navegando());
    EXPECT_EQ(tela->focusWidget(), tela->BtProximo);
    EXPECT_FALSE(tela->BtOk->isEnabled());
    EXPECT_TRUE(tela->BtAlterar->isEnabled());
    // The browsed row shows its choice, the fields off.
    EXPECT_EQ(tela->MultDivide->ItemIndex(), int(TFCdUnid::kDivide));
    // Locked even though the row divides, unlike in a change.
    EXPECT_FALSE(tela->MultDivide->isEnabled());
    // UN is the last unit, so the next one wraps round to CX, and going back wraps to UN.
    clicar(tela->BtProximo);
    EXPECT_EQ(tela->Unidade->text(), QStringLiteral("CX"));
    clicar(tela->BtAnterior);
    EXPECT_EQ(tela->Unidade->text(), QStringLiteral("UN"));
    tecla(Qt::Key_Escape);
    EXPECT_TRUE(tela->Opcao.isEmpty());

    QStringList abertos;
    // Records the address instead of opening a browser. The lambda holds a reference to the local
    // list, so it is taken out again before the test ends.
    servicosDesktop::definirAbridorUrl([&](const QString& Endereco) {
        abertos << Endereco;
        return true;
    });
    // Inserted with the screen already open, so the address has to be looked up at the click.
    banco.executar("INSERT INTO VIDEOS_TREINAMENTO (NOME_FORM, URL_VIDEO) VALUES ('CADUNID', "
                   "'https://videos.exemplo/unidades')");
    clicar(tela->btnVideoTrei);
    servicosDesktop::definirAbridorUrl({});
    EXPECT_THAT(abertos, ElementsAre(QStringLiteral("https://videos.exemplo/unidades")));
    EXPECT_TRUE(dialogos.textos().isEmpty());
}

TEST_F(CadUnid, TabelaVaziaAvisaPorBotao)
{
    abrir();
    for (QPushButton* b : {tela->BtAlterar, tela->BtExcluir, tela->BtConsulta, tela->BtPesquisa})
        clicar(b);
    EXPECT_EQ(dialogos.textos(), QStringList(4, QStringLiteral("Não existe nenhuma unidade de venda cadastrada.")));
}

TEST_F(CadUnid, FatorAceitaDigitosEVirgula)
{
    abrir();
    tecla(Qt::Key_F2);
    tela->FatorConversao->setFocus();
    tela->FatorConversao->clear();
    // The letter and the minus sign are dropped: "1a2-" leaves 12, and the comma and 5 make it
    // 12,5.
    QTest::keyClicks(tela->FatorConversao, QStringLiteral("1a2-"));
    QTest::keyClick(tela->FatorConversao, Qt::Key_Comma);
    QTest::keyClick(tela->FatorConversao, Qt::Key_5);
    EXPECT_EQ(tela->FatorConversao->text(), QStringLiteral("12,5"));
}

TEST_F(CadUnid, ListaNoPreview)
{
    unidade("CX", "CAIXA", 12.5);
    unidade("UN", "UNIDADE", 1, "D");
    abrir();
    const QStringList linhas = listarNoPreview();
    const QString texto = linhas.join(QLatin1Char('\n'));
    EXPECT_TRUE(texto.contains(QStringLiteral("Relatório de Unidades de Vendas"))) << texto.toStdString();
    // Compares a whole line, so the column spacing counts. The factor has no fixed decimals here,
    // 12,5 and 1, while the search grid shows 12,00.
    EXPECT_TRUE(linhas.contains(QStringLiteral("CX           CAIXA                     12,5                    M")))
        << texto.toStdString();
    EXPECT_TRUE(linhas.contains(QStringLiteral("UN           UNIDADE                   1                       D")))
        << texto.toStdString();
    EXPECT_TRUE(tela->Opcao.isEmpty());
}

}  // namespace teste_registers_sales_screens_cd_unid_test
