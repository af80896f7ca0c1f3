// The specific-note kinds of the operation-type register on a fresh
// database: the list's flags, the DIFAL, FCP and freight-annulment locks and
// their lifting by the enabling rules, the freight-annulment and ICMS-credit
// CFOP rules and the E316 list by kind.
#include "core/conexao/conexao.h"
#include "core/db/sql_connection.h"
#include "core/sessao/valores_login.h"
#include "params/faturamento/cdoperc.h"
#include "params/parametros_bo.h"
#include "registers/operations/estado_cad_tipo_op.h"
#include "registers/operations/notas_especificas_tipo_operacao.h"
#include "registers/operations/opcoes_nfe_tipo_operacao.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"
#include "support/sessao_teste.h"
#include "visao_cad_tipo_op_falsa.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_registers_operations_notas_especificas_tipo_operacao_test {

using namespace Qt::Literals::StringLiterals;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Turns a kind's character into its item index, 'B' into 10 and 'E' into 13. It is a free function
// so that the lambdas in the freight table can use it without the fixture.
int tipoNota(char Tipo)
{
    return static_cast<int>(QStringLiteral("123456789ABCDE").indexOf(QLatin1Char(Tipo)));
}

// The position matters, because escolher selects by index: DIFAL is 2 and FCP is 4. The FCP test
// uses this list for the other kinds as well.
const QStringList kItensTipoC{u"(Nenhum)"_s, u"Nota de Complemento de Valor"_s, u"Nota de Complemento de DIFAL"_s,
                              u"Nota de Faturamento E-commerce"_s, u"Nota de Complemento de FCP/FCP ST"_s};
const QString kAvisoDifal = u"CFOP inválido para tipo de operação de \"Nota de Complemento de DIFAL\", o mesmo deve "
                            u"começar com o dígito 6."_s;

// Serves both the NF-e options and the specific notes, and writes down the name of each enabling
// routine called. The tests compare the list in order, so swapping two calls in the tested code
// shows up.
class RotinasDasNotas : public IRotinasOpcoesNfeTipoOperacao, public IRotinasNotasEspecificasTipoOperacao {
public:
    // Lets the field be left, so leaving a field is no obstacle in these tests.
    bool FValidaSaidaCampo() override { return true; }
    void AbrirVideoTreinamento(const QString&) override {}
    void PTestaopcao() override { chamadas << u"PTestaopcao"_s; }
    void PHabilitaStNaoDestaca() override { chamadas << u"PHabilitaStNaoDestaca"_s; }
    void PHabilitaOpcao() override { chamadas << u"PHabilitaOpcao"_s; }
    QStringList chamadas;
};

// The members are built in the order declared: the context needs the view and the state, nfe needs
// the context, and notas needs nfe. The database of the base class is there before them, as the
// context takes its connection at construction.
class NotasEspecificasTipoOperacao : public TesteComBanco {
protected:
    void SetUp() override
    {
        // The parameters live in a single instance that outlasts a test. Dropping it makes the
        // next use read this test's database and not values kept from an earlier one.
        TParametrosBO::destruirInstancia();
        ValoresLogin().FilialLogada = u"01"_s;
        estado.Modo = u"I"_s;
        estado.UsaNfe = true;
    }
    void TearDown() override
    {
        // The login values are shared by the whole program too, so they go back to their defaults
        // and the next test does not inherit branch 01.
        TParametrosBO::destruirInstancia();
        ValoresLogin() = TValoresLogin{};
    }

    void tipo(char Tipo) { visao.DefinirIndice(u"TpOperacao"_s, tipoNota(Tipo)); }
    // The list shows Itens and the user picks Texto.
    void escolher(const QStringList& Itens, const QString& Texto)
    {
        // The items go in first, because the index is looked up in them and the text has to agree
        // with it. The change handler is then called by hand, and it does the work under test. A
        // text missing from the list would select -1.
        visao.itens[u"cmbNotasEspecificas"_s] = Itens;
        visao.DefinirIndice(u"cmbNotasEspecificas"_s, static_cast<int>(Itens.indexOf(Texto)));
        visao.DefinirTexto(u"cmbNotasEspecificas"_s, Texto);
        notas.CmbNotasEspecificasChange();
    }

    SessaoDeTeste sessao{u"01"_s};
    VisaoCadTipoOPFalsa visao;
    TEstadoCadTipoOP estado;
    TContextoCadTipoOP contexto{visao, estado, TConexao::getInstancia()->GetConexao()};
    RotinasDasNotas rotinas;
    TOpcoesNfeTipoOperacao nfe{contexto, rotinas};
    TNotasEspecificasTipoOperacao notas{contexto, nfe, rotinas};
    DialogosRoteirizados dialogos;
};

}  // namespace

