// The chain of checks the operation-type register's OK runs, on a fresh
// database with the CFOP rows the test inserts: the order in which the
// other topics' checks are asked, the stop at the first failure, and the
// checks OK owns itself with their messages, tab and focus.
#include "core/conexao/conexao.h"
#include "params/parametros_bo.h"
#include "registers/operations/cfops_tipo_operacao.h"
#include "registers/operations/conversoes_cfop_tipo_op.h"
#include "registers/operations/estado_cad_tipo_op.h"
#include "registers/operations/verificacao_tipo_operacao.h"
#include "registers/operations/visao_cad_tipo_op_falsa.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"

#include <QSet>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_registers_operations_verificacao_tipo_operacao_test {

using namespace Qt::Literals::StringLiterals;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

namespace {

// The other topics' checks: each records that it ran and fails when the
// test put its name in Falham.
class RotinasVerificacaoFalsas : public IRotinasVerificacaoTipoOperacao {
public:
    bool ValidaEmpresa() override { return r(u"ValidaEmpresa"_s); }
    bool ValidaContaUnica() override { return r(u"ValidaContaUnica"_s); }
    // Not logged in chamadas, so the order lists stay free of this question however often the
    // chain asks it. The answer comes from a flag that a case sets by hand.
    bool NotaAnulacaoFrete() const override { return frete; }
    bool FValidaCfopAnulacaoFrete() override { return r(u"FValidaCfopAnulacaoFrete"_s); }
    bool FValidaNotaAnulacaoFrete() override { return r(u"FValidaNotaAnulacaoFrete"_s); }
    bool FAplicaNotaComplementoDifal() override { return r(u"FAplicaNotaComplementoDifal"_s); }
    bool FAplicaNotaComplementoFcp() override { return r(u"FAplicaNotaComplementoFcp"_s); }
    bool FConfiguraRestituicaoIcmsSt() override { return r(u"FConfiguraRestituicaoIcmsSt"_s); }
    bool FConfiguraApuracaoIcmsStMG() override { return r(u"FConfiguraApuracaoIcmsStMG"_s); }
    bool FConfiguraCreditamentoIcmsOP(bool SemPergunta) override
    {
        // The argument is checked here because chamadas keeps just the name: a chain that passed
        // true would fail the test while the order list still matched.
        EXPECT_FALSE(SemPergunta);
        return r(u"FConfiguraCreditamentoIcmsOP"_s);
    }
    bool FValidaRessarcimentoIcmsSt() override { return r(u"FValidaRessarcimentoIcmsSt"_s); }
    bool FConfirmaDescricaoCredito(bool Apropriacao) override
    {
        // The argument becomes part of the logged name, so falham must hold the full text with its
        // digit. "FConfirmaDescricaoCredito 1" fails the call made with true and leaves the call
        // made with false passing.
        return r(Apropriacao ? u"FConfirmaDescricaoCredito 1"_s : u"FConfirmaDescricaoCredito 0"_s);
    }
    bool FValidaTransferenciaCredito() override { return r(u"FValidaTransferenciaCredito"_s); }
    bool FValidaEntregaFutura() override { return r(u"FValidaEntregaFutura"_s); }
    bool FValidaDevolucaoSimbolica() override { return r(u"FValidaDevolucaoSimbolica"_s); }
    bool FValidaIcmsCfop5929() override { return r(u"FValidaIcmsCfop5929"_s); }
    // The result of r is dropped since the method returns nothing. Putting this name in falham
    // therefore cannot stop the chain, which the order test relies on for both P methods.
    void PConfirmaCreditoDevolucaoVenda() override { r(u"PConfirmaCreditoDevolucaoVenda"_s); }
    void PConfirmaFinanceiroDevolucaoCompra() override { r(u"PConfirmaFinanceiroDevolucaoCompra"_s); }

