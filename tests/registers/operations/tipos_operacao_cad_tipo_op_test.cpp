// The operation-type register's kinds and dependent options through the
// fake view, on a real database: what each kind enables, shows and clears,
// the return options that exclude each other, the symbolic and
// several-orders returns, PIS/COFINS, the restricted alteration and its
// release, and the navigation and key rules of the fields.
#include "core/conexao/conexao.h"
#include "core/db/sql_connection.h"
#include "core/sessao/valores_login.h"
#include "registers/operations/estado_cad_tipo_op.h"
#include "registers/operations/tipos_operacao_cad_tipo_op.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"
#include "support/sessao_teste.h"
#include "visao_cad_tipo_op_falsa.h"

#include <QHash>
#include <QSet>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <tuple>

namespace teste_registers_operations_tipos_operacao_cad_tipo_op_test {

using namespace Qt::Literals::StringLiterals;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

namespace {

// The other topics' routines and the window, recorded in call order.
class RotinasFalsas : public IRotinasTiposOperacao {
public:
    void PTestaopcao() override { chamadas << u"PTestaopcao"_s; }
    void PHabilitaNotasAjuste() override { chamadas << u"PHabilitaNotasAjuste"_s; }
    // The argument is recorded as "(S)" or "(N)", so a test can tell opening from locking and see
    // which of the two came last.
    void PHabilitaOpcoesNFe(bool Habilita) override
    {
        chamadas << (Habilita ? u"PHabilitaOpcoesNFe(S)"_s : u"PHabilitaOpcoesNFe(N)"_s);
    }
    void PHabilitaNaoAbateIcmsPisCofins(bool Habilita) override
    {
        chamadas << (Habilita ? u"PHabilitaNaoAbateIcmsPisCofins(S)"_s : u"PHabilitaNaoAbateIcmsPisCofins(N)"_s);
    }
    // This question and the next one answer from the fields and leave no trace in chamadas, so the
    // exact call lists in the tests don't have to mention them.
    bool FUtilizaParceiroTributario() override { return parceiro; }
    bool FPermiteIcmsStNaoContribuinte() override { return icmsStNaoContribuinte; }
    void PHabilitaContasContabeis() override { chamadas << u"PHabilitaContasContabeis"_s; }
    // Recorded as well as answered, because a test must be able to prove that the release was not
    // asked for.
    bool FSolicitaLiberacao() override
    {
        chamadas << u"FSolicitaLiberacao"_s;
        return liberacao;
    }
    // Holds the disabled items alone, so an item that no rule has touched counts as enabled.
    // Enabling removes the entry again, and the last call decides.
    void HabilitarItem(const QString& Grupo, int Item, bool Sim) override
    {
        if (Sim)
            itensDesabilitados[Grupo].remove(Item);
        else
            itensDesabilitados[Grupo].insert(Item);
    }
    void MostrarAba(const QString& Aba) override { abas << Aba; }
    // A later call for the same control replaces the earlier length, so the map shows the limit in
    // force.
    void DefinirTamanhoMaximo(const QString& Controle, int Tamanho) override { tamanhos[Controle] = Tamanho; }
    void PRegistraUsoTela() override { chamadas << u"PRegistraUsoTela"_s; }

    bool itemHabilitado(const QString& Grupo, int Item) const
    {
        return !itensDesabilitados.value(Grupo).contains(Item);
    }

    // Holds only what the routines above write to it. Item enabling, tab changes and maximum
    // lengths are kept in the fields below and must be checked there.
    QStringList chamadas;
    QStringList abas;
    QHash<QString, QSet<int>> itensDesabilitados;
    QHash<QString, int> tamanhos;
    bool parceiro = false;
    bool icmsStNaoContribuinte = false;
    // Granted unless a test says otherwise. The refused release has to set it to false explicitly.
    bool liberacao = true;
};

// The position of a code is its index in the kind's radio group: "1" is 0, "9" is 8, "A" is 9 and
// "E" is 13. The comparisons with kKinds.indexOf depend on this order.
const QString kKinds = u"123456789ABCDE"_s;

// Drives the rules through a fake view: a test sets fields by control name, calls the handler that
// the window would call, and reads fields, recorded calls and messages afterwards. Setting a field
// here doesn't stand for a click, so the handler has to be called as well.
class TiposOperacao : public TesteComBanco {
protected:
    // Starts in mode "I", an inclusion. Tests for alteration or consultation set estado.Modo
    // themselves before calling a handler.
    void SetUp() override
    {
        ValoresLogin().UsuarioLogado = u"ANA"_s;
        ValoresLogin().FilialLogada = u"01"_s;
        estado.Modo = u"I"_s;
    }
    // The login values are shared by the whole process and are put back to their defaults for the
    // next test.
    void TearDown() override { ValoresLogin() = TValoresLogin{}; }

    // A code that isn't in kKinds gives index -1, which is no kind at all, so a typing error in a
    // test doesn't select a neighbouring kind.
    void tipo(const QString& Codigo) { v.DefinirIndice(u"TpOperacao"_s, static_cast<int>(kKinds.indexOf(Codigo))); }
    // A check box is written and read as the text "S" or "N", the same way as the other fields of
    // the view.
    void marcar(const QString& Controle, bool Sim = true) { v.DefinirTexto(Controle, Sim ? u"S"_s : u"N"_s); }
    bool marcado(const QString& Controle) const { return v.Texto(Controle) == u"S"_s; }