// DIFAL on a first CFOP 5102: warned, and its locks stay on while the
// flags after it in the list are cleared; with 6102 it passes.
TEST_F(NotasEspecificasTipoOperacao, DifalEmCfop5102AvisaEMantemAsTravas)
{
    tipo('C');
    visao.DefinirTexto(u"NOP"_s, u"5102/    "_s);
    // The starting values differ from those the lock leaves, so each one checked below had to be
    // changed: stock from S to N, the receivable from 0 to 1, the bank integration from 2 to 0.
    visao.DefinirTexto(u"AtualEst"_s, u"S"_s);
    visao.DefinirIndice(u"GeraRec"_s, 0);
    visao.DefinirIndice(u"IntBan"_s, 2);
    visao.DefinirIndice(u"rdNfeComp"_s, 1);
    visao.DefinirTexto(u"CodBanco"_s, u"0001"_s);
    visao.DefinirTexto(u"CodFinanceiraAdmCart"_s, u"3"_s);
    escolher(kItensTipoC, u"Nota de Complemento de DIFAL"_s);

    // The invalid CFOP does not undo the choice: the note stays chosen and locked, and the user is
    // led to the tab and then to the CFOP field.
    EXPECT_TRUE(notas.NotaComplementoDifal());
    EXPECT_THAT(dialogos.textos(), ElementsAre(kAvisoDifal));
    EXPECT_THAT(visao.focos, ElementsAre(u"TabDadInic"_s, u"NOP"_s));
    EXPECT_EQ(visao.Texto(u"AtualEst"_s), u"N"_s);
    // These groups rest at index 1 under the lock, whereas the integrations and the NF-e groups
    // below rest at 0. A control added to the lock belongs in the loop with its own resting value.
    for (const QString& c : {u"GeraRec"_s, u"GeraPagar"_s, u"GeraCtb"_s, u"EmiteCheque"_s})
        EXPECT_EQ(visao.Indice(c), 1) << c.toStdString();
    for (const QString& c : {u"IntBan"_s, u"IntCxa"_s, u"IntPreData"_s, u"OpcaoIntegracaoFinanceiraAdmCart"_s,
                             u"rdNfeComp"_s, u"rdgExportacao"_s, u"rdgNFAjusteIcmsStEst"_s,
                             u"rdgFaturamentoEntregaFutura"_s, u"rdNfeApuracaoICMSST"_s})
        EXPECT_EQ(visao.Indice(c), 0) << c.toStdString();
    for (const QString& c : {u"AtualEst"_s, u"GeraRec"_s, u"GeraPagar"_s, u"GeraCtb"_s, u"IntBan"_s, u"IntCxa"_s,
                             u"IntPreData"_s, u"EmiteCheque"_s, u"ckAdmCart"_s, u"ckFinanceira"_s,
                             u"CodFinanceiraAdmCart"_s, u"MostraFinanceiraAdmCart"_s, u"rdNfeComp"_s,
                             u"rdgExportacao"_s, u"rdgNFAjusteIcmsStEst"_s, u"rdgFaturamentoEntregaFutura"_s,
                             u"rdNfeApuracaoICMSST"_s, u"chkInformarDeducaoBaseISS"_s})
        EXPECT_FALSE(visao.Habilitado(c)) << c.toStdString();
    // DIFAL leaves the bank data; it clears the card administrator's code.
    EXPECT_EQ(visao.Texto(u"CodBanco"_s), u"0001"_s);
    EXPECT_TRUE(visao.Habilitado(u"CodBanco"_s));
    EXPECT_EQ(visao.Texto(u"CodFinanceiraAdmCart"_s), QString());
    // The E316 code is open to kind C only with DIFAL.
    EXPECT_TRUE(visao.Habilitado(u"cmbRegE316"_s));

    // The OK checks run the lock again: refused until the CFOP starts with 6.
    dialogos.limpar();
    // Shows that the check repeats its warning on each refusal, while the pass with 6102 adds no
    // message; hence a single text after the two calls.
    EXPECT_FALSE(notas.FAplicaNotaComplementoDifal());
    visao.DefinirTexto(u"NOP"_s, u"6102/    "_s);
    EXPECT_TRUE(notas.FAplicaNotaComplementoDifal());
    EXPECT_THAT(dialogos.textos(), ElementsAre(kAvisoDifal));
    // A CFOP edit closed (the stored row shown) is not checked.
    visao.DefinirTexto(u"NOP"_s, u"5102/    "_s);
    // The same 5102 that was refused now passes, because the field is closed to editing.
    visao.Habilitar(u"NOP"_s, false);
    EXPECT_TRUE(notas.FAplicaNotaComplementoDifal());

    // Lifted in consultation it opens no card or NF-e option; while
    // including it opens them for kind C by the rules.
    const QStringList cartaoENfe{u"ckAdmCart"_s, u"CodFinanceiraAdmCart"_s, u"OpcaoIntegracaoFinanceiraAdmCart"_s,
                                 u"rdNfeComp"_s, u"rdgExportacao"_s, u"rdgNFAjusteIcmsStEst"_s,
                                 u"rdNfeApuracaoICMSST"_s};
    estado.Modo = u"C"_s;
    notas.SetNotaComplementoDifal(false);
    for (const QString& c : cartaoENfe)
        EXPECT_FALSE(visao.Habilitado(c)) << c.toStdString();
    EXPECT_FALSE(visao.Habilitado(u"IntBan"_s));
    estado.Modo = u"I"_s;
    // The flag is already false here, yet the setter must apply the enabling rules again.
    // Returning early on an unchanged value would leave the options closed as they were in
    // consultation.
    notas.SetNotaComplementoDifal(false);
    for (const QString& c : cartaoENfe)
        EXPECT_TRUE(visao.Habilitado(c)) << c.toStdString();
    EXPECT_FALSE(visao.Habilitado(u"rdgFaturamentoEntregaFutura"_s));  // sales and resales only
    EXPECT_TRUE(visao.Habilitado(u"IntBan"_s));
    // For kind C the rules open the receivable and keep the payable closed, so lifting the lock
    // does not simply open whatever the lock had closed.
    EXPECT_TRUE(visao.Habilitado(u"GeraRec"_s));
    EXPECT_FALSE(visao.Habilitado(u"GeraPagar"_s));
    EXPECT_TRUE(visao.Habilitado(u"EmiteCheque"_s));
    // The one message is from the refused check above; lifting the lock, in either mode, warns of
    // nothing.
    EXPECT_EQ(dialogos.textos().size(), 1);
}

