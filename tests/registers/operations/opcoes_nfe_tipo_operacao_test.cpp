// The NF-e, PIS/COFINS and SPED options of the operation-type register on a
// fresh database: the non-contributor ST option by branch key, kind and
// CFOPs, the ICMS refusal with CFOP 5929/6929, the note options locked by
// the one in use, future delivery, the E316 code, the DAV lock, CFOPs
// missing from their register, the cash accounts and the tax-data partner.
#include "core/conexao/conexao.h"
#include "core/db/sql_connection.h"
#include "core/sessao/valores_login.h"
#include "params/faturamento/cdoperc.h"
#include "params/parametros_bo.h"
#include "registers/operations/estado_cad_tipo_op.h"
#include "registers/operations/opcoes_nfe_tipo_operacao.h"
#include "registers/operations/registro_tipo_operacao.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"
#include "support/sessao_teste.h"
#include "visao_cad_tipo_op_falsa.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_registers_operations_opcoes_nfe_tipo_operacao_test {

using namespace Qt::Literals::StringLiterals;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// The item of "&Tipo de Operação" of a kind letter.
int kindIndex(char Tipo)
{
    // The position in this string is the item number: '1' gives 0, '2' gives 1, 'A' gives 9, 'B'
    // gives 10 and 'E' gives 13. A character outside the string gives -1, so the order here has to
    // match the order of the items on the screen.
    return static_cast<int>(QStringLiteral("123456789ABCDE").indexOf(QLatin1Char(Tipo)));
}

// Takes the place of the screen routines that the options call. FValidaSaidaCampo answers from a
// flag a test can flip in mid-run, and AbrirVideoTreinamento only records the screen name it is
// given, so a test can compare the names afterwards.
class RotinasGravadas : public IRotinasOpcoesNfeTipoOperacao {
public:
    bool FValidaSaidaCampo() override { return validaSaida; }
    void AbrirVideoTreinamento(const QString& NomeTela) override { videos << NomeTela; }
    bool validaSaida = true;
    QStringList videos;
};

// The members are built in the order they are declared: visao and estado exist before contexto is
// made from them, and contexto and rotinas before opcoes. Moving opcoes or contexto up would hand
// them objects that are not yet constructed.
class OpcoesNfeTipoOperacao : public TesteComBanco {
protected:
    // The branch set here must be the '01' that chaveDaFilial and the inserts of the tests write,
    // or the rows would belong to another branch. The parameters instance is dropped first so that
    // a test does not start with values read by an earlier one.
    void SetUp() override
    {
        TParametrosBO::destruirInstancia();
        ValoresLogin().FilialLogada = u"01"_s;
    }
    // The parameters instance and the login values outlive the fixture, so both are reset here;
    // otherwise branch 01 and its keys would leak into the next test of the same process.
    void TearDown() override
    {
        TParametrosBO::destruirInstancia();
        ValoresLogin() = TValoresLogin{};
    }

    // Gives the branch one integer key. The old row is deleted first, so a test may call this
    // twice with the same key, as with 1 and then 2 for the ST option, and still leave a single
    // row. The delete goes by key name alone, without regard to the branch.
    void chaveDaFilial(const char* Chave, int Valor)
    {
        banco.executar(QStringLiteral("DELETE FROM PARADIVEMP WHERE ID_DESCRICAO = '%1'").arg(QLatin1String(Chave)));
        banco.executar(QStringLiteral("INSERT INTO PARADIVEMP (ID_CODEMPRESA, ID_DESCRICAO, TIPO, CAMPOINTEGER) "
                                      "VALUES ('01', '%1', 'I', %2)")
                           .arg(QLatin1String(Chave))
                           .arg(Valor));
        // The row was written behind the back of the parameters instance. Dropping it makes the
        // next use build a new one, which sees the value just stored.
        TParametrosBO::destruirInstancia();
    }
    void tipo(char Tipo) { visao.DefinirIndice(u"TpOperacao"_s, kindIndex(Tipo)); }

    SessaoDeTeste sessao{u"01"_s};
    VisaoCadTipoOPFalsa visao;
    TEstadoCadTipoOP estado;
    TContextoCadTipoOP contexto{visao, estado, TConexao::getInstancia()->GetConexao()};
    RotinasGravadas rotinas;
    TOpcoesNfeTipoOperacao opcoes{contexto, rotinas};
    DialogosRoteirizados dialogos;
};

}  // namespace

