// The adjustment notes of the operation-type register on a fresh database:
// which adjustments each kind allows, the credit questions, "Nota de
// Ajuste" with its CFOP corrections, each adjustment of "NF de ajuste
// ICMS/ST/Estoque" and the rice ICMS advance.
#include "core/conexao/conexao.h"
#include "core/db/sql_connection.h"
#include "registers/operations/ajustes_guiados_tipo_operacao.h"
#include "registers/operations/estado_cad_tipo_op.h"
#include "registers/operations/notas_ajuste_tipo_operacao.h"
#include "registers/operations/visao_cad_tipo_op_falsa.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"
#include "support/sessao_teste.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_registers_operations_notas_ajuste_tipo_operacao_test {

using namespace Qt::Literals::StringLiterals;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// The position of a character here is the item index of TpOperacao, so '1' is 0, '9' is 8, 'A' is
// 9, 'C' is 11 and 'E' is 13. The helpers tipo and tipoNaTela use it in opposite directions, so
// changing the order shifts the kind in every test of the fixture.
const QString kTiposOperacao = u"123456789ABCDE"_s;

// One object fills both routine interfaces, so the guided adjustments and the adjustment notes
// report to the same lists. A test can then compare the whole sequence of calls whichever of the
// two classes made them.
class RotinasFalsas : public IRotinasNotasAjusteTipoOperacao, public IRotinasAjustesGuiadosTipoOperacao {
public:
    // Records the argument and changes nothing on the view. An option found enabled or disabled
    // afterwards is therefore the work of the tested classes and not of this routine.
    void PHabilitaOpcoesNFe(bool Habilita) override { habilitacoesNFe << Habilita; }
    void PHabilitaIcmsDesonerado(bool Habilita) override { desonerado << Habilita; }
    // Answers with the value the test has set, so the rule for non-contributors is decided by the
    // test and not by the database.
    bool FPermiteIcmsStNaoContribuinte() override { return permiteNaoContribuinte; }
    void SetNotaComplementoValor(bool Valor) override { notaValor << Valor; }
    // Gives the adjustment-note item of the stored row; an empty optional stands for a row that
    // has none. The mode table of NotaDeAjustePorItem compares it with the item clicked.
    std::optional<int> NfeAjusteGravado() const override { return gravado; }

    QList<bool> habilitacoesNFe;
    QList<bool> desonerado;
    QList<bool> notaValor;
    bool permiteNaoContribuinte = false;
    // Starts empty, as for a row not stored yet. limpar leaves it alone, so a value set in one
    // table row stays until the next row replaces it.
    std::optional<int> gravado;
};

// Members are destroyed in reverse order of declaration: notas goes before ajustes, ajustes before
// contexto, and all three before the view, state and routines they were built on. Keep this order
// when adding members.
class NotasAjuste : public TesteComBanco {
protected:
    // The context has to exist before the two classes built on it, and ajustes before notas, which
    // receives it. Mode and tab are set last and still take effect, because the tested classes see
    // the fixture's own estado and visao.
    void SetUp() override
    {
        // Branch 02 is the one the fixture's session logs in to, with regime 'N'. Branch 03, with
        // 'S', waits for the end of the first test, where the session changes to it.
        banco.executar("INSERT INTO FILIAIS (CODEMPRESA, REGIMETRIBUTARIO) VALUES ('02', 'N')");
        banco.executar("INSERT INTO FILIAIS (CODEMPRESA, REGIMETRIBUTARIO) VALUES ('03', 'S')");
        contexto = std::make_unique<TContextoCadTipoOP>(
            TContextoCadTipoOP{visao, estado, TConexao::getInstancia()->GetConexao()});
        ajustes = std::make_unique<TAjustesGuiadosTipoOperacao>(*contexto, rotinas);
        notas = std::make_unique<TNotasAjusteTipoOperacao>(*contexto, rotinas, *ajustes);
        estado.Modo = u"I"_s;
        // The click on an ICMS/ST/Estoque adjustment acts only with this tab in front, so the
        // fixture starts there. Tests whose calls move to another tab put it back for each case.
        visao.aba = u"TabNFe"_s;
    }

    // Puts a kind on the screen by its character; 'D' selects index 12. A character outside
    // kTiposOperacao would give -1, which tipoNaTela could not read back.
    void tipo(char Tipo)
    {
        visao.DefinirIndice(u"TpOperacao"_s, static_cast<int>(kTiposOperacao.indexOf(QChar(Tipo))));
    }
    // Needs an index from 0 to 13, since QString::at does not accept a position outside the
    // string.
    QChar tipoNaTela() const { return kTiposOperacao.at(visao.Indice(u"TpOperacao"_s)); }
    void ajuste(int Item) { visao.DefinirIndice(u"rdgNFAjusteIcmsStEst"_s, Item); }
    int ajusteNaTela() const { return visao.Indice(u"rdgNFAjusteIcmsStEst"_s); }
    // Forgets what was recorded, so that the next expectations count only the calls made after it.
    // Values and enabled states on the view stay, as do estado, permiteNaoContribuinte and
    // gravado, so a table row must set whatever it depends on.
    void limpar()
    {
        dialogos.limpar();
        rotinas.habilitacoesNFe.clear();
        rotinas.desonerado.clear();
        rotinas.notaValor.clear();
        visao.focos.clear();
    }