    // Uses the same branch and user that SetUp writes to the login values, and the two should be
    // kept in step.
    SessaoDeTeste sessao{u"01"_s, u"ANA"_s};
    VisaoCadTipoOPFalsa v;
    TEstadoCadTipoOP estado;
    RotinasFalsas rotinas;
    // Member initialisers run after the base class is constructed but before SetUp, so the
    // connection is taken at that point. View and state are declared above because the context is
    // built from them.
    TContextoCadTipoOP contexto{v, estado, TConexao::getInstancia()->GetConexao()};
    // Must stay below contexto and rotinas, from which it is built. Members are initialised in the
    // order in which they are declared.
    TTiposOperacaoCadTipoOP tipos{contexto, rotinas};
};

// ------------------------------------------------------------- the kind

TEST_F(TiposOperacao, CadaTipoHabilitaMostraELimpaAsSuasOpcoes)
{
    // One line per kind with the expected state after TpOperacaoClick. The fields follow the order
    // of the table's columns, so a new one has to be inserted at the same place in all fourteen
    // lines.
    struct Caso {
        const char16_t* Tipo;
        // False means that the second pair of CFOPs is reset to its blank mask, true that
        // "5102/6102" survives the choice of the kind.
        bool MantemNop2;
        bool Entrada;          // entry group, its boxes, cash account, conversions
        bool DescontoIpi;      // "Usar os descontos na redução da base de cálculo do IPI"
        bool Importacao;       // "Exige importação de pedido na emissão de NF"
        bool FormaPagamento;   // "Usa forma de pagamento ..."
        bool LivroIpiOutras;   // fourth item of "Livro Fiscal IPI"
        bool AjusteReiniciado; // "NF de ajuste ICMS/ST/Estoque" back to "Não Utiliza"
        bool StNaoDestaca;
    };
    // Reading the line for "B": the second CFOP pair stays, there is no entry group, the payment
    // form and the fourth IPI book item open, the adjustment stays at index 3, and the ST box is
    // enabled and keeps its "S". The line for "5" is nearly the opposite: the pair is blanked, the
    // adjustment goes back to 0 and the ST box is closed and cleared.
    const Caso casos[] = {
        {u"1", false, false, false, true, true, false, true, false},
        {u"2", true, false, false, true, true, false, true, false},
        {u"3", true, false, false, true, true, false, true, false},
        {u"4", true, false, false, true, true, false, true, false},
        {u"5", false, false, false, false, false, false, true, false},
        {u"6", false, false, false, false, false, false, true, false},
        {u"7", false, false, false, false, false, false, true, false},
        {u"8", false, false, false, false, false, false, true, false},
        {u"9", true, true, true, false, false, false, true, false},
        {u"A", true, false, true, false, true, true, false, false},
        {u"B", true, false, false, false, true, true, false, true},
        {u"C", false, false, false, false, true, false, false, false},
        {u"D", false, false, false, false, false, false, false, false},
        {u"E", false, false, false, false, false, false, false, false},
    };
    // Switched on for the whole table, so the visibility of ckINSSNfs depends on the kind alone.
    // The next test covers the case without it.
    estado.UsaNfse = true;
    for (const Caso& c : casos) {
        const QString codigo = QString::fromUtf16(c.Tipo);
        SCOPED_TRACE(codigo.toStdString());
        // A new view and new routines for each kind, so that nothing opened or cleared by one kind
        // can carry the next one's checks.
        VisaoCadTipoOPFalsa tela;
        RotinasFalsas outras;
        TContextoCadTipoOP ctx{tela, estado, contexto.Conexao};
        TTiposOperacaoCadTipoOP t(ctx, outras);
        tela.DefinirIndice(u"TpOperacao"_s, static_cast<int>(kKinds.indexOf(codigo)));
        // These four fields start filled or checked on purpose. A rule that clears one can then be
        // seen, which wouldn't be so if they started empty.
        tela.DefinirTexto(u"NOP2"_s, u"5102/6102"_s);
        tela.DefinirIndice(u"rdgNFAjusteIcmsStEst"_s, 3);
        tela.DefinirTexto(u"DescontoReduzBaseIPI"_s, u"S"_s);
        tela.DefinirTexto(u"ckSTNFNaoDestaca"_s, u"S"_s);

        t.TpOperacaoClick();

        // The cleared value is the empty mask, four blanks on each side of the slash, and not an
        // empty text.
        EXPECT_EQ(tela.Texto(u"NOP2"_s), c.MantemNop2 ? u"5102/6102"_s : u"    /    "_s);
        EXPECT_EQ(tela.Visivel(u"grpEntradaProdutos"_s), c.Entrada);
        // Kind "1" alone shows the INSS box. The comparison uses the code directly, so it has no
        // column in the table.
        EXPECT_EQ(tela.Visivel(u"ckINSSNfs"_s), codigo == u"1"_s);
        for (const QString& nome : {u"grpEntradaProdutos"_s, u"chkEntradaDeduzIcms"_s, u"MostraEntradaTipoFiscal"_s,
                                    u"ContaCxa"_s, u"MostraContaCxa"_s, u"btnConvCfopTpProduto"_s})
            EXPECT_EQ(tela.Habilitado(nome), c.Entrada) << nome.toStdString();
        EXPECT_EQ(tela.Habilitado(u"DescontoReduzBaseIPI"_s), c.DescontoIpi);
        // Disabling goes together with unchecking: the box was checked above, and where it is
        // closed it must come back as "N", or a hidden choice would stay set.
        EXPECT_EQ(tela.Texto(u"DescontoReduzBaseIPI"_s), c.DescontoIpi ? u"S"_s : u"N"_s);
        EXPECT_EQ(tela.Visivel(u"SomenteImportacao"_s), c.Importacao);
        EXPECT_EQ(tela.Visivel(u"chUsaFormaDePagamento"_s), c.FormaPagamento);
        EXPECT_EQ(outras.itemHabilitado(u"GeraLivIPI"_s, 3), c.LivroIpiOutras);
        // Index 0 is the "Não Utiliza" choice. The kinds "1" to "9" fall back to it from 3, while
        // "A" to "E" keep the 3.
        EXPECT_EQ(tela.Indice(u"rdgNFAjusteIcmsStEst"_s), c.AjusteReiniciado ? 0 : 3);
        EXPECT_EQ(tela.Habilitado(u"ckSTNFNaoDestaca"_s), c.StNaoDestaca);
        EXPECT_EQ(tela.Texto(u"ckSTNFNaoDestaca"_s), c.StNaoDestaca ? u"S"_s : u"N"_s);
        // The kinds "1" to "A" open the NF-e note options; "B" to "E" leave them.
        EXPECT_EQ(outras.chamadas.contains(u"PHabilitaOpcoesNFe(S)"_s), kKinds.indexOf(codigo) <= 9);
    }
}

// Both conditions are needed: kind "1" and a branch with NFS-e. The flag takes effect at the next
// choice of a kind, hence the second click.
TEST_F(TiposOperacao, InssRetidoSoNoServicoDeFilialComNFSe)
{
    tipo(u"1"_s);
    tipos.TpOperacaoClick();
    EXPECT_FALSE(v.Visivel(u"ckINSSNfs"_s));
    estado.UsaNfse = true;
    tipos.TpOperacaoClick();
    EXPECT_TRUE(v.Visivel(u"ckINSSNfs"_s));
}

// Kind "A" leaves items 0 and 8 of the nine adjustments open and closes 1 to 7.
TEST_F(TiposOperacao, TipoAEntradaDesabilitaSoOsAjustesDeSaida)
{
    tipo(u"A"_s);
    tipos.TpOperacaoClick();
    for (int item = 0; item < 9; ++item)
        EXPECT_EQ(rotinas.itemHabilitado(u"rdgNFAjusteIcmsStEst"_s, item), item == 0 || item == 8) << item;

    // The same routines object is used on purpose: the items closed for kind "A" are still
    // recorded as disabled, so the rule has to open them again itself.
    tipo(u"2"_s);
    tipos.TpOperacaoClick();
    for (int item = 0; item < 9; ++item)
        EXPECT_TRUE(rotinas.itemHabilitado(u"rdgNFAjusteIcmsStEst"_s, item)) << item;
}

// Pins the exact sequence in which choosing a kind runs the rules of the other topics. A rule
// moved, added or dropped breaks the list.
TEST_F(TiposOperacao, EscolherTipoRodaAsRegrasDosOutrosNaOrdem)
{
    tipo(u"2"_s);
    // The state of this box decides the argument of the last recorded call: checked gives "(S)",
    // unchecked gives "(N)" in the second half.
    marcar(u"chkPisCofinsIncideICMS"_s);
    tipos.TpOperacaoClick();
    EXPECT_THAT(rotinas.chamadas,
                ElementsAre(u"PTestaopcao"_s, u"PHabilitaOpcoesNFe(S)"_s, u"PHabilitaNotasAjuste"_s,
                            u"PHabilitaContasContabeis"_s, u"PHabilitaNaoAbateIcmsPisCofins(S)"_s));

    // Outside an inclusion or alteration the adjustment notes are left;
    // an unchecked "Não abate ICMS" is closed.
    rotinas.chamadas.clear();
    // In mode "C" the adjustment notes are the one routine expected to drop out, while the
    // PIS/COFINS one is still called.
    estado.Modo = u"C"_s;
    marcar(u"chkPisCofinsIncideICMS"_s, false);
    tipos.TpOperacaoClick();
    EXPECT_THAT(rotinas.chamadas, Not(Contains(u"PHabilitaNotasAjuste"_s)));
    EXPECT_THAT(rotinas.chamadas, Contains(u"PHabilitaNaoAbateIcmsPisCofins(N)"_s));
}

TEST_F(TiposOperacao, ParceiroTributarioEIcmsStNaoContribuinteSeguemAsRegrasDaFilial)
{
    struct Caso {
        const char16_t* Tipo;
        bool Parceiro;
        bool ParceiroVisivel;
    };
    // The branch must allow the partner and the kind must accept it. "2" and "B" fulfil both, "5"
    // fails by its kind and "3" by the branch's answer. A visible case precedes the hidden ones,
    // so hiding is tested as well.
    for (const Caso& c : {Caso{u"2", true, true}, Caso{u"B", true, true}, Caso{u"5", true, false},
                          Caso{u"3", false, false}}) {
        SCOPED_TRACE(QString::fromUtf16(c.Tipo).toStdString());
        rotinas.parceiro = c.Parceiro;
        tipo(QString::fromUtf16(c.Tipo));
        tipos.TpOperacaoClick();
        EXPECT_EQ(v.Visivel(u"rgpParceiroTributario"_s), c.ParceiroVisivel);
    }

    // The kind is still "3" from the last case of the loop. Here the answer of the routine
    // decides, and the box is checked first so that its clearing can be seen.
    marcar(u"chkGerarIcmsStNaoContribuinte"_s);
    rotinas.icmsStNaoContribuinte = true;
    tipos.TpOperacaoClick();
    EXPECT_TRUE(v.Habilitado(u"grpIcmsStNaoContribuinte"_s));
    EXPECT_TRUE(marcado(u"chkGerarIcmsStNaoContribuinte"_s));
    // Losing the permission closes the group and the box and also unchecks it, so no choice stays
    // set behind a disabled control.
    rotinas.icmsStNaoContribuinte = false;
    tipos.TpOperacaoClick();
    EXPECT_FALSE(v.Habilitado(u"grpIcmsStNaoContribuinte"_s));
    EXPECT_FALSE(v.Habilitado(u"chkGerarIcmsStNaoContribuinte"_s));
    EXPECT_FALSE(marcado(u"chkGerarIcmsStNaoContribuinte"_s));
}

// The discount needs two things: a kind from "2" to "4", and a selected single-note layout either
// in TABULANF or for some branch in TABULANFEMP.
TEST_F(TiposOperacao, DescontoNaReducaoDoIcmsSoComLeiauteDeNotaUnica)
{
    // The cases build on each other's data and must run in this order. A null Sql means that the
    // tables stay as the previous case left them.
    struct Caso {
        const char* Nome;
        const char* Sql;
        const char16_t* Tipo;
        bool Habilitado;
    };
    // The third case keeps the layout selected, so the kind "9" alone closes the box. The fourth
    // deselects TABULANF and selects a row of branch 02, although branch 01 is logged in. The
    // layout's name is written in mixed case in one table and in capitals in the other, and both
    // must be recognised.
    const Caso casos[] = {
        {"sem linha", nullptr, u"2", false},
        {"TABULANF selecionada",
         "INSERT INTO TABULANF (POSICAO, NOME, SELECIONADO_IMPRESSO) VALUES (1, 'Gera Nota Unica', 'S')", u"3", true},
        {"tipo fora de 2 a 4", nullptr, u"9", false},
        {"TABULANF desmarcada, uma filial selecionada",
         "UPDATE TABULANF SET SELECIONADO_IMPRESSO = 'N'; "
         "INSERT INTO TABULANFEMP (POSICAO, CODEMPRESA, SERIE, NOME, SELECIONADO_IMPRESSO) "
         "VALUES (1, '02', '1', 'GERA NOTA UNICA', 'S')",
         u"4", true},
        {"nenhuma selecionada", "UPDATE TABULANFEMP SET SELECIONADO_IMPRESSO = 'N'", u"2", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nome);
        // The text is cut at "; " and each statement is run separately, so that sequence must not
        // occur inside a value.
        if (c.Sql)
            for (const QString& sql : QString::fromLatin1(c.Sql).split(u"; "_s))
                banco.executar(sql);
        tipo(QString::fromUtf16(c.Tipo));
        // Checked again in each round, because a closed case has unchecked it. Without this the
        // enabled cases couldn't show that the mark is kept.
        marcar(u"DescontoBaseRedICMS"_s);
        tipos.TpOperacaoClick();
        EXPECT_EQ(v.Habilitado(u"DescontoBaseRedICMS"_s), c.Habilitado);
        EXPECT_EQ(marcado(u"DescontoBaseRedICMS"_s), c.Habilitado);
    }
}

// An exception to the kinds table, where "A" leaves this box closed: with both PARACAD settings in
// place kind "A" opens it.
TEST_F(TiposOperacao, StNaoDestacadoNoTipoAComReceitasOftalmologicas)
{
    tipo(u"A"_s);
    tipos.PHabilitaStNaoDestaca();
    EXPECT_FALSE(v.Habilitado(u"ckSTNFNaoDestaca"_s));

    banco.executar(u"UPDATE PARACAD SET DADOSOFTALMOLOGICOSCLI = 'S', GRAVARRECEITAS = 'P'"_s);
    tipos.PHabilitaStNaoDestaca();
    EXPECT_TRUE(v.Habilitado(u"ckSTNFNaoDestaca"_s));
    // The settings are still in the database, so this shows that they count for kind "A" and don't
    // open the box for "2".
    tipo(u"2"_s);
    tipos.PHabilitaStNaoDestaca();
    EXPECT_FALSE(v.Habilitado(u"ckSTNFNaoDestaca"_s));
}

// A sales return can't generate receivables. The rule warns and moves GeraRec from index 0 to
// index 1, which is "Não".
TEST_F(TiposOperacao, DevolucaoDeVendaNaoGeraReceber)
{
    DialogosRoteirizados dialogos;
    tipo(u"2"_s);
    v.DefinirIndice(u"GeraRec"_s, 0);
    marcar(u"DevVenda"_s);
    tipos.DevVendaClick();
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Para devolução de vendas o tipo de operação não gera receber."_s));
    EXPECT_EQ(v.Indice(u"GeraRec"_s), 1);

    // Already "Não", or outside an inclusion or alteration: nothing to say.
    dialogos.limpar();
    // The first click already moved GeraRec to 1, so a repeated click on the still checked box
    // finds nothing to correct.
    tipos.DevVendaClick();
    estado.Modo = u"C"_s;
    // Back to 0, the value that caused the message before. The silence now comes from the mode
    // alone.
    v.DefinirIndice(u"GeraRec"_s, 0);
    tipos.DevVendaClick();
    EXPECT_THAT(dialogos.textos(), IsEmpty());
}

// During an alteration PHabilitaOpcao opens nothing until estado.Liberado is set, so choosing a
// kind can't undo the restriction.
TEST_F(TiposOperacao, AlteracaoSemLiberacaoNaoAbreOpcoes)
{
    estado.Modo = u"A"_s;
    tipo(u"9"_s);
    // Closed by hand first, so that a field that was left alone can be told from one that was
    // opened.
    for (const QString& nome : {u"AtualEst"_s, u"IntBan"_s, u"grpEntradaProdutos"_s})
        v.Habilitar(nome, false);
    tipos.PHabilitaOpcao();
    for (const QString& nome : {u"AtualEst"_s, u"IntBan"_s, u"grpEntradaProdutos"_s})
        EXPECT_FALSE(v.Habilitado(nome)) << nome.toStdString();

    // The same call with the same kind now opens the fields, so the release is the only
    // difference. The kind's own limits still hold, as the hidden NOP2 shows.
    estado.Liberado = true;
    tipos.PHabilitaOpcao();
    for (const QString& nome : {u"AtualEst"_s, u"IntBan"_s, u"grpEntradaProdutos"_s})
        EXPECT_TRUE(v.Habilitado(nome)) << nome.toStdString();
    EXPECT_FALSE(v.Visivel(u"NOP2"_s));
    EXPECT_FALSE(v.Habilitado(u"ckIpiNFNaoDestaca"_s));
}

// ------------------------------------------------------- the return boxes

TEST_F(TiposOperacao, DevolucaoDeCompraEDeVendaSeExcluem)
{
    // Starts from a state that normal use would not reach, with the three return boxes checked
    // together. Of the two returns, the one whose handler runs keeps its mark and the other loses
    // it.
    tipo(u"B"_s);
    marcar(u"DevVenda"_s);
    marcar(u"DevCmp"_s);
    marcar(u"ckbDevSimbolica"_s);
    v.DefinirIndice(u"RgAbFinDevNF"_s, 0);
    // Closed and hidden beforehand, so the checks after the click prove that DevCmpClick opens and
    // shows them.
    v.Habilitar(u"CkStDadosAdicNaoDestaca"_s, false);
    v.Mostrar(u"chkTruncaVlrDevCompra"_s, false);
    tipos.DevCmpClick();
    EXPECT_FALSE(marcado(u"DevVenda"_s));
    EXPECT_TRUE(v.Habilitado(u"RgAbFinDevNF"_s));
    EXPECT_TRUE(v.Habilitado(u"CbAbateOutrasDespesasDevCompra"_s));
    EXPECT_TRUE(v.Habilitado(u"CkStDadosAdicNaoDestaca"_s));
    // A symbolic return can't go with a purchase return, so it loses its mark and is also locked
    // until the purchase return is unchecked.
    EXPECT_FALSE(marcado(u"ckbDevSimbolica"_s));
    EXPECT_FALSE(v.Habilitado(u"ckbDevSimbolica"_s));
    EXPECT_TRUE(v.Visivel(u"chkTruncaVlrDevCompra"_s));

    // Unchecking the purchase return closes what it opened.
    marcar(u"DevCmp"_s, false);
    marcar(u"chkTruncaVlrDevCompra"_s);
    // An index other than 0, so that closing the group can be seen to reset the choice as well.
    v.DefinirIndice(u"RgAbFinDevNF"_s, 2);
    tipos.DevCmpClick();
    EXPECT_FALSE(v.Habilitado(u"RgAbFinDevNF"_s));
    EXPECT_EQ(v.Indice(u"RgAbFinDevNF"_s), 0);
    EXPECT_FALSE(v.Habilitado(u"CbAbateOutrasDespesasDevCompra"_s));
    EXPECT_FALSE(marcado(u"chkTruncaVlrDevCompra"_s));
    EXPECT_FALSE(v.Visivel(u"chkTruncaVlrDevCompra"_s));
    // Opens again because nothing excludes it any more. Its mark doesn't come back by itself.
    EXPECT_TRUE(v.Habilitado(u"ckbDevSimbolica"_s));

    // Checking the sales return unchecks the purchase return.
    marcar(u"DevCmp"_s);
    // Both are checked again, but this time the sales handler runs. The purchase return loses its
    // mark and the finance group that depends on it closes.
    marcar(u"DevVenda"_s);
    tipos.DevVendaClick();
    EXPECT_FALSE(marcado(u"DevCmp"_s));
    EXPECT_FALSE(v.Habilitado(u"RgAbFinDevNF"_s));
}

// The several-orders return requires the sales return, so unchecking the latter is refused and the
// mark is put back.
TEST_F(TiposOperacao, DevolucaoDeVendaFicaMarcadaComVariosPedidosNaNFe)
{
    DialogosRoteirizados dialogos;
    tipo(u"A"_s);
    marcar(u"chkDevVariosPedidos"_s);
    marcar(u"DevVenda"_s, false);
    // The rule applies to branches with NF-e. The second half repeats the same click without it,
    // and the box stays unchecked with no message.
    estado.UsaNfe = true;
    tipos.DevVendaClick();
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(u"O parâmetro \"Devolução de nota de vários pedidos\" na aba NF-e está marcado, por esse "
                            u"motivo o parâmetro \"Devolução de Vendas\" deverá permanecer marcado."_s));
    EXPECT_TRUE(marcado(u"DevVenda"_s));

