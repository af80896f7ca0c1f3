// The CFOP register through its real widgets: an inclusion refused at Ok
// for a code of the wrong side and then saved, a save that fails, the
// default entry CFOP, the deletion a use refuses, an alteration by code,
// the levels in consult, the search grid with Próximo going round, the
// listing against its page file, and the one window its entry point opens
// in the main window.
#include "registers/operations/screens/f_cd_cfop.h"

#include "core/screens/radio_group.h"
#include "model/produto/screens/cadastro_produto_teste.h"
#include "registers/screens/janela_registros_teste.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QTableWidget>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_registers_operations_screens_f_cd_cfop_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Each test seeds the CFOP table, opens the screen, drives it by keys and clicks, and then
// compares dialogs, focus and the table's rows. Seeding and parameters come before abrir(), except
// where a row must appear while the screen is already in use.
class FCdCFOP : public TesteCadastroProduto<TFCdCFOP> {
protected:
    void SetUp() override
    {
        TesteCadastroProduto<TFCdCFOP>::SetUp();
        ValoresLogin().NomeFilial = QStringLiteral("MATRIZ");
    }
    // The invoice parameters' mark that bills receivables by CFOP.
    void geraReceberPorCfop(const char* Valor)
    {
        // An UPDATE on an empty PARANF would change no row and report no error, so a row is
        // inserted first. The 'N' it carries is only a placeholder, overwritten by the UPDATE that
        // follows.
        if (banco.valor("SELECT COUNT(*) FROM PARANF").toInt() == 0)
            banco.executar("INSERT INTO PARANF (GERARECEBERBASECFOP) VALUES ('N')");
        banco.executar(QStringLiteral("UPDATE PARANF SET GERARECEBERBASECFOP = '%1'").arg(QLatin1String(Valor)));
        // The parameters object is dropped so that a value read earlier does not outlive the
        // change. Call this helper before abrir(), because the mark's visibility is checked as
        // soon as the screen opens.
        TParametrosBO::destruirInstancia();
    }
    // Each tuple is code, description, side (0 entry, 1 exit), origin (1 is interstate) and the
    // receivables mark. So {"5102", "VENDA", 1, 0, "S"} is an exit that bills receivables. The
    // texts go into the SQL unescaped, so an apostrophe in a description would break the
    // statement.
    void cfops(std::initializer_list<std::tuple<const char*, const char*, int, int, const char*>> Linhas)
    {
        for (const auto& [codigo, descricao, entradaSaida, procedencia, receber] : Linhas)
            banco.executar(QStringLiteral("INSERT INTO CFOP (CFOP, DESCRICAO, CODDAPI, ENTRADASAIDA, PROCEDENCIA, "
                                          "GERARECEBERCFOP) VALUES ('%1', '%2', '12', %3, %4, '%5')")
                               .arg(QLatin1String(codigo), QLatin1String(descricao))
                               .arg(entradaSaida)
                               .arg(procedencia)
                               .arg(QLatin1String(receber)));
    }
    // Flattens the whole table into one string, so a single comparison also catches missing, extra
    // or altered rows. A row reads like 5405/VENDA DE MERCADORIA/1/0/N/1102, and one without a
    // default entry CFOP ends in a bare slash.
    QString linhas() const
    {
        // COALESCE is needed because concatenating a NULL makes the whole row NULL, and LIST skips
        // NULLs: the row would vanish from the result. The inner ORDER BY puts the rows in code
        // order whatever the order of insertion.
        return banco.valor("SELECT LIST(CFOP || '/' || DESCRICAO || '/' || ENTRADASAIDA || '/' || PROCEDENCIA || '/' "
                           "|| GERARECEBERCFOP || '/' || COALESCE(CFOPPADRAOENTRADA, ''), ' ') FROM (SELECT * FROM "
                           "CFOP ORDER BY CFOP)")
            .toString();
    }
    // A new code typed in inclusion, up to its description, entry or exit
    // and origin.
    void preenche(const char* Codigo, int EntradaSaida)
    {
        // The code goes in first, since accepting it locks its field and moves the focus to the
        // description. Ok is left to the caller, so a test can still change fields or check their
        // state before saving.
        tecla(Qt::Key_F2);
        digitar(tela->CodCFOP, QLatin1String(Codigo));
        tela->Descricao->setText(QStringLiteral("VENDA DE MERCADORIA"));
        tela->EntradaSaida->Botao(EntradaSaida)->click();
        tela->Procedencia->Botao(0)->click();
    }
    // Reads an expected page as raw bytes. A file that cannot be opened yields a visible text
    // instead of an empty array, so it cannot match a listing that came out empty.
    static QByteArray pagina(const char* Arquivo)
    {
        QFile f(QStringLiteral(MOVANTA_DADOS_TESTE "/registers/operations/screens/dados/") + QLatin1String(Arquivo));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(sem arquivo)");
    }
};

}  // namespace