// Leaving the FCP note gives the options back by the rules of the mode and
// kind, not as they stood before.
TEST_F(NotasEspecificasTipoOperacao, SemNotaDepoisDoFcpReabrePelasRegras)
{
    // modo, liberado, tipo and usaFormaPagamento are the inputs of the rules, and the booleans are
    // the states expected after the note is left. nome appears in the failure text.
    struct Caso {
        const char* nome;
        const char* modo;
        bool liberado;
        char tipo;
        const char* usaFormaPagamento;
        bool integracoes, estoque, receber, pagar, contabilidade, cheque;
    };
    // The first two rows differ in the payment form alone, and just the three integrations change.
    // Mode A shows the weight of liberado: with it the payable entry opens its options, without it
    // the restricted row has all six closed. While including, options open although liberado is
    // false.
    const Caso casos[] = {
        {"sale being included", "I", false, '2', "S", true, true, true, false, true, true},
        {"sale without payment form", "I", false, '2', "N", false, true, false, false, true, true},
        {"purchase entry", "I", false, '9', "S", false, true, false, true, true, false},
        {"payable entry", "A", true, '5', "S", true, false, false, true, true, true},
        {"restricted alteration", "A", false, '2', "S", false, false, false, false, false, false},
        {"CT-e in consultation", "C", false, 'E', "S", false, false, true, false, false, false},
    };
    for (const Caso& c : casos) {
        estado.Modo = QLatin1String(c.modo);
        estado.Liberado = c.liberado;
        tipo(c.tipo);
        escolher(kItensTipoC, u"Nota de Complemento de FCP/FCP ST"_s);
        // The payment form is set after the lock and before leaving the note, since its value has
        // to be on the screen when the integrations are worked out again.
        visao.DefinirTexto(u"chUsaFormaDePagamento"_s, QLatin1String(c.usaFormaPagamento));
        EXPECT_FALSE(visao.Habilitado(u"IntBan"_s)) << c.nome;
        EXPECT_FALSE(visao.Habilitado(u"CodBanco"_s)) << c.nome;
        // FCP leaves the card integration with no item chosen, -1, unlike DIFAL, which sets it to
        // 0.
        EXPECT_EQ(visao.Indice(u"OpcaoIntegracaoFinanceiraAdmCart"_s), -1) << c.nome;

        // Choosing "(Nenhum)" goes through the same change handler, which lowers the FCP flag and
        // then applies the rules for the row's mode and kind.
        escolher(kItensTipoC, u"(Nenhum)"_s);
        EXPECT_FALSE(notas.NotaComplementoFcp()) << c.nome;
        for (const QString& i : {u"IntBan"_s, u"IntCxa"_s, u"IntPreData"_s})
            EXPECT_EQ(visao.Habilitado(i), c.integracoes) << c.nome << " " << i.toStdString();
        // "Atualiza Estoque" is one of the options "Complementos" opens
        // again with the list; its own rule:
        EXPECT_EQ(notas.FHabilitaAtualizaEstoque(), c.estoque) << c.nome;
        EXPECT_EQ(visao.Habilitado(u"GeraRec"_s), c.receber) << c.nome;
        EXPECT_EQ(visao.Habilitado(u"GeraPagar"_s), c.pagar) << c.nome;
        EXPECT_EQ(visao.Habilitado(u"GeraCtb"_s), c.contabilidade) << c.nome;
        // Asks the rule itself and not the control, as is done for the stock option above.
        EXPECT_EQ(notas.FHabilitaEmiteCheque(), c.cheque) << c.nome;
        EXPECT_TRUE(visao.Habilitado(u"CodBanco"_s)) << c.nome;
    }
    EXPECT_THAT(dialogos.textos(), IsEmpty());
}

