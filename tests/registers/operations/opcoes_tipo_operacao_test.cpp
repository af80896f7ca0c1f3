// The option rules of the operation-type register on a fresh database,
// through the fake view: the per-kind table (each kind against a screen
// all on and a screen all off, so that what a kind leaves alone shows), the
// special notes each kind offers, the conditional enabling with each option
// on and off, the SPED accounts by kind and by the per-branch switch, and
// the commission lock of the exchange operations.
#include "core/conexao/conexao.h"
#include "core/db/sql_connection.h"
#include "core/sessao/valores_login.h"
#include "params/parametros_bo.h"
#include "registers/operations/controles_cad_tipo_op.h"
#include "registers/operations/estado_cad_tipo_op.h"
#include "registers/operations/opcoes_tipo_operacao.h"
#include "registers/operations/visao_cad_tipo_op_falsa.h"
#include "support/banco_teste.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string_view>

namespace teste_registers_operations_opcoes_tipo_operacao_test {

using namespace Qt::Literals::StringLiterals;
using ::testing::ElementsAre;

namespace {

// The position of a kind in this string is the index of that kind in the TpOperacao list: "1" is
// 0, "9" is 8, "A" is 9 and "E" is 13. The order must match the list the topic reads, since a
// swapped pair would test one kind under the name of another.
const QString kTipos = u"123456789ABCDE"_s;

// Stands in for the routines of the other topics. Most methods write their name to chamadas, so a
// test can check which were called, with what argument and in what order; the answers come from
// the two public fields that a test sets beforehand.
class RotinasFalsas : public IRotinasOpcoesTipoOperacao {
public:
    bool FGeraNotaUnica() override
    {
        chamadas << u"FGeraNotaUnica"_s;
        return notaUnica;
    }
    void PHabilitaStNaoDestaca() override { chamadas << u"PHabilitaStNaoDestaca"_s; }
    void PHabilitaDevolucao() override { chamadas << u"PHabilitaDevolucao"_s; }
    // This routine and the two below it answer true through aplica, so the topic runs as if each
    // refresh had applied.
    bool FAplicaNotaComplementoDifal() override { return aplica(u"FAplicaNotaComplementoDifal"_s); }
    bool FAplicaNotaComplementoFcp() override { return aplica(u"FAplicaNotaComplementoFcp"_s); }
    bool FAplicaNotaAnulacaoFrete() override { return aplica(u"FAplicaNotaAnulacaoFrete"_s); }
    void PHabilitaComplementos(bool Habilita) override
    {
        // The argument becomes part of the recorded text, so a test can tell
        // "PHabilitaComplementos(false)" from a call with true.
        chamadas << u"PHabilitaComplementos(%1)"_s.arg(Habilita ? u"true"_s : u"false"_s);
    }
    // Reading the note leaves no entry in chamadas, so the test that checks the exact sequence of
    // calls does not list it.
    QString NotaEspecificaDaLinha() override { return nota; }
    void SetNotaCreditoIcms(bool Valor) override
    {
        chamadas << u"SetNotaCreditoIcms(%1)"_s.arg(Valor ? u"true"_s : u"false"_s);
        // Passing false drops the note only when it is the ICMS credit note. Any other note
        // survives, and the topic still has to look for it in the list of the new kind. Passing
        // true is recorded but does not set the note.
        if (!Valor && nota == u"Nota de crédito de ICMS"_s)
            nota.clear();
    }

    // Neither this field nor nota is reset by topico(), so a value set for one case of a loop
    // lasts into the next unless the test writes it again.
    bool notaUnica = false;
    QString nota;
    QStringList chamadas;

private:
    bool aplica(const QString& Rotina)
    {
        chamadas << Rotina;
        return true;
    }
};

// Gives each test the branch "01" in the test database, a state with both optional columns
// present, and topico() to build the view, the context and the topic for one case. The state and
// the fake routines live for the whole test, while the other three are replaced at each topico()
// call.
class OpcoesTipoOperacao : public TesteComBanco {
protected:
    void SetUp() override
    {
        // The parameters object is a singleton that outlives a test. Destroying it here and in
        // TearDown keeps values read by one test from reaching the next.
        TParametrosBO::destruirInstancia();
        // This code must be the one filial() writes, since the branch facts are looked up for the
        // branch logged in.
        ValoresLogin().FilialLogada = u"01"_s;
        filial(u"N"_s);
        estado.Ambiente.TemUsaSus = true;
        estado.Ambiente.TemGravaCusto = true;
    }
    void TearDown() override { TParametrosBO::destruirInstancia(); }

    void filial(const QString& Regime)
    {
        // Matching on CODEMPRESA makes the statement insert the branch the first time and update
        // it afterwards, so a test can call filial() again to change the tax regime without a
        // duplicate key. "N" and "S" are the values the tests use for a normal and a Simples
        // Nacional branch.
        banco.executar(u"UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA, REGIMETRIBUTARIO) "
                       u"VALUES ('01', 'LOJA', '%1') MATCHING (CODEMPRESA)"_s.arg(Regime));
    }
    // A fresh screen and topic in the mode given, on the kind given.
    TOpcoesTipoOperacao& topico(const QString& Modo, const QString& Tipo)
    {
        // The view, the context and the topic are rebuilt in this order because each is built on
        // the one before it. Whatever a test wrote to the previous view is gone, so controls must
        // be prepared after this call, and a reference returned earlier is no longer valid.
        visao = std::make_unique<VisaoCadTipoOPFalsa>();
        estado.Modo = Modo;
        ctx = std::make_unique<TContextoCadTipoOP>(TContextoCadTipoOP{*visao, estado, conexao()});
        // Only the record of calls is cleared here; notaUnica and nota keep their values. Clearing
        // happens before the topic is built, so a call made by its constructor would show up in
        // the record.
        rotinas.chamadas.clear();
        opcoes = std::make_unique<TOpcoesTipoOperacao>(*ctx, rotinas);
        // Selects the kind by its place in kTipos, so "A" selects index 9. A kind that is not in
        // the string would give -1, which is no selection at all.
        visao->DefinirIndice(u"TpOperacao"_s, static_cast<int>(kTipos.indexOf(Tipo)));
        return *opcoes;
    }
    static TSQLConnection* conexao() { return TConexao::getInstancia()->GetConexao(); }