// Walks an inclusion through its refusals in the order the screen raises them, first at the code
// field and then at Ok, and ends with a save that needs only the side corrected.
TEST_F(FCdCFOP, EntradaComCodigoDeSaidaRecusadaNoOkDepoisGrava)
{
    cfops({{"5102", "VENDA", 1, 0, "S"}});
    abrir();
    EXPECT_EQ(tela->windowTitle(), QStringLiteral("Cadastro CFOP"));
    // The branch does not bill receivables by CFOP: the mark stays hidden.
    EXPECT_FALSE(tela->CbReceber->isVisible());
    EXPECT_EQ(tela->GridLista->columnCount(), 5);
    tecla(Qt::Key_F2);
    EXPECT_EQ(tela->Status(), QStringLiteral("Inclusão"));
    EXPECT_EQ(tela->focusWidget(), tela->CodCFOP);
    // Two different refusals at the code field: 5102 is already in the table, and 51a2 is not a
    // number. The field is left empty afterwards, so the next code can be typed straight away.
    digitar(tela->CodCFOP, QStringLiteral("5102"));
    digitar(tela->CodCFOP, QStringLiteral("51a2"));
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Já existe um CFOP com este número."),
                                               QStringLiteral("CFOP inválido.")));
    EXPECT_TRUE(tela->CodCFOP->text().isEmpty());
    dialogos.limpar();

    digitar(tela->CodCFOP, QStringLiteral("6102"));
    EXPECT_FALSE(tela->CodCFOP->isEnabled());
    EXPECT_EQ(tela->focusWidget(), tela->Descricao);
    // Each Ok stops at the first thing missing, so one field is filled between clicks and every
    // click adds exactly one message. The fourth refusal is about the code itself: 6102 begins
    // with 6, while an entry must begin with 1, 2 or 3.
    clicar(tela->BtOk);
    tela->Descricao->setText(QStringLiteral("VENDA FORA DO ESTADO"));
    clicar(tela->BtOk);
    tela->EntradaSaida->Botao(0)->click();
    clicar(tela->BtOk);
    tela->Procedencia->Botao(1)->click();
    clicar(tela->BtOk);
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(QStringLiteral("Informe a descrição"), QStringLiteral("Selecione Entrada/Saída"),
                            QStringLiteral("Selecione Procedência"),
                            QStringLiteral("CFOP inválido. \rCFOP de entrada deve iniciar com 1,2 ou 3.")));
    // None of the four refused attempts wrote anything; only the seeded row is there.
    EXPECT_EQ(linhas(), QStringLiteral("5102/VENDA/1/0/S/"));
    EXPECT_EQ(tela->Status(), QStringLiteral("Inclusão"));
    dialogos.limpar();

    // Only the side changes, from entry to exit, and the same 6102 is now accepted with the
    // description and origin already given.
    tela->EntradaSaida->Botao(1)->click();
    clicar(tela->BtOk);
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    // Without the mark on screen the code always bills receivables.
    EXPECT_EQ(linhas(), QStringLiteral("5102/VENDA/1/0/S/ 6102/VENDA FORA DO ESTADO/1/1/S/"));
    // A save does not leave the mode: the code field is emptied and focused for the next
    // inclusion.
    EXPECT_EQ(tela->Status(), QStringLiteral("Inclusão"));
    EXPECT_TRUE(tela->CodCFOP->text().isEmpty());
    EXPECT_EQ(tela->focusWidget(), tela->CodCFOP);
}