    // Held by pointer so that a test can end the session and open one on another branch while the
    // rest of the fixture stays.
    std::unique_ptr<SessaoDeTeste> sessao = std::make_unique<SessaoDeTeste>(u"02"_s);
    VisaoCadTipoOPFalsa visao;
    TEstadoCadTipoOP estado;
    RotinasFalsas rotinas;
    std::unique_ptr<TContextoCadTipoOP> contexto;
    std::unique_ptr<TAjustesGuiadosTipoOperacao> ajustes;
    std::unique_ptr<TNotasAjusteTipoOperacao> notas;
    DialogosRoteirizados dialogos;
};

}  // namespace

// Each kind's adjustments, MG option, E316 list, future delivery and
// exempted ICMS; kind A keeps only the ICMS OP crediting and a later kind
// gets the others back.
TEST_F(NotasAjuste, CadaTipoHabilitaSeusAjustes)
{
    struct Caso {
        char tipo;
        bool grupo;
        bool mg;
        const char* botoes;  // items 1 to 8: "1" enabled
        bool e316;
        bool entregaFutura;
        bool desonerado;
    };
    // The kinds run on the same view, so the order counts: 'A' comes first and closes items 1 to
    // 7, and '2' must open 1, 2, 3 and 8 again. Between the complement kinds, 'C' lacks item 4 and
    // has 5 to 7, while 'D' has item 4 and lacks 5 to 7.
    const Caso casos[] = {
        {'A', true, false, "00000001", false, false, true},  {'2', false, false, "11100001", true, true, true},
        {'3', false, false, "11100001", true, true, true},   {'B', true, false, "11100001", true, false, true},
        {'C', true, true, "11101111", false, false, false},  {'D', true, true, "11110001", false, false, false},
        {'E', false, false, "11100001", true, false, false}, {'9', false, false, "11100001", false, false, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tipo);
        limpar();
        tipo(c.tipo);
        // Index 2 is set beforehand so that the reset shows: kinds C and D keep it, and the others
        // must bring it back to 0 as they close the group.
        visao.DefinirIndice(u"rdNfeApuracaoICMSST"_s, 2);
        // With no adjustment chosen the credit question has no cause, which is why the case can
        // expect no dialog at all.
        ajuste(0);
        notas->PHabilitaNotasAjuste();
        EXPECT_EQ(visao.Habilitado(u"rdgNFAjusteIcmsStEst"_s), c.grupo);
        EXPECT_EQ(visao.Habilitado(u"rdNfeApuracaoICMSST"_s), c.mg);
        EXPECT_EQ(visao.Indice(u"rdNfeApuracaoICMSST"_s), c.mg ? 2 : 0);
        QString botoes;
        // Gathers the eight item states into one string, so a mismatch shows them side by side.
        // Kind D must give "11110001": items 1 to 4 and 8 enabled, 5 to 7 disabled.
        for (int item = 1; item <= 8; ++item)
            botoes += visao.Habilitado(u"rdgNFAjusteIcmsStEstItem"_s + QString::number(item)) ? u'1' : u'0';
        EXPECT_EQ(botoes, QLatin1String(c.botoes));
        EXPECT_EQ(visao.Habilitado(u"cmbRegE316"_s), c.e316);
        EXPECT_EQ(visao.Habilitado(u"rdgFaturamentoEntregaFutura"_s), c.entregaFutura);
        // Checks the number of calls as well as the value: a second call with the same argument
        // would fail here too.
        EXPECT_THAT(rotinas.desonerado, ElementsAre(c.desonerado));
        EXPECT_THAT(dialogos.textos(), IsEmpty());
    }

    // Kind C takes the E316 list only with the DIFAL complement.
    tipo('C');
    // Kind C expected the E316 list closed in the loop above, so this text alone is what makes the
    // difference in the next call.
    visao.DefinirTexto(u"cmbNotasEspecificas"_s, u"Nota de Complemento de DIFAL"_s);
    notas->PHabilitaNotasAjuste();
    EXPECT_TRUE(visao.Habilitado(u"cmbRegE316"_s));

    // The company as customer follows the restitution adjustment; the
    // non-contributor option its own rule.
    visao.Habilitar(u"chkClienteEmpresaNFe"_s, false);
    visao.Habilitar(u"grpIcmsStNaoContribuinte"_s, false);
    visao.Habilitar(u"chkGerarIcmsStNaoContribuinte"_s, false);
    // Item 2 is the restitution adjustment. The same link is checked from the click side in
    // AjusteIcmsStEstoquePorItem, where chkClienteEmpresaNFe stays enabled for item 2 and is
    // closed for the others.
    ajuste(2);
    rotinas.permiteNaoContribuinte = true;
    notas->PHabilitaNotasAjuste();
    EXPECT_TRUE(visao.Habilitado(u"chkClienteEmpresaNFe"_s));
    EXPECT_TRUE(visao.Habilitado(u"grpIcmsStNaoContribuinte"_s));
    EXPECT_TRUE(visao.Habilitado(u"chkGerarIcmsStNaoContribuinte"_s));

    // A Simples Nacional branch leaves the exempted ICMS alone.
    sessao.reset();
    sessao = std::make_unique<SessaoDeTeste>(u"03"_s);
    // A second object is built under the new session, so the check holds whether the regime is
    // read on construction or on the call. Kind C is still on the screen, for which branch 02
    // recorded a false in the loop.
    TNotasAjusteTipoOperacao simples(*contexto, rotinas, *ajustes);
    limpar();
    simples.PHabilitaNotasAjuste();
    EXPECT_THAT(rotinas.desonerado, IsEmpty());
}

