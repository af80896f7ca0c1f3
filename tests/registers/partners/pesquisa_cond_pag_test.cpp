/*
 * Drives the payment terms' search grid, its keys, the record navigation and the printed list
 * through a shared fixture that supplies the view, the engine, the scripted dialogs and the screen
 * state. Each test calls abrir() first, then the handlers of pesquisa, and reads back what reached
 * the view and the state and which engine calls were recorded, in order. The expected rows rest on
 * four terms, 000 to 003, whose order by description differs from their order by code. Opening the
 * search puts the shared rows in description order and choosing a term puts them back in code
 * order, so grid, navigation and list all depend on the last action.
 */
#include "cond_pag_topicos_teste.h"

#include <gmock/gmock.h>

using namespace Qt::Literals::StringLiterals;
using ::testing::Contains;
using ::testing::ElementsAre;

namespace {

class PesquisaCondPagTest : public CondPagTopicosTeste {
protected:
    // The codes of the terms as the register holds them, in order.
    QStringList codigos() const
    {
        QStringList r;
        // Reads the rows kept in the shared state, not the painted grid, so a test can tell in
        // which order the last action left them.
        for (const QVariantHash& l : estado.Linhas)
            r << db::TextoDaLinha(l, u"CODPRAZO"_s);
        return r;
    }
};

// The list's lines as the report engine gets them.
class SaidaListaCondPag : public ISaidaListaTexto {
public:
    // Pieces of a line arrive one by one and are joined as "text@column "; the line is stored only
    // when NovaLinha is true. "002" at 0 followed by "BOLETO 30" at 7 gives "002@0 BOLETO 30@7",
    // so one string checks both text and position.
    void ImprimeTexto(const QString&, const QString& Texto, int Coluna, bool NovaLinha) override
    {
        if (linha.isEmpty() && !Texto.isEmpty())
            primeiraColuna << Coluna;
        linha += Texto + u"@"_s + QString::number(Coluna) + u" "_s;
        if (NovaLinha) {
            // The trim drops the blank added after the last piece, which lets a test match the end
            // of a line exactly.
            linhas << linha.trimmed();
            linha.clear();
        }
    }
    void NovaPagina() override {}
    QString CodigoEstilo(IMotorImpressaoTexto::Estilo, bool) const override { return {}; }

    QStringList linhas;
    QList<int> primeiraColuna;
    QString linha;
};

}  // namespace

TEST_F(PesquisaCondPagTest, TheSearchShowsTheGridInDescriptionOrderWithTheOtherButtonsOff)
{
    abrir();
    pesquisa->BtPesqClick();
    EXPECT_EQ(estado.Opcao, u"P"_s);
    // Order by description: BOLETO 30, CARTAO 30, the term 003, and last À VISTA, because the
    // accented letter sorts after the plain ones.
    EXPECT_EQ(codigos(), QStringList({u"002"_s, u"001"_s, u"003"_s, u"000"_s}));
    EXPECT_TRUE(pesquisa->GradeVisivel());
    EXPECT_TRUE(visao.Visivel(u"BtVoltar"_s) && visao.Habilitado(u"BtVoltar"_s));
    // These buttons are disabled but stay visible; only BtVoltar remains usable while the grid is
    // open.
    for (const char* b : {"BtOk", "BtCancelar", "BtAlt", "BtExc", "BtCons", "BtPesq", "BtInc", "BtLista", "BtSair"}) {
        EXPECT_FALSE(visao.Habilitado(QString::fromLatin1(b))) << b;
        EXPECT_TRUE(visao.Visivel(QString::fromLatin1(b))) << b;
    }
    EXPECT_EQ(visao.foco, u"GridPrazos"_s);
    ASSERT_EQ(visao.grade.size(), 4);
    EXPECT_EQ(visao.grade[0].mid(0, 3), QStringList({u"BOLETO 30"_s, u"002"_s, u"30"_s}));
    EXPECT_EQ(visao.linhaGrade, 0);
    // Encargos at position 14 leaves positions 15 to 26 for the twelve percentages, which makes 27
    // titles.
    EXPECT_EQ(TPesquisaCondPag::Titulos().size(), 27);
    EXPECT_EQ(TPesquisaCondPag::Titulos()[14], u"Encargos"_s);
    EXPECT_EQ(TPesquisaCondPag::Titulos()[26], u"Percentual 12"_s);
}