    dialogos.limpar();
    estado.UsaNfe = false;
    marcar(u"DevVenda"_s, false);
    tipos.DevVendaClick();
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    EXPECT_FALSE(marcado(u"DevVenda"_s));
}

// The rural producer's counter-note excludes a purchase return: the click brings a message and the
// box is closed.
TEST_F(TiposOperacao, DevolucaoDeCompraComContraNotaDeProdutorFicaFechada)
{
    DialogosRoteirizados dialogos;
    tipo(u"9"_s);
    marcar(u"chkContraNotaProdutorRural"_s);
    marcar(u"DevCmp"_s);
    tipos.DevCmpClick();
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(u"Para devolução de vendas o contra nota de produtor rural não pode está,  marcado."_s));
    EXPECT_FALSE(v.Habilitado(u"DevCmp"_s));
}

// FValidaDevolucaoSimbolica checks the kind, the two return boxes and the CFOPs. A refusal gives
// one message and unchecks the box, so the return value and the mark must agree.
TEST_F(TiposOperacao, DevolucaoSimbolicaPedeTipoBSemDevolucaoECfop5921ou6921)
{
    // Nop and Nop2 hold two CFOPs each, in a mask of four characters, a slash and four more. A
    // null Mensagem means that no dialog may appear.
    struct Caso {
        const char* Nome;
        const char16_t* Tipo;
        const char16_t* Nop;
        const char16_t* Nop2;
        const char16_t* Marcada;  // the return box checked, if any
        const char16_t* Mensagem;
        bool Aceita;
    };
    // One fitting CFOP among the four is enough, as "5102/    " with "    /6921" shows. With all
    // four blank the return is accepted too, so the CFOP rule refuses only when something is
    // filled in and none of it is 5921 or 6921.
    const Caso casos[] = {
        {"outro tipo", u"2", u"5921/    ", u"    /    ", nullptr,
         u"Para habilitar a devolução simbólica o tipo de operação deve ser do tipo: \"B - Outras Saídas\".", false},
        {"com devolução de venda", u"B", u"5921/    ", u"    /    ", u"DevVenda",
         u"Para habilitar a devolução simbólica o tipo de operação não pode está configurado para devolução de "
         u"venda.",
         false},
        {"com devolução de compra", u"B", u"5921/    ", u"    /    ", u"DevCmp",
         u"Para habilitar a devolução simbólica o tipo de operação não pode está configurado para devolução de "
         u"compra.",
         false},
        {"CFOP 5102 e nada mais", u"B", u"5102/    ", u"    /    ", nullptr,
         u"Para devolução simbólica deve ser aplicado o CFOP 5921 ou 6921.", false},
        {"CFOP 5921", u"B", u"5921/    ", u"    /    ", nullptr, nullptr, true},
        {"6921 no quarto CFOP", u"B", u"5102/    ", u"    /6921", nullptr, nullptr, true},
        {"sem CFOP", u"B", u"    /    ", u"    /    ", nullptr, nullptr, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nome);
        // Created anew in each round, so that the messages belong to the current case alone.
        DialogosRoteirizados dialogos;
        rotinas.chamadas.clear();
        // Sets both boxes every time: the one named in the case is checked and the other
        // unchecked, which also removes the mark of the previous case.
        for (const QString& nome : {u"DevVenda"_s, u"DevCmp"_s})
            marcar(nome, c.Marcada && nome == QString::fromUtf16(c.Marcada));
        tipo(QString::fromUtf16(c.Tipo));
        v.DefinirTexto(u"NOP"_s, QString::fromUtf16(c.Nop));
        v.DefinirTexto(u"NOP2"_s, QString::fromUtf16(c.Nop2));
        // The case with another kind closes this box, so it is opened again before the next one.
        // Otherwise its state couldn't be traced to the current call.
        v.Habilitar(u"ckbDevSimbolica"_s, true);
        marcar(u"ckbDevSimbolica"_s);

        EXPECT_EQ(tipos.FValidaDevolucaoSimbolica(), c.Aceita);
        EXPECT_EQ(marcado(u"ckbDevSimbolica"_s), c.Aceita);
        if (c.Mensagem)
            EXPECT_THAT(dialogos.textos(), ElementsAre(QString::fromUtf16(c.Mensagem)));
        else
            EXPECT_THAT(dialogos.textos(), IsEmpty());
        // Accepted, the other note options are locked; it stays open itself.
        EXPECT_EQ(rotinas.chamadas.contains(u"PHabilitaOpcoesNFe(N)"_s), c.Aceita);
        // A refusal over returns or CFOPs leaves the box enabled, so it can be tried again after a
        // correction. Another kind closes it.
        EXPECT_EQ(v.Habilitado(u"ckbDevSimbolica"_s), QString::fromUtf16(c.Tipo) == u"B"_s);
    }

    // Unchecked, the note options open again.
    rotinas.chamadas.clear();
    marcar(u"ckbDevSimbolica"_s, false);
    // An unchecked box has nothing to validate and counts as accepted.
    EXPECT_TRUE(tipos.FValidaDevolucaoSimbolica());
    EXPECT_THAT(rotinas.chamadas, ElementsAre(u"PHabilitaOpcoesNFe(S)"_s));
}