// Builds the question that a kind change raises. Letter C gives the use of credit on exit; another
// letter gives the appropriation on entry. The option spells out "Entrada" while the kind's name
// has "Entr.", hence two separate choices. The click on an adjustment asks with a different
// wording, kept in AjusteIcmsStEstoquePorItem.
QString perguntaCredito(const QString& Letra)
{
    const bool c = Letra == u"C"_s;
    const QString w = c ? u"Utilização"_s : u"Apropriação"_s;
    const QString t = c ? u"Saída"_s : u"Entr."_s;
    return u"A opção \""_s + w + u" de crédito ICMS("_s + (c ? u"Saída"_s : u"Entrada"_s)
           + u")\" apenas pode ser selecionada com o tipo de operação(natureza) \""_s + Letra
           + u" - Nota de Compl. de "_s + t + u"\" localizado na aba \"Dados Iniciais\".\r\rAo clicar em \"Sim\" o "_s
           + u"sistema realizará a alteração automática, definindo o tipo de operação para \""_s + Letra
           + u" - Nota de Compl. de "_s + t + u"\" e a descrição como \""_s + w
           + u" de Crédito\".\r\r Deseja continuar?"_s;
}

// A kind change that leaves a credit adjustment on another kind asks once;
// Yes swaps the adjustment and names the description, No drops it. An ICMS
// credit reversal is dropped by kinds B and D.
TEST_F(NotasAjuste, MudancaDeTipoConfirmaOCreditoEscolhido)
{
    // letra is the kind letter named in the expected question and also tells the loop whether an
    // answer has to be queued. ajusteFinal and descricao are read after the call.
    struct Caso {
        char tipo;
        int ajuste;
        bool sim;
        const char* letra;  // nullptr: nothing asked
        int ajusteFinal;
        const char* descricao;
    };
    // Item 4 is the appropriation and item 5 the use of credit. On kind C, item 4 asks: Yes turns
    // it into 5 and renames the description, No sets 0 and leaves "VENDA". Kind D mirrors this
    // with item 5 turning into 4. An item that already fits, such as 4 on D, passes without a
    // question. Item 3, the reversal, stays on C but falls to 0 on B and D.
    const Caso casos[] = {
        {'C', 4, true, "C", 5, "UTILIZAÇÃO DE CRÉDITO"}, {'C', 4, false, "C", 0, "VENDA"},
        {'B', 4, true, "C", 5, "UTILIZAÇÃO DE CRÉDITO"}, {'D', 5, true, "D", 4, "APROPRIAÇÃO DE CRÉDITO"},
        {'D', 4, true, nullptr, 4, "VENDA"},             {'C', 5, true, nullptr, 5, "VENDA"},
        {'B', 3, true, nullptr, 0, "VENDA"},             {'D', 3, true, nullptr, 0, "VENDA"},
        {'C', 3, true, nullptr, 3, "VENDA"},
    };
    for (const Caso& c : casos) {
        // Labels a failure with kind and item together, for instance "C4", because the kind alone
        // occurs in several rows.
        SCOPED_TRACE(std::string(1, c.tipo) + std::to_string(c.ajuste));
        limpar();
        tipo(c.tipo);
        ajuste(c.ajuste);
        visao.DefinirTexto(u"Descricao"_s, u"VENDA"_s);
        // The answer must be queued before the call, since the question is put and answered inside
        // it. Rows without a question queue nothing and then require that no dialog appeared.
        if (c.letra)
            dialogos.responder(c.sim);
        notas->PHabilitaNotasAjuste();
        if (c.letra)
            EXPECT_THAT(dialogos.mensagens(), ElementsAre(DialogosRoteirizados::Mensagem(
                                                  TipoMensagem::PerguntaNao, perguntaCredito(QLatin1String(c.letra)),
                                                  u"Confirmação"_s)));
        else
            EXPECT_THAT(dialogos.textos(), IsEmpty());
        EXPECT_EQ(ajusteNaTela(), c.ajusteFinal);
        // The expected text has accented letters stored as UTF-8, so it goes through fromUtf8;
        // QLatin1String would turn each byte into a character of its own. Plain ASCII fields such
        // as the CFOPs can use QLatin1String.
        EXPECT_EQ(visao.Texto(u"Descricao"_s), QString::fromUtf8(c.descricao));
        EXPECT_EQ(tipoNaTela(), QLatin1Char(c.tipo));
    }
}

// Expected both when more than one CFOP is present and when there is none. In these cases the note
// item stays at 1, whereas an invalid CFOP sends it back to 0.
const QString kUmCfop = u"Transferência de Crédito será feita com apenas 1(um) CFOP cadastrado (5601 ou 5602)."_s;
const QString kCfopInvalido =
    u"Conforme legislação tributária RICMS/2002, anexo VII Art. 10º e decreto 45.251 de 18/12/2009\ro CFOP inserido "
    u"não é válido para Transferência de Crédito."_s;