TEST_F(PesquisaCondPagTest, AnEmptyTableIsToldAndNothingElseHappens)
{
    // The rows go before abrir(), so the screen already starts with nothing to list.
    banco.executar(u"DELETE FROM CONDPAG"_s);
    abrir();
    pesquisa->BtPesqClick();
    ASSERT_EQ(dialogos.mensagens().size(), 1);
    EXPECT_EQ(dialogos.mensagens()[0].texto, u"Não existe nenhum Prazo cadastrado."_s);
    EXPECT_EQ(dialogos.mensagens()[0].titulo, u"Aviso"_s);
    EXPECT_EQ(dialogos.mensagens()[0].tipo, TipoMensagem::Alerta);
    EXPECT_FALSE(pesquisa->GradeVisivel());
    // The mode must stay empty: the warning comes before anything of the search is set up.
    EXPECT_TRUE(estado.Opcao.isEmpty());
}

TEST_F(PesquisaCondPagTest, TypingAheadMovesToTheNearestDescriptionAndEscLeavesTheSearch)
{
    abrir();
    pesquisa->BtPesqClick();
    // A small letter finds CARTAO 30 in row 1, so the comparison ignores case although the text is
    // kept as typed ("cA" below).
    pesquisa->GridPrazosKeyPress(u'c');
    EXPECT_EQ(visao.linhaGrade, 1);
    pesquisa->GridPrazosKeyPress(u'A');
    EXPECT_EQ(estado.TextoPesquisa, u"cA"_s);
    EXPECT_EQ(visao.linhaGrade, 1);
    EXPECT_EQ(db::TextoDaLinha(*estado.LinhaAtual(), u"DESCRICAO"_s), u"CARTAO 30"_s);
    // No description begins with "cAX"; the nearest one after it is row 2, the term 003.
    pesquisa->GridPrazosKeyPress(u'X');
    EXPECT_EQ(visao.linhaGrade, 2);
    // Past the last description: the first row.
    estado.TextoPesquisa = u"À"_s;
    // The text becomes "ÀZ", which sorts after "À VISTA" because Z comes after the blank, so no
    // row is left and the search wraps to row 0.
    pesquisa->GridPrazosKeyPress(u'Z');
    EXPECT_EQ(visao.linhaGrade, 0);

    // The grid clears the typed text but returns false, so the same Esc can go on to the form,
    // whose handler is what closes the search.
    EXPECT_FALSE(pesquisa->GridPrazosKeyDown(27));
    EXPECT_TRUE(estado.TextoPesquisa.isEmpty());
    EXPECT_TRUE(pesquisa->FormKeyDown(27));
    EXPECT_FALSE(pesquisa->GradeVisivel());
    EXPECT_FALSE(visao.Visivel(u"BtVoltar"_s));
    EXPECT_TRUE(visao.Habilitado(u"BtSair"_s));
    EXPECT_FALSE(visao.fechada);
    EXPECT_FALSE(estado.RegistroNaTela);
    EXPECT_THAT(motor->chamadas, Contains(u"PCamposLimpa"_s));
}