// Goes through both refusals and the acceptance on one view, so the state left by one part has to
// be prepared for the next.
TEST_F(TiposOperacao, DevolucaoDeVariosPedidosSoNoTipoASemDevolucaoDeCompra)
{
    DialogosRoteirizados dialogos;
    tipo(u"9"_s);
    marcar(u"chkDevVariosPedidos"_s);
    tipos.chkDevVariosPedidosClick();
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Para habilitar a devolução de vários pedidos, o tipo de operação deve "
                                               u"ser do tipo: \"A - Ent. Via Doc. Próprio\"."_s));
    EXPECT_FALSE(marcado(u"chkDevVariosPedidos"_s));
    // The wrong kind closes the box as well as unchecking it.
    EXPECT_FALSE(v.Habilitado(u"chkDevVariosPedidos"_s));

    dialogos.limpar();
    tipo(u"A"_s);
    // The kind now fits, so the purchase return is the one remaining reason to refuse.
    marcar(u"DevCmp"_s);
    marcar(u"chkDevVariosPedidos"_s);
    tipos.chkDevVariosPedidosClick();
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Para habilitar a devolução de vários pedidos, o tipo de operação não "
                                               u"pode está configurado para devolução de compra."_s));
    EXPECT_FALSE(marcado(u"chkDevVariosPedidos"_s));

    // Accepted: the sales return comes with it, the other notes are locked.
    dialogos.limpar();
    rotinas.chamadas.clear();
    marcar(u"DevCmp"_s, false);
    marcar(u"chkDevVariosPedidos"_s);
    // Opened by hand because the refusal for kind "9" had closed it. The check further down then
    // shows that locking the other note options leaves it open.
    v.Habilitar(u"chkDevVariosPedidos"_s, true);
    tipos.chkDevVariosPedidosClick();
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    // Nobody checked the sales return here. The handler sets it, as the several-orders return
    // can't exist without it.
    EXPECT_TRUE(marcado(u"DevVenda"_s));
    EXPECT_THAT(rotinas.chamadas, Contains(u"PHabilitaOpcoesNFe(N)"_s));
    EXPECT_TRUE(v.Habilitado(u"chkDevVariosPedidos"_s));
    // The ISS deduction is exempt from the lock, since it can be combined with this return.
    EXPECT_TRUE(v.Habilitado(u"chkInformarDeducaoBaseISS"_s));

    // The ISS deduction alone keeps them locked too.
    rotinas.chamadas.clear();
    marcar(u"chkDevVariosPedidos"_s, false);
    marcar(u"chkInformarDeducaoBaseISS"_s);
    tipos.chkDevVariosPedidosClick();
    // The several-orders return is off, so the options are opened first, and the checked ISS
    // deduction then locks them. The order decides the result, because the last call is the one in
    // force.
    EXPECT_THAT(rotinas.chamadas, ElementsAre(u"PHabilitaOpcoesNFe(S)"_s, u"PHabilitaOpcoesNFe(N)"_s));
}