// The operation type that the parameters reserve for the DAV must not have its stock option
// opened, even on a sale, where the option is otherwise open.
TEST_F(NotasEspecificasTipoOperacao, EstoqueDoTipoDoDavNaoReabre)
{
    // Both rows go in before the first question to the rule, so the parameters are read with them
    // present. Type 005 is set as the DAV's type and UTILIZADAV is switched on with 1.
    banco.executar("INSERT INTO PARAMDAV (CODEMPRESA, TPODAV, TPOPREVENDA) VALUES ('01', '005', '007')");
    banco.executar("INSERT INTO PARADIVEMP (ID_CODEMPRESA, ID_DESCRICAO, TIPO, CAMPOINTEGER) "
                   "VALUES ('01', 'UTILIZADAV', 'I', 1)");
    tipo('2');
    // 005 equals the configured type and is refused; 006 matches neither configured code and
    // passes. The kind is the same for both, so the code alone decides.
    visao.DefinirTexto(u"CodOper"_s, u"005"_s);
    EXPECT_FALSE(notas.FHabilitaAtualizaEstoque());
    visao.DefinirTexto(u"CodOper"_s, u"006"_s);
    EXPECT_TRUE(notas.FHabilitaAtualizaEstoque());
}

// The ISS deduction needs two things at once: the three adjustment groups at 0, and at least one
// of the two return boxes marked.
TEST_F(NotasEspecificasTipoOperacao, DeducaoDoIssSoSemNotaDeAjusteComDevolucao)
{
    struct Caso {
        int ajuste, exportacao, icmsStEstoque;
        const char* simbolica;
        const char* variosPedidos;
        bool habilita;
    };
    // The first two rows show that either box is enough, and the third that one is needed. The
    // last three each move a single group away from 0, to 1, 2 and 3, and that alone closes the
    // option despite a marked box.
    const Caso casos[] = {
        {0, 0, 0, "S", "N", true}, {0, 0, 0, "N", "S", true}, {0, 0, 0, "N", "N", false},
        {1, 0, 0, "S", "N", false}, {0, 2, 0, "S", "N", false}, {0, 0, 3, "N", "S", false},
    };
    for (const Caso& c : casos) {
        visao.DefinirIndice(u"rdNfeComp"_s, c.ajuste);
        visao.DefinirIndice(u"rdgExportacao"_s, c.exportacao);
        visao.DefinirIndice(u"rdgNFAjusteIcmsStEst"_s, c.icmsStEstoque);
        visao.DefinirTexto(u"ckbDevSimbolica"_s, QLatin1String(c.simbolica));
        visao.DefinirTexto(u"chkDevVariosPedidos"_s, QLatin1String(c.variosPedidos));
        EXPECT_EQ(notas.FHabilitaDeducaoBaseISS(), c.habilita) << c.ajuste << c.exportacao << c.icmsStEstoque;
    }
}