// Internal sales only: the first CFOP field starting with 5 (its second
// code blank or 5) and the second field blank or starting with 5, for a
// sale with ICMS on a branch whose key is 1.
TEST_F(OpcoesNfeTipoOperacao, IcmsStNaoContribuinteSoEmVendaInternaComAChaveDaFilial)
{
    // With the key at 1 throughout the table, a refusal in the loop can come only from the kind,
    // the ICMS box or the CFOP fields.
    chaveDaFilial("GERARICMSSTNAOCONTRIBUINTE", 1);
    struct Caso {
        char tipo;
        const char* icms;
        const char* nop;
        const char* nop2;
        bool permite;
    };
    // A CFOP field is two four-character codes around a slash, with spaces for a code not filled
    // in. Kinds 2 and 3 are accepted and kind 1 is refused with the same 5102. The row with ICMS
    // "N" and the one with no CFOP differ from accepted rows in that one point.
    const Caso casos[] = {
        {'2', "S", "6102/    ", "    /    ", false},  // 6102 alone
        {'2', "S", "5102/5405", "    /    ", true},   // 5102 and 5405
        {'3', "S", "5102/    ", "", true},
        {'2', "S", "5102/6108", "    /    ", false},  // its second code interstate
        {'2', "S", "5102/5405", "5403/    ", true},
        {'2', "S", "5102/5405", "6102/    ", false},  // second field starting with another digit
        {'1', "S", "5102/    ", "    /    ", false},
        {'2', "N", "5102/    ", "    /    ", false},
        {'2', "S", "    /    ", "    /    ", false},
    };
    for (const Caso& c : casos) {
        tipo(c.tipo);
        visao.DefinirTexto(u"ICMS"_s, QLatin1String(c.icms));
        visao.DefinirTexto(u"NOP"_s, QLatin1String(c.nop));
        visao.DefinirTexto(u"NOP2"_s, QLatin1String(c.nop2));
        EXPECT_EQ(opcoes.FPermiteIcmsStNaoContribuinte(), c.permite) << c.tipo << c.icms << c.nop << c.nop2;

        // The ICMS box opens the group and the box, or closes and clears it.
        visao.DefinirTexto(u"chkGerarIcmsStNaoContribuinte"_s, u"S"_s);
        // The box was marked just before the click, so a refused case must turn "S" into "N",
        // while an allowed case must keep the mark it had.
        opcoes.ICMSClick();
        EXPECT_EQ(visao.Habilitado(u"grpIcmsStNaoContribuinte"_s), c.permite) << c.nop;
        EXPECT_EQ(visao.Habilitado(u"chkGerarIcmsStNaoContribuinte"_s), c.permite) << c.nop;
        EXPECT_EQ(visao.Texto(u"chkGerarIcmsStNaoContribuinte"_s), c.permite ? u"S"_s : u"N"_s) << c.nop;
    }

    // The save writes the mark only while the rule allows it, whatever the
    // box's enabled state.
    TRegistroTipoOperacao registro(visao, TAmbienteTipoOperacao{});
    // The register gets the rule as a callback and not as a value, so PGrava can ask it about the
    // fields as they stand at the moment of the save. The lambda captures the fixture, which
    // outlives this local register.
    registro.DefinirPermiteIcmsStNaoContribuinte([this] { return opcoes.FPermiteIcmsStNaoContribuinte(); });
    // Both rounds leave the box marked and enabled by hand. The 0 expected for 6102 can therefore
    // come only from the rule, and 5102/5405 shows that the same box is stored as 1 when the rule
    // allows it.
    for (const auto& [nop, marca] : {std::pair{"6102/    ", 0}, std::pair{"5102/5405", 1}}) {
        tipo('2');
        visao.DefinirTexto(u"ICMS"_s, u"S"_s);
        visao.DefinirTexto(u"NOP"_s, QLatin1String(nop));
        visao.DefinirTexto(u"NOP2"_s, u"    /    "_s);
        visao.DefinirTexto(u"chkGerarIcmsStNaoContribuinte"_s, u"S"_s);
        visao.Habilitar(u"chkGerarIcmsStNaoContribuinte"_s, true);
        TCdoperc o;
        registro.PGrava(o, true);
        EXPECT_EQ(o.GetGeraIcmsStNaoContribuinte(), marca) << nop;
    }

    // Another value of the key, or none, closes it.
    tipo('2');
    visao.DefinirTexto(u"ICMS"_s, u"S"_s);
    visao.DefinirTexto(u"NOP"_s, u"5102/5405"_s);
    // Kind 2 with ICMS and 5102/5405 was accepted above with the key at 1, so only the change to 2
    // can turn the answer to false.
    chaveDaFilial("GERARICMSSTNAOCONTRIBUINTE", 2);
    EXPECT_FALSE(opcoes.FPermiteIcmsStNaoContribuinte());
    banco.executar("DELETE FROM PARADIVEMP");
    // This delete does not go through chaveDaFilial, so the instance has to be dropped by hand;
    // without that the answer could still rest on the value 2 read before.
    TParametrosBO::destruirInstancia();
    EXPECT_FALSE(opcoes.FPermiteIcmsStNaoContribuinte());
    // Nothing clears the dialogs in this test, so the empty list covers the rule, the clicks and
    // the saves alike: none of them may show a message.
    EXPECT_THAT(dialogos.textos(), IsEmpty());
}

// The refusal looks at both codes of both fields: the table puts 5929 second in the first field
// and 6929 second in the second field, and the click below has 5929 in first place. With ICMS
// unmarked the same 5102/5929 is accepted without a message.
TEST_F(OpcoesNfeTipoOperacao, Cfop5929Ou6929RecusaOIcms)
{
    const QString aviso =
        u"Atenção! \rPara a utilização dos \"CFOPs\" 5929 ou 6929, a opção ICMS deve ficar desmarcada."_s;
    struct Caso {
        const char* nop;
        const char* nop2;
        const char* icms;
        bool aceita;
    };
    const Caso casos[] = {
        {"5102/5929", "    /    ", "S", false},
        {"5102/    ", "1102/6929", "S", false},
        {"5102/5929", "    /    ", "N", true},
        {"5102/5405", "    /    ", "S", true},
    };
    for (const Caso& c : casos) {
        visao.DefinirTexto(u"NOP"_s, QLatin1String(c.nop));
        visao.DefinirTexto(u"NOP2"_s, QLatin1String(c.nop2));
        visao.DefinirTexto(u"ICMS"_s, QLatin1String(c.icms));
        // The expectation compares the whole list of messages, so one left from the previous case
        // would make an accepted case fail.
        dialogos.limpar();
        EXPECT_EQ(opcoes.FValidaIcmsCfop5929(), c.aceita) << c.nop << c.nop2 << c.icms;
        EXPECT_EQ(dialogos.textos(), c.aceita ? QStringList{} : QStringList{aviso}) << c.nop;
    }

    // Checking the box with such a CFOP unchecks it again on its tab.
    visao.DefinirTexto(u"NOP"_s, u"5929/    "_s);
    visao.DefinirTexto(u"ICMS"_s, u"S"_s);
    dialogos.limpar();
    // The click runs the same check as FValidaIcmsCfop5929 and shows the same text, but also
    // unmarks the box and moves the focus.
    opcoes.ICMSClick();
    EXPECT_EQ(visao.Texto(u"ICMS"_s), u"N"_s);
    // The tab must be focused before the control on it, and ElementsAre checks that order. The
    // list was not cleared in this test, so the exact match also shows that the direct calls to
    // FValidaIcmsCfop5929 above moved no focus.
    EXPECT_THAT(visao.focos, ElementsAre(u"TabIcmsStIpi"_s, u"ICMS"_s));
    EXPECT_THAT(dialogos.textos(), ElementsAre(aviso));
}