// Stock update and future delivery exclude each other, and the one clicked last wins. The IPI box
// controls the credit and debit option below it in a similar way.
TEST_F(TiposOperacao, EntregaFuturaEstoqueEIpi)
{
    marcar(u"AtualEst"_s);
    marcar(u"NfVenda"_s);
    // A choice other than 0, which the click must reset as well as close.
    v.DefinirIndice(u"rdgFaturamentoEntregaFutura"_s, 2);
    tipos.NfVendaClick();
    EXPECT_FALSE(marcado(u"AtualEst"_s));
    EXPECT_EQ(v.Indice(u"rdgFaturamentoEntregaFutura"_s), 0);
    EXPECT_FALSE(v.Habilitado(u"rdgFaturamentoEntregaFutura"_s));

    // Stock back on: the future delivery goes, its control opens again.
    marcar(u"AtualEst"_s);
    tipos.AtualEstClick();
    EXPECT_FALSE(marcado(u"NfVenda"_s));
    EXPECT_TRUE(v.Habilitado(u"rdgFaturamentoEntregaFutura"_s));

    // The dependent option opens with IPI but isn't checked by it. When IPI is unchecked, it is
    // both closed and cleared.
    marcar(u"IPI"_s);
    tipos.IPIClick();
    EXPECT_TRUE(v.Habilitado(u"chkGeraCredDebIpi"_s));
    marcar(u"chkGeraCredDebIpi"_s);
    marcar(u"IPI"_s, false);
    tipos.IPIClick();
    EXPECT_FALSE(v.Habilitado(u"chkGeraCredDebIpi"_s));
    EXPECT_FALSE(marcado(u"chkGeraCredDebIpi"_s));
}