    // These switches and falham survive venda(), which empties chamadas alone. A test that runs
    // several cases has to reset them itself.
    bool frete = false;
    // Overrides falham: while it is true each check that goes through r fails, whatever the set
    // holds.
    bool todasFalham = false;
    QSet<QString> falham;
    // Names in call order, with repeats kept, so a check run twice shows up as an extra entry in
    // the comparisons.
    QStringList chamadas;

private:
    bool r(const QString& Nome)
    {
        // Logged before the verdict is worked out, so the check that stops the chain is itself the
        // last name in the list.
        chamadas << Nome;
        return !todasFalham && !falham.contains(Nome);
    }
};

// The CFOP topic's own collaborators all pass.
class RotinasCfopsAceitam : public IRotinasCfopsTipoOperacao {
public:
    bool FValidaCfopCreditoIcms(const QString&, const QString&, const QString&, const QString&) override
    {
        return true;
    }
    // Fixed at false and separate from the frete flag of RotinasVerificacaoFalsas, which is the
    // one the freight cases turn on.
    bool NotaAnulacaoFrete() const override { return false; }
    void SetNotaAnulacaoFrete(bool) override {}
    bool FValidaCfopAnulacaoFrete() override { return true; }
    bool FAplicaNotaComplementoDifal() override { return true; }
    bool FValidaCfopAjusteIcmsSt() override { return true; }
};

class PortaCfopsMuda : public IPortaCfopsTipoOperacao {
public:
    void AbrirCadastroCfop() override {}
};

// The checks of a sale that passes everything, in the chain's order.
const QStringList kOrdemVenda = {
    u"ValidaEmpresa"_s,
    u"FConfiguraRestituicaoIcmsSt"_s,
    u"ValidaContaUnica"_s,
    u"FConfiguraApuracaoIcmsStMG"_s,
    u"FAplicaNotaComplementoDifal"_s,
    u"FAplicaNotaComplementoFcp"_s,
    u"FValidaTransferenciaCredito"_s,
    u"FValidaRessarcimentoIcmsSt"_s,
    u"FValidaEntregaFutura"_s,
    u"FValidaDevolucaoSimbolica"_s,
    u"FValidaIcmsCfop5929"_s,
    u"PConfirmaCreditoDevolucaoVenda"_s,
    u"PConfirmaFinanceiroDevolucaoCompra"_s,
};

// Turns the kind's character into its position in the TpOperacao group: "2" gives 1, "A" gives 9
// and "E" gives 13. A character outside the list gives -1, which selects no kind, so a new kind
// must be added to the string in its screen order.
int indiceTipoVerificacao(const char* Tipo)
{
    return static_cast<int>(QStringLiteral("123456789ABCDE").indexOf(QLatin1String(Tipo)));
}

// A tab is the visible page while the fake holds it shown: each case starts
// with every tab behind another page.
// Its members are public: the cases' set-up lambdas change them.
class VerificacaoTipoOperacao : public TesteComBanco {
public:
    void SetUp() override
    {
        // Dropped here and again in TearDown so that parameters loaded by one test are not carried
        // into the next one, which has its own database.
        TParametrosBO::destruirInstancia();
        // The first digit gives ENTRADASAIDA: 1102 and 3949 start with 3 or less and get 0 for
        // entry, 5102 and 6932 get 1 for exit. A CFOP used by a new case should be added to this
        // list, since the table holds no others from this test.
        for (const char* c : {"1102", "1202", "1556", "1604", "2102", "3949", "5102", "5353", "6353", "6932"})
            banco.executar(u"INSERT INTO CFOP (CFOP, DESCRICAO, ENTRADASAIDA, PROCEDENCIA) VALUES ('%1', 'CFOP %1', "
                           u"%2, 0)"_s.arg(QLatin1String(c))
                               .arg(c[0] <= '3' ? 0 : 1));
        // The context is built with a null connection as a member of the fixture, so it has to
        // receive the real one before any check runs.
        contexto.Conexao = TConexao::getInstancia()->GetConexao();
        estado.Modo = u"I"_s;
        venda();
    }
    void TearDown() override { TParametrosBO::destruirInstancia(); }