// An export or adjustment note locks the other note options; back on
// "Não Utiliza" they open again.
TEST_F(OpcoesNfeTipoOperacao, NotaDeExportacaoTravaAsOutrasOpcoesDaNFe)
{
    tipo('B');
    visao.DefinirIndice(u"rdgExportacao"_s, 1);
    // The export group must not lock itself: it is the one left open, because the user needs it to
    // go back to item 0 and release the others.
    opcoes.RdgExportacaoClick();
    for (const QString& c : {u"rdNfeComp"_s, u"chkInformarDeducaoBaseISS"_s, u"ckbDevSimbolica"_s,
                             u"rdgNFAjusteIcmsStEst"_s})
        EXPECT_FALSE(visao.Habilitado(c)) << c.toStdString();
    EXPECT_TRUE(visao.Habilitado(u"rdgExportacao"_s));

    visao.DefinirIndice(u"rdgExportacao"_s, 0);
    opcoes.RdgExportacaoClick();
    for (const QString& c : {u"rdNfeComp"_s, u"rdgExportacao"_s, u"chkInformarDeducaoBaseISS"_s,
                             u"ckbDevSimbolica"_s, u"rdgNFAjusteIcmsStEst"_s})
        EXPECT_TRUE(visao.Habilitado(c)) << c.toStdString();
    // The MG decree and the several-orders return are not kind B's.
    EXPECT_TRUE(visao.Habilitado(u"rdNfeApuracaoICMSST"_s));
    // Both controls are closed by hand before the call. If PHabilitaOpcoesNFe(true) opened them
    // for kind B, they would no longer be closed afterwards.
    visao.Habilitar(u"rdNfeApuracaoICMSST"_s, false);
    visao.Habilitar(u"chkDevVariosPedidos"_s, false);
    opcoes.PHabilitaOpcoesNFe(true);
    EXPECT_FALSE(visao.Habilitado(u"rdNfeApuracaoICMSST"_s));
    EXPECT_FALSE(visao.Habilitado(u"chkDevVariosPedidos"_s));

    // Kind C with "Restituição do ICMS" opens the company-data box.
    tipo('C');
    // Closed first, so that the open state expected below has to come from the call with kind C
    // and item 2 of the ICMS/ST/stock group.
    visao.Habilitar(u"chkClienteEmpresaNFe"_s, false);
    visao.DefinirIndice(u"rdgNFAjusteIcmsStEst"_s, 2);
    opcoes.PHabilitaOpcoesNFe(true);
    EXPECT_TRUE(visao.Habilitado(u"chkClienteEmpresaNFe"_s));
}

// Showing the tab in an alteration leaves open only the option in use.
TEST_F(OpcoesNfeTipoOperacao, AbaNFeNaAlteracaoDeixaSoAOpcaoEmUso)
{
    struct Caso {
        const char* nome;
        char tipo;
        int ajuste, exportacao, icmsStEstoque, mg;
        const char* devSimbolica;
        QStringList abertos;
    };
    const QStringList todos{u"rdNfeComp"_s, u"rdgExportacao"_s, u"chkInformarDeducaoBaseISS"_s,
                            u"ckbDevSimbolica"_s, u"rdgNFAjusteIcmsStEst"_s, u"chkClienteEmpresaNFe"_s};
    // The rows show which option wins when several are filled. The first has adjustment 1, export
    // 2, stock 3 and the symbolic return marked, yet only the adjustment stays open; with the
    // adjustment at 0 the export wins over the other two. The MG item is 0 in these rows and is
    // tried after the loop.
    const Caso casos[] = {
        {"adjustment note", 'B', 1, 2, 3, 0, "S", {u"rdNfeComp"_s}},
        {"export note", 'B', 0, 2, 3, 0, "S", {u"rdgExportacao"_s}},
        {"symbolic return", 'B', 0, 0, 0, 0, "S", {u"chkInformarDeducaoBaseISS"_s, u"ckbDevSimbolica"_s}},
        {"ICMS/ST/stock restitution", 'C', 0, 0, 2, 0, "N", {u"rdgNFAjusteIcmsStEst"_s, u"chkClienteEmpresaNFe"_s}},
        {"nothing in use", 'B', 0, 0, 0, 0, "N",
         {u"rdNfeComp"_s, u"rdgExportacao"_s, u"chkInformarDeducaoBaseISS"_s, u"ckbDevSimbolica"_s,
          u"rdgNFAjusteIcmsStEst"_s}},
    };
    for (const Caso& c : casos) {
        // Showing the tab closes controls, so a view shared between the cases would carry the
        // locks of one into the next. Only the connection and the recorded routines come from the
        // fixture.
        VisaoCadTipoOPFalsa v;
        TEstadoCadTipoOP e;
        e.Modo = u"A"_s;
        TContextoCadTipoOP ctx{v, e, contexto.Conexao};
        TOpcoesNfeTipoOperacao o(ctx, rotinas);
        v.DefinirIndice(u"TpOperacao"_s, kindIndex(c.tipo));
        v.DefinirIndice(u"rdNfeComp"_s, c.ajuste);
        v.DefinirIndice(u"rdgExportacao"_s, c.exportacao);
        v.DefinirIndice(u"rdgNFAjusteIcmsStEst"_s, c.icmsStEstoque);
        v.DefinirIndice(u"rdNfeApuracaoICMSST"_s, c.mg);
        v.DefinirTexto(u"ckbDevSimbolica"_s, QLatin1String(c.devSimbolica));
        // As the screen has them before: the company-data box closed, the
        // symbolic return open for kind B only.
        v.Habilitar(u"chkClienteEmpresaNFe"_s, false);
        // This start matters for the expected lists: the company-data box is closed beforehand, so
        // in the kind C row it is the tab that has to open it, and with nothing in use it must
        // simply stay closed.
        v.Habilitar(u"ckbDevSimbolica"_s, c.tipo == 'B');
        o.TabNFeShow();
        for (const QString& controle : todos)
            EXPECT_EQ(v.Habilitado(controle), c.abertos.contains(controle)) << c.nome << " " << controle.toStdString();
    }

    // Outside an alteration the tab changes nothing; the MG option keeps its
    // item when it is locked.
    VisaoCadTipoOPFalsa v;
    TEstadoCadTipoOP e;
    e.Modo = u"A"_s;
    TContextoCadTipoOP ctx{v, e, contexto.Conexao};
    TOpcoesNfeTipoOperacao o(ctx, rotinas);
    v.DefinirIndice(u"TpOperacao"_s, kindIndex('C'));
    v.DefinirIndice(u"rdNfeComp"_s, 1);
    v.DefinirIndice(u"rdNfeApuracaoICMSST"_s, 2);
    // The adjustment note is in use with item 1, so the MG group is locked; locking must not reset
    // its item 2, which would otherwise change a stored choice just by opening the tab.
    o.TabNFeShow();
    EXPECT_FALSE(v.Habilitado(u"rdNfeApuracaoICMSST"_s));
    EXPECT_EQ(v.Indice(u"rdNfeApuracaoICMSST"_s), 2);
    e.Modo = u"C"_s;
    // Opened by hand because the view has already been through a showing in alteration mode. The
    // adjustment note is still filled, so only the change of mode to "C" keeps the tab from
    // applying its locks.
    v.Habilitar(u"rdgExportacao"_s, true);
    o.TabNFeShow();
    EXPECT_TRUE(v.Habilitado(u"rdgExportacao"_s));
}