// This is advice rather than a refusal: a message appears, and nothing is checked on the user's
// behalf in this test.
TEST_F(TiposOperacao, FreteForaDoIcmsAconselhadoSalvoNoDecretoMineiro)
{
    estado.UsaNfe = true;
    marcar(u"ckFreteIncideICMS"_s, false);
    // Index 0 is no decree. The choices 1 and 2 suppress the advice, and running 0 last shows that
    // the silence before it wasn't due to the other settings.
    for (const int decreto : {1, 2, 0}) {
        SCOPED_TRACE(decreto);
        DialogosRoteirizados dialogos;
        v.DefinirIndice(u"rdNfeApuracaoICMSST"_s, decreto);
        tipos.ckFreteIncideICMSClick();
        if (decreto == 0)
            EXPECT_THAT(dialogos.textos(), ElementsAre(u"Para emissão de NF-e é aconselhável que o parâmetro \"Frete "
                                                       u"incide sobre o ICMS\" esteja marcado."_s));
        else
            EXPECT_THAT(dialogos.textos(), IsEmpty());
    }
}

// ------------------------------------------------------------ PIS/COFINS

TEST_F(TiposOperacao, NaoGerarPisCofinsFechaABaseDeCalculo)
{
    marcar(u"chkPisCofinsIncideFrete"_s);
    marcar(u"chkPisCofinsIncideImpImportacao"_s);
    // Checked, this box means that PIS/COFINS is not generated, so "S" closes the options of the
    // calculation base.
    marcar(u"cbGeraPISCOFINS"_s);
    tipos.cbGeraPISCOFINSClick();
    for (const QString& nome : {u"chkPisCofinsIncideFrete"_s, u"chkPisCofinsIncideImpImportacao"_s}) {
        EXPECT_FALSE(marcado(nome));
        EXPECT_FALSE(v.Habilitado(nome));
    }
    // Goes the other way from its neighbours: during an inclusion it gets checked while they are
    // unchecked. The recorded "(N)" shows that it is closed as well.
    EXPECT_TRUE(marcado(u"chkPisCofinsIncideICMS"_s));
    EXPECT_THAT(rotinas.chamadas, ElementsAre(u"PHabilitaNaoAbateIcmsPisCofins(N)"_s));

    // In an alteration "Não abate ICMS" keeps its state.
    estado.Modo = u"A"_s;
    // Unchecked by hand, because the inclusion above had checked it. It must still be unchecked
    // after the click in an alteration.
    marcar(u"chkPisCofinsIncideICMS"_s, false);
    tipos.cbGeraPISCOFINSClick();
    EXPECT_FALSE(marcado(u"chkPisCofinsIncideICMS"_s));

    rotinas.chamadas.clear();
    // Unchecking opens the base again. The seed boxes are not checked back, so what was cleared
    // has to be chosen anew.
    marcar(u"cbGeraPISCOFINS"_s, false);
    tipos.cbGeraPISCOFINSClick();
    EXPECT_TRUE(v.Habilitado(u"chkPisCofinsIncideSeguro"_s));
    EXPECT_THAT(rotinas.chamadas, ElementsAre(u"PHabilitaNaoAbateIcmsPisCofins(S)"_s));
}