// Another station saves the same code between the check and Ok: the save
// fails whole, the clerk is told the driver's text and keeps what was typed.
TEST_F(FCdCFOP, FalhaAoGravarAvisaEFicaNoModoComOsCampos)
{
    // Integration is turned on so that the empty list checked at the end means something: with it
    // off, no record would be expected even from a successful save.
    ValoresSistema().UsaIntegracao = true;
    abrir();
    tecla(Qt::Key_F2);
    digitar(tela->CodCFOP, QStringLiteral("6102"));
    tela->Descricao->setText(QStringLiteral("VENDA FORA DO ESTADO"));
    tela->EntradaSaida->Botao(1)->click();
    // Entering the origin with none chosen chooses the first.
    tela->Procedencia->Botao(0)->setFocus();
    EXPECT_EQ(tela->Procedencia->ItemIndex(), 0);
    // The row is inserted only after the typed code has passed its check, so the duplicate is met
    // by the save itself. Its description and origin differ from those on screen, which shows
    // later whose row survived.
    cfops({{"6102", "DA OUTRA ESTACAO", 1, 1, "S"}});
    clicar(tela->BtOk);
    ASSERT_EQ(dialogos.textos().size(), 1);
    EXPECT_TRUE(dialogos.textos().at(0).startsWith(QStringLiteral("Ocorreu um erro durante a inclusão do CFOP:\r")))
        << dialogos.textos().at(0).toStdString();
    // The text after the heading comes from the driver, so the test only requires that there is
    // some, without fixing its wording.
    EXPECT_GT(dialogos.textos().at(0).size(), QStringLiteral("Ocorreu um erro durante a inclusão do CFOP:\r").size());
    EXPECT_EQ(linhas(), QStringLiteral("6102/DA OUTRA ESTACAO/1/1/S/"));
    EXPECT_THAT(integracoes(), IsEmpty());
    EXPECT_EQ(tela->Status(), QStringLiteral("Inclusão"));
    EXPECT_EQ(tela->CodCFOP->text(), QStringLiteral("6102"));
    EXPECT_EQ(tela->Descricao->text(), QStringLiteral("VENDA FORA DO ESTADO"));
}

// The default entry CFOP of an exit must be a registered code that is itself an entry; being in
// the table is not enough.
TEST_F(FCdCFOP, SaidaRecusaCfopPadraoQueNaoEEntradaCadastrada)
{
    geraReceberPorCfop("S");
    cfops({{"1102", "COMPRA", 0, 0, "S"}, {"5102", "VENDA", 1, 0, "S"}});
    abrir();
    EXPECT_TRUE(tela->CbReceber->isVisible());
    // 5405 is filled in as an exit, which opens the fields that belong to exits and keeps the
    // entry cost mark closed.
    preenche("5405", 1);
    EXPECT_TRUE(tela->chkNaoGeraDifal->isEnabled());
    EXPECT_TRUE(tela->edtCFOPEntrada->isEnabled());
    EXPECT_FALSE(tela->chkNaoCalcCustoEnt->isEnabled());
    // 5102 is in the table but as an exit, so it is refused with the same message as an unknown
    // code. The field is then cleared and focused, and 1102, an entry, passes.
    tela->edtCFOPEntrada->setText(QStringLiteral("5102"));
    clicar(tela->BtOk);
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("CFOP de entrada não cadastrado.")));
    EXPECT_TRUE(tela->edtCFOPEntrada->text().isEmpty());
    EXPECT_EQ(tela->focusWidget(), tela->edtCFOPEntrada);
    dialogos.limpar();

    tela->edtCFOPEntrada->setText(QStringLiteral("1102"));
    clicar(tela->BtOk);
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    // The mark shown and left unchecked: no receivables.
    EXPECT_EQ(linhas(), QStringLiteral("1102/COMPRA/0/0/S/ 5102/VENDA/1/0/S/ 5405/VENDA DE MERCADORIA/1/0/N/1102"));

    // Choosing entry takes the exit's marks away.
    preenche("1403", 1);
    // The mark is checked first so that switching to entry has something to undo: it must end up
    // both cleared and disabled. Ok is never pressed here, so the 1403 typed as an exit is not put
    // to the save's checks.
    tela->chkNaoGeraDifal->setChecked(true);
    tela->EntradaSaida->Botao(0)->click();
    EXPECT_FALSE(tela->chkNaoGeraDifal->isChecked());
    EXPECT_FALSE(tela->chkNaoGeraDifal->isEnabled());
    EXPECT_FALSE(tela->edtCFOPEntrada->isEnabled());
}