// Item 1, billing, and item 2, delivery, ask for opposite settings of stock, ICMS and receivable,
// and both accept only kinds 2 and 3. Item 0 asks for nothing. The check also acts on the screen:
// when it accepts item 1 or 2 it closes and unmarks NfVenda.
TEST_F(OpcoesNfeTipoOperacao, EntregaFuturaConfereTipoEstoqueIcmsEReceber)
{
    const QString recusaFaturamento =
        u"Foi identificado que o tipo de operação está configurado para \"Simples Faturamento (Venda)\", para isso "
        u"será necessário definir na aba \"Dados Iniciais\" a operação como \"Venda\" ou \"Revenda\" e a opção \"Gera "
        u"Receber\" como \"Sim\", na aba \"Complementos\" as opções \"Atualiza estoque\" e \"ICMS\" devem estar "
        u"desmarcadas."_s;
    const QString recusaRemessa =
        u"Foi identificado que o tipo de operação está configurado para \"Simples Remessa (Entrega)\", para isso será "
        u"necessário definir na aba \"Dados Iniciais\" a operação como \"Venda\" ou \"Revenda\" e a opção \"Gera "
        u"Receber\" como \"Não\", na aba \"Complementos\" a opção \"Atualiza estoque\" e \"ICMS\" devem estar "
        u"marcadas."_s;
    struct Caso {
        int opcao;
        char tipo;
        const char* estoque;
        const char* icms;
        int geraReceber;  // 0 "Sim", 1 "Não"
        bool aceita;
    };
    // The first row of items 2 and 1 is the accepted one, and the refused rows after it break one
    // condition at a time. For item 2, {'1', S, S, 1} fails by kind, {'3', N, S, 1} by stock,
    // {'2', S, N, 1} by ICMS and {'2', S, S, 0} because item 0 of GeraRec is "Sim".
    const Caso casos[] = {
        {2, '2', "S", "S", 1, true},  // delivery with stock, ICMS, no receivable
        {2, '1', "S", "S", 1, false},
        {2, '3', "N", "S", 1, false},
        {2, '2', "S", "N", 1, false},
        {2, '2', "S", "S", 0, false},
        {1, '3', "N", "N", 0, true},  // billing: receivable only
        {1, '4', "N", "N", 0, false},
        {1, '2', "S", "N", 0, false},
        {1, '2', "N", "N", 1, false},
        {0, '1', "S", "S", 0, true},
    };
    for (const Caso& c : casos) {
        tipo(c.tipo);
        visao.DefinirIndice(u"rdgFaturamentoEntregaFutura"_s, c.opcao);
        visao.DefinirTexto(u"AtualEst"_s, QLatin1String(c.estoque));
        visao.DefinirTexto(u"ICMS"_s, QLatin1String(c.icms));
        visao.DefinirIndice(u"GeraRec"_s, c.geraReceber);
        // NfVenda starts marked and open in each round; otherwise a lock left by an earlier
        // accepted case would hide whether this one set it.
        visao.DefinirTexto(u"NfVenda"_s, u"S"_s);
        visao.Habilitar(u"NfVenda"_s, true);
        visao.focos.clear();
        dialogos.limpar();
        EXPECT_EQ(opcoes.FValidaEntregaFutura(), c.aceita) << c.opcao << c.tipo << c.estoque << c.icms;
        if (!c.aceita) {
            // Any broken condition gives the full text for the chosen item, not a message for the
            // single option that is wrong. The focus then goes to the tab and the group where the
            // item was picked.
            EXPECT_THAT(dialogos.textos(), ElementsAre(c.opcao == 1 ? recusaFaturamento : recusaRemessa));
            EXPECT_THAT(visao.focos, ElementsAre(u"TabNFe"_s, u"rdgFaturamentoEntregaFutura"_s));
        } else {
            EXPECT_THAT(dialogos.textos(), IsEmpty());
            // Either item locks "Emissão de NF Venda para Entrega Futura" unchecked.
            EXPECT_EQ(visao.Habilitado(u"NfVenda"_s), c.opcao == 0) << c.opcao;
            EXPECT_EQ(visao.Texto(u"NfVenda"_s), c.opcao == 0 ? u"S"_s : u"N"_s) << c.opcao;
        }
    }

    // The click sets the options each item needs, only on the NF-e tab.
    tipo('2');
    // GeraRec starts at "Sim", which item 2 does not accept, so the 1 expected below has to be
    // written by the click.
    visao.DefinirIndice(u"GeraRec"_s, 0);
    visao.DefinirIndice(u"rdgFaturamentoEntregaFutura"_s, 2);
    visao.aba = u"TabComp"_s;
    dialogos.limpar();
    // The same click is tried on two tabs. On TabComp it must stay silent even though item 2 is
    // chosen; the notice and the settings come only once TabNFe is the current tab.
    opcoes.RdgFaturamentoEntregaFuturaClick();
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    visao.aba = u"TabNFe"_s;
    opcoes.RdgFaturamentoEntregaFuturaClick();
    EXPECT_EQ(visao.Texto(u"AtualEst"_s), u"S"_s);
    EXPECT_EQ(visao.Texto(u"ICMS"_s), u"S"_s);
    EXPECT_EQ(visao.Indice(u"GeraRec"_s), 1);
    // This is an ASSERT because the next line indexes the list; with no message it would read past
    // its end.
    ASSERT_EQ(dialogos.textos().size(), 1);
    EXPECT_TRUE(dialogos.textos()[0].startsWith(u"Ao emitir uma nota com este tipo de operação, será necessário"_s));
    EXPECT_FALSE(visao.Habilitado(u"NfVenda"_s));
}

