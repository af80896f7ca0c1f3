// The service fiscal code register as the product register's "Inclui CFPS"
// opens it in the running program: one child window per owner that fits a
// 1366×768 desktop, codes stored with three digits and refused when already
// there, the search going round the codes, alteration and deletion, the
// listing in the preview, and the buttons of each access level.
#include "core/sessao/tabela_acessos.h"
#include "printing/impressao_desenhada.h"
#include "registers/screens/janela_registros_teste.h"
#include "registers/taxes/screens/f_cad_cfps.h"

#include <QLineEdit>
#include <QPagedPaintDevice>
#include <QPdfWriter>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_registers_taxes_screens_f_cad_cfps_test {

using ::testing::ElementsAre;

namespace {

// What the desktop was handed to preview.
class Previa : public IImpressaoDesenhada {
public:
    // Draws the pages into a temporary PDF, since the callback needs a real paint device to count
    // them, and keeps "title|pages" for the test to compare.
    void Visualizar(const QString& Titulo, const Desenho& Paginas) override
    {
        // The folder has to be declared before the writer, so that it is destroyed after it and
        // the file is still reachable when the PDF is closed.
        QTemporaryDir pasta;
        QPdfWriter pdf(pasta.filePath(QStringLiteral("p.pdf")));
        chamadas << Titulo + u'|' + QString::number(Paginas(pdf));
    }
    // A direct print leaves the bare title, without the bar and page count, so it cannot be
    // mistaken for a preview.
    void Imprimir(const QString& Titulo, const Desenho&, const QString&, bool) override { chamadas << Titulo; }
    QStringList chamadas;
};

// Opens the register as a child of the main window supplied by the base class. The helpers act on
// whichever window, field or button they are given, and the checks read the CFPS table directly.
class CadastroCFPSTela : public JanelaRegistrosTeste {
protected:
    CadastroCFPSTela() : JanelaRegistrosTeste({}) {}

    // The level is entered in the access table before the window opens. Calling it again for the
    // same owner returns the window already open, so a test that wants another level must first
    // close the window and clear the table.
    TFCadCFPS* abrir(const char* Nivel = "3")
    {
        TabelaAcessos().Adicionar(QStringLiteral("FCADCFPS"), QLatin1String(Nivel));
        return TFCadCFPS::Abrir(janela.get(), &janela->CnMovanta);
    }
    // The code replaces both markers, so "005" is stored with the description "SERVICO 005".
    void cfps(std::initializer_list<const char*> Codigos)
    {
        for (const char* c : Codigos)
            banco.executar(QStringLiteral("INSERT INTO CFPS (CODIGO, DESCRICAO) VALUES ('%1', 'SERVICO %1')")
                               .arg(QLatin1String(c)));
    }
    // The text is set whole, not key by key; it is Return that makes the register complete the
    // code and look it up.
    static void digitar(QLineEdit* Campo, const QString& Texto)
    {
        Campo->setFocus();
        Campo->setText(Texto);
        QTest::keyClick(Campo, Qt::Key_Return);
    }
    // A key on the focused control, as the user presses it.
    static void tecla(TFCadCFPS* Tela, Qt::Key Tecla)
    {
        QTest::keyClick(Tela->focusWidget() ? Tela->focusWidget() : static_cast<QWidget*>(Tela), Tecla);
    }
    static void clicar(QPushButton* Botao)
    {
        // A click on a disabled button would be lost without a trace, so this names the button in
        // the failure. The assertion leaves only this helper: the calling test carries on.
        ASSERT_TRUE(Botao->isEnabled()) << Botao->objectName().toStdString();
        QTest::mouseClick(Botao, Qt::LeftButton);
    }
    static void duploClique(QTableWidget* Grade, int Linha)
    {
        // Pending events are handled first so that the grid is laid out and the cell rectangle is
        // valid. That rectangle is in viewport coordinates, which is why the clicks go to the
        // viewport and not to the grid.
        QApplication::processEvents();
        const QRect celula = Grade->visualItemRect(Grade->item(Linha, 0));
        QTest::mouseClick(Grade->viewport(), Qt::LeftButton, {}, celula.center());
        QTest::mouseDClick(Grade->viewport(), Qt::LeftButton, {}, celula.center());
    }
    // The text is empty for a code that is not there as well as for a blank description, so the
    // deletion test also counts the rows.
    QString descricao(const char* Codigo) const
    {
        return banco.valor(QStringLiteral("SELECT DESCRICAO FROM CFPS WHERE CODIGO = '%1'").arg(QLatin1String(Codigo)))
            .toString();
    }
    // The names come out in the fixed order of this list, not in the order of the screen, and the
    // ElementsAre checks depend on it.
    static QStringList habilitados(TFCadCFPS& T)
    {
        QStringList nomes;
        for (QPushButton* b : {T.btnInclusao, T.btnConsulta, T.btnAlteracao, T.btnLista, T.btnExclusao,
                               T.btnPesquisa, T.btnSair, T.btnOK, T.btnCancelar, T.btnAnterior, T.btnProximo})
            if (b->isEnabled())
                nomes << b->objectName();
        return nomes;
    }
};

}  // namespace