// An operation type holds its CFOPs in pairs, two in NOP and two in NOP2. 6404 appears only as the
// second half of NOP2, so a check that looked at the first three codes would let it be deleted.
TEST_F(FCdCFOP, ExclusaoRecusadaParaCodigoUsadoSoComoQuartoCfop)
{
    ValoresSistema().UsaIntegracao = true;
    cfops({{"5102", "VENDA", 1, 0, "S"}, {"6404", "VENDA ST", 1, 1, "S"}});
    // The table is emptied first so that the row below is the only use of any CFOP, which leaves
    // 5102 free to be deleted.
    banco.executar("DELETE FROM CDOPERC");
    banco.executar("INSERT INTO CDOPERC (CODOPER, NOP, NOP2) VALUES ('001', '5101/6101', '5405/6404')");
    abrir();
    tecla(Qt::Key_F4);
    EXPECT_EQ(tela->Status(), QStringLiteral("Exclusão"));
    digitar(tela->CodCFOP, QStringLiteral("6404"));
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(QStringLiteral("Este CFOP está sendo utilizado, não é possível excluí-lo.")));
    dialogos.limpar();

    // The answer is set before the code is typed, because the confirmation comes up while digitar
    // is still running.
    dialogos.responder(true);
    digitar(tela->CodCFOP, QStringLiteral("5102"));
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Confirma a exclusão do registro?")));
    EXPECT_EQ(linhas(), QStringLiteral("6404/VENDA ST/1/1/S/"));
    // Only the deletion that took place is recorded for integration, with E as its operation; the
    // refused 6404 left no record.
    EXPECT_THAT(integracoes(), ElementsAre(QStringLiteral("CFOP 5102 E")));
    // Ready for the next code.
    EXPECT_EQ(tela->Status(), QStringLiteral("Exclusão"));
    EXPECT_TRUE(tela->CodCFOP->isEnabled());
    EXPECT_TRUE(tela->CodCFOP->text().isEmpty());
    EXPECT_EQ(tela->focusWidget(), tela->CodCFOP);
}

// The description stays locked until a registered code is given; an unknown one is refused and the
// screen stays in alteration.
TEST_F(FCdCFOP, AlteracaoPeloCodigoDigitado)
{
    ValoresSistema().UsaIntegracao = true;
    cfops({{"5102", "VENDA", 1, 0, "S"}});
    abrir();
    tecla(Qt::Key_F3);
    EXPECT_EQ(tela->Status(), QStringLiteral("Alteração"));
    EXPECT_FALSE(tela->Descricao->isEnabled());
    digitar(tela->CodCFOP, QStringLiteral("5103"));
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("CFOP não cadastrado.")));
    dialogos.limpar();
    // Confirmed with Ok instead of Enter: the row opens all the same.
    tela->CodCFOP->setText(QStringLiteral("5102"));
    // With the code field still open, Ok looks the code up and opens the row instead of saving.
    // The second Ok, further down, is the one that writes.
    clicar(tela->BtOk);
    EXPECT_FALSE(tela->CodCFOP->isEnabled());
    EXPECT_TRUE(tela->BtOk->isEnabled());
    EXPECT_EQ(tela->focusWidget(), tela->Descricao);
    EXPECT_EQ(tela->Descricao->text(), QStringLiteral("VENDA"));
    tela->Descricao->setText(QStringLiteral("VENDA DE MERCADORIA"));
    tela->Procedencia->Botao(2)->click();
    clicar(tela->BtOk);
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    EXPECT_EQ(linhas(), QStringLiteral("5102/VENDA DE MERCADORIA/1/2/S/"));
    // Ok was clicked twice but there is a single record, with A for the alteration, since the
    // first click only opened the row.
    EXPECT_THAT(integracoes(), ElementsAre(QStringLiteral("CFOP 5102 A")));
    EXPECT_EQ(tela->Status(), QStringLiteral("Alteração"));
    EXPECT_TRUE(tela->CodCFOP->isEnabled());
    EXPECT_TRUE(tela->CodCFOP->text().isEmpty());
}

