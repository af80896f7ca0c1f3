/*
 * Tests the brand register, its search dialog, the frame that picks a brand inside another form,
 * and the controller behind them. The screens run on a test database with a logged-in user and
 * branch, and their messages are recorded instead of shown. Modal dialogs go through a registered
 * function that works the dialog and returns its result, so the click or key that opens one
 * continues normally afterwards. The printed list goes to a recorder in place of the preview
 * window. The session, the login values and these registrations are shared by the whole process,
 * so they must be put back before another test runs.
 */
#include "model/produto/tabelas/screens/cadastro_marcas.h"

#include "access/sessao/sessao.h"
#include "core/interface/pesquisa/client_data_set.h"
#include "core/screens/dialogo_modal.h"
#include "core/interface/pesquisa/screens/grade_pesquisa.h"
#include "core/sessao/valores_login.h"
#include "core/sessao/valores_sistema.h"
#include "model/produto/tabelas/cad_marcas_controller.h"
#include "model/produto/tabelas/screens/frame_marcas.h"
#include "model/produto/tabelas/screens/pesquisa_marcas.h"
#include "printing/janela_preview.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_model_produto_tabelas_screens_cadastro_marcas_test {

using ::testing::ElementsAre;

namespace {

// The lines a preview window was given.
class PreviewGravado : public IJanelaPreview {
public:
    // Writes into the caller's list, which must outlive this object. In return the lines can still
    // be read after the preview is destroyed.
    explicit PreviewGravado(QStringList& Linhas) : linhas_(Linhas) {}
    void AdicionaTexto(const QString& Texto) override { linhas_ << Texto; }
    // A clear also empties the caller's list, so what remains is the text added since the last
    // one.
    void LimpaTexto() override { linhas_.clear(); }
    void DefineCarregando(bool) override {}
    void DefineMaximoProgresso(int) override {}
    void PPaginaStatus(int) override {}
    void PConcluiStatus() override {}
    void Exibe(const TDadosExibicao&) override {}

private:
    QStringList& linhas_;
};

// Sets up the session and the login by itself and opens the register on request, since some tests
// need just the frame, the search or the controller.
class Marcas : public TesteComBanco {
protected:
    void SetUp() override
    {
        // The names of the branch and the user are in place before the session is told of them.
        // They end up in the heading of the printed list.
        banco.executar("UPDATE FILIAIS SET NOMEEMPRESA = 'LOJA CENTRO' WHERE CODEMPRESA = '01'");
        banco.executar("INSERT INTO CADUSUA (USUARIO, NOME) VALUES ('MARIA', 'MARIA SILVA')");
        TSessao::getInstancia()->DefineFilial(QStringLiteral("01"));
        TSessao::getInstancia()->DefineUsuario(QStringLiteral("MARIA"));
        // Differs from the session's user on purpose of the check: the printed list must show
        // MARIA, so the heading is seen to use the session.
        ValoresLogin().UsuarioLogado = QStringLiteral("ADMIN");
    }
    // Undoes the state that would outlive the test: the function run for modal dialogs, the login
    // values and the session.
    void TearDown() override
    {
        Registro<dialogoModal::Executor>::registrar({});
        ValoresLogin() = TValoresLogin{};
        TSessao::destruirInstancia();
    }
    // The 0 is a placeholder that the database replaces with the next number. The tests count on
    // this: the first name becomes brand 1, the second brand 2, and so on.
    void marcas(std::initializer_list<const char*> Nomes)
    {
        for (const char* nome : Nomes)
            banco.executar(QStringLiteral("INSERT INTO CADMARCA (ID, DESCRICAO) VALUES (0, '%1')").arg(QLatin1String(nome)));
    }
    // An unknown number gives an empty string, which the deletion test uses as proof that the row
    // is gone.
    QString descricao(int Id) const
    {
        return banco.valor(QStringLiteral("SELECT DESCRICAO FROM CADMARCA WHERE ID = %1").arg(Id)).toString();
    }
    int quantas() const { return banco.valor(QStringLiteral("SELECT COUNT(*) FROM CADMARCA")).toInt(); }
    // Types a code and leaves the code edit with Enter.
    static void codigo(TFrmCadastroDeMarcas& t, const char* Codigo)
    {
        // The register must be waiting for a code. A failed assertion ends only this helper, and
        // the test goes on.
        ASSERT_TRUE(t.edtCodMarca->isEnabled());
        ASSERT_EQ(t.focusWidget(), t.edtCodMarca);
        // keyClicks() adds to what is there, so a code left from before would be joined to the new
        // one.
        t.edtCodMarca->clear();
        QTest::keyClicks(t.edtCodMarca, QLatin1String(Codigo));
        QTest::keyClick(t.edtCodMarca, Qt::Key_Return);
    }
    // Keys go to the widget that has the focus, as they would from a keyboard, or to the window
    // itself when none has it.
    static void tecla(TFrmCadastroDeMarcas& t, Qt::Key Tecla) { QTest::keyClick(t.focusWidget() ? t.focusWidget() : &t, Tecla); }
    // The result follows the order of the buttons given, so one comparison covers a whole set and
    // a failure shows which position differs.
    static QList<bool> habilitados(const QList<QPushButton*>& Botoes)
    {
        QList<bool> r;
        for (QPushButton* b : Botoes)
            r << b->isEnabled();
        return r;
    }
    // The register as it opens: shown, in its initial state.
    std::unique_ptr<TFrmCadastroDeMarcas> abrir()
    {
        auto t = std::make_unique<TFrmCadastroDeMarcas>();
        t->show();
        // The tests rely on where the focus is, so the window is made active and the pending
        // events are delivered before it is handed over.
        QApplication::setActiveWindow(t.get());
        QApplication::processEvents();
        return t;
    }