    // A sale of kind "2" with the CFOP 5102 that passes every check.
    void venda()
    {
        // Assigning over the member clears whatever an earlier case left on the screen while
        // keeping the same object, so the context built around visao still points at it. The state
        // object, the conversions and the failure switches are not reset here.
        visao = VisaoCadTipoOPFalsa();
        // The code matters beyond being numeric: the conversions test and the PDV exchange test
        // both refer to '010' and depend on the sale carrying it.
        visao.DefinirTexto(u"CodOper"_s, u"010"_s);
        visao.DefinirTexto(u"Descricao"_s, u"VENDA"_s);
        tipo("2");
        // An edit holds two CFOPs of four characters around a slash, with blanks for an empty
        // place. "5102/    " is one CFOP, and "    /    " is none.
        visao.DefinirTexto(u"NOP"_s, u"5102/    "_s);
        visao.DefinirTexto(u"NOP2"_s, u"    /    "_s);
        visao.DefinirTexto(u"cmbNotasEspecificas"_s, u"(Nenhum)"_s);
        // These options are held as the texts "S" and "N", unlike the radio groups below, which
        // are set by index.
        for (const QString& sn : {u"AtualEst"_s, u"DevCmp"_s, u"DevVenda"_s, u"ICMS"_s})
            visao.DefinirTexto(sn, u"N"_s);
        // In these groups index 0 is yes and index 1 is no. Cases switch one on with
        // DefinirIndice(name, 0), so leaving a group out here would change what the passing sale
        // means.
        for (const QString& naoRadio : {u"GeraRec"_s, u"GeraPagar"_s, u"EntConsig"_s, u"DevolConsig"_s,
                                        u"SaidaConsig"_s, u"ConsigNaoVd"_s, u"FatConsig"_s, u"FatMercConsig"_s})
            visao.DefinirIndice(naoRadio, 1);
        visao.DefinirIndice(u"rgpParceiroTributario"_s, 0);
        // The tabs start hidden so that finding one current after a refusal shows that the chain
        // brought it forward.
        visao.ocultos = {u"TabDadInic"_s, u"TabComp"_s, u"TabIcmsStIpi"_s, u"TabSped"_s};
        // Disabled beforehand so that the accounting test can tell that OK enabled it.
        visao.Habilitar(u"TabLancContabeis"_s, false);
        // The logs are emptied last, after the screen is filled, so that what a case compares
        // comes from its own changes and its press of OK.
        rotinas.chamadas.clear();
        dialogos.limpar();
    }
    void tipo(const char* Tipo) { visao.DefinirIndice(u"TpOperacao"_s, indiceTipoVerificacao(Tipo)); }

    bool ok() { return verificacao.FPodeGravar(); }

    // The order of these members matters: contexto is built from visao and estado, cfops from
    // contexto and its two fakes, and verificacao from nearly all of them. Moving one above
    // something it is built from would hand its constructor an object not yet constructed.
    VisaoCadTipoOPFalsa visao;
    TEstadoCadTipoOP estado;
    TContextoCadTipoOP contexto{visao, estado, nullptr};
    RotinasCfopsAceitam rotinasCfops;
    PortaCfopsMuda porta;
    TCfopsTipoOperacao cfops{contexto, rotinasCfops, porta};
    // Starts with no choices held. GoogleTest builds a new fixture for each test, so choices put
    // here by one test do not reach another.
    operacoes::TConversoesCfopTipoOp conversoes;
    RotinasVerificacaoFalsas rotinas;
    TVerificacaoTipoOperacao verificacao{contexto, cfops, conversoes, rotinas};
    DialogosRoteirizados dialogos;
};

}  // namespace

TEST_F(VerificacaoTipoOperacao, OrdemDaCadeiaEParadaNaPrimeiraFalha)
{
    EXPECT_TRUE(ok());
    EXPECT_THAT(rotinas.chamadas, ElementsAreArray(kOrdemVenda));
    EXPECT_THAT(dialogos.textos(), IsEmpty());

    // With everything failing, the single name expected shows that the chain returned at its first
    // check instead of collecting failures.
    rotinas.todasFalham = true;
    rotinas.chamadas.clear();
    EXPECT_FALSE(ok());
    EXPECT_THAT(rotinas.chamadas, ElementsAre(u"ValidaEmpresa"_s));

    // Each check failing alone ends the chain right there; the two notices
    // at the end only inform.
    rotinas.todasFalham = false;
    for (qsizetype i = 0; i < kOrdemVenda.size(); ++i) {
        // Replaces the whole set, so exactly one name fails in each round. For i = 2 that is
        // ValidaContaUnica, and the list expected is the first three names, the failing one
        // included.
        rotinas.falham = {kOrdemVenda[i]};
        rotinas.chamadas.clear();
        // The two notices are the names starting with P. For them OK must still succeed and the
        // full list must be logged, even for the first notice, which has another after it.
        const bool aviso = kOrdemVenda[i].startsWith(u'P');
        EXPECT_EQ(ok(), aviso) << kOrdemVenda[i].toStdString();
        EXPECT_THAT(rotinas.chamadas, ElementsAreArray(aviso ? kOrdemVenda : kOrdemVenda.mid(0, i + 1)));
    }
}