// This message goes with an accepted CFOP: the kind is changed to C and the user is told, without
// a refusal.
const QString kTipoTrocado =
    u"O tipo de operação de transferência de crédito deve ser configurado como \"C - Nota de Compl. de Saída\".\r\r"
    u"O tipo de operação foi alterado para \"C - Nota de Compl. de Saída\"."_s;

// The credit transfer note: one CFOP, 5601 or 5602, on kind C, and the
// description after that CFOP.
TEST_F(NotasAjuste, TransferenciaDeCreditoAceitaUmCfop5601Ou5602)
{
    // nop and nop2 hold two CFOP places of four characters with a slash between them, and four
    // blanks mean an empty place. notaFinal is the item of rdNfeComp expected after the check.
    struct Caso {
        char tipo;
        const char* nop;
        const char* nop2;
        bool aceita;
        const char* descricao;
        const char* nopFinal;
        int notaFinal;
        QStringList mensagens;
    };
    // "5601/5602" holds two codes, so it is refused, but 5601 is kept alone and names the
    // description. "5602/    " with 5102 in the second field fails the same way and keeps 5602. A
    // lone 5102 is invalid and is erased, and so is 5601 standing in the second place. Kind B with
    // 5602 passes after the change to C.
    const Caso casos[] = {
        {'C', "5601/5602", "    /    ", false, "Transferência de Crédito Acumulado de ICMS", "5601", 1, {kUmCfop}},
        {'C', "5602/    ", "5102/    ", false, "Transferência de Saldo Credor do ICMS", "5602", 1, {kUmCfop}},
        {'C', "    /    ", "    /    ", false, "Transferência de Crédito de ICMS", "", 1, {kUmCfop}},
        {'C', "5102/    ", "    /    ", false, "Transferência de Crédito de ICMS", "", 0, {kCfopInvalido}},
        {'C', "    /5601", "    /    ", false, "Transferência de Crédito de ICMS", "", 0, {kCfopInvalido}},
        {'C', "5601/    ", "    /    ", true, "Transferência de Crédito Acumulado de ICMS", "5601/    ", 1, {}},
        {'B', "5602/    ", "    /    ", true, "Transferência de Saldo Credor do ICMS", "5602/    ", 1, {kTipoTrocado}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nop);
        limpar();
        visao.aba = u"TabNFe"_s;
        tipo(c.tipo);
        visao.DefinirTexto(u"Descricao"_s, u"CREDITO"_s);
        visao.DefinirTexto(u"NOP"_s, QLatin1String(c.nop));
        visao.DefinirTexto(u"NOP2"_s, QLatin1String(c.nop2));
        // Item 1 is the credit transfer, the one that makes the check apply. The group is closed
        // first so that a refusal can be seen opening it again.
        visao.DefinirIndice(u"rdNfeComp"_s, 1);
        visao.Habilitar(u"rdNfeComp"_s, false);
        EXPECT_EQ(notas->FValidaTransferenciaCredito(), c.aceita);
        EXPECT_EQ(dialogos.textos(), c.mensagens);
        EXPECT_EQ(visao.Texto(u"Descricao"_s), QString::fromUtf8(c.descricao));
        EXPECT_EQ(visao.Texto(u"NOP"_s), QLatin1String(c.nopFinal));
        EXPECT_EQ(visao.Indice(u"rdNfeComp"_s), c.notaFinal);
        EXPECT_EQ(tipoNaTela(), u'C');
        // Acceptance leaves the fields, the tab and the other options alone. Refusal empties the
        // second field, takes the user to NOP on the first tab and locks the other NF-e options,
        // yet leaves rdNfeComp open so that the item can be changed.
        if (c.aceita) {
            EXPECT_EQ(visao.Texto(u"NOP2"_s), QLatin1String(c.nop2));
            EXPECT_EQ(visao.AbaAtual(), u"TabNFe"_s);
            EXPECT_THAT(rotinas.habilitacoesNFe, IsEmpty());
        } else {
            EXPECT_EQ(visao.Texto(u"NOP2"_s), QString());
            EXPECT_EQ(visao.AbaAtual(), u"TabDadInic"_s);
            EXPECT_EQ(visao.Focado(), u"NOP"_s);
            EXPECT_THAT(rotinas.habilitacoesNFe, ElementsAre(false));
            EXPECT_TRUE(visao.Habilitado(u"rdNfeComp"_s));
        }
    }
    // Another item: nothing checked.
    visao.DefinirIndice(u"rdNfeComp"_s, 2);
    // 5102 would be refused under item 1; with item 2 chosen the function returns true without
    // looking at it.
    visao.DefinirTexto(u"NOP"_s, u"5102/    "_s);
    limpar();
    EXPECT_TRUE(notas->FValidaTransferenciaCredito());
    EXPECT_THAT(dialogos.textos(), IsEmpty());
}