// The tab change applies two rules: the base options are open or closed according to the mode, and
// the conversions button follows the tab and the kind.
TEST_F(TiposOperacao, TrocaDeAbaFechaABaseForaDeUmaOperacaoEMostraAsConversoesSoNaPrimeira)
{
    tipo(u"9"_s);
    // "I" comes last, so the options closed by the two modes before it have to be opened again,
    // and the rest of the test runs as an inclusion.
    for (const char16_t* modo : {u"", u"C", u"I"}) {
        estado.Modo = QString::fromUtf16(modo);
        tipos.PageControl1Change(u"TabComp"_s);
        EXPECT_EQ(v.Habilitado(u"chkPisCofinsIncideEncargos"_s), estado.Inclusao()) << estado.Modo.toStdString();
    }
    EXPECT_FALSE(v.Visivel(u"btnConvCfopTpProduto"_s));
    tipos.PageControl1Change(u"TabDadInic"_s);
    // Showing and enabling are separate: the first tab makes the button visible, while kind "9"
    // makes it usable. Kind "2" on the same tab finds it disabled.
    EXPECT_TRUE(v.Visivel(u"btnConvCfopTpProduto"_s));
    EXPECT_TRUE(v.Habilitado(u"btnConvCfopTpProduto"_s));
    tipo(u"2"_s);
    tipos.PageControl1Change(u"TabDadInic"_s);
    EXPECT_FALSE(v.Habilitado(u"btnConvCfopTpProduto"_s));
}

// ------------------------------------------------ the restricted alteration

TEST_F(TiposOperacao, AlteracaoRestritaEALiberacao)
{
    // Compared as a whole, including the \r characters that break its lines.
    const QString pergunta = u"O sistema irá permitir que você altere apenas alguns campos no cadastro de tipo de "
                             u"operação.\rCaso necessite alterar todos os campos, informe a senha de liberação.\r\r"
                             u"Deseja informar a senha?"_s;
    // A selection of the controls that the restriction closes. The same list is expected to be
    // closed after "no" and open after the release, so a control added here must follow both
    // rules.
    const QStringList travados = {u"TpOperacao"_s,   u"GeraRec"_s,       u"GeraPagar"_s,
                                  u"AtualEst"_s,     u"IntCxa"_s,        u"grpIntegracaoFinanceiraAdmCart"_s,
                                  u"ckbDevSimbolica"_s, u"CbFreteIncideICMSST"_s, u"cmbNotasEspecificas"_s};
    estado.Modo = u"A"_s;
    // Kind "B" matters for the last part: the symbolic return is in the list above and opens for
    // this kind alone.
    tipo(u"B"_s);

    {  // "Não": only some fields stay editable.
        DialogosRoteirizados dialogos;
        dialogos.responder(false);
        // Closed beforehand so that the answer "no" can be seen to open it. The restriction
        // doesn't just close fields, it also opens the permitted ones.
        v.Habilitar(u"Descricao"_s, false);
        EXPECT_FALSE(tipos.FLiberaAlteracao());
        ASSERT_EQ(dialogos.mensagens().size(), 1);
        EXPECT_EQ(dialogos.mensagens()[0].texto, pergunta);
        EXPECT_EQ(dialogos.mensagens()[0].titulo, u"Alteração de Tipo de Operação"_s);
        for (const QString& nome : travados)
            EXPECT_FALSE(v.Habilitado(nome)) << nome.toStdString();
        EXPECT_TRUE(v.Habilitado(u"Descricao"_s));
        EXPECT_FALSE(estado.Liberado);
        // With "no" the password must not be requested, and FSolicitaLiberacao would appear here
        // if it had been.
        EXPECT_THAT(rotinas.chamadas, IsEmpty());
        // Choosing the options of a kind opens nothing while locked.
        tipos.PHabilitaOpcao();
        EXPECT_FALSE(v.Habilitado(u"AtualEst"_s));
    }
    {  // Release refused: the alteration is cancelled.
        DialogosRoteirizados dialogos;
        dialogos.responder(true);
        // The user wants to enter the password but the release is denied. The fields closed in the
        // block above stay closed, since this block goes on with the same view.
        rotinas.liberacao = false;
        EXPECT_FALSE(tipos.FLiberaAlteracao());
        // The alteration is abandoned through the window's own cancel button, so the usual
        // cancelling runs.
        EXPECT_THAT(v.cliques, ElementsAre(u"BtCancelar"_s));
        EXPECT_FALSE(estado.Liberado);
        EXPECT_FALSE(v.Habilitado(u"TpOperacao"_s));
    }
    {  // Release given: every field opens.
        DialogosRoteirizados dialogos;
        dialogos.responder(true);
        rotinas.liberacao = true;
        // This mark and the index below it don't suit kind "B". They are set so that the release
        // can be seen to clear them while it opens the other fields.
        marcar(u"ckIpiNFNaoDestaca"_s);
        v.DefinirIndice(u"rdNfeApuracaoICMSST"_s, 1);
        EXPECT_TRUE(tipos.FLiberaAlteracao());
        EXPECT_TRUE(estado.Liberado);
        for (const QString& nome : travados)
            EXPECT_TRUE(v.Habilitado(nome)) << nome.toStdString();
        EXPECT_TRUE(v.Habilitado(u"chkInformarDeducaoBaseISS"_s));
        EXPECT_TRUE(v.Habilitado(u"rdgNFAjusteIcmsStEst"_s));
        // The MG decree is for kinds "C" and "D" only.
        EXPECT_FALSE(v.Habilitado(u"rdNfeApuracaoICMSST"_s));
        EXPECT_EQ(v.Indice(u"rdNfeApuracaoICMSST"_s), 0);
        EXPECT_FALSE(v.Habilitado(u"ckIpiNFNaoDestaca"_s));
        EXPECT_FALSE(marcado(u"ckIpiNFNaoDestaca"_s));
        // The purchase-return finance stays closed without a purchase return.
        EXPECT_FALSE(v.Habilitado(u"RgAbFinDevNF"_s));
        EXPECT_FALSE(v.Habilitado(u"CbAbateOutrasDespesasDevCompra"_s));
        // The counterpart to the same call in the first block: with the release given, the kind's
        // rules may open and close fields again.
        tipos.PHabilitaOpcao();
        EXPECT_TRUE(v.Habilitado(u"AtualEst"_s));
    }
}

