// The registration sheet screen's modes over a recording screen and
// recording storage and checks: the wizard's steps, the buttons by access
// level, inclusion, alteration and exclusion through the code box, OK and
// the printout question, the search and its way back, and the printout.
#include "registers/customers/modos_ficha_cadastral.h"
#include "registers/customers/modos_ficha_cadastral_teste.h"
#include "registers/customers/visao_ficha_cadastral_falsa.h"
#include "support/dialogos_roteirizados.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_registers_customers_modos_ficha_cadastral {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;
using namespace Qt::Literals::StringLiterals;

// Runs the real TModosFichaCadastral against fakes. Tests set the answers of the fakes, call the
// handlers as the screen would, and then read the fake screen, the shared state and the recorded
// calls.
class ModosFichaCadastral : public ::testing::Test {
protected:
    // FormCreate must run before FormActivate: the first locks the fields, the second sets the
    // buttons for the access level. Tests therefore begin at rest on step 1.
    void SetUp() override { modos.FormCreate(), modos.FormActivate(); }

    bool habilitado(const QString& c) const { return visao.Habilitado(c); }
    // Checks that the input fields agree with CamposLiberados, leaving out the telephones, which
    // are switched separately by PHabilitaTelefones. A false answer may mean that the fields are
    // locked or that one of them disagrees, so tests for a locked sheet read the flag itself.
    bool liberados() const
    {
        for (const QString& c : TModosFichaCadastral::CamposEntrada())
            if (!TModosFichaCadastral::Telefones().contains(c) && visao.Habilitado(c) != estado.CamposLiberados)
                return false;
        return estado.CamposLiberados;
    }

    DialogosRoteirizados dialogos;
    VisaoFichaCadastralFalsa visao;
    TEstadoFichaCadastral estado;
    ArmazenamentoFichaGravador armazenamento;
    ChecagensFichaGravador checagens;
    ServicosFichaGravador servicos;
    // Holds references to the members above, so it must stay declared last: members are built in
    // this order and destroyed in reverse.
    TModosFichaCadastral modos{visao, estado, armazenamento, checagens, servicos};
};

TEST_F(ModosFichaCadastral, OsSeisPassosHabilitamAvancarEVoltar)
{
    struct Caso {
        int passo, pagina, interna;
        bool proximo, anterior;
    };
    // An interna of -1 means that the step has no inner page to check. Steps 2 and 3 share page 1
    // and differ by the inner page of PcCliente; steps 4 and 5 do the same on page 2 with
    // PcDevedor.
    const Caso casos[] = {{1, 0, -1, true, false}, {2, 1, 0, true, true}, {3, 1, 1, true, true},
                          {4, 2, 0, true, true},   {5, 2, 1, true, true},  {6, 3, -1, false, true}};
    EXPECT_FALSE(habilitado(u"AntPasso"_s));
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.passo);
        modos.MostrarPasso(c.passo);
        EXPECT_EQ(visao.pagina, c.pagina);
        if (c.interna >= 0) {
            EXPECT_EQ(visao.PaginaInterna(c.pagina == 1 ? u"PcCliente"_s : u"PcDevedor"_s), c.interna);
        }
        EXPECT_EQ(modos.PassoAtual(), c.passo);
        EXPECT_EQ(habilitado(u"ProxPasso"_s), c.proximo);
        EXPECT_EQ(habilitado(u"AntPasso"_s), c.anterior);
    }
    // Walking: next from 1 through 6 and once more stays; back to 1 and stays.
    modos.MostrarPasso(1);
    for (int p = 2; p <= 6; ++p) {
        modos.ProxPassoClick();
        EXPECT_EQ(modos.PassoAtual(), p);
    }
    modos.ProxPassoClick();
    EXPECT_EQ(modos.PassoAtual(), 6);
    for (int p = 5; p >= 1; --p) {
        modos.AntPassoClick();
        EXPECT_EQ(modos.PassoAtual(), p);
    }
    modos.AntPassoClick();
    EXPECT_EQ(modos.PassoAtual(), 1);
    EXPECT_FALSE(habilitado(u"AntPasso"_s));
}