// The stored code's first three characters choose the item; the record
// display uses the same rule.
TEST_F(OpcoesNfeTipoOperacao, RegistroE316PeloCodigoGravado)
{
    // "090" and "90" both lead to item 4, so a code stored without its leading zero is still
    // recognised. Codes that match no item, such as "099" and "ABC", fall back to item 0.
    const std::pair<const char*, int> casos[] = {
        {"", 0}, {"   ", 0}, {"000", 1}, {"003", 2}, {"006", 3}, {"090", 4}, {"90", 4}, {"099", 0}, {"ABC", 0},
    };
    for (const auto& [codigo, indice] : casos)
        EXPECT_EQ(TOpcoesNfeTipoOperacao::FIndiceRegistroE316(QLatin1String(codigo)), indice) << codigo;

    TRegistroTipoOperacao registro(visao, TAmbienteTipoOperacao{});
    TCdoperc o;
    o.SetRegistroE316(u"090"_s);
    registro.PMostraDados(o);
    EXPECT_EQ(visao.Indice(u"cmbRegE316"_s), 4);
    // The second display follows one that left the combo at 4. A record without a code must bring
    // it back to 0, or the screen would show the previous record's choice.
    o.SetRegistroE316(QString());
    registro.PMostraDados(o);
    EXPECT_EQ(visao.Indice(u"cmbRegE316"_s), 0);
}

// Kinds 1, 2 and E force the box: it is marked and locked even when the caller asks to enable it.
// For kinds 3, A and C the argument decides the enabled state and the mark is left alone.
TEST_F(OpcoesNfeTipoOperacao, NaoAbateIcmsForcadoForaDosTiposQueOAceitam)
{
    struct Caso {
        char tipo;
        bool habilita;
        bool habilitado;
        const char* marcado;
    };
    const Caso casos[] = {
        {'1', true, false, "S"}, {'2', true, false, "S"}, {'E', true, false, "S"},
        {'3', true, true, "N"},  {'A', false, false, "N"}, {'C', true, true, "N"},
    };
    for (const Caso& c : casos) {
        tipo(c.tipo);
        // The box is unmarked before the call, so an "S" afterwards can only be the forced mark.
        visao.DefinirTexto(u"chkPisCofinsIncideICMS"_s, u"N"_s);
        opcoes.PHabilitaNaoAbateIcmsPisCofins(c.habilita);
        EXPECT_EQ(visao.Habilitado(u"chkPisCofinsIncideICMS"_s), c.habilitado) << c.tipo;
        EXPECT_EQ(visao.Texto(u"chkPisCofinsIncideICMS"_s), QLatin1String(c.marcado)) << c.tipo;
    }

    // Unchecking it while altering on its tab tells about referenced processes.
    estado.Modo = u"A"_s;
    visao.aba = u"TabPisCofins"_s;
    visao.Habilitar(u"chkPisCofinsIncideICMS"_s, true);
    // The box is still "N" from the last case. The first click, in mode "A", must give the notice
    // and the second, in mode "C", must not; the single message counted below covers both.
    opcoes.ChkPisCofinsIncideICMSClick();
    estado.Modo = u"C"_s;
    opcoes.ChkPisCofinsIncideICMSClick();
    ASSERT_EQ(dialogos.mensagens().size(), 1);
    EXPECT_EQ(dialogos.mensagens()[0].titulo, u"Informação"_s);
    EXPECT_TRUE(dialogos.textos()[0].startsWith(u"Ao desmarcar o parâmetro ''Não abate ICMS da Base de Cálculo''"_s));
}