TEST_F(PesquisaCondPagTest, EnterInTheGridShowsTheTermInConsultation)
{
    abrir();
    // Level 2 may alter but not delete, which is why BtAlt is expected enabled and BtExc disabled
    // further down.
    visao.nivel = u"2"_s;
    pesquisa->BtPesqClick();
    pesquisa->GridPrazosKeyPress(u'C');
    pesquisa->GridPrazosKeyPress(u'H');
    // Forgets the calls made while opening, so the exact sequence below belongs to Enter alone.
    motor->chamadas.clear();
    EXPECT_TRUE(pesquisa->GridPrazosKeyDown(13));
    EXPECT_TRUE(estado.TextoPesquisa.isEmpty());
    EXPECT_EQ(motor->mostrado, u"003"_s);
    EXPECT_THAT(motor->chamadas,
                ElementsAre(u"PMostraDados"_s, u"Reabrir codigo"_s, u"PCamposNaoEnabled"_s));
    EXPECT_EQ(codigos(), QStringList({u"000"_s, u"001"_s, u"002"_s, u"003"_s}));
    // The term was in row 2 of the description order and is at index 3 once the rows are back in
    // code order; the position has to be found again after the reopening.
    EXPECT_EQ(estado.Atual, 3);
    EXPECT_TRUE(estado.RegistroNaTela);
    // The mode stays "P" although the status bar says Consulta; PTestaPermissao grants alteration
    // and deletion for that letter.
    EXPECT_EQ(estado.Opcao, u"P"_s);
    EXPECT_EQ(visao.status, u"Consulta"_s);
    EXPECT_FALSE(pesquisa->GradeVisivel());
    for (const char* b : {"BtAnterior", "BtProximo", "BtSair", "BtCancelar", "BtAlt"})
        EXPECT_TRUE(visao.Habilitado(QString::fromLatin1(b)) && visao.Visivel(QString::fromLatin1(b))) << b;
    // BtCons being disabled matters beyond its look: with it off, the Esc below returns to idle
    // instead of closing the window.
    for (const char* b : {"BtCons", "BtOk", "BtExc"})
        EXPECT_FALSE(visao.Habilitado(QString::fromLatin1(b))) << b;
    EXPECT_TRUE(visao.Visivel(u"Descricao"_s));
    EXPECT_TRUE(visao.Habilitado(u"chkOutros"_s));
    EXPECT_TRUE(visao.Visivel(u"gbintegracao"_s));
    EXPECT_FALSE(visao.Visivel(u"PercPerda"_s));

    // Esc in consultation: back at idle, the window stays.
    EXPECT_TRUE(pesquisa->FormKeyDown(27));
    EXPECT_FALSE(estado.RegistroNaTela);
    EXPECT_FALSE(visao.fechada);
}

TEST_F(PesquisaCondPagTest, DeleteInTheGridGoesByLevelAndTheEnginesTests)
{
    struct Caso {
        const char* Nivel;
        int Linha;
        QStringList Chamadas;
        QStringList Mensagens;
    };
    // The first and third cases use the same row and differ only by level: level 2 makes no engine
    // call at all. Row 3 is À VISTA, which the engine refuses after it has been shown, so "PExclui
    // grade" is missing there.
    const Caso casos[] = {
        {"2", 1, {}, {}},
        {"3", 3, {u"PMostraDados"_s, u"PodeExcluirMostrado"_s}, {u"Cadastro \"À VISTA\" não pode ser excluído."_s}},
        {"3", 1, {u"PMostraDados"_s, u"PodeExcluirMostrado"_s, u"PExclui grade"_s}, {}},
    };
    abrir();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Linha);
        SCOPED_TRACE(c.Nivel);
        visao.nivel = QString::fromLatin1(c.Nivel);
        pesquisa->BtPesqClick();
        // The row is chosen after the search is opened, since opening puts the grid back on row 0.
        visao.DefinirLinhaGrade(c.Linha);
        motor->chamadas.clear();
        dialogos.limpar();
        // The key counts as handled even when the level or the engine stops the deletion.
        EXPECT_TRUE(pesquisa->GridPrazosKeyDown(46));
        EXPECT_EQ(motor->chamadas, c.Chamadas);
        EXPECT_EQ(dialogos.textos(), c.Mensagens);
        EXPECT_TRUE(pesquisa->GradeVisivel());
    }
}