    DialogosRoteirizados dialogos;
};

TEST_F(Marcas, IncluiEAlteraPelaTela)
{
    marcas({"NIKE"});
    auto t = abrir();
    EXPECT_EQ(t->windowTitle(), QStringLiteral("Cadastro de Marcas"));
    EXPECT_FALSE(t->edtCodMarca->isEnabled());
    // At first only the ways into a mode are open; Ok, Cancel and the two browsing buttons wait
    // until one is chosen.
    EXPECT_THAT(habilitados({t->btnIncluir, t->btnAlterar, t->btnExcluir, t->btnConsultar, t->btnOk, t->btnCancelar,
                             t->btnAnterior, t->btnProximo}),
                ElementsAre(true, true, true, true, false, false, false, false));

    // F2: the expected code, typed name in upper case.
    tecla(*t, Qt::Key_F2);
    EXPECT_EQ(t->pnlStatus->text(), QStringLiteral("Inclusão"));
    // The last number, 1, plus one. The edit is locked, because the number is only a forecast and
    // the database gives the final one.
    EXPECT_EQ(t->edtCodMarca->text(), QStringLiteral("2"));
    EXPECT_FALSE(t->edtCodMarca->isEnabled());
    EXPECT_EQ(t->focusWidget(), t->edtDescMarca);
    QTest::keyClicks(t->edtDescMarca, QStringLiteral("adidas"));
    QTest::mouseClick(t->btnOk, Qt::LeftButton);
    EXPECT_EQ(descricao(2), QStringLiteral("ADIDAS"));
    // The inclusion starts again; another workstation takes the number shown
    // meanwhile, so the brand gets the next one.
    EXPECT_EQ(t->edtCodMarca->text(), QStringLiteral("3"));
    marcas({"PUMA"});
    QTest::keyClicks(t->edtDescMarca, QStringLiteral("MIZUNO"));
    QTest::mouseClick(t->btnOk, Qt::LeftButton);
    EXPECT_EQ(descricao(3), QStringLiteral("PUMA"));
    EXPECT_EQ(descricao(4), QStringLiteral("MIZUNO"));
    // An empty name is refused.
    QTest::mouseClick(t->btnOk, Qt::LeftButton);
    // NIKE, ADIDAS, PUMA and MIZUNO: the refused Ok added nothing.
    EXPECT_EQ(quantas(), 4);
    // Escape first leaves the mode and keeps the window open; pressed with no mode active, as at
    // the end of this test, it closes the register.
    tecla(*t, Qt::Key_Escape);
    EXPECT_EQ(t->Operacao(), 0);
    EXPECT_TRUE(t->isVisible());

    // F3: by code, leading zeros and all; an unknown code is cleared.
    tecla(*t, Qt::Key_F3);
    codigo(*t, "9");
    EXPECT_EQ(t->edtCodMarca->text(), QString());
    codigo(*t, "002");
    EXPECT_EQ(t->edtDescMarca->text(), QStringLiteral("ADIDAS"));
    EXPECT_EQ(t->focusWidget(), t->edtDescMarca);
    t->edtDescMarca->setText(QStringLiteral("ADIDAS BR"));
    QTest::mouseClick(t->btnOk, Qt::LeftButton);
    EXPECT_EQ(descricao(2), QStringLiteral("ADIDAS BR"));
    // Still in alteration, with the focus back on the code for the next brand.
    EXPECT_EQ(t->Operacao(), 2);
    EXPECT_EQ(t->focusWidget(), t->edtCodMarca);
    tecla(*t, Qt::Key_Escape);
    tecla(*t, Qt::Key_Escape);
    EXPECT_FALSE(t->isVisible());

    // The whole conversation in order: two inclusions, the empty name, the unknown code 9 and the
    // alteration.
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(QStringLiteral("Marca incluída com sucesso."), QStringLiteral("Marca incluída com sucesso."),
                            QStringLiteral("Informe a descrição da marca"), QStringLiteral("Marca não cadastrada."),
                            QStringLiteral("Marca alterada com sucesso.")));
}