// The DAV or pre-sale type of a branch that uses the DAV keeps its stock
// and sales options: told once per row.
TEST_F(OpcoesNfeTipoOperacao, TipoDoDavTravaEstoqueEVendasUmaVezPorLinha)
{
    banco.executar("INSERT INTO PARAMDAV (CODEMPRESA, TPODAV, TPOPREVENDA) VALUES ('01', '005', '007')");
    chaveDaFilial("UTILIZADAV", 1);
    // Either column of PARAMDAV is enough: 005 matches TPODAV and 007 matches TPOPREVENDA. 006 is
    // in neither.
    const std::pair<const char*, bool> casos[] = {{"005", true}, {"007", true}, {"006", false}, {"", false}};
    for (const auto& [codigo, dav] : casos) {
        visao.DefinirTexto(u"CodOper"_s, QLatin1String(codigo));
        EXPECT_EQ(opcoes.FOperacaoDoDAV(), dav) << codigo;
    }

    visao.DefinirTexto(u"CodOper"_s, u"005"_s);
    // The first call locks the options and warns. AtualEst is then opened by hand, and it staying
    // open after the second call shows that the call did nothing for the same row, while MapaVenda
    // still has the lock of the first.
    opcoes.PVerificaOperacaoDAV();
    visao.Habilitar(u"AtualEst"_s, true);
    opcoes.PVerificaOperacaoDAV();
    EXPECT_TRUE(visao.Habilitado(u"AtualEst"_s));
    EXPECT_FALSE(visao.Habilitado(u"MapaVenda"_s));
    ASSERT_EQ(dialogos.mensagens().size(), 1);
    EXPECT_EQ(dialogos.mensagens()[0].tipo, TipoMensagem::Alerta);
    EXPECT_EQ(dialogos.mensagens()[0].titulo, u"Alerta"_s);
    // Releasing the check lets it run again for the same code: the lock returns to AtualEst and a
    // second message is shown. A caller that moves to another row needs this call, or the row
    // would not be checked.
    opcoes.PLiberaVerificacaoDAV();
    opcoes.PVerificaOperacaoDAV();
    EXPECT_FALSE(visao.Habilitado(u"AtualEst"_s));
    EXPECT_EQ(dialogos.mensagens().size(), 2);

    // A branch that does not use the DAV has no such type.
    chaveDaFilial("UTILIZADAV", 0);
    // The code is still 005 and the PARAMDAV row is still there, so only the branch key at 0 can
    // make the answer false.
    EXPECT_FALSE(opcoes.FOperacaoDoDAV());
}

// The codes of both fields are looked up and the missing ones gathered into a single message, in
// field order. Of 5102, 5999, 6999 and 5405, the two in the table pass and the message names
// "5999, 6999".
TEST_F(OpcoesNfeTipoOperacao, CfopsForaDoCadastroSaoAvisados)
{
    banco.executar("INSERT INTO CFOP (CFOP, DESCRICAO) VALUES ('5102', 'VENDA')");
    banco.executar("INSERT INTO CFOP (CFOP, DESCRICAO) VALUES ('5405', 'VENDA ST')");
    // The text is compared whole, so the run of spaces before the first \r and the line of 99
    // spaces are part of what is expected.
    const auto aviso = [](const QString& Codigos) {
        return u"A Natureza de Operação (CFOP) \""_s + Codigos
               + u"\" não está(ão) cadastrada(s),                  \rpor isso não pode ser utilizada. Favor utilizar "
                 u"uma natureza de operação que já esteja cadastrada. \r"_s
               + QString(99, u' ') + u"\rCaso necessário, entre em : Cadastro -> Produtos -> Dados Tributários -> "
                                     u"CFOP -> CFOP ."_s;
    };
    visao.DefinirTexto(u"NOP"_s, u"5102/5999"_s);
    visao.DefinirTexto(u"NOP2"_s, u"6999/5405"_s);
    EXPECT_FALSE(opcoes.FValidaCfopCadastrado());
    EXPECT_THAT(dialogos.textos(), ElementsAre(aviso(u"5999, 6999"_s)));
    // With a missing code in both fields the focus ends on the second one. Once that field is
    // hidden it ends on the first, as checked below.
    EXPECT_EQ(visao.foco, u"NOP2"_s);

    // A hidden second field is not looked at.
    dialogos.limpar();
    visao.Mostrar(u"NOP2"_s, false);
    EXPECT_FALSE(opcoes.FValidaCfopCadastrado());
    EXPECT_THAT(dialogos.textos(), ElementsAre(aviso(u"5999"_s)));
    EXPECT_EQ(visao.foco, u"NOP"_s);

    dialogos.limpar();
    // The second code is blank and must not count as missing. NOP2 still holds 6999, but it is
    // still hidden, so the check passes.
    visao.DefinirTexto(u"NOP"_s, u"5102/    "_s);
    EXPECT_TRUE(opcoes.FValidaCfopCadastrado());
    EXPECT_THAT(dialogos.textos(), IsEmpty());
}