// Opens the screen once per access level: 3 may do everything, 2 may not delete, and 1 may only
// consult and search.
TEST_F(FCdCFOP, ConsultaPeloNivelDoUsuario)
{
    ValoresLogin().UsuarioLogado = QStringLiteral("JOAO");
    cfops({{"5102", "VENDA", 1, 0, "S"}});
    struct Caso {
        const char* Nivel;
        bool Inclui, Altera, Exclui;
    };
    for (const Caso& c : {Caso{"3", true, true, true}, Caso{"2", true, true, false}, Caso{"1", false, false, false}}) {
        abrir(QLatin1String(c.Nivel));
        EXPECT_EQ(tela->BtIncluir->isEnabled(), c.Inclui) << c.Nivel;
        EXPECT_EQ(tela->BtExcluir->isEnabled(), c.Exclui) << c.Nivel;
        EXPECT_TRUE(tela->BtConsulta->isEnabled());
        EXPECT_TRUE(tela->BtPesquisa->isEnabled());
        // The shortcut must obey the level just as the button does: where deletion is not allowed,
        // F4 starts no mode and the status stays empty.
        tecla(Qt::Key_F4);
        EXPECT_EQ(tela->Status(), c.Exclui ? QStringLiteral("Exclusão") : QString()) << c.Nivel;
        // Esc is sent only when F4 did start a mode. With no mode to leave it would close the
        // window, and the rest of the pass needs it open.
        if (c.Exclui)
            tecla(Qt::Key_Escape);
        tecla(Qt::Key_F5);
        digitar(tela->CodCFOP, QStringLiteral("5102"));
        EXPECT_EQ(tela->Descricao->text(), QStringLiteral("VENDA")) << c.Nivel;
        EXPECT_FALSE(tela->Descricao->isEnabled());
        EXPECT_FALSE(tela->BtOk->isEnabled());
        // With a row on screen in consult, alteration and deletion are offered only as far as the
        // level allows; the fields and Ok stay locked at every level.
        EXPECT_EQ(tela->BtAlterar->isEnabled(), c.Altera) << c.Nivel;
        EXPECT_EQ(tela->BtExcluir->isEnabled(), c.Exclui) << c.Nivel;
        // Esc leaves the consult, then closes the window.
        tecla(Qt::Key_Escape);
        EXPECT_TRUE(tela->Status().isEmpty());
        EXPECT_TRUE(tela->Descricao->text().isEmpty());
        tecla(Qt::Key_Escape);
        EXPECT_TRUE(telaFechada(tela)) << c.Nivel;
    }
    EXPECT_THAT(dialogos.textos(), IsEmpty());
}