// The checks that only some screens ask, each in its place.
TEST_F(VerificacaoTipoOperacao, ChecagensCondicionaisEmSeuLugar)
{
    // chamadas is a run of neighbouring calls, not the whole chain. Its first name is used to find
    // where the run starts, so it must be a name that appears once in the log.
    struct Caso {
        const char* nome;
        std::function<void(VerificacaoTipoOperacao&)> tela;
        QStringList chamadas;
    };
    const Caso casos[] = {
        {"freight note of kind B",
         [](VerificacaoTipoOperacao& t) {
             t.tipo("B");
             // The choice in the combo alone brings in the two freight checks, as rotinas.frete is
             // still false here.
             t.visao.DefinirTexto(u"cmbNotasEspecificas"_s, u"Nota de anulação de frete"_s);
         },
         {u"ValidaEmpresa"_s, u"FValidaCfopAnulacaoFrete"_s, u"FValidaNotaAnulacaoFrete"_s,
          u"FConfiguraRestituicaoIcmsSt"_s}},
        {"freight flag already set, kind B",
         [](VerificacaoTipoOperacao& t) {
             t.tipo("B");
             // The reverse of the case above: the combo stays at "(Nenhum)" and the flag alone
             // must bring in the same two checks at the same place.
             t.rotinas.frete = true;
         },
         {u"ValidaEmpresa"_s, u"FValidaCfopAnulacaoFrete"_s, u"FValidaNotaAnulacaoFrete"_s,
          u"FConfiguraRestituicaoIcmsSt"_s}},
        {"crediting of ICMS OP on kind A",
         [](VerificacaoTipoOperacao& t) {
             t.tipo("A");
             // Kind A is an entry, so the sale's 5102 is replaced by an entry CFOP to keep the
             // rest of the chain passing.
             t.visao.DefinirTexto(u"NOP"_s, u"1102/    "_s);
             t.visao.DefinirIndice(u"rdgNFAjusteIcmsStEst"_s, 8);
         },
         {u"FAplicaNotaComplementoFcp"_s, u"FConfiguraCreditamentoIcmsOP"_s, u"FValidaTransferenciaCredito"_s}},
        {"credit appropriation on kind D",
         [](VerificacaoTipoOperacao& t) {
             t.tipo("D");
             t.visao.DefinirTexto(u"NOP"_s, u"1102/    "_s);
             // Index 4 must reach the description check as true and index 5, in the next case, as
             // false. The digit in the logged name tells the two apart.
             t.visao.DefinirIndice(u"rdgNFAjusteIcmsStEst"_s, 4);
         },
         {u"FValidaDevolucaoSimbolica"_s, u"FConfirmaDescricaoCredito 1"_s, u"FValidaIcmsCfop5929"_s}},
        {"credit use on kind C",
         [](VerificacaoTipoOperacao& t) {
             t.tipo("C");
             t.visao.DefinirIndice(u"rdgNFAjusteIcmsStEst"_s, 5);
         },
         {u"FValidaDevolucaoSimbolica"_s, u"FConfirmaDescricaoCredito 0"_s, u"FValidaIcmsCfop5929"_s}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        venda();
        // Reset for each case because venda() leaves it alone. Otherwise the flag set by the
        // second case would add freight checks to those that follow.
        rotinas.frete = false;
        c.tela(*this);
        EXPECT_TRUE(ok());
        const qsizetype inicio = rotinas.chamadas.indexOf(c.chamadas.first());
        // A missing name gives -1, which cannot be used as the start of the slice. The ASSERT
        // leaves the whole test here, so the remaining cases do not run after such a failure.
        ASSERT_GE(inicio, 0);
        // Comparing a contiguous slice also proves that no other logged check came between the
        // expected ones. For kind D the description check must sit directly between
        // FValidaDevolucaoSimbolica and FValidaIcmsCfop5929.
        EXPECT_THAT(rotinas.chamadas.mid(inicio, c.chamadas.size()), ElementsAreArray(c.chamadas));
    }

    // The crediting notice does not stop the save; the description check
    // of the credit appropriation does, on the description.
    venda();
    tipo("A");
    visao.DefinirTexto(u"NOP"_s, u"1102/    "_s);
    visao.DefinirIndice(u"rdgNFAjusteIcmsStEst"_s, 8);
    // The check reports failure, yet OK must still succeed: unlike its neighbours in the chain,
    // its result is not a reason to refuse.
    rotinas.falham = {u"FConfiguraCreditamentoIcmsOP"_s};
    EXPECT_TRUE(ok());
    venda();
    tipo("D");
    visao.DefinirTexto(u"NOP"_s, u"1102/    "_s);
    visao.DefinirIndice(u"rdgNFAjusteIcmsStEst"_s, 4);
    rotinas.falham = {u"FConfirmaDescricaoCredito 1"_s};
    EXPECT_FALSE(ok());
    EXPECT_EQ(visao.AbaAtual(), u"TabDadInic"_s);
    EXPECT_EQ(visao.Focado(), u"Descricao"_s);

    // "ICMS" refused with the CFOPs 5929 and 6929: unchecked, on the code.
    venda();
    // Set to "S" first because the sale starts with "N". Without this the later comparison with
    // "N" would hold even if the chain changed nothing.
    visao.DefinirTexto(u"ICMS"_s, u"S"_s);
    rotinas.falham = {u"FValidaIcmsCfop5929"_s};
    EXPECT_FALSE(ok());
    EXPECT_EQ(visao.Texto(u"ICMS"_s), u"N"_s);
    EXPECT_EQ(visao.AbaAtual(), u"TabDadInic"_s);
    EXPECT_EQ(visao.Focado(), u"CodOper"_s);
}

// The checks OK owns: each case changes the passing sale and expects the
// warning, the tab made visible ("" none) and the control focused ("" none).
TEST_F(VerificacaoTipoOperacao, ChecagensDoOk)
{
    const QString umCfop = u"Para operações de entrada via documento próprio com apropriação de crédito do ativo "
                           u"permanente deverá ser informado apenas o primeiro CFOP com o código 1604."_s;
    // Messages are compared whole, so the \r breaks, the runs of spaces and the accents in these
    // texts are part of what is checked.
    const QString consignacao =
        u"A operação não pode ser \"Entrada de Mercadoria Consignada\" e \r\"Devolução de Consignação\" ao mesmo "
        u"tempo, ou \"Saída de Consignação\" e\r\"Devolução de Consignação Não Vendida\"."_s;
    const QString receberCompras =
        u"O sistema irá bloquear a gravação do tipo de operação, porque as        \rinformações de gerar receber e "
        u"devolução de compras estão habilitadas.  \rDesmarque uma das informações citadas para gravar!"_s;
    // Common opening of the four import complement messages. Each case adds the ending for the
    // option it breaks.
    const QString importacao = u"No caso de utilizar Nota de Complemento de Importação, "_s;
    const auto ativoPermanente = [](VerificacaoTipoOperacao& t, const QString& Nop, const QString& Nop2) {
        // This lives in estado, which venda() does not touch, so the loop below puts it back to
        // false before each case.
        t.estado.UsaNfe = true;
        t.tipo("A");
        t.visao.DefinirIndice(u"rdNfeComp"_s, 3);
        t.visao.DefinirTexto(u"NOP"_s, Nop);
        t.visao.DefinirTexto(u"NOP2"_s, Nop2);
    };
    // Builds a complement that passes, leaning on the sale for GeraPagar at no and AtualEst at
    // "N". Each refusal case calls it first and then spoils one field, since calling it afterwards
    // would overwrite NOP or ICMS again.
    const auto complementoImportacao = [](VerificacaoTipoOperacao& t) {
        t.tipo("D");
        t.visao.DefinirTexto(u"NOP"_s, u"3949/    "_s);
        t.visao.DefinirTexto(u"ICMS"_s, u"S"_s);
        t.visao.DefinirTexto(u"cmbNotasEspecificas"_s, u"Nota de Complemento de Importação"_s);
    };
    // An empty mensagem means that OK must succeed, and then aba, foco and limpo are not looked
    // at. In a refusal an empty aba or foco is itself checked: no tab may be opened or no control
    // focused.
    struct Caso {
        const char* nome;
        std::function<void(VerificacaoTipoOperacao&)> tela;
        QString mensagem;  // empty: the chain passes
        QString aba;
        QString foco;
        // The CFOP edit the refusal empties.
        QString limpo = {};
    };
    const Caso casos[] = {
        {"code not a number", [](auto& t) { t.visao.DefinirTexto(u"CodOper"_s, u"0A1"_s); },
         u"Codigo de operação inválido!"_s, u"TabDadInic"_s, u"CodOper"_s},
        {"fixed assets with 1604 and 1556", [&](auto& t) { ativoPermanente(t, u"1604/1556"_s, u"    /    "_s); },
         umCfop, {}, u"NOP"_s, u"NOP"_s},
        {"fixed assets with 1102",
         [&](auto& t) { ativoPermanente(t, u"1102/    "_s, u"    /    "_s); },
         u"Para operações de entrada via documento próprio com apropriação de crédito do ativo permanente o "
         u"primeiro CFOP deverá ser 1604."_s,
         {}, u"NOP"_s, u"NOP"_s},
        {"fixed assets with 1604 alone", [&](auto& t) { ativoPermanente(t, u"1604/    "_s, u"    /    "_s); }, {},
         {}, {}},
        {"CT-e 5353, 6353 and 6932",
         [](auto& t) {
             t.tipo("E");
             // The three CFOPs are spread over both edits, so the case covers the second place of
             // NOP and the first of NOP2 as well.
             t.visao.DefinirTexto(u"NOP"_s, u"5353/6353"_s);
             t.visao.DefinirTexto(u"NOP2"_s, u"6932/    "_s);
         },
         {}, {}, {}},
        {"CT-e 5102",
         [](auto& t) {
             t.tipo("E");
             // 6353 was accepted in the case before, which leaves 5102 as the reason for the
             // refusal: one wrong CFOP is enough. The edit keeps its text here, unlike in the
             // fixed asset cases.
             t.visao.DefinirTexto(u"NOP"_s, u"5102/6353"_s);
         },
         u"Existem CFOPs inválidos para emissão de CT-e."_s, {}, u"NOP"_s},
        {"blank description", [](auto& t) { t.visao.DefinirTexto(u"Descricao"_s, u"   "_s); },
         u"Descrição não pode ficar em branco!"_s, u"TabDadInic"_s, u"Descricao"_s},
        {"consigned entry and its return",
         [](auto& t) {
             t.visao.DefinirIndice(u"EntConsig"_s, 0);
             t.visao.DefinirIndice(u"DevolConsig"_s, 0);
         },
         consignacao, {}, {}},
        {"consigned exit and its unsold return",
         [](auto& t) {
             t.visao.DefinirIndice(u"SaidaConsig"_s, 0);
             t.visao.DefinirIndice(u"ConsigNaoVd"_s, 0);
         },
         consignacao, {}, {}},
        {"consignment billing with stock",
         [](auto& t) {
             t.visao.DefinirIndice(u"FatConsig"_s, 0);
             t.visao.DefinirTexto(u"AtualEst"_s, u"S"_s);
         },
         u"A operação não pode Atualizar Estoque e Faturar Consignação ao mesmo tempo!"_s, {}, u"AtualEst"_s},
        {"consigned goods billing with stock",
         [](auto& t) {
             t.visao.DefinirIndice(u"FatMercConsig"_s, 0);
             t.visao.DefinirTexto(u"AtualEst"_s, u"S"_s);
         },
         u"A operação não pode Atualizar Estoque e Faturar Mercadoria Consignada ao mesmo tempo!"_s, {},
         u"AtualEst"_s},
        {"purchase return with receivables",
         [](auto& t) {
             t.visao.DefinirTexto(u"DevCmp"_s, u"S"_s);
             t.visao.DefinirIndice(u"GeraRec"_s, 0);
         },
         receberCompras, {}, u"GeraRec"_s},
        {"purchase return with receivables locked",
         [](auto& t) {
             t.visao.DefinirTexto(u"DevCmp"_s, u"S"_s);
             t.visao.DefinirIndice(u"GeraRec"_s, 0);
             // A disabled control cannot take the focus, so the same refusal must land on DevCmp
             // instead of GeraRec.
             t.visao.Habilitar(u"GeraRec"_s, false);
         },
         receberCompras, {}, u"DevCmp"_s},
        {"service account without resale",
         [](auto& t) {
             t.tipo("4");
             t.visao.DefinirTexto(u"ContaServico"_s, u"3.1.01"_s);
             // The text of an account edit left blank still has its dots, so dots and spaces alone
             // must count as no account.
             t.visao.DefinirTexto(u"ContaRevenda"_s, u" . .  "_s);
         },
         u"No caso de informar uma conta de Serviço, informe também a conta de revenda."_s, u"TabSped"_s,
         u"ContaRevenda"_s},
        {"service account with accounts per branch",
         [](auto& t) {
             t.tipo("4");
             // The same service account without a resale account now passes, so this flag lifts
             // the demand made in the case before.
             t.estado.ContasPorFilial = true;
             t.visao.DefinirTexto(u"ContaServico"_s, u"3.1.01"_s);
         },
         {}, {}, {}},
        {"import complement with payables",
         [&](auto& t) {
             complementoImportacao(t);
             t.visao.DefinirIndice(u"GeraPagar"_s, 0);
         },
         importacao + u"a opçao Gera Contas a Pagar deve estar marcada como \"Não\"."_s, u"TabDadInic"_s,
         u"GeraPagar"_s},
        {"import complement with stock",
         [&](auto& t) {
             complementoImportacao(t);
             t.visao.DefinirTexto(u"AtualEst"_s, u"S"_s);
         },
         importacao + u"a opção Atualiza Estoque deve estar desmarcada."_s, u"TabComp"_s, u"AtualEst"_s},
        {"import complement without ICMS",
         [&](auto& t) {
             complementoImportacao(t);
             t.visao.DefinirTexto(u"ICMS"_s, u"N"_s);
         },
         importacao + u"a opção ICMS deve estar marcada."_s, u"TabIcmsStIpi"_s, u"ICMS"_s},
        {"import complement with 1102",
         [&](auto& t) {
             complementoImportacao(t);
             t.visao.DefinirTexto(u"NOP"_s, u"1102/    "_s);
         },
         importacao + u"o CFOP deverá ser o 3949."_s, u"TabDadInic"_s, u"NOP"_s},
        {"import complement as it should be", [&](auto& t) { complementoImportacao(t); }, {}, {}, {}},
        {"input destination with 1556 alone",
         [](auto& t) {
             t.tipo("9");
             t.visao.DefinirTexto(u"NOP"_s, u"1556/    "_s);
             // Index 0 is the sale's value. With index 1 a single CFOP is accepted, and the next
             // case differs from this one just by a second CFOP in the edit.
             t.visao.DefinirIndice(u"rgpParceiroTributario"_s, 1);
         },
         {}, {}, {}},
        {"input destination with two CFOPs",
         [](auto& t) {
             t.tipo("9");
             t.visao.DefinirTexto(u"NOP"_s, u"1556/1102"_s);
             t.visao.DefinirIndice(u"rgpParceiroTributario"_s, 1);
         },
         u"Atenção. Para operações cuja destinação da mercadoria seja diferente de ‘Revenda’ deverá ser indicado "
         u"apenas um CFOP correspondente à destinação. "_s,
         u"TabDadInic"_s, u"NOP"_s},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        venda();
        // These two belong to estado and outlive venda(), so they are put back before the case's
        // own set-up, which may turn them on.
        estado.ContasPorFilial = false;
        estado.UsaNfe = false;
        c.tela(*this);
        // Read after the set-up and before OK, so the comparison at the end is with what the case
        // typed, not with the sale's own CFOPs.
        const QString nop = visao.Texto(u"NOP"_s);
        const QString nop2 = visao.Texto(u"NOP2"_s);
        // Emptied just before OK so that a tab found afterwards was opened by the chain and an
        // empty name means that none was.
        visao.aba.clear();
        EXPECT_EQ(ok(), c.mensagem.isEmpty());
        if (c.mensagem.isEmpty()) {
            EXPECT_THAT(dialogos.textos(), IsEmpty());
            continue;
        }
        // Exactly one message is allowed, which also shows that the chain did not go on to warn
        // about something else after refusing.
        EXPECT_THAT(dialogos.textos(), ElementsAre(c.mensagem));
        EXPECT_EQ(visao.AbaAtual(), c.aba);
        EXPECT_EQ(visao.Focado(), c.foco);
        // The edit named in limpo must be empty and the other unchanged. For 1604/1556 the refusal
        // clears NOP and leaves NOP2 at its blanks, while a case with no limpo expects both as
        // typed.
        EXPECT_EQ(visao.Texto(u"NOP"_s), c.limpo == u"NOP"_s ? QString() : nop);
        EXPECT_EQ(visao.Texto(u"NOP2"_s), c.limpo == u"NOP2"_s ? QString() : nop2);
    }
}

// Past the description the accounting tab opens; a sales return stops
// generating receivables in the same press of OK.
TEST_F(VerificacaoTipoOperacao, DevolucaoDeVendasNaoGeraReceber)
{
    EXPECT_TRUE(ok());
    EXPECT_TRUE(visao.Habilitado(u"TabLancContabeis"_s));

    // The modes "I" and "A" turn GeraRec off with a notice, while "C" passes without touching the
    // screen.
    for (const char16_t* modo : {u"I", u"A", u"C"}) {
        venda();
        estado.Modo = QString::fromUtf16(modo);
        tipo("A");
        visao.DefinirTexto(u"NOP"_s, u"1202/    "_s);
        visao.DefinirTexto(u"DevVenda"_s, u"S"_s);
        // Starts at yes, so the 1 expected for "I" and "A" can come just from the chain, and the 0
        // for "C" shows that it was left alone.
        visao.DefinirIndice(u"GeraRec"_s, 0);
        const bool muda = estado.Modo != u"C"_s;
        EXPECT_TRUE(ok()) << estado.Modo.toStdString();
        EXPECT_EQ(visao.Indice(u"GeraRec"_s), muda ? 1 : 0);
        if (muda)
            EXPECT_THAT(dialogos.textos(),
                        ElementsAre(u"Para devolução de vendas o tipo de operação não gera receber."_s));
        else
            EXPECT_THAT(dialogos.textos(), IsEmpty());
    }
}

// Entry CFOP choices held for kind "9" must use the type's CFOPs: the
// choices' form opens through its button.
TEST_F(VerificacaoTipoOperacao, ConversoesCfopForaDaLista)
{
    tipo("9");
    visao.DefinirTexto(u"NOP"_s, u"1102/    "_s);
    // Hidden beforehand, yet the click is still expected: the refusal has to reach the choices
    // through this button whatever state the screen left it in.
    visao.Mostrar(u"btnConvCfopTpProduto"_s, false);
    // The held choice sends product type 01 to 2102, while the type itself lists 1102 alone, so
    // the choice is outside its CFOPs.
    conversoes.Conversoes() = operacoes::ConversoesDasLinhas(u"010"_s, {{u"01"_s, u"MERCADORIA"_s, u"2102"_s, {}}});
    EXPECT_FALSE(ok());
    EXPECT_THAT(dialogos.textos(), ElementsAre(operacoes::TConversoesCfopTipoOp::kMensagemCfopsForaDaLista));
    EXPECT_EQ(visao.AbaAtual(), u"TabDadInic"_s);
    EXPECT_THAT(visao.cliques, ElementsAre(u"btnConvCfopTpProduto"_s));

    // Once the CFOP is the type's, or in deletion, it passes.
    visao.DefinirTexto(u"NOP"_s, u"1102/2102"_s);
    EXPECT_TRUE(ok());
    // Returns to the list that was refused at first, so the success that follows is due to the
    // mode "E" and not to the CFOPs.
    visao.DefinirTexto(u"NOP"_s, u"1102/    "_s);
    estado.Modo = u"E"_s;
    EXPECT_TRUE(ok());
}

// The point of sale's exchange type is held only in alteration.
TEST_F(VerificacaoTipoOperacao, TrocaDoPdvSoNaAlteracao)
{
    // An UPDATE on an empty table changes nothing and reports no error, so a row is made first
    // when there is none.
    if (banco.valor("SELECT COUNT(*) FROM PARAFAT").toInt() == 0)
        banco.executar("INSERT INTO PARAFAT (TPOPTROCA) VALUES (NULL)");
    // '010' is the code venda() types, which makes the type on screen the one used for exchanges.
    banco.executar("UPDATE PARAFAT SET TPOPTROCA = '010'");
    // The fixture is in mode "I" here, so the same row and screen pass. Switching to "A" is the
    // one change before the refusal, which comes because the sale is of kind "2" and not a sales
    // return of kind "A".
    EXPECT_TRUE(ok());
    estado.Modo = u"A"_s;
    EXPECT_FALSE(ok());
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(u"Não será possível aplicar as alterações realizadas.\rEste tipo de operação está sendo "
                            u"usado como troca no PDV, e deve ser do tipo:\r\"A - Ent. Via Doc. Próprio\" e "
                            u"\"Devolução de Vendas\"."_s));
}

}  // namespace teste_registers_operations_verificacao_tipo_operacao_test