// Seven-character accounts only, debit ones unless the NF parameters take
// both natures; a code outside the list is refused and cleared.
TEST_F(OpcoesNfeTipoOperacao, ContaCaixaDaListaDeContasAnaliticas)
{
    // Two of these four accounts must stay out of the first list: 1101002 because it is a credit
    // account and 11010 because it has only five characters.
    banco.executar("INSERT INTO PCONTAS (CONTACX, DESCRICAO, DC) VALUES ('1101001', 'CAIXA LOJA', 'D')");
    banco.executar("INSERT INTO PCONTAS (CONTACX, DESCRICAO, DC) VALUES ('1101002', 'BANCO', 'C')");
    banco.executar("INSERT INTO PCONTAS (CONTACX, DESCRICAO, DC) VALUES ('1101003', 'A RECEBER', 'D')");
    banco.executar("INSERT INTO PCONTAS (CONTACX, DESCRICAO, DC) VALUES ('11010', 'CAIXAS', 'D')");
    // The row inserted next must be the only one, so that the setting read is 'N' and not that of
    // a row already in the table.
    banco.executar("DELETE FROM PARANF");
    banco.executar("INSERT INTO PARANF (CONTASDEBCREDENTPROD) VALUES ('N')");
    opcoes.PCarregaContasCaixa();
    // The order is by description, not by code: A RECEBER, 1101003, is item 0 and CAIXA LOJA,
    // 1101001, is item 1. The item numbers used below rest on this.
    EXPECT_THAT(visao.Itens(u"MostraContaCxa"_s), ElementsAre(u"A RECEBER"_s, u"CAIXA LOJA"_s));

    // The edit takes the code with dots while the table stores it without them. 11.01.001 has to
    // find 1101001, which is item 1.
    visao.DefinirTexto(u"ContaCxa"_s, u"11.01.001"_s);
    opcoes.ContaCxaChange();
    EXPECT_EQ(visao.Indice(u"MostraContaCxa"_s), 1);
    EXPECT_TRUE(opcoes.FValidaContaCaixa());
    // Picking in the focused lookup writes its code.
    visao.Focar(u"MostraContaCxa"_s);
    visao.DefinirIndice(u"MostraContaCxa"_s, 0);
    opcoes.MostraContaCxaClick();
    EXPECT_EQ(visao.Texto(u"ContaCxa"_s), u"1101003"_s);

    visao.DefinirTexto(u"ContaCxa"_s, u"11.01.002"_s);
    // 1101002 does exist in PCONTAS, but as a credit account it was not loaded. The check goes by
    // the loaded list, so the list must be filled before it is called.
    EXPECT_FALSE(opcoes.FValidaContaCaixa());
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Conta caixa não cadastrada ou inválida."_s));
    EXPECT_EQ(visao.foco, u"ContaCxa"_s);
    EXPECT_EQ(visao.Texto(u"ContaCxa"_s), QString());
    // A closed edit is not checked.
    visao.DefinirTexto(u"ContaCxa"_s, u"11.01.002"_s);
    visao.Habilitar(u"ContaCxa"_s, false);
    EXPECT_TRUE(opcoes.FValidaContaCaixa());

    // The change is made directly in the table, so the parameters instance is dropped and the list
    // loaded again. BANCO now comes in, while the five-character account stays out.
    banco.executar("UPDATE PARANF SET CONTASDEBCREDENTPROD = 'S'");
    TParametrosBO::destruirInstancia();
    opcoes.PCarregaContasCaixa();
    EXPECT_THAT(visao.Itens(u"MostraContaCxa"_s), ElementsAre(u"A RECEBER"_s, u"BANCO"_s, u"CAIXA LOJA"_s));
}

// The branch needs a row with both a partner other than 0 and an operation type that is not blank
// or null; lacking either one, the answer is false, as it is with no row.
TEST_F(OpcoesNfeTipoOperacao, ParceiroTributarioComParceiroETipoDeOperacao)
{
    EXPECT_FALSE(opcoes.FUtilizaParceiroTributario());  // no row for the branch
    struct Caso {
        int parceiro;
        const char* codOper;
        bool utiliza;
    };
    // The type is written as an SQL literal, quotes included, so that the same statement can also
    // store a real NULL.
    const Caso casos[] = {{1, "'001'", true}, {1, "'   '", false}, {1, "NULL", false}, {0, "'001'", false}};
    for (const Caso& c : casos) {
        banco.executar("DELETE FROM PARCEIROTRIBUTARIO");
        banco.executar(QStringLiteral("INSERT INTO PARCEIROTRIBUTARIO "
                                      "(CODEMPRESA, CODIGO_PARCEIRO_TRIBUTARIO, CODOPER) VALUES ('01', %1, %2)")
                           .arg(c.parceiro)
                           .arg(QLatin1String(c.codOper)));
        // The loop rewrites the row without dropping the parameters instance, so the answer has to
        // follow the table as it is now.
        EXPECT_EQ(opcoes.FUtilizaParceiroTributario(), c.utiliza) << c.parceiro << c.codOper;
    }
}

TEST_F(OpcoesNfeTipoOperacao, GeraReceberRecusadoEmDevolucaoDeVendaEEmRessarcimentoDeIcmsSt)
{
    const QString devolucao = u"Para devolução de vendas o tipo de operação não gera receber."_s;
    const QString ressarcimento = u"Não é permitido gerar contas a receber para nota de ressarcimento de ICMS-ST."_s;
    struct Caso {
        const char* modo;
        char tipo;
        const char* devVenda;
        int ajusteIcmsSt;
        QStringList mensagens;
    };
    // Modes "I" and "A" are checked and "C" is not: the sales return of the first row is refused
    // in "I" and let through in "C". For kind C, item 6 of the adjustment group is refused and
    // item 5 is accepted.
    const Caso casos[] = {
        {"I", '2', "S", 0, {devolucao}},
        {"A", 'C', "N", 6, {ressarcimento}},
        {"I", 'C', "N", 5, {}},
        {"C", '2', "S", 0, {}},
    };
    for (const Caso& c : casos) {
        estado.Modo = QLatin1String(c.modo);
        tipo(c.tipo);
        visao.DefinirTexto(u"CodOper"_s, u"010"_s);
        visao.DefinirTexto(u"NOP"_s, u"5603/    "_s);
        visao.DefinirTexto(u"DevVenda"_s, QLatin1String(c.devVenda));
        visao.DefinirIndice(u"rdgNFAjusteIcmsStEst"_s, c.ajusteIcmsSt);
        // GeraRec starts at 0, "Sim", as if just picked. A refusal must move it to 1, "Não", and
        // an accepted case must leave it at 0.
        visao.DefinirIndice(u"GeraRec"_s, 0);
        dialogos.limpar();
        opcoes.GeraRecClick();
        EXPECT_EQ(dialogos.textos(), c.mensagens) << c.modo << c.tipo;
        EXPECT_EQ(visao.Indice(u"GeraRec"_s), c.mensagens.isEmpty() ? 0 : 1) << c.modo << c.tipo;
    }
}