// -------------------------------------------------- showing and navigation

TEST_F(TiposOperacao, AoMostrarADescricaoTem60ComNotaEletronicaSenao25)
{
    // Either electronic note is enough for the longer description. The limit of 25 applies when
    // the branch has neither.
    for (const auto& [nfe, nfse, tamanho] : {std::tuple{false, false, 25}, std::tuple{true, false, 60},
                                            std::tuple{false, true, 60}}) {
        estado.UsaNfe = nfe;
        estado.UsaNfse = nfse;
        tipos.FormShow();
        EXPECT_EQ(rotinas.tamanhos.value(u"Descricao"_s), tamanho);
    }
    // The counter covers the three rounds above, so the use of the screen is registered once per
    // showing.
    EXPECT_EQ(rotinas.chamadas.count(u"PRegistraUsoTela"_s), 3);
    for (const QString& nome : {u"DBGrid1"_s, u"BtAnterior"_s, u"BtProximo"_s, u"GravaCusto"_s})
        EXPECT_FALSE(v.Visivel(nome)) << nome.toStdString();

    // In an alteration the first tab puts the cursor on the description.
    estado.Modo = u"A"_s;
    tipos.TabDadInicShow();
    EXPECT_EQ(v.Focado(), u"Descricao"_s);
}

// The exits move on only if the field was left with Enter, and the target depends on the kind. A
// change of tab comes before the focus, as the target may be on another page.
TEST_F(TiposOperacao, SairComEnterLevaAoProximoCampoDoTipo)
{
    struct Caso {
        const char* Nome;
        // The exit handler to call, given as a member pointer so that one loop can run all of
        // them.
        void (TTiposOperacaoCadTipoOP::*Saida)();
        const char16_t* Tipo;
        int Tecla;
        // Null means that no tab may be opened. Foco is used in the same way for a focus that must
        // not move.
        const char16_t* Aba;
        const char16_t* Foco;
    };
    // GeraLivIPIExit shows the pattern: with Enter, kind "1" goes to BaixaOrc and kind "3" to
    // AtualEst, both on TabComp, while kind "9" goes nowhere. Key_Return and Key_Enter count
    // alike, and Tab doesn't move on.
    const Caso casos[] = {
        {"consignação, serviço", &TTiposOperacaoCadTipoOP::DevVendaExit, u"1", Qt::Key_Return, u"TabIntegracao",
         u"IntBan"},
        {"consignação, venda", &TTiposOperacaoCadTipoOP::DevVendaExit, u"2", Qt::Key_Return, nullptr, nullptr},
        {"consignação com Tab", &TTiposOperacaoCadTipoOP::DevVendaExit, u"1", Qt::Key_Tab, nullptr, nullptr},
        {"entrada consignada, 9", &TTiposOperacaoCadTipoOP::IPIExit, u"9", Qt::Key_Enter, nullptr, u"BtOk"},
        {"entrada consignada, A", &TTiposOperacaoCadTipoOP::IPIExit, u"A", Qt::Key_Return, nullptr, u"BtOk"},
        {"entrada consignada, B", &TTiposOperacaoCadTipoOP::IPIExit, u"B", Qt::Key_Return, nullptr, nullptr},
        {"livro IPI, serviço", &TTiposOperacaoCadTipoOP::GeraLivIPIExit, u"1", Qt::Key_Return, u"TabComp",
         u"BaixaOrc"},
        {"livro IPI, revenda", &TTiposOperacaoCadTipoOP::GeraLivIPIExit, u"3", Qt::Key_Return, u"TabComp",
         u"AtualEst"},
        {"livro IPI, entrada", &TTiposOperacaoCadTipoOP::GeraLivIPIExit, u"9", Qt::Key_Return, nullptr, nullptr},
        {"base ICMS", &TTiposOperacaoCadTipoOP::BaseICMExit, u"1", Qt::Key_Return, nullptr, nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nome);
        VisaoCadTipoOPFalsa tela;
        RotinasFalsas outras;
        TContextoCadTipoOP ctx{tela, estado, contexto.Conexao};
        TTiposOperacaoCadTipoOP t(ctx, outras);
        tela.DefinirIndice(u"TpOperacao"_s, static_cast<int>(kKinds.indexOf(QString::fromUtf16(c.Tipo))));
        // Stands for the key with which the field was left. The exit handlers get no argument and
        // read it from the shared state.
        estado.UltimaTecla = c.Tecla;
        (t.*c.Saida)();
        EXPECT_EQ(outras.abas, c.Aba ? QStringList{QString::fromUtf16(c.Aba)} : QStringList{});
        EXPECT_EQ(tela.Focado(), c.Foco ? QString::fromUtf16(c.Foco) : QString());
        // Expected in all cases, also where nothing moved. The key is used up by the exit, so an
        // old Enter can't send the next field's exit onwards.
        EXPECT_EQ(estado.UltimaTecla, 0);
    }
}

// Runs without the fixture and its database, because FTeclaDeCodigo is static and depends on the
// character alone.
TEST(TeclasDeCodigo, SoDigitosBackspaceEEsc)
{
    // Besides the digits, 8 is Backspace and 27 is Esc, which must get through so that the field
    // can be corrected and left.
    for (const QChar tecla : {QChar(u'0'), QChar(u'5'), QChar(u'9'), QChar(8), QChar(27)})
        EXPECT_TRUE(TTiposOperacaoCadTipoOP::FTeclaDeCodigo(tecla)) << int(tecla.unicode());
    // 0x0660 is the Arabic-Indic zero, a digit by Unicode's rules. It makes sure that the check
    // accepts '0' to '9' and not whatever Unicode counts as a digit. The 13 of Enter is not part
    // of a code either.
    for (const QChar tecla : {QChar(u'a'), QChar(u'-'), QChar(u' '), QChar(u'/'), QChar(13), QChar(0x0660)})
        EXPECT_FALSE(TTiposOperacaoCadTipoOP::FTeclaDeCodigo(tecla)) << int(tecla.unicode());
}

}  // namespace

}  // namespace teste_registers_operations_tipos_operacao_cad_tipo_op_test