TEST_F(ModosFichaCadastral, BotoesPorNivelDeAcesso)
{
    struct Caso {
        const char16_t* nivel;
        bool inc, alt, exc;
    };
    const Caso casos[] = {{u"3", true, true, true},
                          {u"2", true, true, false},
                          {u"1", false, false, false},
                          {u"0", false, false, false},
                          {u"", false, false, false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(QString::fromUtf16(c.nivel).toStdString());
        visao.nivel = QString::fromUtf16(c.nivel);
        // Switches the buttons off first, so that those found enabled were enabled by this
        // FormActivate and not left over from the previous row of the table.
        modos.PHabilitaTodosBotoes(false);
        modos.FormActivate();
        EXPECT_EQ(habilitado(u"BtInc"_s), c.inc);
        EXPECT_EQ(habilitado(u"BtAlt"_s), c.alt);
        EXPECT_EQ(habilitado(u"BtExc"_s), c.exc);
        EXPECT_TRUE(habilitado(u"Pesquisar"_s));
        EXPECT_TRUE(habilitado(u"btnImprimiFicha"_s));
        EXPECT_FALSE(habilitado(u"btOk"_s));
        EXPECT_FALSE(habilitado(u"btCancel"_s));
    }
    // Level "2" focuses Inclusão and never offers Exclusão, in any state.
    visao.nivel = u"2"_s;
    modos.FormActivate();
    EXPECT_EQ(visao.foco, u"BtInc"_s);
    // Search, its way back, inclusion and cancel each set the buttons again, so the missing right
    // to delete is checked after each of them.
    modos.PesquisarClick();
    EXPECT_FALSE(habilitado(u"BtExc"_s));
    modos.VoltarClick();
    EXPECT_FALSE(habilitado(u"BtExc"_s));
    modos.BtIncClick();
    EXPECT_FALSE(habilitado(u"BtExc"_s));
    modos.btCancelClick();
    EXPECT_FALSE(habilitado(u"BtExc"_s));
}

TEST_F(ModosFichaCadastral, CriacaoTravaOsCamposEEscondeAPesquisa)
{
    EXPECT_FALSE(estado.CamposLiberados);
    EXPECT_FALSE(visao.Habilitado(u"NomeCli"_s));
    EXPECT_FALSE(visao.Habilitado(u"TELEFONECLI"_s));
    // The search box is outside the locking, because it has to work while no sheet is open.
    EXPECT_TRUE(visao.Habilitado(u"EdtPesq"_s));
    EXPECT_FALSE(visao.Visivel(u"PesqCliente"_s));
    EXPECT_EQ(visao.pagina, 0);
}

TEST_F(ModosFichaCadastral, InclusaoGravaPerguntaODestinoEVoltaAIncluir)
{
    modos.BtIncClick();
    EXPECT_EQ(visao.status[0], u"Inclusão"_s);
    EXPECT_TRUE(liberados());
    EXPECT_TRUE(habilitado(u"TELEFONECLI"_s));
    EXPECT_TRUE(habilitado(u"btOk"_s));
    EXPECT_TRUE(habilitado(u"btCancel"_s));
    EXPECT_FALSE(habilitado(u"BtAlt"_s));
    EXPECT_EQ(visao.foco, u"NomeCli"_s);
    // Starting an inclusion prepares a new sheet but saves nothing; Gravar comes with OK.
    EXPECT_EQ(armazenamento.chamadas, QStringList{u"PNovaFicha"_s});

    visao.DefinirTexto(u"NomeCli"_s, u"ANA"_s);
    visao.DefinirTexto(u"CodCliente"_s, u"00000007"_s);
    bool gravandoNaChecagem = false;
    // Gravando is raised before the checks run and lowered again by the end of OK, so its value
    // has to be caught from inside the validation.
    checagens.aoValidar = [&] { gravandoNaChecagem = estado.Gravando; };
    // Moves away from the first page, so that the return to page 0 after saving can be seen.
    modos.MostrarPasso(4);
    // With "C" the sheet is saved without a printout, unlike "V" and "I", which both print.
    servicos.destino = u"C"_s;
    modos.btOkClick();
    EXPECT_TRUE(gravandoNaChecagem);
    EXPECT_FALSE(estado.Gravando);
    EXPECT_THAT(servicos.impressoes, IsEmpty());
    // The second PNovaFicha comes from the new inclusion that OK starts after a successful save.
    EXPECT_THAT(armazenamento.chamadas, ElementsAre(u"PNovaFicha"_s, u"Gravar"_s, u"PNovaFicha"_s));
    EXPECT_EQ(estado.Opcao, u"I"_s);
    EXPECT_EQ(visao.status[0], u"Inclusão"_s);
    EXPECT_TRUE(visao.Texto(u"NomeCli"_s).isEmpty());
    EXPECT_EQ(visao.pagina, 0);
    EXPECT_TRUE(liberados());
}

TEST_F(ModosFichaCadastral, OkComChecagemRecusadaNaoGravaEComDestinoImprime)
{
    modos.BtIncClick();
    // Refused checks stop OK before the storage. Gravando must still come down, or the screen
    // would look as if it were saving, and the mode stays at inclusion so that the user can
    // correct the fields.
    checagens.valida = false;
    modos.btOkClick();
    EXPECT_THAT(armazenamento.chamadas, Not(Contains(u"Gravar"_s)));
    EXPECT_FALSE(estado.Gravando);
    EXPECT_EQ(estado.Opcao, u"I"_s);

    checagens.valida = true;
    // Here the checks pass but the storage reports that nothing was saved, so there is nothing to
    // print.
    armazenamento.gravou = false;
    modos.btOkClick();
    EXPECT_THAT(servicos.impressoes, IsEmpty());

    armazenamento.gravou = true;
    for (const QString& destino : {u"V"_s, u"I"_s}) {
        // Filled again in each round, because a successful OK starts a new sheet with empty
        // fields.
        visao.DefinirTexto(u"CodCliente"_s, u"00000007"_s);
        visao.DefinirTexto(u"CGCCPFCLI"_s, u"123.456.789-09"_s);
        visao.DefinirTexto(u"TELEFONECLI"_s, u"(65) 3333-4444"_s);
        visao.DefinirTexto(u"CELULARCLI"_s, u"(65) 99999-8888"_s);
        visao.DefinirTexto(u"TELEFONEEMP"_s, u"3322-1100"_s);
        servicos.destino = destino;
        modos.btOkClick();
    }
    // The document number loses its punctuation, 123.456.789-09 becoming 12345678909, while the
    // telephones go on as typed. The last part is the chosen destination.
    EXPECT_THAT(servicos.impressoes,
                ElementsAre(u"00000007|12345678909|(65) 3333-4444|(65) 99999-8888|3322-1100|V"_s,
                            u"00000007|12345678909|(65) 3333-4444|(65) 99999-8888|3322-1100|I"_s));
}

TEST_F(ModosFichaCadastral, AlteracaoPedeOCodigoECarregaAFicha)
{
    modos.BtAltClick();
    EXPECT_EQ(visao.status[0], u"Alteração"_s);
    EXPECT_TRUE(visao.Visivel(u"PesqCliente"_s));
    EXPECT_TRUE(habilitado(u"PesqCliente"_s));
    EXPECT_EQ(visao.foco, u"PesqCliente"_s);
    EXPECT_FALSE(estado.CamposLiberados);
    // Entering alteration runs this check although no sheet is loaded yet.
    EXPECT_THAT(checagens.chamadas, ElementsAre(u"DataAdmissaoExit2"_s));

    // A code without sheets.
    visao.DefinirTexto(u"PesqCliente"_s, u"9"_s);
    // With false, leaving the box looks nothing up; the search for 9 is made by the direct call
    // below. With true, further down, the same handler loads the sheet.
    modos.PesqClienteExit(false);
    EXPECT_THAT(armazenamento.chamadas, IsEmpty());
    EXPECT_FALSE(modos.FPesqClienteExit2());
    EXPECT_THAT(dialogos.textos(TipoMensagem::Alerta), ElementsAre(u"Cliente não Cadastrado"_s));
    EXPECT_TRUE(visao.Texto(u"PesqCliente"_s).isEmpty());
    EXPECT_FALSE(estado.FichaSelecionada);

    // A code with sheets, padded to eight.
    armazenamento.codigosComFicha = {u"00000042"_s};
    // The recording storage has no sheet to copy, so this callback fills the screen the way a
    // loaded one would. The document number is needed for the read-only rule checked below.
    armazenamento.aoAtribuir = [this] {
        visao.DefinirTexto(u"CodCliente"_s, u"00000042"_s);
        visao.DefinirTexto(u"CGCCPFCLI"_s, u"12345678909"_s);
    };
    servicos.movimentacao = true;
    visao.DefinirTexto(u"PesqCliente"_s, u"42"_s);
    modos.PesqClienteExit(true);
    // The list covers both searches. The code 9 became 00000009 and stopped after the opening; 42
    // became 00000042, and there the fields are filled before editing starts.
    EXPECT_THAT(armazenamento.chamadas,
                ElementsAre(u"AbrirFichasCliente 00000009"_s, u"AbrirFichasCliente 00000042"_s,
                            u"PAtribuiCampos"_s, u"EditarFicha"_s));
    EXPECT_TRUE(estado.FichaSelecionada);
    EXPECT_FALSE(visao.Visivel(u"PesqCliente"_s));
    EXPECT_TRUE(liberados());
    EXPECT_TRUE(habilitado(u"TELEFONECLI"_s));
    // Read-only because the mode is alteration, the document is filled and the customer has
    // movimentacao.
    EXPECT_TRUE(visao.EhSomenteLeitura(u"CGCCPFCLI"_s));
    EXPECT_EQ(visao.foco, u"NomeCli"_s);

    // After OK the next code is asked.
    modos.btOkClick();
    EXPECT_EQ(estado.Opcao, u"A"_s);
    // The mode stays at alteration but the sheet is let go, so the code box returns and the
    // read-only mark must not pass to the next customer.
    EXPECT_FALSE(estado.FichaSelecionada);
    EXPECT_TRUE(visao.Visivel(u"PesqCliente"_s));
    EXPECT_FALSE(estado.CamposLiberados);
    EXPECT_FALSE(visao.EhSomenteLeitura(u"CGCCPFCLI"_s));
    // This field stays enabled although CamposLiberados is false, which differs from cancelling,
    // where it ends up disabled.
    EXPECT_TRUE(habilitado(u"CGCCPFCLI"_s));
    EXPECT_TRUE(habilitado(u"AntPasso"_s));
}

TEST_F(ModosFichaCadastral, CpfSoFicaSomenteLeituraEmAlteracaoComMovimentacao)
{
    struct Caso {
        const char16_t* opcao;
        const char16_t* cpf;
        bool movimentacao, somenteLeitura;
    };
    // The first row meets the three conditions: mode "A", a filled document and movimentacao. Each
    // of the others breaks exactly one of them, and that is enough to leave the field open.
    const Caso casos[] = {{u"A", u"12345678909", true, true},
                          {u"A", u"", true, false},
                          {u"A", u"12345678909", false, false},
                          {u"I", u"12345678909", true, false}};
    for (const Caso& c : casos) {
        estado.Opcao = QString::fromUtf16(c.opcao);
        visao.DefinirTexto(u"CGCCPFCLI"_s, QString::fromUtf16(c.cpf));
        servicos.movimentacao = c.movimentacao;
        modos.PHabilitaTelefones(true);
        EXPECT_EQ(visao.EhSomenteLeitura(u"CGCCPFCLI"_s), c.somenteLeitura) << QString::fromUtf16(c.opcao).toStdString();
        // Switching the telephones off lifts the read-only mark whatever the case, so the next row
        // does not inherit it.
        modos.PHabilitaTelefones(false);
        EXPECT_FALSE(visao.EhSomenteLeitura(u"CGCCPFCLI"_s));
    }
}

TEST_F(ModosFichaCadastral, AlteracaoComFichaSemRegistrosAvisa)
{
    // A selected sheet makes Alteração skip the code box, so the missing record is found at this
    // point. Cancel stays enabled to give a way out after the warning.
    estado.FichaSelecionada = true;
    armazenamento.temFicha = false;
    modos.BtAltClick();
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Não existem registros para serem alterados."_s));
    EXPECT_THAT(armazenamento.chamadas, Not(Contains(u"EditarFicha"_s)));
    EXPECT_TRUE(habilitado(u"btCancel"_s));
}

TEST_F(ModosFichaCadastral, ExclusaoPeloCodigoExcluiEOfereceOCodigoDeNovo)
{
    modos.BtExcClick();
    EXPECT_EQ(visao.status[0], u"Exclusão"_s);
    EXPECT_TRUE(visao.Visivel(u"PesqCliente"_s));
    // The button alone just asks for a code; nothing is opened or deleted until one is given.
    EXPECT_THAT(armazenamento.chamadas, IsEmpty());

    armazenamento.codigosComFicha = {u"00000042"_s};
    visao.DefinirTexto(u"PesqCliente"_s, u"42"_s);
    EXPECT_TRUE(modos.FPesqClienteExit2());
    // The sheet is shown on the screen before it is deleted, and the set is closed afterwards. The
    // mode stays at exclusion with an empty box, ready for another code.
    EXPECT_THAT(armazenamento.chamadas,
                ElementsAre(u"AbrirFichasCliente 00000042"_s, u"PAtribuiCampos"_s, u"PExcluiFicha"_s,
                            u"FecharFichas"_s));
    EXPECT_EQ(estado.Opcao, u"E"_s);
    EXPECT_FALSE(estado.FichaSelecionada);
    EXPECT_TRUE(visao.Visivel(u"PesqCliente"_s));
    EXPECT_TRUE(visao.Texto(u"PesqCliente"_s).isEmpty());

    // OK in exclusion with no code asks for one again and deletes nothing.
    modos.btOkClick();
    // The count is still the one from the exclusion above.
    EXPECT_EQ(armazenamento.chamadas.count(u"PExcluiFicha"_s), 1);
    EXPECT_EQ(visao.foco, u"PesqCliente"_s);
}

TEST_F(ModosFichaCadastral, PesquisaEscolhaNaGradeMostraAFichaTravada)
{
    modos.PesquisarClick();
    EXPECT_TRUE(modos.EmPesquisa());
    EXPECT_EQ(visao.status[0], u"Pesquisa"_s);
    for (const QString& c : {u"PnPesq"_s, u"GridPesquisar"_s, u"Voltar"_s})
        EXPECT_TRUE(visao.Visivel(c)) << c.toStdString();
    // During the search these are hidden, not merely disabled, and the choice in the grid has to
    // show them again.
    for (const QString& c : {u"BtInc"_s, u"BtAlt"_s, u"btOk"_s, u"ProxPasso"_s, u"Pesquisar"_s, u"BtSair"_s})
        EXPECT_FALSE(visao.Visivel(c)) << c.toStdString();
    EXPECT_EQ(visao.foco, u"EdtPesq"_s);

    // Nothing found.
    modos.BtIniciaPesqClick();
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Não foi encontrada uma ficha para este cliente."_s));
    EXPECT_TRUE(armazenamento.prefixo.isEmpty());

    // Every sheet with an empty box; the grid choice brings the wizard back.
    armazenamento.linhas = {{u"00000001"_s, u"1"_s, u"ANA"_s}, {u"00000002"_s, u"2"_s, u"BIA"_s}};
    // Blanks alone count as an empty box: the prefix reaches the storage empty and both rows come
    // back.
    visao.DefinirTexto(u"EdtPesq"_s, u"  "_s);
    modos.BtIniciaPesqClick();
    EXPECT_TRUE(armazenamento.prefixo.isEmpty());
    EXPECT_EQ(visao.grade.size(), 2);
    EXPECT_EQ(visao.foco, u"GridPesquisar"_s);
    armazenamento.aoAtribuir = [this] {
        visao.DefinirTexto(u"CodCliente"_s, u"00000002"_s);
        visao.DefinirTexto(u"DataAdmissao"_s, u"03/2020"_s);
    };
    // Grid rows count from 0, so 1 is BIA, and the same number is handed to the storage.
    visao.linhaGrade = 1;
    modos.GridPesquisarEscolha();
    EXPECT_FALSE(modos.EmPesquisa());
    EXPECT_EQ(armazenamento.linhaEscolhida, 1);
    EXPECT_TRUE(visao.Visivel(u"BtAlt"_s));
    EXPECT_FALSE(visao.Visivel(u"GridPesquisar"_s));
    // A sheet chosen in the search is for viewing: its fields stay locked, inclusion is off and
    // cancel is on until the user picks what to do with it.
    EXPECT_FALSE(estado.CamposLiberados);
    EXPECT_FALSE(habilitado(u"BtInc"_s));
    EXPECT_TRUE(habilitado(u"btCancel"_s));
    // The date loses its slash when the sheet is loaded, 03/2020 becoming 032020.
    EXPECT_EQ(visao.Texto(u"DataAdmissao"_s), u"032020"_s);
    EXPECT_EQ(estado.Opcao, u"P"_s);

    // Alteração edits the chosen sheet without asking a code.
    armazenamento.chamadas.clear();
    modos.BtAltClick();
    EXPECT_THAT(armazenamento.chamadas, ElementsAre(u"EditarFicha"_s));
    EXPECT_FALSE(visao.Visivel(u"PesqCliente"_s));
    EXPECT_TRUE(liberados());
}

TEST_F(ModosFichaCadastral, VoltarDepoisDeAcharFichasFazAAlteracaoPedirOCodigo)
{
    modos.PesquisarClick();
    armazenamento.linhas = {{u"00000001"_s, u"1"_s, u"ANA"_s}};
    visao.DefinirTexto(u"EdtPesq"_s, u"AN"_s);
    modos.BtIniciaPesqClick();
    EXPECT_EQ(armazenamento.prefixo, u"AN"_s);
    modos.VoltarClick();
    EXPECT_FALSE(modos.EmPesquisa());
    // Going back after sheets were found, without choosing one, leaves this mark for the next
    // alteration.
    EXPECT_TRUE(estado.PesquisaAbandonada);
    EXPECT_TRUE(estado.Opcao.isEmpty());
    EXPECT_TRUE(visao.Visivel(u"BtInc"_s));
    EXPECT_TRUE(habilitado(u"BtInc"_s));

    // Set by hand to show which one wins. A selected sheet would normally be edited at once, but
    // after an abandoned search the code is asked instead, and the mark is cleared so that it
    // counts once.
    estado.FichaSelecionada = true;
    armazenamento.chamadas.clear();
    modos.BtAltClick();
    EXPECT_TRUE(visao.Visivel(u"PesqCliente"_s));
    EXPECT_THAT(armazenamento.chamadas, Not(Contains(u"EditarFicha"_s)));
    EXPECT_FALSE(estado.PesquisaAbandonada);
}

TEST_F(ModosFichaCadastral, CancelarVoltaAoRepouso)
{
    modos.BtIncClick();
    visao.DefinirTexto(u"NomeCli"_s, u"ANA"_s);
    // A mask chosen for one customer's document must not remain for the next, so the cancel has to
    // clear it.
    visao.DefinirMascara(u"CGCCPFCLI"_s, u"!999.999.999-99;0"_s);
    // Step 5 is the second inner page of PcDevedor. Being back on step 1 says nothing about that
    // page, so its return to 0 is checked separately.
    modos.MostrarPasso(5);
    modos.btCancelClick();
    EXPECT_TRUE(estado.Opcao.isEmpty());
    EXPECT_TRUE(visao.status[0].isEmpty());
    EXPECT_EQ(modos.PassoAtual(), 1);
    EXPECT_EQ(visao.PaginaInterna(u"PcDevedor"_s), 0);
    EXPECT_FALSE(estado.CamposLiberados);
    EXPECT_FALSE(habilitado(u"NomeCli"_s));
    EXPECT_FALSE(habilitado(u"CGCCPFCLI"_s));
    EXPECT_TRUE(visao.Mascara(u"CGCCPFCLI"_s).isEmpty());
    EXPECT_TRUE(visao.Texto(u"NomeCli"_s).isEmpty());
    EXPECT_FALSE(habilitado(u"TELEFONECLI"_s));
    EXPECT_EQ(visao.foco, u"BtInc"_s);
    EXPECT_THAT(armazenamento.chamadas, Contains(u"FecharFichas"_s));
}

TEST_F(ModosFichaCadastral, ImprimirSemFichaAbreAPesquisaEComFichaVisualiza)
{
    modos.btnImprimiFichaClick();
    // With no customer code on the screen there is nothing to print, so the warning is followed by
    // the search, where a sheet can be chosen.
    ASSERT_EQ(dialogos.mensagens().size(), 1);
    EXPECT_EQ(dialogos.mensagens()[0].texto, u"É necessário que uma ficha esteja sendo visualizada!"_s);
    EXPECT_EQ(dialogos.mensagens()[0].titulo, u"Atenção"_s);
    EXPECT_TRUE(modos.EmPesquisa());
    EXPECT_THAT(servicos.impressoes, IsEmpty());

    modos.VoltarClick();
    // A filled code is what the print button looks for; it then goes straight to "V" without
    // asking for a destination.
    visao.DefinirTexto(u"CodCliente"_s, u"00000005"_s);
    modos.btnImprimiFichaClick();
    ASSERT_EQ(servicos.impressoes.size(), 1);
    EXPECT_TRUE(servicos.impressoes[0].startsWith(u"00000005|"_s));
    EXPECT_TRUE(servicos.impressoes[0].endsWith(u"|V"_s));
}

TEST_F(ModosFichaCadastral, EntradaPeloCadastroDeClientes)
{
    // The values go in by position, so a change in the order of the structure's members would move
    // them to other fields without a compile error.
    TClienteFichaNova cliente{u"00000042"_s, u"ANA"_s,   u"12345678909"_s, u"RUA A"_s, u"10"_s, u"CENTRO"_s,
                              u"MT"_s,       u"00001"_s, u"78000000"_s,    u"6533334444"_s, u"65999998888"_s,
                              u"ana@x.com"_s};
    modos.PIncluiFichaCliente(cliente);
    EXPECT_EQ(estado.Opcao, u"I"_s);
    // The new sheet must exist before the customer is linked to it.
    EXPECT_THAT(armazenamento.chamadas, ElementsAre(u"PNovaFicha"_s, u"VincularCliente 00000042"_s));
    EXPECT_EQ(visao.Texto(u"PesqCliente"_s), u"00000042"_s);
    EXPECT_EQ(visao.Texto(u"NomeCli"_s), u"ANA"_s);
    EXPECT_EQ(visao.Texto(u"edtNumeroResCli"_s), u"10"_s);
    EXPECT_EQ(visao.Texto(u"CODCIDADERESCLI"_s), u"00001"_s);
    EXPECT_EQ(visao.Texto(u"CELULARCLI"_s), u"65999998888"_s);
    modos.SetChamadoCadastroCliente(true);
    EXPECT_TRUE(estado.ChamadoCadastroCliente);
    // The state's handler passes the call on to the checks, which do the work.
    modos.CGCCPFCLIExit2();
    EXPECT_THAT(checagens.chamadas, ElementsAre(u"CGCCPFCLIExit2"_s));

    armazenamento.chamadas.clear();
    modos.btCancelClick();
    modos.PMostraFichaCliente(u"12345678909"_s, u"00000042"_s);
    // The closing comes from the cancel; showing a customer then opens by document and code and
    // fills the fields. There is no EditarFicha, so the sheet is selected but not in editing.
    EXPECT_THAT(armazenamento.chamadas,
                ElementsAre(u"FecharFichas"_s, u"AbrirFichasCgcCpf 12345678909 00000042"_s, u"PAtribuiCampos"_s));
    EXPECT_EQ(visao.Texto(u"CGCCPFCLI"_s), u"12345678909"_s);
    EXPECT_TRUE(estado.FichaSelecionada);
}

}  // namespace teste_registers_customers_modos_ficha_cadastral