// The freight-annulment note: kind B with 6206, no receivable, accounting,
// payable or stock, and the list on the note. The first fault refuses.
TEST_F(NotasEspecificasTipoOperacao, NotaDeAnulacaoDeFreteConfereSuasOpcoes)
{
    // altera spoils a screen that would otherwise pass. An empty mensagem means that the check
    // must accept and leave the focus alone.
    struct Caso {
        const char* nome;
        std::function<void(VisaoCadTipoOPFalsa&)> altera;
        QString mensagem;
        QStringList focos;
    };
    // The first row changes nothing and proves that the base screen is valid, so the refusals of
    // the others come from their own change. The last row breaks two rules and expects the
    // receivable's message alone, which fixes the order of those two checks. Stock and list faults
    // lead to TabComp, the others to TabDadInic.
    const Caso casos[] = {
        {"all as the note needs", [](VisaoCadTipoOPFalsa&) {}, {}, {}},
        {"kind", [](VisaoCadTipoOPFalsa& v) { v.DefinirIndice(u"TpOperacao"_s, tipoNota('2')); },
         u"Para nota de anulação de frete só é permitido o tipo \"Outras Saídas\"."_s,
         {u"TabDadInic"_s, u"TpOperacao"_s}},
        {"receivable", [](VisaoCadTipoOPFalsa& v) { v.DefinirIndice(u"GeraRec"_s, 0); },
         u"Nota de anulação de frete não gera contas a receber."_s, {u"TabDadInic"_s, u"GeraRec"_s}},
        {"accounting", [](VisaoCadTipoOPFalsa& v) { v.DefinirIndice(u"GeraCtb"_s, 0); },
         u"Nota de anulação de frete não gera contabilidade."_s, {u"TabDadInic"_s, u"GeraCtb"_s}},
        {"payable", [](VisaoCadTipoOPFalsa& v) { v.DefinirIndice(u"GeraPagar"_s, 0); },
         u"Nota de anulação de frete não gera contas a pagar."_s, {u"TabDadInic"_s, u"GeraPagar"_s}},
        {"stock", [](VisaoCadTipoOPFalsa& v) { v.DefinirTexto(u"AtualEst"_s, u"S"_s); },
         u"Nota de anulação de frete não atualiza estoque."_s, {u"TabComp"_s, u"AtualEst"_s}},
        {"list", [](VisaoCadTipoOPFalsa& v) { v.DefinirTexto(u"cmbNotasEspecificas"_s, u"(Nenhum)"_s); },
         u"Para nota de anulação de frete informe a opção\"Nota de anulação de frete\"."_s,
         {u"TabComp"_s, u"cmbNotasEspecificas"_s}},
        {"receivable and accounting: the first", [](VisaoCadTipoOPFalsa& v) {
             v.DefinirIndice(u"GeraRec"_s, 0);
             v.DefinirIndice(u"GeraCtb"_s, 0);
         },
         u"Nota de anulação de frete não gera contas a receber."_s, {u"TabDadInic"_s, u"GeraRec"_s}},
    };
    for (const Caso& c : casos) {
        // A new view for each case, with its own context and classes, keeps one fault from
        // reaching the next case. The mode, the routines and the dialogs are still the fixture's,
        // so the dialogs are cleared in each round.
        VisaoCadTipoOPFalsa v;
        TContextoCadTipoOP ctx{v, estado, contexto.Conexao};
        TOpcoesNfeTipoOperacao o(ctx, rotinas);
        TNotasEspecificasTipoOperacao n(ctx, o, rotinas);
        // The valid base: kind B, CFOP 6206, the three financial groups at 1, no stock update and
        // the note chosen. The case's change must come after these lines or it would be
        // overwritten.
        v.DefinirIndice(u"TpOperacao"_s, tipoNota('B'));
        v.DefinirTexto(u"NOP"_s, u"6206/    "_s);
        for (const QString& r : {u"GeraRec"_s, u"GeraCtb"_s, u"GeraPagar"_s})
            v.DefinirIndice(r, 1);
        v.DefinirTexto(u"AtualEst"_s, u"N"_s);
        v.DefinirTexto(u"cmbNotasEspecificas"_s, u"Nota de anulação de frete"_s);
        c.altera(v);
        dialogos.limpar();
        EXPECT_EQ(n.FValidaNotaAnulacaoFrete(), c.mensagem.isEmpty()) << c.nome;
        EXPECT_EQ(dialogos.textos(), c.mensagem.isEmpty() ? QStringList{} : QStringList{c.mensagem}) << c.nome;
        EXPECT_EQ(v.focos, c.focos) << c.nome;
    }

    // Without 5206 or 6206 the note's rules do not apply.
    visao.DefinirIndice(u"TpOperacao"_s, tipoNota('2'));
    visao.DefinirTexto(u"NOP"_s, u"5102/    "_s);
    visao.DefinirIndice(u"GeraRec"_s, 0);
    dialogos.limpar();
    EXPECT_TRUE(notas.FValidaNotaAnulacaoFrete());
    // ... but the CFOP rule asks for them and clears both fields.
    visao.DefinirTexto(u"NOP2"_s, u"5405/    "_s);
    EXPECT_FALSE(notas.FValidaCfopAnulacaoFrete());
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(u"Para nota de anulação de frete deve ser usado os CFOPs 5206 ou 6206."_s));
    EXPECT_EQ(visao.Texto(u"NOP"_s), QString());
    EXPECT_EQ(visao.Texto(u"NOP2"_s), QString());
    EXPECT_THAT(visao.focos, ElementsAre(u"TabDadInic"_s, u"NOP"_s));
    // The code is accepted in the last of the four places, with the first field empty: the search
    // covers the second field and the place after its slash.
    visao.DefinirTexto(u"NOP2"_s, u"1102/5206"_s);
    EXPECT_TRUE(notas.FValidaCfopAnulacaoFrete());
}