    // The tests change its flags before they call topico(), so that the context is built on the
    // values meant for the case.
    TEstadoCadTipoOP estado;
    RotinasFalsas rotinas;
    // Members are destroyed in the reverse of this order, so the topic goes first, then the
    // context it was built on, then the view. Keep the declaration order for that reason.
    std::unique_ptr<VisaoCadTipoOPFalsa> visao;
    std::unique_ptr<TContextoCadTipoOP> ctx;
    std::unique_ptr<TOpcoesTipoOperacao> opcoes;
};

// Skipping the empty parts matters for the rows with "" in a column: they must give an empty list,
// not a list holding one empty name.
QStringList nomes(const char* Lista) { return QString::fromLatin1(Lista).split(u' ', Qt::SkipEmptyParts); }

// What the per-kind table does to each kind, in include mode (where the
// column USASUSNF and GRAVACUSTO exist): enabled, disabled, unchecked,
// shown and hidden; every other option keeps what the screen had. Read
// column by column off the table of rules, with the steps every kind runs
// first: "Usa SUS na emissão de NF", "Atualiza preço de custo" and "Contra
// nota de produtor rural" hidden and disabled, the PIS/COFINS percentage,
// "IPI Incide sobre Substituição Tributária", "Isenção do ISS", the three
// ST incidences disabled; and "Informar Obs. Livros Fiscais" enabled.
struct TipoEsperado {
    char tipo;
    // The five columns hold control names separated by spaces. A name here wins over the list of
    // options that start disabled for every kind, which is how UsaSus ends enabled for the kinds
    // "1" to "4".
    const char* liga;
    const char* desliga;
    // An unchecked option reads "N" afterwards. This is separate from being disabled: an option
    // that is only in desliga keeps its "S", as GeraRec does for the kind "D".
    const char* limpa;
    const char* mostra;
    const char* esconde;
};

// An option that is in no column of a row must leave the rules as it entered, unless the common
// first steps touch it. The row "E" is the shortest case: beyond those steps, only NOP2 is enabled
// and shown, and nothing is unchecked.
const TipoEsperado kPorTipo[] = {
    {'1',
     "LbPercPC PercPC NOP MapaVenda Comissao ICMS BaseICM IPI ImprimeNf ckFreteIncideICMS chkSeguroIncideICMS "
     "SomenteImportacao SubsTribManual IsencaoISS UsaSus",
     "GeraPagar InfContaCxa DevCmp ckIpiNFNaoDestaca AtualEst NfVenda EntConsig DevolConsig SaidaConsig ConsigNaoVd "
     "FatConsig FatMercConsig ckbDevSimbolica chkDevVariosPedidos DevVenda",
     "ckIpiNFNaoDestaca ckbDevSimbolica chkDevVariosPedidos", "UsaSus", "NOP2 LbCFOP2"},
    {'2',
     "NOP FatConsig ImprimeNf ckFreteIncideICMS chkSeguroIncideICMS SomenteImportacao NOP2 SubsTribManual UsaSus "
     "IPIBaseST CbOutrasDespesasIncideICMSST CbFreteIncideICMSST chkSeguroIncideICMSST",
     "GeraPagar InfContaCxa DevCmp EntConsig DevolConsig ConsigNaoVd FatMercConsig ckbDevSimbolica "
     "chkDevVariosPedidos DevVenda",
     "IsencaoISS ckbDevSimbolica chkDevVariosPedidos", "NOP2 LbCFOP2 UsaSus", ""},
    {'3',
     "LbPercPC PercPC NOP FatConsig ImprimeNf ckFreteIncideICMS chkSeguroIncideICMS SomenteImportacao NOP2 "
     "SubsTribManual UsaSus IPIBaseST CbOutrasDespesasIncideICMSST CbFreteIncideICMSST chkSeguroIncideICMSST",
     "GeraPagar InfContaCxa DevCmp EntConsig DevolConsig ConsigNaoVd FatMercConsig ckbDevSimbolica "
     "chkDevVariosPedidos DevVenda",
     "IsencaoISS ckbDevSimbolica chkDevVariosPedidos", "NOP2 LbCFOP2 UsaSus", ""},
    {'4',
     "LbPercPC PercPC NOP ImprimeNf ckFreteIncideICMS chkSeguroIncideICMS SomenteImportacao NOP2 SubsTribManual "
     "IsencaoISS UsaSus CbOutrasDespesasIncideICMSST CbFreteIncideICMSST chkSeguroIncideICMSST",
     "GeraPagar InfContaCxa DevCmp EntConsig DevolConsig ConsigNaoVd FatConsig FatMercConsig ckbDevSimbolica "
     "chkDevVariosPedidos DevVenda",
     "ckbDevSimbolica chkDevVariosPedidos", "NOP2 LbCFOP2 UsaSus", ""},
    {'5', "",
     "NOP MapaVenda Comissao ICMS BaseICM IPI DevCmp ckIpiNFNaoDestaca AtualEst NfVenda EntConsig DevolConsig "
     "SaidaConsig ConsigNaoVd FatConsig FatMercConsig ImprimeNf ckFreteIncideICMS chkSeguroIncideICMS "
     "SomenteImportacao SubsTribManual ckbDevSimbolica chkDevVariosPedidos DevVenda GeraRec GeraLivros BaixaOrc "
     "ckIpiBaseIcms ckIpiIncideFrete ckOutrasDespesasTributadas",
     "ckIpiNFNaoDestaca SubsTribManual IsencaoISS ckbDevSimbolica chkDevVariosPedidos", "", "NOP2 LbCFOP2"},
    {'6', "",
     "NOP MapaVenda Comissao ICMS BaseICM IPI InfContaCxa DevCmp ckIpiNFNaoDestaca AtualEst NfVenda EntConsig "
     "DevolConsig SaidaConsig ConsigNaoVd FatConsig FatMercConsig ImprimeNf ckFreteIncideICMS chkSeguroIncideICMS "
     "SomenteImportacao SubsTribManual ckbDevSimbolica chkDevVariosPedidos DevVenda GeraRec GeraLivros BaixaOrc "
     "ckIpiBaseIcms ckIpiIncideFrete ckOutrasDespesasTributadas",
     "ckIpiNFNaoDestaca SubsTribManual IsencaoISS ckbDevSimbolica chkDevVariosPedidos", "", "NOP2 LbCFOP2"},
    {'7', "",
     "NOP MapaVenda Comissao ICMS BaseICM IPI GeraPagar InfContaCxa DevCmp ckIpiNFNaoDestaca AtualEst NfVenda "
     "EntConsig DevolConsig SaidaConsig ConsigNaoVd FatConsig FatMercConsig ImprimeNf ckFreteIncideICMS "
     "chkSeguroIncideICMS SomenteImportacao SubsTribManual ckbDevSimbolica chkDevVariosPedidos DevVenda GeraLivros "
     "BaixaOrc ckIpiBaseIcms ckIpiIncideFrete ckOutrasDespesasTributadas",
     "ckIpiNFNaoDestaca SubsTribManual IsencaoISS ckbDevSimbolica chkDevVariosPedidos", "", "NOP2 LbCFOP2"},
    {'8', "",
     "NOP MapaVenda Comissao ICMS BaseICM IPI GeraPagar DevCmp ckIpiNFNaoDestaca AtualEst NfVenda EntConsig "
     "DevolConsig SaidaConsig ConsigNaoVd FatConsig FatMercConsig ImprimeNf ckFreteIncideICMS chkSeguroIncideICMS "
     "SomenteImportacao SubsTribManual ckbDevSimbolica chkDevVariosPedidos DevVenda GeraLivros BaixaOrc "
     "ckIpiBaseIcms ckIpiIncideFrete ckOutrasDespesasTributadas",
     "ckIpiNFNaoDestaca SubsTribManual IsencaoISS ckbDevSimbolica chkDevVariosPedidos", "", "NOP2 LbCFOP2"},
    {'9',
     "NOP FatMercConsig ckFreteIncideICMS chkSeguroIncideICMS NOP2 LbCFOP2 DevVenda CbFreteIncideICMSST "
     "chkSeguroIncideICMSST IntCxa lblContaCxa ContaCxa MostraContaCxa",
     "MapaVenda Comissao DevCmp ckIpiNFNaoDestaca SaidaConsig ConsigNaoVd FatConsig ImprimeNf SomenteImportacao "
     "SubsTribManual ckbDevSimbolica chkDevVariosPedidos GeraRec IntBan IntPreData DadBan EmiteCheque",
     "ckIpiNFNaoDestaca SubsTribManual IsencaoISS ckbDevSimbolica chkDevVariosPedidos", "NOP2 LbCFOP2", ""},
    {'A',
     "NOP Comissao ImprimeNf ckFreteIncideICMS chkSeguroIncideICMS SomenteImportacao NOP2 SubsTribManual "
     "chkDevVariosPedidos DevVenda chkContraNotaProdutorRural GravaCusto",
     "MapaVenda GeraPagar InfContaCxa DevCmp ckIpiNFNaoDestaca EntConsig SaidaConsig ConsigNaoVd FatConsig "
     "FatMercConsig ckbDevSimbolica GeraRec BaixaOrc IntBan IntCxa IntPreData DadBan EmiteCheque RgAbFinDevNF "
     "CbAbateOutrasDespesasDevCompra",
     "ckIpiNFNaoDestaca IsencaoISS ckbDevSimbolica", "NOP2 LbCFOP2 chkContraNotaProdutorRural GravaCusto", ""},
    {'B',
     "NOP DevCmp ImprimeNf ckFreteIncideICMS chkSeguroIncideICMS SomenteImportacao NOP2 SubsTribManual "
     "ckbDevSimbolica RgAbFinDevNF CbAbateOutrasDespesasDevCompra",
     "GeraPagar InfContaCxa ckIpiNFNaoDestaca EntConsig DevolConsig FatConsig FatMercConsig chkDevVariosPedidos "
     "DevVenda chkContraNotaProdutorRural GravaCusto chkIcmsDeson",
     "ckIpiNFNaoDestaca IsencaoISS chkDevVariosPedidos chkContraNotaProdutorRural", "NOP2 LbCFOP2", ""},
    {'C', "NOP ImprimeNf ckFreteIncideICMS chkSeguroIncideICMS SomenteImportacao",
     "GeraPagar InfContaCxa DevCmp EntConsig DevolConsig SaidaConsig ConsigNaoVd FatConsig FatMercConsig "
     "SubsTribManual ckbDevSimbolica chkDevVariosPedidos DevVenda",
     "DevCmp SubsTribManual IsencaoISS ckbDevSimbolica chkDevVariosPedidos", "", "NOP2 LbCFOP2"},
    {'D', "", "DevCmp ckbDevSimbolica chkDevVariosPedidos DevVenda GeraRec",
     "DevCmp ckbDevSimbolica chkDevVariosPedidos", "", ""},
    {'E', "NOP2", "", "", "NOP2", ""},
};

// The test walks this list and not the rows, so a name that is in a row but missing here would be
// checked for no kind. An option added to the table has to be added here too.
const char* const kUniversoTabela =
    "LbPercPC PercPC NOP MapaVenda Comissao ICMS BaseICM IPI GeraPagar InfContaCxa DevCmp ckIpiNFNaoDestaca AtualEst "
    "NfVenda EntConsig DevolConsig SaidaConsig ConsigNaoVd FatConsig FatMercConsig ImprimeNf ckFreteIncideICMS "
    "chkSeguroIncideICMS SomenteImportacao NOP2 LbCFOP2 SubsTribManual IsencaoISS ckbDevSimbolica "
    "chkDevVariosPedidos DevVenda UsaSus IPIBaseST CbOutrasDespesasIncideICMSST CbFreteIncideICMSST "
    "chkSeguroIncideICMSST GeraRec GeraLivros BaixaOrc ckIpiBaseIcms ckIpiIncideFrete ckOutrasDespesasTributadas "
    "IntBan IntCxa lblContaCxa ContaCxa MostraContaCxa IntPreData DadBan EmiteCheque RgAbFinDevNF "
    "CbAbateOutrasDespesasDevCompra chkContraNotaProdutorRural GravaCusto chkIcmsDeson ObsLivFisc";

}  // namespace

// Runs each row twice in include mode, and works out the expected state of each control from the
// row, from the common lists and from the state before the call. With both starting states, a rule
// that touches an option it should leave alone fails in at least one of the two runs.
TEST_F(OpcoesTipoOperacao, TabelaPorTipoLigaDesligaLimpaEMostraSoOQueCadaTipoDiz)
{
    const QStringList universo = nomes(kUniversoTabela);
    // These options are disabled before the table is applied, so they end disabled unless the row
    // enables them. PercPC shows both outcomes: enabled for "3", and disabled for "5" even on a
    // screen that had everything on.
    const QStringList sempreDesligados = nomes("UsaSus GravaCusto chkContraNotaProdutorRural LbPercPC PercPC "
                                               "IPIBaseST IsencaoISS CbOutrasDespesasIncideICMSST CbFreteIncideICMSST "
                                               "chkSeguroIncideICMSST");
    const QStringList sempreEscondidos = nomes("UsaSus GravaCusto chkContraNotaProdutorRural");
    for (const TipoEsperado& t : kPorTipo) {
        // ObsLivFisc is enabled for each kind by the common steps, so it is added here and not
        // repeated in the rows.
        const QStringList liga = nomes(t.liga) << u"ObsLivFisc"_s;
        const QStringList desliga = nomes(t.desliga);
        const QStringList limpa = nomes(t.limpa);
        const QStringList mostra = nomes(t.mostra);
        const QStringList esconde = nomes(t.esconde);
        // A screen with every option on, shown and checked, and one with
        // every option off and hidden (still checked).
        for (const bool ligadoAntes : {true, false}) {
            topico(u"I"_s, QString(QLatin1Char(t.tipo)));
            for (const QString& c : universo) {
                visao->Habilitar(c, ligadoAntes);
                visao->Mostrar(c, ligadoAntes);
                // The check starts at "S" in both runs, so an "N" afterwards can come only from
                // the rules.
                visao->DefinirTexto(c, u"S"_s);
            }
            visao->DefinirIndice(u"RgAbFinDevNF"_s, 0);
            opcoes->PTestaopcao();
            for (const QString& c : universo) {
                // The order of the tests is the order of precedence: the row enables, then the row
                // or the common steps disable, and otherwise the earlier state stays. For "2",
                // UsaSus is in both liga and the common list and must be enabled. For "D", NOP is
                // in neither, so it must end enabled in the first run and disabled in the second.
                const bool habilitado = liga.contains(c) ? true
                                        : desliga.contains(c) || sempreDesligados.contains(c) ? false
                                                                                               : ligadoAntes;
                // The same precedence holds for visibility. GravaCusto is hidden by the common
                // steps but must be shown for "A", while NOP2 must be hidden for "1" and keep its
                // earlier state for "D".
                const bool visivel = mostra.contains(c) ? true
                                     : esconde.contains(c) || sempreEscondidos.contains(c) ? false
                                                                                           : ligadoAntes;
                EXPECT_EQ(visao->Habilitado(c), habilitado) << t.tipo << " " << c.toStdString() << " " << ligadoAntes;
                EXPECT_EQ(visao->Visivel(c), visivel) << t.tipo << " " << c.toStdString() << " " << ligadoAntes;
                EXPECT_EQ(visao->Texto(c), limpa.contains(c) ? u"N"_s : u"S"_s) << t.tipo << " " << c.toStdString();
            }
        }
    }
}

// "Usa SUS na emissão de NF" (kinds 1 to 4) and "Atualiza preço de custo"
// (kind A) come up only in a mode and where CDOPERC keeps them; "Atualiza
// preço de custo" keeps its visibility in alter mode.
TEST_F(OpcoesTipoOperacao, SusECustoSoComModoEColunaNaTabela)
{
    struct Caso {
        const char* modo;
        const char* tipo;
        bool temColunas;
        const char* controle;
        // Set to the opposite of the expected result where the rule has to change the visibility.
        // The alter-mode case starts shown and must stay shown, which tells "left alone" apart
        // from "hidden".
        bool visivelAntes;
        bool visivel;
        bool habilitado;
    };
    // The case of GravaCusto in mode "A" with the kind "2" is the one where the two results
    // differ: the control stays visible because alter mode does not hide it, yet it ends disabled
    // because only the kind "A" enables it.
    const Caso casos[] = {
        {"I", "2", true, "UsaSus", false, true, true},       {"I", "2", false, "UsaSus", true, false, false},
        {"", "2", true, "UsaSus", true, false, false},       {"I", "A", true, "GravaCusto", false, true, true},
        {"I", "A", false, "GravaCusto", true, false, false}, {"", "A", true, "GravaCusto", true, false, false},
        {"A", "2", true, "GravaCusto", true, true, false},   {"I", "2", true, "GravaCusto", true, false, false},
    };
    for (const Caso& c : casos) {
        // Both flags are written for each case because the state is shared by the whole loop, and
        // a false from one case would otherwise reach the next.
        estado.Ambiente.TemUsaSus = estado.Ambiente.TemGravaCusto = c.temColunas;
        topico(QLatin1String(c.modo), QLatin1String(c.tipo));
        const QString controle = QLatin1String(c.controle);
        visao->Mostrar(controle, c.visivelAntes);
        opcoes->PTestaopcao();
        EXPECT_EQ(visao->Visivel(controle), c.visivel) << c.modo << c.tipo << c.controle << c.temColunas;
        EXPECT_EQ(visao->Habilitado(controle), c.habilitado) << c.modo << c.tipo << c.controle << c.temColunas;
    }
}

TEST_F(OpcoesTipoOperacao, NotasEspecificasDeCadaTipo)
{
    const QString nenhum = u"(Nenhum)"_s;
    struct Caso {
        const char* tipo;
        const char* nop;
        const char* nop2;
        QStringList itens;
        // Depends on the kind and not on the length of the list: "A" without the credit note
        // offers only "(Nenhum)" but stays enabled, while "1" has the same list and is disabled.
        bool habilitado;
    };
    const QStringList semNota{nenhum};
    const QStringList ecommerce{nenhum, u"Nota de Faturamento E-commerce"_s};
    const QStringList credito{nenhum, u"Nota de crédito de ICMS"_s};
    // For "A", the credit note is offered when 1949 is in either half of either CFOP field, so
    // there is one case for each of the four places and one with none. The case "9" with 1949
    // shows that the code has no such effect for that kind. The lists are compared whole, so the
    // order of the items counts as well.
    const Caso casos[] = {
        {"2", "", "", ecommerce, true},
        {"3", "", "", ecommerce, true},
        {"4", "", "", ecommerce, true},
        {"A", "1949/    ", "    /    ", credito, true},
        {"A", "5102/1949", "    /    ", credito, true},
        {"A", "5102/    ", "1949/    ", credito, true},
        {"A", "5102/    ", "    /1949", credito, true},
        {"A", "5102/1202", "    /    ", semNota, true},
        {"B", "", "", {nenhum, u"Nota de anulação de frete"_s}, true},
        {"C", "", "",
         {nenhum, u"Nota de Complemento de Valor"_s, u"Nota de Complemento de DIFAL"_s,
          u"Nota de Faturamento E-commerce"_s, u"Nota de Complemento de FCP/FCP ST"_s},
         true},
        {"D", "", "", {nenhum, u"Nota de Complemento de Importação"_s}, true},
        {"1", "", "", semNota, false},
        {"5", "", "", semNota, false},
        {"6", "", "", semNota, false},
        {"7", "", "", semNota, false},
        {"8", "", "", semNota, false},
        {"9", "1949/    ", "", semNota, false},
        {"E", "", "", semNota, false},
    };
    for (const Caso& c : casos) {
        topico(u"I"_s, QLatin1String(c.tipo));
        visao->DefinirTexto(u"NOP"_s, QLatin1String(c.nop));
        visao->DefinirTexto(u"NOP2"_s, QLatin1String(c.nop2));
        // The argument true stops the rules after the list is filled, so nothing from the per-kind
        // table can affect these results.
        opcoes->PTestaopcao(true);
        EXPECT_EQ(visao->Itens(u"cmbNotasEspecificas"_s), c.itens) << c.tipo << c.nop << c.nop2;
        // The fake holds no note in this test, and having none must select "(Nenhum)", not leave
        // the combo without a selection.
        EXPECT_EQ(visao->Texto(u"cmbNotasEspecificas"_s), nenhum) << c.tipo;
        EXPECT_EQ(visao->Habilitado(u"cmbNotasEspecificas"_s), c.habilitado) << c.tipo;
    }
}

// The row's note is chosen again in the new list, or nothing when the
// kind does not offer it; the ICMS credit note is dropped by every kind
// but "A", and when it stays it locks the "Complementos" options.
TEST_F(OpcoesTipoOperacao, NotaDaLinhaEscolhidaNaNovaListaOuNenhuma)
{
    struct Caso {
        const char* tipo;
        const char* nop;
        QString nota;
        // An empty string means that nothing is selected, which is not the same as "(Nenhum)". The
        // first happens when the row still has a note that the new list lacks, the second when the
        // row has no note.
        QString escolhida;
        bool limpaCredito;
    };
    // With the kind "2", the credit note is cleared first, so the row has no note and "(Nenhum)"
    // is selected. With "A" and 5102, the note is kept but the list does not offer it, so nothing
    // is selected and the "Complementos" options are still locked. With "C", the import note is
    // not a credit note, so it survives the clearing and is simply not found.
    const Caso casos[] = {
        {"C", "", u"Nota de Complemento de DIFAL"_s, u"Nota de Complemento de DIFAL"_s, true},
        {"C", "", u"Nota de Complemento de Importação"_s, QString(), true},
        {"D", "", u"Nota de Complemento de Importação"_s, u"Nota de Complemento de Importação"_s, true},
        {"2", "", u"Nota de crédito de ICMS"_s, u"(Nenhum)"_s, true},
        {"A", "1949/    ", u"Nota de crédito de ICMS"_s, u"Nota de crédito de ICMS"_s, false},
        {"A", "5102/    ", u"Nota de crédito de ICMS"_s, QString(), false},
    };
    for (const Caso& c : casos) {
        topico(u"I"_s, QLatin1String(c.tipo));
        visao->DefinirTexto(u"NOP"_s, QLatin1String(c.nop));
        // Written again for each case, because the call under test may have cleared the note of
        // the case before.
        rotinas.nota = c.nota;
        opcoes->PTestaopcao();
        EXPECT_EQ(visao->Texto(u"cmbNotasEspecificas"_s), c.escolhida) << c.tipo << c.nota.toStdString();
        EXPECT_EQ(rotinas.chamadas.contains(u"SetNotaCreditoIcms(false)"_s), c.limpaCredito) << c.tipo;
        // Read after the call, so it reflects the note that remains and not the one the case
        // started with. The lock is expected exactly when the credit note has survived.
        const bool credito = rotinas.nota == u"Nota de crédito de ICMS"_s;
        EXPECT_EQ(rotinas.chamadas.contains(u"PHabilitaComplementos(false)"_s), credito) << c.tipo << c.nop;
    }
}

// Asked for the list alone, the rules stop after it: kind "1" leaves the
// second CFOP shown.
TEST_F(OpcoesTipoOperacao, SoAListaDeNotasNaoAplicaATabela)
{
    topico(u"I"_s, u"1"_s);
    opcoes->PTestaopcao(true);
    EXPECT_TRUE(visao->Visivel(u"NOP2"_s));
    EXPECT_TRUE(visao->Visivel(u"LbCFOP2"_s));
    // The second call is made on the same topic and view, so the argument is the only difference
    // between the two results.
    opcoes->PTestaopcao();
    EXPECT_FALSE(visao->Visivel(u"NOP2"_s));
    EXPECT_FALSE(visao->Visivel(u"LbCFOP2"_s));
}

TEST_F(OpcoesTipoOperacao, RegrasCondicionaisComCadaOpcaoLigadaEDesligada)
{
    using Prepara = std::function<void(VisaoCadTipoOPFalsa&, RotinasFalsas&)>;
    // Builds a preparation step that writes one value to one control. The lambda keeps copies of
    // the two pointers, which stays valid because the cases pass string literals.
    const auto marca = [](const char* Controle, const char* Valor) {
        return [=](VisaoCadTipoOPFalsa& v, RotinasFalsas&) {
            v.DefinirTexto(QLatin1String(Controle), QLatin1String(Valor));
        };
    };
    const Prepara nada = [](VisaoCadTipoOPFalsa&, RotinasFalsas&) {};
    // Sets both the enabled state and the check of DevCmp, since the truncation option needs the
    // two together. The cases cover enabled with "S", disabled with "S" and enabled with "N", and
    // only the first enables it.
    const auto devCmp = [](bool Habilitado, const char* Valor) {
        return [=](VisaoCadTipoOPFalsa& v, RotinasFalsas&) {
            v.Habilitar(u"DevCmp"_s, Habilitado);
            v.DefinirTexto(u"DevCmp"_s, QLatin1String(Valor));
        };
    };
    struct Caso {
        const char* modo;
        const char* tipo;
        Prepara prepara;
        const char* controle;
        bool habilitado;
    };
    // Where an option depends on more than one condition, the cases change one condition at a
    // time. chkClienteEmpresaNFe is enabled for "B" with index 2 of rdgNFAjusteIcmsStEst, and is
    // disabled when either the index becomes 1 or the kind becomes "2".
    const Caso casos[] = {
        {"A", "2", nada, "CodOper", true},
        {"A", "2", marca("CodOper", "001"), "CodOper", false},
        {"I", "B", devCmp(true, "S"), "chkTruncaVlrDevCompra", true},
        {"I", "B", devCmp(false, "S"), "chkTruncaVlrDevCompra", false},
        {"I", "B", devCmp(true, "N"), "chkTruncaVlrDevCompra", false},
        {"I", "2", nada, "ckIpiNFNaoDestaca", false},
        {"I", "9", nada, "ContaCxa", true},
        {"I", "9", nada, "lblContaCxa", true},
        {"I", "2", nada, "MostraContaCxa", false},
        {"I", "2", nada, "TabNFe", true},
        {"C", "2", nada, "TabNFe", false},
        {"C", "2", nada, "rdNfeComp", false},
        {"C", "2", nada, "rdgExportacao", false},
        {"I", "B", nada, "rdgNFAjusteIcmsStEst", true},
        {"A", "D", nada, "rdgNFAjusteIcmsStEst", true},
        {"I", "A", nada, "rdgNFAjusteIcmsStEst", false},
        {"I", "A", nada, "chkIcmsDeson", true},
        {"I", "9", nada, "chkIcmsDeson", false},
        {"I", "B",
         [](VisaoCadTipoOPFalsa& v, RotinasFalsas&) { v.DefinirIndice(u"rdgNFAjusteIcmsStEst"_s, 2); },
         "chkClienteEmpresaNFe", true},
        {"I", "B",
         [](VisaoCadTipoOPFalsa& v, RotinasFalsas&) { v.DefinirIndice(u"rdgNFAjusteIcmsStEst"_s, 1); },
         "chkClienteEmpresaNFe", false},
        {"I", "2",
         [](VisaoCadTipoOPFalsa& v, RotinasFalsas&) { v.DefinirIndice(u"rdgNFAjusteIcmsStEst"_s, 2); },
         "chkClienteEmpresaNFe", false},
        {"I", "3", nada, "rdgFaturamentoEntregaFutura", true},
        {"I", "4", nada, "rdgFaturamentoEntregaFutura", false},
        {"I", "C", nada, "rdNfeApuracaoICMSST", true},
        {"I", "B", nada, "rdNfeApuracaoICMSST", false},
        {"I", "2", [](VisaoCadTipoOPFalsa&, RotinasFalsas& r) { r.notaUnica = true; }, "DescontoBaseRedICMS", true},
        {"I", "2", nada, "DescontoBaseRedICMS", false},
        {"I", "9", [](VisaoCadTipoOPFalsa&, RotinasFalsas& r) { r.notaUnica = true; }, "DescontoBaseRedICMS", false},
        {"I", "A", nada, "DescontoReduzBaseIPI", true},
        {"I", "2", nada, "DescontoReduzBaseIPI", false},
        {"I", "B", devCmp(true, "S"), "CkStDadosAdicNaoDestaca", true},
        {"I", "B", devCmp(true, "N"), "CkStDadosAdicNaoDestaca", false},
        {"I", "A", devCmp(true, "S"), "CkStDadosAdicNaoDestaca", false},
        {"I", "2", marca("IPI", "S"), "chkGeraCredDebIpi", true},
        {"I", "2", marca("IPI", "N"), "chkGeraCredDebIpi", false},
        {"I", "4", nada, "IsencaoISS", true},
        {"I", "2", nada, "IsencaoISS", false},
        {"I", "2", nada, "chkPisCofinsIncideImpImportacao", true},
        {"I", "E", nada, "cmbRegE316", true},
        {"I", "C", marca("cmbNotasEspecificas", "Nota de Complemento de DIFAL"), "cmbRegE316", true},
        {"I", "C", marca("cmbNotasEspecificas", "Nota de Complemento de Valor"), "cmbRegE316", false},
        {"I", "1", nada, "cmbRegE316", false},
    };
    for (const Caso& c : casos) {
        topico(QLatin1String(c.modo), QLatin1String(c.tipo));
        // The fake routines are shared by the loop, so a case that set notaUnica to true would
        // otherwise change the cases after it.
        rotinas.notaUnica = false;
        // Each control starts in the opposite of the state expected of the one under test, so a
        // pass shows that the rules set it and did not just find it that way.
        for (const std::string_view n : controlesCadTipoOP::Nomes)
            visao->Habilitar(QString::fromLatin1(n.data(), static_cast<qsizetype>(n.size())), !c.habilitado);
        // Must come after the loop above, which would otherwise overwrite the enabled state that a
        // step such as devCmp gives to its control.
        c.prepara(*visao, rotinas);
        opcoes->PAplicaRegrasHabilitacao();
        EXPECT_EQ(visao->Habilitado(QLatin1String(c.controle)), c.habilitado) << c.modo << c.tipo << c.controle;
    }
}

// The decree option returns to "Não Utiliza" whenever it ends disabled; the
// desonerated ICMS is unchecked by the kinds that do not enable it; the
// other topics' refreshes run last, in order.
TEST_F(OpcoesTipoOperacao, RegrasQueMudamValoresEChamamAsOutrasRotinas)
{
    topico(u"I"_s, u"2"_s);
    // A value other than 0 is needed here, or the return to the first item could not be seen. The
    // kind "2" disables this option and so resets it, while it enables the desonerated ICMS and
    // leaves its check alone.
    visao->DefinirIndice(u"rdNfeApuracaoICMSST"_s, 2);
    visao->DefinirTexto(u"chkIcmsDeson"_s, u"S"_s);
    opcoes->PAplicaRegrasHabilitacao();
    EXPECT_EQ(visao->Indice(u"rdNfeApuracaoICMSST"_s), 0);
    EXPECT_EQ(visao->Texto(u"chkIcmsDeson"_s), u"S"_s);
    // The match is exact: a call that is missing, extra or out of order fails the test.
    EXPECT_THAT(rotinas.chamadas, ElementsAre(u"FGeraNotaUnica"_s, u"PHabilitaStNaoDestaca"_s,
                                              u"PHabilitaDevolucao"_s, u"FAplicaNotaComplementoDifal"_s,
                                              u"FAplicaNotaComplementoFcp"_s, u"FAplicaNotaAnulacaoFrete"_s));

    // The kind "C" gives the reverse of both results: the decree option is enabled and keeps index
    // 2, while the desonerated ICMS is disabled and unchecked.
    topico(u"I"_s, u"C"_s);
    visao->DefinirIndice(u"rdNfeApuracaoICMSST"_s, 2);
    visao->DefinirTexto(u"chkIcmsDeson"_s, u"S"_s);
    opcoes->PAplicaRegrasHabilitacao();
    EXPECT_EQ(visao->Indice(u"rdNfeApuracaoICMSST"_s), 2);
    EXPECT_EQ(visao->Texto(u"chkIcmsDeson"_s), u"N"_s);
}

// The branch's facts from the database: a Simples Nacional branch loses
// "Transferência de Crédito" and the desonerated ICMS; the non-contributor
// ST option is shown only where the branch key holds 1.
TEST_F(OpcoesTipoOperacao, RegimeEChaveDaFilial)
{
    topico(u"I"_s, u"2"_s);
    opcoes->PAplicaRegrasHabilitacao();
    // SetUp registered the branch with the regime "N", so this first half is the baseline for the
    // second half, where the regime is "S" and the key exists.
    EXPECT_FALSE(opcoes->Filial().SimplesNacional);
    EXPECT_TRUE(visao->ItemHabilitado(u"rdNfeComp"_s, 1));
    EXPECT_TRUE(visao->Habilitado(u"chkIcmsDeson"_s));
    EXPECT_FALSE(visao->Visivel(u"grpIcmsStNaoContribuinte"_s));
    EXPECT_FALSE(visao->Visivel(u"chkGerarIcmsStNaoContribuinte"_s));

    filial(u"S"_s);
    banco.executar(u"INSERT INTO PARADIVEMP (ID_CODEMPRESA, ID_DESCRICAO, TIPO, CAMPOINTEGER) "
                   u"VALUES ('01', 'GERARICMSSTNAOCONTRIBUINTE', 'I', 1)"_s);
    // The parameters object may already hold what it read in the first half. It is destroyed after
    // both writes, so that the new topic finds the changed regime and the key.
    TParametrosBO::destruirInstancia();
    topico(u"I"_s, u"2"_s);
    visao->DefinirTexto(u"chkIcmsDeson"_s, u"S"_s);
    opcoes->PAplicaRegrasHabilitacao();
    EXPECT_TRUE(opcoes->Filial().SimplesNacional);
    EXPECT_FALSE(visao->ItemHabilitado(u"rdNfeComp"_s, 1));
    // Only the credit transfer item is lost; its neighbour has to stay enabled, which shows that
    // the rule acts on one item and not on the whole group.
    EXPECT_TRUE(visao->ItemHabilitado(u"rdNfeComp"_s, 2));
    EXPECT_FALSE(visao->Habilitado(u"chkIcmsDeson"_s));
    // The branch regime disables the option but does not uncheck it, unlike a kind that does not
    // enable it, such as "C".
    EXPECT_EQ(visao->Texto(u"chkIcmsDeson"_s), u"S"_s);
    EXPECT_TRUE(visao->Visivel(u"grpIcmsStNaoContribuinte"_s));
    EXPECT_TRUE(visao->Visivel(u"chkGerarIcmsStNaoContribuinte"_s));

    // With "Nota de Ajuste" disabled its items are left alone.
    topico(u"C"_s, u"2"_s);
    // The branch is still Simples Nacional here, so the item stays enabled only because consult
    // mode disables the whole group and the rule then skips its items.
    opcoes->PAplicaRegrasHabilitacao();
    EXPECT_TRUE(visao->ItemHabilitado(u"rdNfeComp"_s, 1));
}

// Shown again after the search grid or a consult, every data control but
// the order-import box outside the kinds 1 to 4, the purchase-return
// truncation without "Devolução de Compras" and the ISS-base deduction
// outside its city; the cash account opens only for the kind 9.
TEST_F(OpcoesTipoOperacao, VisibilidadeAoMostrarOsCamposDeNovo)
{
    // The city is registered once, and each case decides through CODCIDADE whether the branch
    // belongs to it.
    banco.executar(u"INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO, CODMUNICIPIO) VALUES ('00001', 'CIDADE', "
                   u"'MG', '3148004')"_s);
    struct Caso {
        const char* tipo;
        const char* devolucaoCompra;
        bool naCidade;
        // Each flag follows one condition: the kind for importacao and contaCaixa, the check of
        // DevCmp for truncar, and the city for deducao. The case "5" with "S" shows the truncation
        // option although the import box is hidden, so the two do not depend on each other.
        bool importacao, truncar, deducao, contaCaixa;
    };
    const Caso casos[] = {
        {"2", "N", false, true, false, false, false},
        {"4", "S", true, true, true, true, false},
        {"5", "S", false, false, true, false, false},
        {"9", "N", true, false, false, true, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tipo);
        // The branch row lasts through the loop, so the city is written or emptied for each case,
        // and this is done before the topic is built, since the topic reads the branch from the
        // database.
        banco.executar(u"UPDATE FILIAIS SET CODCIDADE = '%1' WHERE CODEMPRESA = '01'"_s.arg(
            c.naCidade ? u"00001"_s : QString()));
        topico(u"C"_s, QString::fromLatin1(c.tipo));
        visao->DefinirTexto(u"DevCmp"_s, QString::fromLatin1(c.devolucaoCompra));
        opcoes->PAplicaRegrasVisibilidade();
        EXPECT_EQ(visao->Visivel(u"SomenteImportacao"_s), c.importacao);
        EXPECT_EQ(visao->Visivel(u"chkTruncaVlrDevCompra"_s), c.truncar);
        EXPECT_EQ(visao->Visivel(u"chkInformarDeducaoBaseISS"_s), c.deducao);
        for (const char* conta : {"InfContaCxa", "ContaCxa", "MostraContaCxa", "lblContaCxa"})
            EXPECT_EQ(visao->Habilitado(QString::fromLatin1(conta)), c.contaCaixa) << conta;
        // Among these cases the producer's counter-note is shown only for the kind "9", the same
        // one that opens the cash account, so one flag serves both checks.
        EXPECT_EQ(visao->Visivel(u"chkContraNotaProdutorRural"_s), c.contaCaixa);
        EXPECT_FALSE(visao->Visivel(u"btnInfoComissao"_s));
    }
}

TEST_F(OpcoesTipoOperacao, ContasDoSpedPorTipoEPorFilial)
{
    struct Caso {
        bool porFilial;
        const char* modo;
        const char* tipo;
        // An empty list of accounts disables the single account and the pair, but leaves the
        // per-branch inputs and the grid enabled.
        bool listaVazia;
        const char* visiveis;  // of grpCtContabil frCtaRevServico grpContasPorFilial rdgTipo grdCtaCtbFilialTipo
        bool contas;           // the single account and the pair enabled
        bool entradas;         // the per-branch inputs enabled
        // Kept apart from the inputs because the grid stays enabled in modes where they are
        // disabled: in consult mode the kind "2" has it enabled while the inputs and the account
        // edits are not.
        bool grade;
        bool contasVazias;     // the three account edits emptied
    };
    // The kinds "6" and "8" empty the three account edits in include and alter mode, whereas "7"
    // in consult mode keeps them, so looking at a row does not change its values. The kind "4"
    // shows the pair and the type choice instead of the single account, and with the per-branch
    // switch on the branch frame takes the place of both.
    const Caso casos[] = {
        {false, "I", "2", false, "grpCtContabil", true, true, true, false},
        {false, "A", "4", false, "frCtaRevServico rdgTipo grdCtaCtbFilialTipo", true, true, true, false},
        {false, "I", "6", false, "grpCtContabil", false, false, false, true},
        {false, "I", "2", true, "grpCtContabil", false, true, true, false},
        {false, "C", "2", false, "grpCtContabil", false, false, true, false},
        {false, "C", "7", false, "grpCtContabil", false, false, false, false},
        {false, "", "2", false, "grpCtContabil", false, false, false, false},
        {true, "I", "2", false, "grpContasPorFilial", true, true, true, false},
        {true, "A", "4", false, "grpContasPorFilial rdgTipo grdCtaCtbFilialTipo", true, true, true, false},
        {true, "P", "4", false, "grpContasPorFilial rdgTipo grdCtaCtbFilialTipo", false, false, true, false},
        {true, "A", "8", false, "grpContasPorFilial", false, false, false, true},
    };
    const QStringList molduras = nomes("grpCtContabil frCtaRevServico grpContasPorFilial rdgTipo grdCtaCtbFilialTipo");
    const QStringList contas = nomes("ContaContabil lblContaContabil cmbCtContabil ContaRevenda cmbCtReceita "
                                     "ContaServico cmbCtDespesa");
    // The type choice is in this list and in the list of frames, since its visibility and its
    // enabled state follow different rules: in mode "P" with the kind "4" it is shown but
    // disabled.
    const QStringList entradas =
        nomes("lblFilial edtFilial cmbFiliais lblConta edtConta cmbContaPorFilial btnAdicionar rdgTipo");
    for (const Caso& c : casos) {
        estado.ContasPorFilial = c.porFilial;
        topico(QLatin1String(c.modo), QLatin1String(c.tipo));
        // The view is new in each case and its list starts empty, so the empty-list case needs
        // nothing more than skipping this step.
        if (!c.listaVazia)
            visao->itens[u"cmbCtContabil"_s] = QStringList{u"1.1"_s};
        // All five edits start with a value, so that both emptying and leaving alone can be seen.
        for (const QString& e : {u"ContaContabil"_s, u"ContaRevenda"_s, u"ContaServico"_s, u"edtFilial"_s,
                                 u"edtConta"_s})
            visao->DefinirTexto(e, u"1.1"_s);
        opcoes->PAplicaContasContabeis();
        const QStringList visiveis = nomes(c.visiveis);
        for (const QString& m : molduras)
            EXPECT_EQ(visao->Visivel(m), visiveis.contains(m)) << c.modo << c.tipo << c.porFilial << m.toStdString();
        for (const QString& k : contas)
            EXPECT_EQ(visao->Habilitado(k), c.contas) << c.modo << c.tipo << c.porFilial << k.toStdString();
        for (const QString& k : entradas)
            EXPECT_EQ(visao->Habilitado(k), c.entradas) << c.modo << c.tipo << c.porFilial << k.toStdString();
        EXPECT_EQ(visao->Habilitado(u"grdCtaCtbFilial"_s), c.grade) << c.modo << c.tipo << c.porFilial;
        for (const QString& k : {u"ContaContabil"_s, u"ContaRevenda"_s, u"ContaServico"_s})
            EXPECT_EQ(visao->Texto(k).isEmpty(), c.contasVazias) << c.modo << c.tipo << k.toStdString();
        // The branch and account inputs are emptied for every kind with accounts.
        const bool semContas = std::string_view("5678").find(c.tipo[0]) != std::string_view::npos;
        EXPECT_EQ(visao->Texto(u"edtFilial"_s).isEmpty(), !semContas) << c.tipo;
        EXPECT_EQ(visao->Texto(u"edtConta"_s).isEmpty(), !semContas) << c.tipo;

        // Called on the layout just made, so the cases that ended with controls enabled show that
        // this call turns off the accounts, the inputs and the grid whatever the mode or kind.
        opcoes->PDesabilitaContasContabeis();
        for (const QString& k : contas + entradas + QStringList{u"grdCtaCtbFilial"_s})
            EXPECT_FALSE(visao->Habilitado(k)) << k.toStdString();
    }
}

// The enabling rules lay the accounts out too.
TEST_F(OpcoesTipoOperacao, RegrasDeHabilitacaoAplicamAsContasDoSped)
{
    topico(u"I"_s, u"4"_s);
    // The kind "4" normally shows the revenue and service pair in place of the single account, so
    // finding that layout after the enabling call shows that it reached the account rules.
    visao->itens[u"cmbCtContabil"_s] = QStringList{u"1.1"_s};
    opcoes->PAplicaRegrasHabilitacao();
    EXPECT_TRUE(visao->Visivel(u"frCtaRevServico"_s));
    EXPECT_FALSE(visao->Visivel(u"grpCtContabil"_s));
}

// The exchange operations (with and without an identified origin document)
// lose "Considerar em Comissão" in alter mode and show the notice button;
// any other code, mode, a locked option or no exchange settings hide it.
TEST_F(OpcoesTipoOperacao, ComissaoTravadaNasOperacoesDeTroca)
{
    struct Caso {
        const char* modo;
        const char* tipo;
        const char* codigo;
        bool travada;
    };
    // "010" and "011" are the two codes registered below, and "012" is neither. The last two cases
    // use a registered code but miss another condition: include mode, and the kind "5", whose
    // table has already disabled the commission option.
    const Caso casos[] = {
        {"A", "A", "010", true},  {"A", "2", "011", true},  {"A", "2", "012", false},
        {"I", "A", "010", false}, {"A", "5", "010", false},
    };
    // The expected result is a parameter and not read from the case, because the same cases run
    // twice: first without exchange settings, when none may be locked, and then with them.
    const auto confere = [this](const Caso& c, bool Travada) {
        topico(QLatin1String(c.modo), QLatin1String(c.tipo));
        visao->DefinirTexto(u"CodOper"_s, QLatin1String(c.codigo));
        visao->DefinirTexto(u"Comissao"_s, u"S"_s);
        // The button starts shown and the option checked, so that hiding the one and unchecking
        // the other are both visible changes.
        visao->Mostrar(u"btnInfoComissao"_s, true);
        opcoes->PTestaopcao();
        EXPECT_EQ(visao->Visivel(u"btnInfoComissao"_s), Travada) << c.modo << c.tipo << c.codigo;
        EXPECT_EQ(visao->Texto(u"Comissao"_s), Travada ? u"N"_s : u"S"_s) << c.modo << c.tipo << c.codigo;
        // The enabled state is checked only for a locked case. In the others it depends on the
        // kind, and the kind "5" disables the option without any exchange rule.
        EXPECT_TRUE(!Travada || !visao->Habilitado(u"Comissao"_s)) << c.modo << c.tipo << c.codigo;
    };
    for (const Caso& c : casos)
        confere(c, false);  // no exchange settings yet

    // Removing what is there first leaves a single row of settings, so the two codes inserted next
    // are the ones that will be read.
    banco.executar(u"DELETE FROM PARAMTROCAS"_s);
    banco.executar(u"INSERT INTO PARAMTROCAS (CODOPERDOCTOIDENT, CODOPERDOCTONAOIDENT) VALUES ('010', '011')"_s);
    // The first pass ran without the settings, so the parameters object is dropped here to make
    // the second pass read the new row.
    TParametrosBO::destruirInstancia();
    for (const Caso& c : casos)
        confere(c, c.travada);
}

}  // namespace teste_registers_operations_opcoes_tipo_operacao_test