// Follows a row from the search grid to consult, around the ends of the table with the navigation
// buttons, and into an alteration.
TEST_F(FCdCFOP, PesquisaEscolheLinhaEProximoDaVolta)
{
    cfops({{"1102", "COMPRA", 0, 0, "S"}, {"5102", "VENDA", 1, 0, "S"}, {"6102", "VENDA FORA", 1, 1, "S"}});
    abrir();
    tecla(Qt::Key_F8);
    ASSERT_TRUE(tela->GridLista->isVisible());
    EXPECT_EQ(tela->focusWidget(), tela->GridLista);
    EXPECT_EQ(tela->GridLista->rowCount(), 3);
    EXPECT_EQ(tela->GridLista->item(0, 2)->text(), QStringLiteral("Entrada"));
    EXPECT_EQ(tela->GridLista->item(2, 2)->text(), QStringLiteral("Saída"));
    EXPECT_EQ(tela->GridLista->item(2, 3)->text(), QStringLiteral("Interestadual"));
    // The last of the three rows is picked on purpose: from 6102, Próximo has to wrap to 1102 and
    // Anterior has to wrap back.
    tela->GridLista->setCurrentCell(2, 0);
    tecla(Qt::Key_Return);
    EXPECT_FALSE(tela->GridLista->isVisible());
    EXPECT_EQ(tela->CodCFOP->text(), QStringLiteral("6102"));
    // Picking a row leaves the screen in consult with the row marked as selected, and BtAlterar
    // later opens it without the code being typed again.
    EXPECT_TRUE(tela->RegistroSelecionado);
    EXPECT_EQ(tela->Opcao, QStringLiteral("C"));
    clicar(tela->BtProximo);
    EXPECT_EQ(tela->CodCFOP->text(), QStringLiteral("1102"));
    clicar(tela->BtAnterior);
    EXPECT_EQ(tela->CodCFOP->text(), QStringLiteral("6102"));

    // The row picked is the one an alteration opens.
    clicar(tela->BtAlterar);
    EXPECT_EQ(tela->Status(), QStringLiteral("Alteração"));
    EXPECT_EQ(tela->CodCFOP->text(), QStringLiteral("6102"));
    EXPECT_FALSE(tela->CodCFOP->isEnabled());
    EXPECT_EQ(tela->focusWidget(), tela->Descricao);
    tela->Descricao->setText(QStringLiteral("VENDA INTERESTADUAL"));
    clicar(tela->BtOk);
    EXPECT_EQ(linhas(), QStringLiteral("1102/COMPRA/0/0/S/ 5102/VENDA/1/0/S/ 6102/VENDA INTERESTADUAL/1/1/S/"));
    EXPECT_THAT(dialogos.textos(), IsEmpty());
}

// The two rows differ in side, origin and receivables mark, and one has a long description, so the
// page shows varied values in its columns.
TEST_F(FCdCFOP, ListaNaLarguraDe85ComGeraReceber)
{
    geraReceberPorCfop("S");
    cfops({{"5102", "VENDA DE MERCADORIA ADQUIRIDA OU RECEBIDA DE TERCEIROS", 1, 0, "S"},
           {"1102", "COMPRA PARA COMERCIALIZACAO", 0, 2, "N"}});
    abrir();
    // The comparison is byte for byte, so a change in spacing or line ends fails the test as
    // surely as a wrong value.
    const QByteArray impresso = imprimirLista();
    EXPECT_EQ(impresso, pagina("lista_cfop.txt"));
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    EXPECT_TRUE(tela->Status().isEmpty());
}

// As the operation-type register opens it: one child window of the main
// window that fits a 1366×768 desktop.
class FCdCFOPPelaJanela : public JanelaRegistrosTeste {
protected:
    // No menu item is passed to the base, since the test opens the window through Abrir() and not
    // through the menu.
    FCdCFOPPelaJanela() : JanelaRegistrosTeste({}) {}
};

TEST_F(FCdCFOPPelaJanela, UmaSoJanelaQueCabeNaTela)
{
    ValoresLogin().UsuarioLogado = QStringLiteral("ADMIN");
    TFCdCFOP& tela = TFCdCFOP::Abrir();
    EXPECT_EQ(aberta<TFCdCFOP>(), &tela);
    // The addresses are compared, not the contents: a second Abrir() must hand back the window
    // already open instead of creating another.
    EXPECT_EQ(&TFCdCFOP::Abrir(), &tela);
    EXPECT_EQ(aberta<TFCdCFOP>(), &tela);
    EXPECT_TRUE(cabe(tela, janela->AreaMdi()->viewport()->width()));
    // The size is checked again after this click because the search shows the grid, and the window
    // must still fit with it visible.
    QTest::mouseClick(tela.BtPesquisa, Qt::LeftButton);
    EXPECT_TRUE(tela.GridLista->isVisible());
    EXPECT_TRUE(cabe(tela, janela->AreaMdi()->viewport()->width()));
    EXPECT_TRUE(dialogos.textos().isEmpty()) << dialogos.textos().join('\n').toStdString();
}

}  // namespace teste_registers_operations_screens_f_cd_cfop_test