TEST_F(PesquisaCondPagTest, AlterationAndDeletionFollowTheLevelAndTheMode)
{
    struct Caso {
        const char* Nivel;
        const char* Opcao;
        bool Alt;
        bool Exc;
    };
    const Caso casos[] = {
        {"3", "P", true, true}, {"3", "A", false, false}, {"2", "P", true, false},
        {"2", "I", false, false}, {"1", "P", false, false},
    };
    abrir();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Opcao);
        SCOPED_TRACE(c.Nivel);
        // The starting state is the opposite of the result wherever it can prove something: for
        // level 2 in "I" the button starts enabled and must be switched off, while the cases that
        // expect true start disabled.
        visao.Habilitar(u"BtAlt"_s, c.Nivel[0] == '2' && c.Opcao[0] == 'I');
        visao.Habilitar(u"BtExc"_s, false);
        visao.nivel = QString::fromLatin1(c.Nivel);
        estado.Opcao = QString::fromLatin1(c.Opcao);
        pesquisa->PTestaPermissao();
        EXPECT_EQ(visao.Habilitado(u"BtAlt"_s), c.Alt);
        EXPECT_EQ(visao.Habilitado(u"BtExc"_s), c.Exc);
    }
}

TEST_F(PesquisaCondPagTest, NextAndPreviousWrapAroundWithABeep)
{
    abrir();
    // Index 3 is the last of the four terms, so the next step wraps to 0 and beeps; the step from
    // 0 to 1 that follows is silent.
    estado.Atual = 3;
    pesquisa->BtProximoClick();
    EXPECT_EQ(estado.Atual, 0);
    EXPECT_EQ(visao.beeps, 1);
    EXPECT_EQ(motor->mostrado, u"000"_s);
    pesquisa->BtProximoClick();
    EXPECT_EQ(motor->mostrado, u"001"_s);
    EXPECT_EQ(visao.beeps, 1);

    // The integration layout follows the shown row.
    banco.executar(u"UPDATE CONDPAG SET TIPOINTEGRACAO = 3, DIASCOMPENSACAO = 15 WHERE CODPRAZO = '003'"_s);
    // Reads the rows again so that the update above reaches the shared state before the navigation
    // shows it.
    motor->Reabrir(false);
    estado.Atual = 0;
    // Enabled on purpose, to see that moving to another term switches it off.
    visao.Habilitar(u"BtOk"_s, true);
    // Going back from index 0 wraps to the last term, 003, which gives the second beep.
    pesquisa->BtAnteriorClick();
    EXPECT_EQ(motor->mostrado, u"003"_s);
    EXPECT_EQ(visao.beeps, 2);
    EXPECT_FALSE(visao.Habilitado(u"BtOk"_s));
    EXPECT_TRUE(visao.Visivel(u"DiasCompensacao"_s));
    EXPECT_FALSE(visao.Visivel(u"nbDadosFatu"_s));
    // Locking the fields comes last, after the term has been shown.
    EXPECT_EQ(motor->chamadas.last(), u"PCamposNaoEnabled"_s);
}