// rdNfeCompClick decides by the item: 0 unlocks the other options, 1 runs
// FValidaTransferenciaCredito, 2 rewrites description and CFOP and locks, and 3 locks without
// touching the fields. The table at the end checks when the click must be ignored.
TEST_F(NotasAjuste, NotaDeAjustePorItem)
{
    // ICMS ST of transport: description, CFOP 5949 and the other options locked.
    tipo('C');
    // Three CFOPs are filled in so that the replacement is seen to be complete: NOP becomes 5949
    // with no second place and NOP2 becomes empty.
    visao.DefinirTexto(u"NOP"_s, u"5102/5405"_s);
    visao.DefinirTexto(u"NOP2"_s, u"5101/    "_s);
    visao.DefinirIndice(u"rdNfeComp"_s, 2);
    notas->rdNfeCompClick();
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(u"Conforme legislação tributária RICMS/2002, anexo XV Art. 4º, a descrição e o CFOP "
                            u"\rserão alterados para \"ICMS Serviço de Transporte/ST\" e 5949, respectivamente."_s));
    EXPECT_EQ(visao.Texto(u"Descricao"_s), u"ICMS Serviço de Transporte/ST"_s);
    EXPECT_EQ(visao.Texto(u"NOP"_s), u"5949"_s);
    EXPECT_EQ(visao.Texto(u"NOP2"_s), QString());
    EXPECT_THAT(rotinas.habilitacoesNFe, ElementsAre(false));

    // Permanent assets: only locked; "Não Utiliza": unlocked.
    limpar();
    visao.DefinirIndice(u"rdNfeComp"_s, 3);
    notas->rdNfeCompClick();
    visao.DefinirIndice(u"rdNfeComp"_s, 0);
    notas->rdNfeCompClick();
    EXPECT_THAT(rotinas.habilitacoesNFe, ElementsAre(false, true));
    EXPECT_THAT(dialogos.textos(), IsEmpty());

    // Item 1 runs the transfer check.
    visao.DefinirTexto(u"NOP"_s, u"5102/    "_s);
    // Kind C is still selected, so the CFOP is the one thing to refuse and a single message is
    // expected.
    visao.DefinirIndice(u"rdNfeComp"_s, 1);
    notas->rdNfeCompClick();
    EXPECT_THAT(dialogos.textos(), ElementsAre(kCfopInvalido));

    // Nothing in consult or delete mode, nor for the click that showing a
    // stored row causes on another tab.
    struct Caso {
        const char* modo;
        std::optional<int> gravado;
        const char* aba;
        bool age;
    };
    // The clicked item is 2 in each row. In mode A away from TabNFe, a stored 2 means that the
    // click merely shows the row, so nothing happens; a stored 1 differs from it and is taken as a
    // choice. With TabNFe in front, a stored 2 acts as well. While including there is no stored
    // item, and the click acts from another tab too.
    const Caso casos[] = {
        {"C", std::nullopt, "TabNFe", false},      {"E", std::nullopt, "TabNFe", false},
        {"A", 2, "TabDadInic", false},       {"A", 2, "TabNFe", true},
        {"A", 1, "TabDadInic", true},        {"I", std::nullopt, "TabDadInic", true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.modo);
        limpar();
        estado.Modo = QLatin1String(c.modo);
        rotinas.gravado = c.gravado;
        visao.aba = QLatin1String(c.aba);
        visao.DefinirIndice(u"rdNfeComp"_s, 2);
        // "FRETE" is the marker: it survives when the click is ignored and is replaced when the
        // click acts.
        visao.DefinirTexto(u"Descricao"_s, u"FRETE"_s);
        notas->rdNfeCompClick();
        EXPECT_EQ(visao.Texto(u"Descricao"_s), c.age ? u"ICMS Serviço de Transporte/ST"_s : u"FRETE"_s);
    }
}