TEST_F(Marcas, ExclusaoRecusadaParaMarcaEmUsoEConfirmadaComNaoComoPadrao)
{
    marcas({"NIKE", "PUMA"});
    // Brand 1 is NIKE, the first inserted, so the product holds that one and leaves PUMA free.
    banco.executar("INSERT INTO PRODUTO (CODPROD, DESCRICAO, ID_MARCA) VALUES ('000001', 'TENIS', 1)");
    auto t = abrir();

    // Refused before any question, so no answer is queued yet. The mode ends, and F4 has to be
    // pressed again.
    tecla(*t, Qt::Key_F4);
    codigo(*t, "1");
    EXPECT_EQ(t->Operacao(), 0);
    tecla(*t, Qt::Key_F4);
    // A declined deletion also returns to the initial state, which is why F4 comes a third time
    // before the confirmed one.
    dialogos.responder(false);
    codigo(*t, "2");
    EXPECT_EQ(quantas(), 2);
    EXPECT_EQ(t->Operacao(), 0);
    tecla(*t, Qt::Key_F4);
    dialogos.responder(true);
    codigo(*t, "2");

    EXPECT_EQ(quantas(), 1);
    EXPECT_EQ(descricao(1), QStringLiteral("NIKE"));
    // PerguntaNao is compared together with the title, so a change to a plain question would fail
    // even with the same text.
    const DialogosRoteirizados::Mensagem pergunta{TipoMensagem::PerguntaNao, QStringLiteral("Confirma a exclusão?"),
                                                  QStringLiteral("Confirmação")};
    EXPECT_THAT(dialogos.mensagens(),
                ElementsAre(DialogosRoteirizados::Mensagem{TipoMensagem::Alerta,
                                                           QStringLiteral("Esta marca está sendo utilizada no cadastro de "
                                                                          "produtos.\rNão é possível excluí-la."),
                                                           {}},
                            pergunta, pergunta,
                            DialogosRoteirizados::Mensagem{TipoMensagem::Informacao, QStringLiteral("Marca excluída."), {}}));
}

TEST_F(Marcas, ConsultaNavegaEExcluiAMarcaMostrada)
{
    marcas({"NIKE", "PUMA", "ADIDAS"});
    auto t = abrir();
    tecla(*t, Qt::Key_F5);
    codigo(*t, "1");
    EXPECT_EQ(t->pnlStatus->text(), QStringLiteral("Consulta"));
    // While a brand is shown, inclusion, consultation, list and search are closed, and alteration
    // and deletion act on that brand.
    EXPECT_THAT(habilitados({t->btnIncluir, t->btnConsultar, t->btnListar, t->btnPesquisar, t->btnAlterar,
                             t->btnExcluir, t->btnAnterior, t->btnProximo, t->btnCancelar}),
                ElementsAre(false, false, false, false, true, true, true, true, true));
    QTest::mouseClick(t->btnAnterior, Qt::LeftButton);  // at the first row it stays
    EXPECT_EQ(t->edtCodMarca->text(), QStringLiteral("1"));
    QTest::mouseClick(t->btnProximo, Qt::LeftButton);
    EXPECT_EQ(t->edtDescMarca->text(), QStringLiteral("PUMA"));

    dialogos.responder(true);
    // With PUMA on display F4 takes it at once: no code is typed, and the queued answer goes to
    // the confirmation.
    tecla(*t, Qt::Key_F4);
    EXPECT_EQ(quantas(), 2);
    EXPECT_TRUE(descricao(2).isEmpty());
    EXPECT_EQ(descricao(1), QStringLiteral("NIKE"));
}