TEST_F(PesquisaCondPagTest, TheListFollowsTheOrderTheTermsStandIn)
{
    abrir();
    pesquisa->BtPesqClick();
    // Leaving the search does not restore the code order, so the list printed next still follows
    // the descriptions.
    pesquisa->BtVoltarClick();
    SaidaListaCondPag depoisPesquisa;
    pesquisa->PGeraImpressao(depoisPesquisa);
    ASSERT_EQ(depoisPesquisa.linhas.size(), 4);
    // Code, description, then a term and its percentage: 30 days at column 28 and 100 at column
    // 34, with the second term starting at 38.
    EXPECT_TRUE(depoisPesquisa.linhas[0].startsWith(u"002@0 BOLETO 30@7 30@28 100@34 0@38"_s))
        << depoisPesquisa.linhas[0].toStdString();
    EXPECT_TRUE(depoisPesquisa.linhas[0].endsWith(u"0@149 5,5@154"_s)) << depoisPesquisa.linhas[0].toStdString();
    EXPECT_TRUE(depoisPesquisa.linhas[3].startsWith(u"000@0 À VISTA@7"_s));

    pesquisa->BtPesqClick();
    // Enter chooses a term and so puts the rows back in code order, which the second list must
    // show.
    pesquisa->GridPrazosKeyDown(13);
    SaidaListaCondPag depoisConsulta;
    pesquisa->PGeraImpressao(depoisConsulta);
    QStringList codigosListados;
    // The text before the first "@" is the first piece printed, the code.
    for (const QString& l : depoisConsulta.linhas)
        codigosListados << l.section(u'@', 0, 0);
    EXPECT_EQ(codigosListados, QStringList({u"000"_s, u"001"_s, u"002"_s, u"003"_s}));

    const TListaTexto lista = pesquisa->Lista();
    EXPECT_EQ(lista.Titulo, u"Relatório Prazo de Pagamento"_s);
    EXPECT_EQ(lista.Largura, 160);
    EXPECT_EQ(lista.Direita, u"Usuário: JOAO"_s);
    EXPECT_EQ(lista.Configuracao, u"CadCdPra"_s);
    // All headings travel in one string, as title and position pairs divided by semicolons.
    EXPECT_TRUE(lista.Colunas.startsWith(u"Código,000; Descrição,005; Prazo1,025; %1,032;"_s));
    EXPECT_TRUE(lista.Colunas.endsWith(u"Prazo12,135; %12,142; Encargos,145"_s));
}

TEST_F(PesquisaCondPagTest, EscAtIdleClosesAndTheFKeysClickTheEnabledButtons)
{
    abrir();
    struct Caso {
        int Tecla;
        const char* Botao;
    };
    const Caso casos[] = {{113, "BtInc"}, {114, "BtAlt"}, {115, "BtExc"}, {116, "BtCons"}, {117, "BtLista"},
                          {119, "BtPesq"}};
    // Each key is pressed twice. With its button disabled it is still handled but clicks nothing;
    // with the button enabled it gives exactly one click.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Botao);
        const QString b = QString::fromLatin1(c.Botao);
        visao.cliques.clear();
        visao.Habilitar(b, false);
        EXPECT_TRUE(pesquisa->FormKeyDown(c.Tecla));
        EXPECT_TRUE(visao.cliques.isEmpty());
        visao.Habilitar(b, true);
        EXPECT_TRUE(pesquisa->FormKeyDown(c.Tecla));
        EXPECT_EQ(visao.cliques, QStringList{b});
        EXPECT_EQ(estado.UltimaTecla, c.Tecla);
    }
    // A key outside the table is not handled and stays free for the focused control.
    EXPECT_FALSE(pesquisa->FormKeyDown(38));
    pesquisa->FormKeyUp();
    EXPECT_EQ(estado.UltimaTecla, 0);

    // In a mode (Consulta off) Esc only brings the screen back to idle.
    visao.Habilitar(u"BtCons"_s, false);
    motor->chamadas.clear();
    EXPECT_TRUE(pesquisa->FormKeyDown(27));
    EXPECT_FALSE(visao.fechada);
    // Esc locks the fields, clears them and only then enables the options again.
    EXPECT_THAT(motor->chamadas, ElementsAre(u"PCamposNaoEnabled"_s, u"PCamposLimpa"_s, u"HabilitaOpcao"_s));

    // An enabled BtCons is the sign of an idle screen, and only then does Esc close the window.
    visao.Habilitar(u"BtCons"_s, true);
    EXPECT_TRUE(pesquisa->FormKeyDown(27));
    EXPECT_TRUE(visao.fechada);
}