// Each item of "NF de ajuste ICMS/ST/Estoque": the description it needs,
// its question where the kind does not fit, the options it locks.
TEST_F(NotasAjuste, AjusteIcmsStEstoquePorItem)
{
    // respostas are the answers queued before the click, in order. habilitacoesNFe is the full
    // list of expected lock calls, where an empty list means that the options were not touched.
    struct Caso {
        char tipo;
        int ajuste;
        const char* descricao;
        QList<bool> respostas;
        QStringList mensagens;
        const char* descricaoFinal;
        char tipoFinal;
        int ajusteFinal;
        QList<bool> habilitacoesNFe;
    };
    const QString kRecolhimento = u"Conforme resolução nº 4855, de 29/12/2015, a descrição do tipo de "
                                  u"operação(natureza) \rdeve ser \"Crédito acumulado abatimento ICMS ST/Estoque\"."_s;
    const QString kRestituicao = u"Conforme resolução nº 4855, de 29/12/2015, a descrição do tipo de "
                                 u"operação(natureza) \rdeve ser \"Restituição de ICMS ST/Estoque\"."_s;
    const QString kApropriacao =
        u"A opção \"Apropriação de Crédito ICMS (Entrada)\" apenas pode ser selecionada com o tipo de operação "
        u"(natureza) \"D - Nota de Compl. de Entr.\" localizado na aba \"Dados Inicias\".\r\rAo clicar em \"Sim\" o "
        u"sistema realizará a alteração automática, definindo o tipo de operação para \"D - Nota de Compl. de "
        u"Entr.\" e a descrição como \"Apropriação de Crédito\".\r\rDeseja continuar?"_s;
    const QString kUtilizacao =
        u"A opção \"Utilização de Crédito ICMS (Saída)\" apenas pode ser selecionada com o tipo de operação "
        u"(natureza) \"C - Nota de Compl. de Saída\" localizado na aba \"Dados Inicias\".\r\rAo clicar em \"Sim\" o "
        u"sistema realizará a alteração automática, definindo o tipo de operação para \"C - Nota de Compl. de "
        u"Saída\" e a descrição como \"Utilização de Crédito\".\r\rDeseja continuar?"_s;
    const QString kRestituicaoSt =
        u"Conforme Orientação de Preenchimento da NF-e (versão 2.02), a descrição do tipo de operação(natureza) "
        u"\rdeve ser \"Restituição de ICMS/ST\".\rDeseja alterar a descrição da operação para \"RESTITUICAO DE "
        u"ICMS/ST\"?\r\rCaso escolha não, a descrição será atualizada para \"RESSARCIMENTO DE ICMS/ST\"."_s;
    // Names are compared without regard to case, so the capital form of item 1 passes in silence.
    // Item 7 asks, and both answers set a description; "RESSARCIMENTO DE ICMS/ST" is then accepted
    // without asking. Item 4 on kind C changes to D after Yes, while No on kind B gives item 0.
    // Item 8 moves B to A without a question, and item 0 unlocks.
    const Caso casos[] = {
        {'C', 1, "VENDA", {}, {kRecolhimento}, "Credito acumulado abatimento ICMS ST/Estoque", 'C', 1, {false}},
        {'C', 1, "CREDITO ACUMULADO ABATIMENTO ICMS ST/ESTOQUE", {}, {}, "CREDITO ACUMULADO ABATIMENTO ICMS ST/ESTOQUE",
         'C', 1, {false}},
        {'B', 2, "VENDA", {}, {kRestituicao}, "RESTITUICAO DE ICMS ST/ESTOQUE", 'B', 2, {false}},
        {'D', 4, "VENDA", {}, {}, "VENDA", 'D', 4, {}},
        {'C', 4, "VENDA", {true}, {kApropriacao}, "Apropriação de Crédito", 'D', 4, {}},
        {'B', 4, "VENDA", {false}, {kApropriacao}, "VENDA", 'B', 0, {}},
        {'B', 5, "VENDA", {true}, {kUtilizacao}, "Utilização de Crédito", 'C', 5, {}},
        {'C', 7, "VENDA", {true}, {kRestituicaoSt}, "RESTITUICAO DE ICMS/ST", 'C', 7, {false}},
        {'C', 7, "VENDA", {false}, {kRestituicaoSt}, "RESSARCIMENTO DE ICMS/ST", 'C', 7, {false}},
        {'C', 7, "RESSARCIMENTO DE ICMS/ST", {}, {}, "RESSARCIMENTO DE ICMS/ST", 'C', 7, {false}},
        {'C', 6, "VENDA", {}, {u"Para nota de ressarcimento de ICMS-ST use CFOP 5603."_s}, "VENDA", 'C', 6, {}},
        {'B', 8, "VENDA", {}, {}, "Restituição de ICMS OP", 'A', 8, {}},
        {'C', 0, "VENDA", {}, {}, "VENDA", 'C', 0, {true}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(1, c.tipo) + std::to_string(c.ajuste));
        limpar();
        visao.aba = u"TabNFe"_s;
        tipo(c.tipo);
        ajuste(c.ajuste);
        visao.DefinirTexto(u"Descricao"_s, QString::fromUtf8(c.descricao));
        // 5102 is not the 5603 that item 6 asks for, which is what brings up its message. The item
        // stays chosen and the CFOP is not corrected.
        visao.DefinirTexto(u"NOP"_s, u"5102/    "_s);
        // Both controls start in the state opposite to the one of interest: the group has to be
        // opened by the locking items, and the customer box has to be closed by every item except
        // 2.
        visao.Habilitar(u"rdgNFAjusteIcmsStEst"_s, false);
        visao.Habilitar(u"chkClienteEmpresaNFe"_s, true);
        for (bool r : c.respostas)
            dialogos.responder(r);
        notas->rdgNFAjusteIcmsStEstClick();
        EXPECT_EQ(dialogos.textos(), c.mensagens);
        EXPECT_EQ(visao.Texto(u"Descricao"_s), QString::fromUtf8(c.descricaoFinal));
        EXPECT_EQ(tipoNaTela(), QLatin1Char(c.tipoFinal));
        EXPECT_EQ(ajusteNaTela(), c.ajusteFinal);
        EXPECT_EQ(rotinas.habilitacoesNFe, c.habilitacoesNFe);
        // When the other NF-e options are locked, the group holding the chosen adjustment must be
        // open, or the choice could not be taken back.
        if (!c.habilitacoesNFe.isEmpty() && !c.habilitacoesNFe.first()) {
            EXPECT_TRUE(visao.Habilitado(u"rdgNFAjusteIcmsStEst"_s));
        }
        EXPECT_EQ(visao.Habilitado(u"chkClienteEmpresaNFe"_s), c.ajuste == 2);
        // A refused question returns to item 0 and puts the focus on the group. It records no
        // unlock call, although a click on item 0 itself does.
        if (c.ajusteFinal == 0 && c.ajuste != 0) {
            EXPECT_EQ(visao.Focado(), u"rdgNFAjusteIcmsStEst"_s);
        }
    }

    // Only while the tab "TabNFe" is in front.
    limpar();
    // The description "VENDA" would be replaced for item 1 with TabNFe in front; from this tab the
    // click must leave it.
    visao.aba = u"TabDadInic"_s;
    ajuste(1);
    visao.DefinirTexto(u"Descricao"_s, u"VENDA"_s);
    notas->rdgNFAjusteIcmsStEstClick();
    EXPECT_EQ(visao.Texto(u"Descricao"_s), u"VENDA"_s);
    EXPECT_THAT(dialogos.textos(), IsEmpty());
}