TEST_F(Marcas, PesquisaFiltraEEscolhe)
{
    marcas({"NIKE", "PUMA", "PUMA KIDS", "ADIDAS"});
    auto t = abrir();
    // Runs while F8 is being handled, in place of the search's modal loop. The cast holds because
    // F8 opens no other kind of dialog here.
    Registro<dialogoModal::Executor>::registrar([](QDialog& d) {
        auto& p = static_cast<TFrmPesquisaDeMarcas&>(d);
        EXPECT_EQ(p.windowTitle(), QStringLiteral("Pesquisa de Marcas"));
        // Four brands before typing and two after: the text goes to upper case and keeps PUMA and
        // PUMA KIDS.
        EXPECT_EQ(p.cdsMarcas->RecordCount(), 4);
        QTest::keyClicks(p.edtMarca, QStringLiteral("puma"));
        EXPECT_EQ(p.edtMarca->text(), QStringLiteral("PUMA"));
        EXPECT_EQ(p.cdsMarcas->RecordCount(), 2);
        p.OrdenaColuna(0);
        p.OrdenaColuna(0);  // descending: PUMA KIDS first
        EXPECT_EQ(p.grdMarcas->TextoCelula(0, 1), QStringLiteral("PUMA KIDS"));
        // Ok takes the current record, not the top line of the grid, so the cursor is moved to the
        // first one after sorting.
        p.cdsMarcas->First();
        QTest::mouseClick(p.btnOk, Qt::LeftButton);
        return d.result();
    });
    tecla(*t, Qt::Key_F8);
    EXPECT_EQ(t->edtCodMarca->text(), QStringLiteral("3"));
    EXPECT_EQ(t->edtDescMarca->text(), QStringLiteral("PUMA KIDS"));
    // The chosen brand opens in consultation, the same state as after F5 and a code.
    EXPECT_EQ(t->Operacao(), 3);
    ASSERT_NE(t->MarcaAtual(), nullptr);
    EXPECT_EQ(t->MarcaAtual()->GetId(), 3);

    // Cancelled: nothing chosen, the initial state.
    Registro<dialogoModal::Executor>::registrar([](QDialog& d) {
        QTest::mouseClick(static_cast<TFrmPesquisaDeMarcas&>(d).btnCancelar, Qt::LeftButton);
        return d.result();
    });
    // The search is disabled during a consultation, so this Escape must come before the second F8.
    tecla(*t, Qt::Key_Escape);
    tecla(*t, Qt::Key_F8);
    EXPECT_EQ(t->Operacao(), 0);
    EXPECT_TRUE(t->edtCodMarca->text().isEmpty());
}

TEST_F(Marcas, SemMarcasAPesquisaSoCancelaEAListaAvisa)
{
    Registro<dialogoModal::Executor>::registrar([](QDialog& d) {
        auto& p = static_cast<TFrmPesquisaDeMarcas&>(d);
        EXPECT_FALSE(p.btnOk->isEnabled());
        EXPECT_FALSE(p.edtMarca->isEnabled());
        EXPECT_FALSE(p.grdMarcas->isEnabled());
        EXPECT_TRUE(p.btnCancelar->isEnabled());
        // A disabled button ignores mouse clicks, so the handler is called directly. Even then the
        // search must return no brand.
        p.btnOkClick();
        return d.result();
    });
    EXPECT_EQ(TFrmPesquisaDeMarcas::Pesquisar(), nullptr);
    auto t = abrir();
    tecla(*t, Qt::Key_F6);
    // The same text twice: once from the search and once from F6, which warns instead of printing.
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(QStringLiteral("Nenhuma marca cadastrada."), QStringLiteral("Nenhuma marca cadastrada.")));
}

TEST_F(Marcas, ListaNoPreview)
{
    marcas({"NIKE", "PUMA"});
    ValoresSistema().TituloSistema = QStringLiteral("Sistema de Pedidos - 1.0");
    QStringList linhas;
    // Previews are now built as recorders that write into linhas. The former factory is kept to be
    // put back, as TearDown() does not restore it and this one refers to a local list.
    const auto anterior =
        Registro<janelaPreview::Fabrica>::registrar([&](TPrintFast&) { return std::make_unique<PreviewGravado>(linhas); });
    auto t = abrir();
    tecla(*t, Qt::Key_F6);
    Registro<janelaPreview::Fabrica>::registrar(anterior);
    // Clears the title set above, which TearDown() leaves alone.
    ValoresSistema() = TValoresSistema{};

    const QString texto = linhas.join(QLatin1Char('\n'));
    for (const char* esperado : {"Relatório de Marcas", "Página:", "Data: ", "Usuário: MARIA", "Filial: 01 - LOJA CENTRO",
                                 "Versão: Sistema de Pedidos - 1.0", "Código", "Descrição"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(esperado))) << esperado << "\n" << texto.toStdString();
    // Compares a whole line, blanks included, so a change in the column widths fails here. The
    // headings above are just looked for somewhere in the text.
    EXPECT_TRUE(linhas.contains(QStringLiteral("     1      NIKE"))) << texto.toStdString();
    EXPECT_TRUE(linhas.contains(QStringLiteral("     2      PUMA")));
    EXPECT_EQ(t->Operacao(), 0);
}