TEST_F(CadastroCFPSTela, InclusaoGuardaTresDigitosERecusaCodigoJaExistente)
{
    // Measured before the register opens, and used later to check that the window fits the area.
    const int areaMdi = janela->AreaMdi()->viewport()->width();
    TFCadCFPS* tela = abrir();
    ASSERT_NE(aberta<TFCadCFPS>(), nullptr);
    EXPECT_EQ(tela->windowTitle(), QStringLiteral("Cadastro de CFPS - Código Fiscal de Prestação de Serviço"));
    // The same owner brings the same window forward.
    EXPECT_EQ(abrir(), tela);
    EXPECT_EQ(aberta<TFCadCFPS>(), tela);
    EXPECT_TRUE(tela->Status().isEmpty());

    clicar(tela->btnInclusao);
    EXPECT_EQ(tela->Status(), QStringLiteral("Inclusão"));
    EXPECT_TRUE(tela->edtCodigo->hasFocus());
    EXPECT_THAT(habilitados(*tela), ElementsAre("btnOK", "btnCancelar"));
    digitar(tela->edtCodigo, QStringLiteral("5"));
    EXPECT_EQ(tela->edtCodigo->text(), QStringLiteral("005"));
    tela->edtDescricao->setText(QStringLiteral("LIMPEZA"));
    clicar(tela->btnOK);
    // Found under "005", which shows that the completed code was stored and not just displayed.
    EXPECT_EQ(descricao("005"), QStringLiteral("LIMPEZA"));
    // Still including, with empty fields.
    EXPECT_EQ(tela->Modo(), TFCadCFPS::Inclusao);
    EXPECT_TRUE(tela->edtCodigo->text().isEmpty());
    EXPECT_TRUE(tela->edtDescricao->text().isEmpty());

    // The fields were emptied by the save, so this confirmation is refused for the blank code. The
    // next one is refused because "5" becomes "005", already stored above.
    clicar(tela->btnOK);
    digitar(tela->edtCodigo, QStringLiteral("5"));
    tela->edtDescricao->setText(QStringLiteral("OUTRA"));
    clicar(tela->btnOK);
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("O campo código não pode ficar em branco."),
                                               QStringLiteral("O código digitado já existe, favor informar outro.")));
    // A duplicate clears the code and returns the focus to it, and the description stored earlier
    // is not overwritten.
    EXPECT_TRUE(tela->edtCodigo->text().isEmpty());
    EXPECT_TRUE(tela->edtCodigo->hasFocus());
    EXPECT_EQ(descricao("005"), QStringLiteral("LIMPEZA"));

    // Esc goes idle, then closes the window.
    QTest::keyClick(tela->edtCodigo, Qt::Key_Escape);
    EXPECT_EQ(tela->Modo(), TFCadCFPS::Ocioso);
    EXPECT_TRUE(cabe(*tela, areaMdi));
    // The guarded pointer turns null when the window is destroyed, so it can be tested where the
    // plain pointer could no longer be used.
    const QPointer<TFCadCFPS> guarda(tela);
    tecla(tela, Qt::Key_Escape);
    QApplication::processEvents();
    // processEvents does not deliver deferred deletions here, so they are sent explicitly; without
    // this the closed window would still exist at the next check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guarda.isNull());
    EXPECT_NE(abrir(), nullptr);
}