// The text is compared character for character, including its spaces and line breaks, so a change
// to the message must be made here as well.
const QString kPerguntaEstorno =
    u"A opção \"Estorno de Crédito ICMS\" apenas pode ser selecionada com o tipo de operação(natureza) \"C - Nota de "
    u"Compl.de Saída\" localizado na aba  \"Dados Iniciais\". \r\rAo clicar em \"Sim\" o sistema realizará a "
    u"alteração automática, definindo o tipo de operação para \"C - Nota de Compl. de Saída\", a descrição como "
    u"\"Estorno de Crédito\" e CFOP para \"5949\", conforme resolução vigente.\r\rDeseja continuar ?"_s;

// The ICMS credit reversal: kinds B and D are asked (No changes nothing
// else), other kinds told, a type already so named only locked; never in
// consult mode.
TEST_F(NotasAjuste, EstornoDeCreditoIcms)
{
    // Sets the start of each part so that the reversal has something to change: a receivable index
    // of 0, a print index of 2, a CFOP other than 5949 and a note list with the value complement
    // chosen.
    const auto preparar = [&](char Tipo, const char* Descricao) {
        limpar();
        tipo(Tipo);
        ajuste(3);
        visao.DefinirTexto(u"Descricao"_s, QLatin1String(Descricao));
        visao.DefinirTexto(u"NOP"_s, u"5102/    "_s);
        visao.DefinirIndice(u"GeraRec"_s, 0);
        visao.DefinirIndice(u"ImprimeNf"_s, 2);
        visao.DefinirItens(u"cmbNotasEspecificas"_s, {u"(Nenhum)"_s, u"Nota de Complemento de Valor"_s});
        visao.DefinirTexto(u"cmbNotasEspecificas"_s, u"Nota de Complemento de Valor"_s);
    };

    preparar('B', "VENDA");
    // A copy of the view's whole text map, taken before the call. Comparing it afterwards shows
    // that No left the description and the CFOP as they were, with no need to name the fields.
    const auto textosAntes = visao.textos;
    dialogos.responder(false);
    notas->PAplicaAjusteIcmsStEstoque();
    EXPECT_THAT(dialogos.mensagens(), ElementsAre(DialogosRoteirizados::Mensagem(
                                          TipoMensagem::PerguntaNao, kPerguntaEstorno, u"Confirmação"_s)));
    EXPECT_EQ(ajusteNaTela(), 0);
    EXPECT_EQ(visao.Focado(), u"rdgNFAjusteIcmsStEst"_s);
    EXPECT_EQ(visao.textos, textosAntes);
    EXPECT_EQ(tipoNaTela(), u'B');
    EXPECT_EQ(visao.Indice(u"GeraRec"_s), 0);
    EXPECT_THAT(rotinas.habilitacoesNFe, IsEmpty());

    // The end state shared by the two ways of applying the reversal: after Yes on kind D, which
    // becomes C, and after the notice on kind A, which stays A. The value-note flag is lowered,
    // and the special notes shrink to "(Nenhum)" and are closed.
    const auto conferirEstorno = [&](QChar Tipo) {
        EXPECT_EQ(tipoNaTela(), Tipo);
        EXPECT_EQ(visao.Texto(u"NOP"_s), u"5949"_s);
        EXPECT_EQ(visao.Texto(u"Descricao"_s), u"ESTORNO DE CREDITO"_s);
        EXPECT_THAT(rotinas.habilitacoesNFe, ElementsAre(false));
        EXPECT_THAT(rotinas.notaValor, ElementsAre(false));
        EXPECT_THAT(visao.Itens(u"cmbNotasEspecificas"_s), ElementsAre(u"(Nenhum)"_s));
        EXPECT_EQ(visao.Texto(u"cmbNotasEspecificas"_s), u"(Nenhum)"_s);
        EXPECT_FALSE(visao.Habilitado(u"cmbNotasEspecificas"_s));
        EXPECT_EQ(visao.Indice(u"GeraRec"_s), 1);
        EXPECT_EQ(visao.Indice(u"ImprimeNf"_s), 0);
        EXPECT_EQ(ajusteNaTela(), 3);
    };
    preparar('D', "VENDA");
    dialogos.responder(true);
    notas->PAplicaAjusteIcmsStEstoque();
    conferirEstorno(u'C');

    // Kind A gets a notice and no question, so no answer is queued.
    preparar('A', "VENDA");
    notas->PAplicaAjusteIcmsStEstoque();
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(u"Conforme resolução de \"Estorno de Crédito de ICMS\" vigente, a descrição e o CFOP "
                            u"serão alterados \rpara \"Estorno de Crédito\" e \"5949\", respectivamente. "_s));
    conferirEstorno(u'A');

    // The description matches "ESTORNO DE CREDITO" apart from case, which counts as already named.
    // CFOP 5102 is therefore kept and the lock is the only effect.
    preparar('C', "Estorno de Credito");
    notas->PAplicaAjusteIcmsStEstoque();
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    EXPECT_EQ(visao.Texto(u"NOP"_s), u"5102/    "_s);
    EXPECT_THAT(rotinas.habilitacoesNFe, ElementsAre(false));

    preparar('B', "VENDA");
    // Kind B would be asked in mode I. This part comes last because limpar does not bring the mode
    // back.
    estado.Modo = u"C"_s;
    notas->PAplicaAjusteIcmsStEstoque();
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    EXPECT_EQ(ajusteNaTela(), 3);
}