TEST_F(Marcas, FrameEscolheValidaEIncluiPeloRegistro)
{
    marcas({"PUMA", "ADIDAS"});
    TFrameMarcas frame;
    frame.Carrega();
    ASSERT_EQ(frame.cmbMostraMarca->count(), 2);
    // The combo is ordered by name, not by number: ADIDAS is brand 2 and comes before PUMA, brand
    // 1.
    EXPECT_EQ(frame.cmbMostraMarca->itemText(0), QStringLiteral("ADIDAS"));

    QTest::keyClicks(frame.edtCodMarca, QStringLiteral("1"));
    EXPECT_EQ(frame.cmbMostraMarca->currentText(), QStringLiteral("PUMA"));
    EXPECT_TRUE(frame.ValidaMarca());
    frame.cmbMostraMarca->setCurrentIndex(0);
    // Qt emits activated() for a choice made by the user, not for setCurrentIndex(), so the signal
    // is sent by hand to make the frame copy the number to the edit.
    emit frame.cmbMostraMarca->activated(0);
    EXPECT_EQ(frame.edtCodMarca->text(), QStringLiteral("2"));

    // No brand has this number. Validation warns, empties the edit and returns false, so the call
    // after it sees an empty field and accepts it.
    frame.edtCodMarca->setText(QStringLiteral("7"));
    EXPECT_FALSE(frame.ValidaMarca());
    EXPECT_TRUE(frame.edtCodMarca->text().isEmpty());
    EXPECT_TRUE(frame.ValidaMarca());  // no brand is a brand too
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Marca de produto não cadastrada.")));

    // "+": the register, modal; the new brand is listed afterwards.
    Registro<dialogoModal::Executor>::registrar([](QDialog& d) {
        auto& c = static_cast<TFrmCadastroDeMarcas&>(d);
        // The registered function replaces the modal loop that would have shown the register, so
        // it is shown here before being clicked.
        d.show();
        QApplication::processEvents();
        QTest::mouseClick(c.btnIncluir, Qt::LeftButton);
        c.edtDescMarca->setText(QStringLiteral("NIKE"));
        QTest::mouseClick(c.btnOk, Qt::LeftButton);
        // Leaves the register with a rejected result. The brand was already saved by Ok, and the
        // frame must list it all the same.
        d.reject();
        return d.result();
    });
    QTest::mouseClick(frame.btnIncluiMarca, Qt::LeftButton);
    EXPECT_EQ(frame.cmbMostraMarca->count(), 3);
    // NIKE has the highest number but falls between ADIDAS and PUMA, so the reloaded list is again
    // in order of name.
    EXPECT_EQ(frame.cmbMostraMarca->itemText(1), QStringLiteral("NIKE"));
    // No wait cursor may be left over once the register has closed.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(Marcas, ControladorSemMarcaOuOperacaoNaoGrava)
{
    marcas({"NIKE"});
    TCadMarcasController* c = TCadMarcasController::getInstancia();
    TCadMarca m;
    // Brand 1 exists, so the refusal below comes from the operation and not from a missing row.
    m.SetId(1);
    EXPECT_FALSE(c->Gravar(nullptr, TCadMarcasController::Exclusao));
    // 3 is the state the register has while consulting, and it is no operation to write, so the
    // controller returns false.
    EXPECT_FALSE(c->Gravar(&m, 3));
    // The number 0 stands for no brand: it is never in use and finds nothing. An unknown number
    // such as 5 also gives null, so callers must check the result.
    EXPECT_FALSE(c->MarcaEmUso(0));
    EXPECT_EQ(c->RetornaMarca(0), nullptr);
    EXPECT_EQ(c->RetornaMarca(5), nullptr);
    EXPECT_EQ(c->UltimoCodigo(), 1);
    EXPECT_EQ(quantas(), 1);
}

}  // namespace

}  // namespace teste_model_produto_tabelas_screens_cadastro_marcas_test