TEST_F(CadastroCFPSTela, PesquisaDaAVoltaNasPontasEAlteraEExcluiOEscolhido)
{
    cfps({"001", "005", "010"});
    TFCadCFPS* tela = abrir();
    clicar(tela->btnPesquisa);
    EXPECT_EQ(tela->Status(), QStringLiteral("Pesquisa"));
    ASSERT_TRUE(tela->GridCFPS->isVisible());
    ASSERT_EQ(tela->GridCFPS->rowCount(), 3);
    // Row 2 is the third and highest code, 010. From there Próximo wraps to 001, Anterior wraps
    // back to 010, and one more Anterior reaches 005, the code altered below.
    duploClique(tela->GridCFPS, 2);
    EXPECT_FALSE(tela->GridCFPS->isVisible());
    EXPECT_EQ(tela->edtCodigo->text(), QStringLiteral("010"));
    EXPECT_EQ(tela->edtDescricao->text(), QStringLiteral("SERVICO 010"));
    clicar(tela->btnProximo);
    EXPECT_EQ(tela->edtCodigo->text(), QStringLiteral("001"));
    clicar(tela->btnAnterior);
    EXPECT_EQ(tela->edtCodigo->text(), QStringLiteral("010"));
    clicar(tela->btnAnterior);
    EXPECT_EQ(tela->edtCodigo->text(), QStringLiteral("005"));

    // Alteração loads the code shown and edits its description.
    clicar(tela->btnAlteracao);
    EXPECT_EQ(tela->Status(), QStringLiteral("Alteração"));
    // The code is locked during an alteration, so only the description can change, and the focus
    // goes there.
    EXPECT_FALSE(tela->edtCodigo->isEnabled());
    EXPECT_TRUE(tela->edtDescricao->hasFocus());
    tela->edtDescricao->setText(QStringLiteral("CONSERTO"));
    clicar(tela->btnOK);
    EXPECT_EQ(descricao("005"), QStringLiteral("CONSERTO"));
    EXPECT_EQ(tela->Modo(), TFCadCFPS::Ocioso);

    // Deletion by the code typed: No keeps the row, Yes deletes it.
    dialogos.responder(false).responder(true);
    // The queued answers are used in order: the first round gets No and keeps 001, the second gets
    // Yes and deletes it. Both rounds return to idle, so F4 can start the second one.
    for (int i = 0; i < 2; ++i) {
        tecla(tela, Qt::Key_F4);
        EXPECT_EQ(tela->Status(), QStringLiteral("Exclusão"));
        digitar(tela->edtCodigo, QStringLiteral("1"));
        // Return on "1" finds 001 and moves the focus on to OK, ready for the confirmation.
        EXPECT_TRUE(tela->btnOK->hasFocus());
        clicar(tela->btnOK);
        EXPECT_EQ(tela->Modo(), TFCadCFPS::Ocioso);
    }
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Deseja realmente excluir este item?"),
                                               QStringLiteral("Deseja realmente excluir este item?")));
    // Three rows were seeded and one deletion was confirmed, which leaves 005 and 010.
    EXPECT_EQ(banco.valor("SELECT COUNT(*) FROM CFPS").toInt(), 2);
    EXPECT_TRUE(descricao("001").isEmpty());

    // A code not there, in consultation.
    dialogos.limpar();
    clicar(tela->btnConsulta);
    // An unknown code is reported and the field is emptied for another try.
    digitar(tela->edtCodigo, QStringLiteral("77"));
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Código informado não existe.")));
    EXPECT_TRUE(tela->edtCodigo->text().isEmpty());
}

TEST_F(CadastroCFPSTela, NiveisDeAcessoLimitamOsBotoes)
{
    cfps({"005"});
    TFCadCFPS* tela = abrir("1");
    EXPECT_THAT(habilitados(*tela), ElementsAre("btnConsulta", "btnLista", "btnPesquisa", "btnSair"));
    clicar(tela->btnConsulta);
    digitar(tela->edtCodigo, QStringLiteral("5"));
    EXPECT_EQ(tela->edtDescricao->text(), QStringLiteral("SERVICO 005"));
    // With a record loaded Cancelar takes the place of Sair, while alteration and deletion stay
    // off at level 1.
    EXPECT_THAT(habilitados(*tela), ElementsAre("btnConsulta", "btnLista", "btnPesquisa", "btnCancelar"));
    clicar(tela->btnCancelar);
    clicar(tela->btnPesquisa);
    // The same limit is checked for a record reached through the search grid.
    duploClique(tela->GridCFPS, 0);
    EXPECT_FALSE(tela->btnAlteracao->isEnabled());
    EXPECT_FALSE(tela->btnExclusao->isEnabled());
    clicar(tela->btnCancelar);
    tela->Fechar();
    // The old window must really be gone before the next abrir, which would otherwise return it
    // with its level 1 buttons.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // Level 2: everything but deletion.
    TabelaAcessos().Limpar();
    tela = abrir("2");
    EXPECT_THAT(habilitados(*tela),
                ElementsAre("btnInclusao", "btnConsulta", "btnAlteracao", "btnLista", "btnPesquisa", "btnSair"));
    clicar(tela->btnConsulta);
    digitar(tela->edtCodigo, QStringLiteral("5"));
    // A loaded record enables alteration at level 2, but still not deletion.
    EXPECT_TRUE(tela->btnAlteracao->isEnabled());
    EXPECT_FALSE(tela->btnExclusao->isEnabled());
    EXPECT_TRUE(dialogos.textos().isEmpty());
}

TEST_F(CadastroCFPSTela, ListaVaiParaAPreviaOuAvisaSemDados)
{
    Previa previa;
    const Registro<IImpressaoDesenhada>::Substituicao registro(&previa);
    TFCadCFPS* tela = abrir();
    // The table is still empty, so the listing and the search each warn with their own message,
    // leave the register idle and send nothing to the preview.
    clicar(tela->btnLista);
    clicar(tela->btnPesquisa);
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Não há informações suficientes para exibição da lista."),
                                               QStringLiteral("Não há nenhum dado cadastrado.")));
    EXPECT_EQ(tela->Modo(), TFCadCFPS::Ocioso);
    EXPECT_TRUE(previa.chamadas.isEmpty());
    // The rows are added while the window stays open, and F6 lists them: the listing reads the
    // table when it is asked for, not when the window opens.
    cfps({"001", "002"});
    tecla(tela, Qt::Key_F6);
    EXPECT_THAT(previa.chamadas, ElementsAre(QStringLiteral("Relatório de CFPS|1")));
    EXPECT_EQ(tela->Modo(), TFCadCFPS::Ocioso);
}

}  // namespace teste_registers_taxes_screens_f_cad_cfps_test