// "Não Utiliza" on kind B takes the value complement out of the special
// notes, choosing "(Nenhum)" when it was the one chosen.
TEST_F(NotasAjuste, NaoUtilizaNoTipoBTiraONotaDeComplementoDeValor)
{
    tipo('B');
    ajuste(0);
    const QStringList tres = {u"(Nenhum)"_s, u"Nota de Complemento de Valor"_s, u"Nota de anulação de frete"_s};
    // Two rounds, one with the note that is removed and one with another note. The second proves
    // that a choice which survives the removal is kept by its text, although its position moves
    // from 2 to 1.
    for (const char* escolhida : {"Nota de Complemento de Valor", "Nota de anulação de frete"}) {
        SCOPED_TRACE(escolhida);
        limpar();
        visao.DefinirItens(u"cmbNotasEspecificas"_s, tres);
        visao.DefinirTexto(u"cmbNotasEspecificas"_s, QString::fromUtf8(escolhida));
        notas->PAplicaAjusteIcmsStEstoque();
        EXPECT_THAT(visao.Itens(u"cmbNotasEspecificas"_s),
                    ElementsAre(u"(Nenhum)"_s, u"Nota de anulação de frete"_s));
        EXPECT_EQ(visao.Texto(u"cmbNotasEspecificas"_s),
                  QString::fromUtf8(escolhida).startsWith(u"Nota de anulação"_s) ? QString::fromUtf8(escolhida)
                                                                                 : u"(Nenhum)"_s);
        EXPECT_TRUE(visao.Habilitado(u"cmbNotasEspecificas"_s));
        // The flag of the value note is lowered in both rounds, even when the freight note was the
        // one chosen.
        EXPECT_THAT(rotinas.notaValor, ElementsAre(false));
        EXPECT_THAT(rotinas.habilitacoesNFe, ElementsAre(true));
    }
    // Other kinds keep the list.
    tipo('C');
    // The list is filled again because the rounds above took the value complement out of it.
    visao.DefinirItens(u"cmbNotasEspecificas"_s, tres);
    limpar();
    notas->PAplicaAjusteIcmsStEstoque();
    EXPECT_EQ(visao.Itens(u"cmbNotasEspecificas"_s), tres);
    EXPECT_THAT(rotinas.notaValor, IsEmpty());
}

// Marking the box rewrites description, kind and first CFOP and closes the first two. Unmarking
// opens them again but restores nothing, so the advance's values stay for the user to change.
TEST_F(NotasAjuste, AntecipacaoDoIcmsDoArroz)
{
    tipo('2');
    visao.DefinirTexto(u"Descricao"_s, u"VENDA"_s);
    // The second place is filled to show that just the first one is replaced: "5102/5405" becomes
    // "1949/5405".
    visao.DefinirTexto(u"NOP"_s, u"5102/5405"_s);
    visao.DefinirTexto(u"ANTECIPAICMSARROZ"_s, u"S"_s);
    notas->ANTECIPAICMSARROZClick();
    EXPECT_EQ(visao.Texto(u"Descricao"_s), u"ANTECIPAÇÃO DO ICMS ARROZ"_s);
    EXPECT_EQ(tipoNaTela(), u'D');
    EXPECT_EQ(visao.Texto(u"NOP"_s), u"1949/5405"_s);
    EXPECT_FALSE(visao.Habilitado(u"Descricao"_s));
    EXPECT_FALSE(visao.Habilitado(u"TpOperacao"_s));

    visao.DefinirTexto(u"ANTECIPAICMSARROZ"_s, u"N"_s);
    notas->ANTECIPAICMSARROZClick();
    EXPECT_TRUE(visao.Habilitado(u"Descricao"_s));
    EXPECT_TRUE(visao.Habilitado(u"TpOperacao"_s));
    EXPECT_EQ(visao.Texto(u"Descricao"_s), u"ANTECIPAÇÃO DO ICMS ARROZ"_s);
    EXPECT_EQ(visao.Texto(u"NOP"_s), u"1949/5405"_s);
}

}  // namespace teste_registers_operations_notas_ajuste_tipo_operacao_test