// The freight lock clears the bank data and the NF-e options; lifting it
// runs the kind's options and keeps "Transferência de Crédito" from a branch
// of the simple regime.
TEST_F(NotasEspecificasTipoOperacao, TravaDaAnulacaoDeFreteESuaLiberacao)
{
    // The regime has to be in the database before the lock is lifted, as that is when item 1 of
    // rdNfeComp is enabled or disabled.
    banco.executar("UPDATE FILIAIS SET REGIMETRIBUTARIO = 'S' WHERE CODEMPRESA = '01'");
    tipo('B');
    visao.itens[u"cmbNotasEspecificas"_s] = QStringList{u"(Nenhum)"_s, u"Nota de anulação de frete"_s};
    // Bank code, account and the three boxes get values so that the lock is seen to erase them and
    // not merely to close the controls. DIFAL, by contrast, keeps the bank code.
    visao.DefinirTexto(u"CodBanco"_s, u"0001"_s);
    visao.DefinirTexto(u"Conta"_s, u"123"_s);
    visao.DefinirTexto(u"chkIcmsDeson"_s, u"S"_s);
    visao.DefinirTexto(u"ckbDevSimbolica"_s, u"S"_s);
    visao.DefinirTexto(u"chkInformarDeducaoBaseISS"_s, u"S"_s);
    visao.DefinirIndice(u"cmbNotasEspecificas"_s, 1);
    notas.CmbNotasEspecificasChange();
    EXPECT_TRUE(notas.NotaAnulacaoFrete());
    for (const QString& c : {u"CodBanco"_s, u"Conta"_s, u"CodFinanceiraAdmCart"_s})
        EXPECT_EQ(visao.Texto(c), QString()) << c.toStdString();
    for (const QString& c : {u"CodBanco"_s, u"MostraBanco"_s, u"CodAgen"_s, u"Conta"_s, u"chkIcmsDeson"_s,
                             u"rdNfeComp"_s, u"rdgExportacao"_s, u"chkInformarDeducaoBaseISS"_s, u"ckbDevSimbolica"_s,
                             u"rdgNFAjusteIcmsStEst"_s})
        EXPECT_FALSE(visao.Habilitado(c)) << c.toStdString();
    for (const QString& c : {u"chkIcmsDeson"_s, u"ckbDevSimbolica"_s, u"chkInformarDeducaoBaseISS"_s})
        EXPECT_EQ(visao.Texto(c), u"N"_s) << c.toStdString();
    EXPECT_EQ(visao.Indice(u"OpcaoIntegracaoFinanceiraAdmCart"_s), -1);
    EXPECT_TRUE(visao.Habilitado(u"cmbRegE316"_s));

    // Drops the calls made while locking, so the sequence compared below belongs to the lifting
    // alone.
    rotinas.chamadas.clear();
    visao.DefinirIndice(u"cmbNotasEspecificas"_s, 0);
    notas.CmbNotasEspecificasChange();
    EXPECT_FALSE(notas.NotaAnulacaoFrete());
    EXPECT_THAT(rotinas.chamadas, ElementsAre(u"PHabilitaOpcao"_s, u"PHabilitaStNaoDestaca"_s, u"PTestaopcao"_s));
    for (const QString& c : {u"CodBanco"_s, u"CodAgen"_s, u"Conta"_s, u"EmiteCheque"_s, u"ckAdmCart"_s,
                             u"rdNfeComp"_s, u"rdgExportacao"_s, u"ckbDevSimbolica"_s})
        EXPECT_TRUE(visao.Habilitado(c)) << c.toStdString();
    EXPECT_FALSE(visao.Habilitado(u"chkInformarDeducaoBaseISS"_s));  // none of the three boxes checked
    // Item 1 is the credit transfer, closed for regime 'S'. Item 2 stays open, which shows that
    // the regime closes one item and not the group.
    EXPECT_FALSE(visao.ItemHabilitado(u"rdNfeComp"_s, 1));
    EXPECT_TRUE(visao.ItemHabilitado(u"rdNfeComp"_s, 2));

    // The same object must follow the new regime, so it has to be read from the database again on
    // each run; a value kept from the first run would leave item 1 closed.
    banco.executar("UPDATE FILIAIS SET REGIMETRIBUTARIO = 'R'");
    notas.FAplicaNotaAnulacaoFrete();
    EXPECT_TRUE(visao.ItemHabilitado(u"rdNfeComp"_s, 1));
    EXPECT_THAT(dialogos.textos(), IsEmpty());
}