// The questions before the save: Yes sets the option they name.
TEST_F(OpcoesNfeTipoOperacao, PerguntasDeCreditoEFinanceiroDasDevolucoes)
{
    tipo('A');
    visao.DefinirTexto(u"DevVenda"_s, u"S"_s);
    visao.DefinirTexto(u"chUsaFormaDePagamento"_s, u"N"_s);
    // The answers are used up in the order they are queued: the first call gets No and leaves the
    // option at "N", the second gets Yes and sets it to "S". The third call finds it set and asks
    // nothing, hence two messages for three calls.
    dialogos.responder(false).responder(true);
    opcoes.PConfirmaCreditoDevolucaoVenda();
    EXPECT_EQ(visao.Texto(u"chUsaFormaDePagamento"_s), u"N"_s);
    opcoes.PConfirmaCreditoDevolucaoVenda();
    EXPECT_EQ(visao.Texto(u"chUsaFormaDePagamento"_s), u"S"_s);
    opcoes.PConfirmaCreditoDevolucaoVenda();  // nothing more to ask
    ASSERT_EQ(dialogos.textos().size(), 2);
    EXPECT_TRUE(dialogos.textos()[0].endsWith(u"estiver marcada. \rDeseja gerar crédito?"_s));

    dialogos.limpar();
    tipo('B');
    visao.DefinirTexto(u"DevCmp"_s, u"S"_s);
    // Item 2 is the starting point for the question, and the Yes queued below has to move the
    // group to item 0.
    visao.DefinirIndice(u"RgAbFinDevNF"_s, 2);
    dialogos.responder(true);
    opcoes.PConfirmaFinanceiroDevolucaoCompra();
    EXPECT_EQ(visao.Indice(u"RgAbFinDevNF"_s), 0);
    ASSERT_EQ(dialogos.textos().size(), 1);
    EXPECT_TRUE(dialogos.textos()[0].endsWith(u"\"Gerar crédito\".\rDeseja gerar financeiro?"_s));
}

TEST_F(OpcoesNfeTipoOperacao, DescricaoEmBrancoRecusadaAoSairComEnter)
{
    estado.UltimaTecla = Qt::Key_Return;
    // The description is blank and Enter was the last key, yet nothing is shown while the exit
    // routine says no: its answer comes before the check of the field.
    rotinas.validaSaida = false;
    opcoes.DescricaoExit();
    EXPECT_THAT(dialogos.textos(), IsEmpty());

    rotinas.validaSaida = true;
    opcoes.DescricaoExit();
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Descrição não pode ficar em branco!"_s));
    EXPECT_THAT(visao.focos, ElementsAre(u"TabDadInic"_s, u"Descricao"_s));
    // The refusal also clears the last key, so the same Enter does not count again at the next
    // exit.
    EXPECT_EQ(estado.UltimaTecla, 0);

    dialogos.limpar();
    // The description is still blank and the exit is allowed again; leaving with Tab instead of
    // Enter is what keeps the message away.
    estado.UltimaTecla = Qt::Key_Tab;
    opcoes.DescricaoExit();
    EXPECT_THAT(dialogos.textos(), IsEmpty());
}

// The producer counter-note, the purchase-return finance, the commission
// notice and the training video.
TEST_F(OpcoesNfeTipoOperacao, OpcoesMenoresDosDadosIniciaisEComplementos)
{
    // While the counter-note is marked both return options are locked, and unmarking it must open
    // them again.
    visao.DefinirTexto(u"chkContraNotaProdutorRural"_s, u"S"_s);
    opcoes.ChkContraNotaProdutorRuralClick();
    EXPECT_FALSE(visao.Habilitado(u"DevCmp"_s));
    EXPECT_FALSE(visao.Habilitado(u"DevVenda"_s));
    visao.DefinirTexto(u"chkContraNotaProdutorRural"_s, u"N"_s);
    opcoes.ChkContraNotaProdutorRuralClick();
    EXPECT_TRUE(visao.Habilitado(u"DevCmp"_s));
    EXPECT_TRUE(visao.Habilitado(u"DevVenda"_s));

    visao.DefinirTexto(u"CbAbateOutrasDespesasDevCompra"_s, u"S"_s);
    // Item 1 both unmarks and closes the other-expenses box, so a mark cannot stay behind in a
    // control the user can no longer reach. Item 0 opens it again.
    visao.DefinirIndice(u"RgAbFinDevNF"_s, 1);
    opcoes.RgAbFinDevNFClick();
    EXPECT_EQ(visao.Texto(u"CbAbateOutrasDespesasDevCompra"_s), u"N"_s);
    EXPECT_FALSE(visao.Habilitado(u"CbAbateOutrasDespesasDevCompra"_s));
    visao.DefinirIndice(u"RgAbFinDevNF"_s, 0);
    opcoes.RgAbFinDevNFClick();
    EXPECT_TRUE(visao.Habilitado(u"CbAbateOutrasDespesasDevCompra"_s));

    // The dialogs are not cleared in this test, so the single text expected also shows that the
    // clicks above gave no message.
    opcoes.BtnInfoComissaoClick();
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(u"O parâmetro \"Considerar em Comissão\" foi desabilitado porque esse Tipo de "
                            u"Operação\restá vinculado às configurações da rotina de \"Lançamento de Troca\"."_s));
    // The button passes the screen's name to the routines, which is what the video is looked up
    // by; here it is only recorded.
    opcoes.BtnVideoTreiClick();
    EXPECT_THAT(rotinas.videos, ElementsAre(u"CADTPOP"_s));
}

}  // namespace teste_registers_operations_opcoes_nfe_tipo_operacao_test