// The four arguments are the CFOP places of the screen. One of them has to be filled, whichever it
// is, and it has to hold 1949; an empty string and four blanks both count as not filled.
TEST_F(NotasEspecificasTipoOperacao, CreditoDeIcmsSoComO1949Sozinho)
{
    const QString apenas = u"Para nota de crédito de ICMS deve ser informado apenas o CFOP \"1949\"."_s;
    const QString igual = u"Para nota de crédito de ICMS o campo \"CFOP\" deve ser igual a \"1949\"."_s;
    struct Caso {
        const char* c1;
        const char* c2;
        const char* c3;
        const char* c4;
        QString recusa;
    };
    // 1949 in the third place passes, with blanks in the fourth. 1949 next to 5102 is refused for
    // not being alone, and so is a second 1949, since filled places are counted and not different
    // codes. A lone 1102 and four empty places get the other message.
    const Caso casos[] = {
        {"1949", "", "", "", {}},
        {"", "", "1949", "    ", {}},
        {"1949", "5102", "", "", apenas},
        {"1949", "", "", "1949", apenas},
        {"1102", "", "", "", igual},
        {"", "", "", "", igual},
    };
    for (const Caso& c : casos) {
        dialogos.limpar();
        // The focus list is emptied in each round because a refusal records NOP there, and an
        // accepted case must leave it empty.
        visao.focos.clear();
        EXPECT_EQ(notas.FValidaCfopCreditoIcms(QLatin1String(c.c1), QLatin1String(c.c2), QLatin1String(c.c3),
                                               QLatin1String(c.c4)),
                  c.recusa.isEmpty())
            << c.c1 << "," << c.c2 << "," << c.c3 << "," << c.c4;
        EXPECT_EQ(dialogos.textos(), c.recusa.isEmpty() ? QStringList{} : QStringList{c.recusa}) << c.c1 << c.c2;
        EXPECT_EQ(visao.focos, c.recusa.isEmpty() ? QStringList{} : QStringList{u"NOP"_s}) << c.c1 << c.c2;
    }
}

// Kind A offers the ICMS-credit note only with a 1949 among its CFOPs; the
// note closes and clears every option of "Complementos".
TEST_F(NotasEspecificasTipoOperacao, NotaDeCreditoDeIcmsNoTipoA)
{
    tipo('A');
    visao.DefinirTexto(u"NOP"_s, u"1102/    "_s);
    visao.DefinirTexto(u"NOP2"_s, u"    /    "_s);
    visao.itens[u"cmbNotasEspecificas"_s] = QStringList{u"(Nenhum)"_s};
    notas.CmbNotasEspecificasDropDown();
    EXPECT_THAT(visao.Itens(u"cmbNotasEspecificas"_s), ElementsAre(u"(Nenhum)"_s));
    EXPECT_THAT(rotinas.chamadas, ElementsAre(u"PHabilitaStNaoDestaca"_s, u"PTestaopcao"_s));

    // 1949 goes into the last place, after the slash of the second field, which must be enough for
    // the note to be offered.
    visao.DefinirTexto(u"NOP2"_s, u"    /1949"_s);
    visao.DefinirIndice(u"cmbNotasEspecificas"_s, 0);
    // The list is closed beforehand to show that the drop-down opens it when there is a note to
    // choose. Rebuilding the items must also keep "(Nenhum)" selected at index 0.
    visao.Habilitar(u"cmbNotasEspecificas"_s, false);
    notas.CmbNotasEspecificasDropDown();
    EXPECT_THAT(visao.Itens(u"cmbNotasEspecificas"_s), ElementsAre(u"(Nenhum)"_s, u"Nota de crédito de ICMS"_s));
    EXPECT_TRUE(visao.Habilitado(u"cmbNotasEspecificas"_s));
    EXPECT_EQ(visao.Indice(u"cmbNotasEspecificas"_s), 0);

    // The boxes that the note both clears and closes. ckSTNFNaoDestaca is kept apart because just
    // its value is checked below.
    const QStringList caixas{u"MapaVenda"_s, u"AtualEst"_s, u"DevVenda"_s, u"ICMS"_s, u"IPI"_s,
                             u"ckFreteIncideICMS"_s, u"chUsaFormaDePagamento"_s, u"chkEntradaDeduzIcms"_s,
                             u"CbAbateOutrasDespesasDevCompra"_s, u"chkTruncaVlrDevCompra"_s};
    for (const QString& c : caixas)
        visao.DefinirTexto(c, u"S"_s);
    visao.DefinirTexto(u"ckSTNFNaoDestaca"_s, u"S"_s);
    // Both groups start at 0 since they have different resting values under the note: EntConsig
    // goes to 1 and RgAbFinDevNF to 2.
    visao.DefinirIndice(u"EntConsig"_s, 0);
    visao.DefinirIndice(u"RgAbFinDevNF"_s, 0);
    rotinas.chamadas.clear();
    visao.DefinirIndice(u"cmbNotasEspecificas"_s, 1);
    notas.CmbNotasEspecificasChange();
    EXPECT_TRUE(notas.NotaCreditoIcms());
    for (const QString& c : caixas) {
        EXPECT_EQ(visao.Texto(c), u"N"_s) << c.toStdString();
        EXPECT_FALSE(visao.Habilitado(c)) << c.toStdString();
    }
    EXPECT_EQ(visao.Texto(u"ckSTNFNaoDestaca"_s), u"N"_s);
    EXPECT_EQ(visao.Indice(u"EntConsig"_s), 1);
    EXPECT_FALSE(visao.Habilitado(u"EntConsig"_s));
    EXPECT_EQ(visao.Indice(u"RgAbFinDevNF"_s), 2);
    EXPECT_FALSE(visao.Habilitado(u"cmbRegE316"_s));
    EXPECT_THAT(rotinas.chamadas, ElementsAre(u"PHabilitaOpcao"_s, u"PHabilitaStNaoDestaca"_s));

    // Back to "(Nenhum)" while including: the options open with a new
    // row's marks.
    visao.DefinirIndice(u"cmbNotasEspecificas"_s, 0);
    // The values come from the marks of a new row and not from what stood before the note:
    // chTpAtivo is marked although this test never set it, and RgAbFinDevNF goes from 2 to 0.
    notas.CmbNotasEspecificasChange();
    EXPECT_TRUE(visao.Habilitado(u"AtualEst"_s));
    EXPECT_EQ(visao.Texto(u"chUsaFormaDePagamento"_s), u"S"_s);
    EXPECT_EQ(visao.Texto(u"ckFreteIncideICMS"_s), u"S"_s);
    EXPECT_EQ(visao.Texto(u"chTpAtivo"_s), u"S"_s);
    EXPECT_EQ(visao.Indice(u"RgAbFinDevNF"_s), 0);
    EXPECT_TRUE(visao.Habilitado(u"CbAbateOutrasDespesasDevCompra"_s));
}

TEST_F(NotasEspecificasTipoOperacao, RegistroE316AbertoPorTipo)
{
    // Covers the kinds without a special note. 'C' is closed here because its list depends on
    // DIFAL, which is not chosen. 'E' directly after 'D' shows the control opening again after a
    // closed kind.
    const std::pair<char, bool> casos[] = {{'1', false}, {'2', true}, {'3', true}, {'4', true}, {'9', false},
                                           {'A', false}, {'B', true}, {'C', false}, {'D', false}, {'E', true}};
    for (const auto& [t, aberto] : casos) {
        tipo(t);
        // Choosing "(Nenhum)" runs the change handler, which brings the E316 list into line with
        // the kind just set.
        escolher({u"(Nenhum)"_s}, u"(Nenhum)"_s);
        EXPECT_EQ(visao.Habilitado(u"cmbRegE316"_s), aberto) << t;
    }
}

// The stored row's flags; the value, import and e-commerce notes only
// store theirs.
TEST_F(NotasEspecificasTipoOperacao, FlagsDaLinhaGravada)
{
    // Consultation is the mode in which a stored row is shown, so the flags must be taken from the
    // row and not from a choice in the list.
    estado.Modo = u"C"_s;
    TCdoperc o;
    // The import flag is stored as a number and the FCP flag as a boolean; both must come back as
    // true, while the flags left unset come back as false.
    o.SetNotaComplementoImportacao(1);
    o.SetNotaComplementoFCP(true);
    visao.DefinirTexto(u"CodBanco"_s, u"0001"_s);
    notas.PMostraNotas(o);
    EXPECT_FALSE(notas.NotaComplementoValor());
    EXPECT_TRUE(notas.NotaComplementoImportacao());
    EXPECT_TRUE(notas.NotaComplementoFcp());
    EXPECT_FALSE(notas.NotaComplementoDifal());
    EXPECT_FALSE(notas.NotaAnulacaoFrete());
    // Showing a row with the FCP flag applies the lock as well, which erases the bank code set
    // before the call.
    EXPECT_EQ(visao.Texto(u"CodBanco"_s), QString());

    notas.SetNotaFaturamentoEcommerce(true);
    EXPECT_TRUE(notas.NotaFaturamentoEcommerce());
    EXPECT_THAT(dialogos.textos(), IsEmpty());
}

}  // namespace teste_registers_operations_notas_especificas_tipo_operacao_test
