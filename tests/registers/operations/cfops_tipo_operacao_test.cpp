// The CFOP codes of the operation-type register on a fresh database with the
// CFOP rows each test inserts: the checks of the two CFOP edits against the
// register, the kind and each other, the coupon and freight-annulment
// documents, the return advice, the export note, the CT-e list and the
// button that opens the CFOP register.
#include "core/conexao/conexao.h"
#include "core/sessao/valores_login.h"
#include "registers/operations/cfops_tipo_operacao.h"
#include "registers/operations/estado_cad_tipo_op.h"
#include "registers/operations/visao_cad_tipo_op_falsa.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_registers_operations_cfops_tipo_operacao_test {

using namespace Qt::Literals::StringLiterals;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// The expected texts are compared whole with what the dialogs showed, so spacing, accents and the
// \r line breaks are part of them.
const QString kCupom =
    u"O tipo de operação para nota referenciando cupom fiscal ou nota fiscal de cupom eletrônico (NFCE) deve ter "
    u"apenas o CFOP 5929 ou 6929.\rDessa forma, não será permitido o uso desses dois CFOPs juntamente com outros. "
    u"\rPor favor, utilize o CFOP 5929 ou 6929 num tipo de operação em que esse seja o único CFOP a ser utilizado."_s;
// These messages differ by the place of the code (first, second or third) and by the side: sales
// kinds want 5 to 7 and entry kinds 1 to 3.
const QString kPrimeiroVenda = u"Primeiro CFOP inválido! \rOperações de venda CFOP deve iniciar com 5,6 ou 7."_s;
const QString kPrimeiroEntrada = u"Primeiro CFOP inválido! \rOperações de entrada CFOP deve iniciar com 1,2 ou 3."_s;
const QString kSegundoVenda = u"Segundo CFOP inválido! \rOperações de venda CFOP deve iniciar com 5,6 ou 7."_s;
const QString kTerceiroVenda = u"Terceiro CFOP inválido! \rOperações de venda CFOP deve iniciar com 5,6 ou 7."_s;
const QString kTerceiroEntrada =
    u"Terceiro CFOP inválido! \rOperações de entrada CFOP deve iniciar com 1,2 ou 3."_s;
// Shown when codes are typed in the second edit while the first still has room.
const QString kAcima = u"Caso deseje entrar com dois ou mais CFOPs, utilize o campo acima."_s;
const QString kCte = u"Existem CFOPs inválidos para emissão de CT-e."_s;

// The other topics' routines: each answers what the test set and records
// that it ran.
class RotinasCfopsFalsas : public IRotinasCfopsTipoOperacao {
public:
    // Records the four codes with a bar between them and keeps the blanks, so a test sees how the
    // two edits were split: "1949|    |1102|    ".
    bool FValidaCfopCreditoIcms(const QString& C1, const QString& C2, const QString& C3, const QString& C4) override
    {
        chamadas << u"FValidaCfopCreditoIcms %1|%2|%3|%4"_s.arg(C1, C2, C3, C4);
        return credito;
    }
    // Reading the flag is not recorded, so the lists the tests compare show only the changes to it
    // and the rules that were run.
    bool NotaAnulacaoFrete() const override { return frete; }
    // The value is kept as well as recorded, so a flag switched on in one step is still on in the
    // next unless the test puts it back.
    void SetNotaAnulacaoFrete(bool Valor) override
    {
        chamadas << u"SetNotaAnulacaoFrete %1"_s.arg(Valor ? 1 : 0);
        frete = Valor;
    }
    // The comma records the call first and then returns the answer the test set; the two rules
    // below use the same form.
    bool FValidaCfopAnulacaoFrete() override { return chamadas << u"FValidaCfopAnulacaoFrete"_s, cfopFrete; }
    bool FAplicaNotaComplementoDifal() override { return chamadas << u"FAplicaNotaComplementoDifal"_s, true; }
    bool FValidaCfopAjusteIcmsSt() override { return chamadas << u"FValidaCfopAjusteIcmsSt"_s, ajuste; }

    // By default every rule agrees and the freight note is off, so a refusal comes from the CFOP
    // checks themselves unless a test changes one of these.
    bool credito = true;
    bool frete = false;
    bool cfopFrete = true;
    bool ajuste = true;
    QStringList chamadas;
};

// Turns a kind into its position in the list of the TpOperacao field: "1" is 0, "9" is 8, "A" is 9
// and "E" is 13.
int indiceTipo(const char* Tipo)
{
    return static_cast<int>(QStringLiteral("123456789ABCDE").indexOf(QLatin1String(Tipo)));
}

// Stands in for opening the CFOP register window and counts how often it was asked for.
class PortaCfopsFalsa : public IPortaCfopsTipoOperacao {
public:
    void AbrirCadastroCfop() override { ++aberturas; }
    int aberturas = 0;
};

// A tab is the visible page while the fake holds it shown; each case starts
// with "Dados Iniciais" behind another page.
class CfopsTipoOperacao : public TesteComBanco {
protected:
    void SetUp() override
    {
        // 5999 is left out because the tests use it as the unregistered code. 8102 and 9102 are
        // registered so that they get past that check and reach the rule on the first digit. Codes
        // starting with 1 to 3 are stored as entries (0), the rest as exits (1).
        for (const char* c : {"1102", "1202", "1556", "1604", "1949", "2102", "5102", "5206", "5353", "5405", "5929",
                              "6102", "6206", "6353", "6929", "6932", "8102", "9102"})
            banco.executar(u"INSERT INTO CFOP (CFOP, DESCRICAO, ENTRADASAIDA, PROCEDENCIA) VALUES ('%1', 'CFOP %1', "
                           u"%2, 0)"_s.arg(QLatin1String(c))
                               .arg(c[0] <= '3' ? 0 : 1));
        // The context is built with a null connection, so it has to be filled in before a test
        // calls a check that reads the register.
        contexto.Conexao = TConexao::getInstancia()->GetConexao();
        // The tests start with no specific note chosen, since some notes change which rules apply.
        visao.DefinirTexto(u"cmbNotasEspecificas"_s, u"(Nenhum)"_s);
    }
    // Some tests change the branch's state or the logged user, and these values are global.
    void TearDown() override { ValoresLogin() = TValoresLogin{}; }

    // The screen with a kind ("1" to "E") and the two CFOP edits.
    void tela(const char* Tipo, const QString& Nop, const QString& Nop2 = u"    /    "_s)
    {
        // Sets only the kind and the two edits. The chosen note, the focus, the page, the last key
        // and the dialogs stay as the previous step left them, so a test that runs several cases
        // has to clear them itself. A blank edit still holds its mask: four spaces, a slash and
        // four spaces.
        visao.DefinirIndice(u"TpOperacao"_s, indiceTipo(Tipo));
        visao.DefinirTexto(u"NOP"_s, Nop);
        visao.DefinirTexto(u"NOP2"_s, Nop2);
    }

    // The order of these members matters: they are built from top to bottom, and contexto needs
    // visao and estado, while cfops needs contexto, rotinas and porta.
    VisaoCadTipoOPFalsa visao;
    TEstadoCadTipoOP estado;
    TContextoCadTipoOP contexto{visao, estado, nullptr};
    RotinasCfopsFalsas rotinas;
    PortaCfopsFalsa porta;
    TCfopsTipoOperacao cfops{contexto, rotinas, porta};
    // Collects the texts of the dialogs, so a warning can be compared without a window being
    // opened.
    DialogosRoteirizados dialogos;
};

// One row of the tables for both edits. The codes keep the edit's mask, with four spaces for a
// missing one, and mensagem is left empty when the case is accepted.
struct CasoCfop {
    const char* tipo;
    const char16_t* nop;
    const char16_t* nop2;
    // The specific note to choose; only the test of the first edit reads it.
    const char16_t* nota;
    bool aceita;
    QString mensagem;
    // The edit emptied by the refusal ("" none) and whether the first tab
    // was made the visible page.
    const char16_t* limpo;
    // Checked on refusals only.
    bool primeiraAba;
};

}  // namespace

// Every refusal warns, focuses the edit at fault and, where the check says
// so, empties it and shows the tab "Dados Iniciais".
TEST_F(CfopsTipoOperacao, PrimeiroESegundoCfop)
{
    // The repeated or unregistered code is quoted in the message, so these texts fit only the
    // cases with 5102 and 5999.
    const QString duasVezes =
        u"Você está utilizando a Natureza de Operação \"5102\" duas vezes. Favor informar este campo corretamente."_s;
    const QString semCadastro = u"A Natureza de Operação \"5999\" não está cadastrada, por isso não pode ser "
                                u"utilizada. Favor utilizar uma natureza de operação que já esteja cadastrada."_s;
    const QString arroz = u"Para tipo de operação \"Antecipação do ICMS - Arroz\", \ro primeiro CFOP deverá ser "
                          u"obrigatóriamente 1949."_s;
    // 5929 beside 5102 mixes a coupon code with another and is refused, but 5929/6929 passes. Kind
    // 2 wants 5 to 7 in both places, and a blank first code with the second filled also fails.
    // 9102 passes for kinds 1, 9 and C but not for 2 or A, while 8102 passes for 9 and A. Kind C
    // refuses 1102 unless the note is the DIFAL complement.
    const CasoCfop casos[] = {
        {"2", u"5929/5102", u"", u"(Nenhum)", false, kCupom, u"NOP", false},
        {"2", u"5102/5929", u"", u"(Nenhum)", false, kCupom, u"NOP", false},
        {"2", u"5929/6929", u"", u"(Nenhum)", true, {}, u"", false},
        {"2", u"5929/    ", u"", u"(Nenhum)", true, {}, u"", false},
        {"2", u"    /    ", u"", u"(Nenhum)", false, u"O campo \"CFOP\" não pode ficar em branco."_s, u"", true},
        {"2", u"5102/5102", u"", u"(Nenhum)", false, duasVezes, u"NOP", true},
        {"2", u"5102/5999", u"", u"(Nenhum)", false, semCadastro, u"NOP", true},
        {"2", u"    /5102", u"", u"(Nenhum)", false, kPrimeiroVenda, u"", true},
        {"2", u"5102/1102", u"", u"(Nenhum)", false, kSegundoVenda, u"", true},
        {"2", u"9102/    ", u"", u"(Nenhum)", false, kPrimeiroVenda, u"", true},
        {"1", u"9102/    ", u"", u"(Nenhum)", true, {}, u"", false},
        {"9", u"    /1102", u"", u"(Nenhum)", true, {}, u"", false},
        {"9", u"9102/    ", u"", u"(Nenhum)", true, {}, u"", false},
        {"9", u"8102/    ", u"", u"(Nenhum)", true, {}, u"", false},
        {"A", u"8102/    ", u"", u"(Nenhum)", true, {}, u"", false},
        {"A", u"9102/    ", u"", u"(Nenhum)", false, kPrimeiroEntrada, u"", true},
        {"C", u"9102/    ", u"", u"(Nenhum)", true, {}, u"", false},
        {"C", u"1102/    ", u"", u"(Nenhum)", false, kPrimeiroVenda, u"", true},
        {"C", u"1102/    ", u"", u"Nota de Complemento de DIFAL", true, {}, u"", false},
        {"5", u"1102/5102", u"", u"(Nenhum)", true, {}, u"", false},
        {"D", u"1102/    ", u"", u"(Nenhum)", true, {}, u"", false},
    };
    for (const CasoCfop& c : casos) {
        // Names the kind and the codes in the output, since each case fails on the same lines.
        SCOPED_TRACE(testing::Message() << c.tipo << " " << QString::fromUtf16(c.nop).toStdString());
        tela(c.tipo, QString::fromUtf16(c.nop));
        visao.DefinirTexto(u"cmbNotasEspecificas"_s, QString::fromUtf16(c.nota));
        // The page, the focus and the dialogs are cleared so that a case cannot pass on what the
        // one before it left behind.
        visao.aba.clear();
        visao.foco.clear();
        dialogos.limpar();
        EXPECT_EQ(cfops.NOPExit2(true), c.aceita);
        if (c.aceita) {
            // An accepted pair must be silent; the checks further down are about refusals only.
            EXPECT_THAT(dialogos.textos(), IsEmpty());
            continue;
        }
        EXPECT_THAT(dialogos.textos(), ElementsAre(c.mensagem));
        EXPECT_EQ(visao.Focado(), u"NOP"_s);
        // limpo serves as a yes or no here: any name in it means the refusal must have emptied the
        // edit.
        const bool limpo = !QString::fromUtf16(c.limpo).isEmpty();
        EXPECT_EQ(visao.Texto(u"NOP"_s).isEmpty(), limpo);
        // The page changes only for some refusals. The coupon one, for example, empties the edit
        // but leaves the page alone.
        EXPECT_EQ(visao.AbaAtual() == u"TabDadInic"_s, c.primeiraAba);
    }

    // The rice ICMS anticipation takes the first CFOP 1949.
    tela("D", u"1102/    "_s);
    // With this box on "S", kind D refuses the 1102 that the last case of the table accepted, so
    // it is the box and not the kind that calls for 1949.
    visao.DefinirTexto(u"ANTECIPAICMSARROZ"_s, u"S"_s);
    dialogos.limpar();
    EXPECT_FALSE(cfops.NOPExit2(true));
    EXPECT_THAT(dialogos.textos(), ElementsAre(arroz));
    // The box is still checked, so 1949 is what makes it pass.
    tela("D", u"1949/    "_s);
    EXPECT_TRUE(cfops.NOPExit2(true));
}

// The other topics' rules sit in their places: the ICMS credit note first
// (with the four codes), the adjustment items' rule last.
TEST_F(CfopsTipoOperacao, RegrasDasNotasNoSeuLugar)
{
    // Each edit has one code, so the rule must receive two codes and two blank places.
    tela("A", u"1949/    "_s, u"1102/    "_s);
    visao.DefinirTexto(u"cmbNotasEspecificas"_s, u"Nota de crédito de ICMS"_s);
    // Both edits ask this rule and stop at its refusal: no other routine shows up in the list, not
    // even the adjustment rule.
    rotinas.credito = false;
    EXPECT_FALSE(cfops.NOPExit2(true));
    EXPECT_FALSE(cfops.NOP2Exit2(true));
    // The two calls are alike: whichever edit is left, the rule gets the codes of both.
    EXPECT_THAT(rotinas.chamadas, ElementsAre(u"FValidaCfopCreditoIcms 1949|    |1102|    "_s,
                                              u"FValidaCfopCreditoIcms 1949|    |1102|    "_s));

    rotinas.chamadas.clear();
    tela("2", u"5102/    "_s);
    visao.DefinirTexto(u"cmbNotasEspecificas"_s, u"(Nenhum)"_s);
    // The credit rule is still set to refuse, but with no note chosen it is not asked. 5102 passes
    // the CFOP checks, so the refusal comes from the adjustment rule.
    rotinas.ajuste = false;
    EXPECT_FALSE(cfops.NOPExit2(true));
    EXPECT_THAT(rotinas.chamadas, ElementsAre(u"FValidaCfopAjusteIcmsSt"_s));
}

TEST_F(CfopsTipoOperacao, TerceiroEQuartoCfop)
{
    // Unlike the message of the first edit, this one does not quote the repeated code.
    const QString mesma = u"Você está utilizando a mesma Natureza de Operação duas vezes. Favor verificar estes campos "
                          u"corretamente."_s;
    // Worded with small letters where the first edit's message has capitals, so the two texts
    // cannot be shared.
    const QString semCadastro = u"A natureza de operação \"5999\" não está cadastrada, por isso não pode ser "
                                u"utilizada. Favor utilizar uma natureza de operação que já esteja cadastrada."_s;
    // limpo: the second edit emptied; the focus goes to NOP only for the
    // pair typed below an incomplete first one.
    const CasoCfop casos[] = {
        {"2", u"5102/6102", u"5929/    ", u"", false, kCupom, u"NOP2", false},
        {"2", u"5929/    ", u"5102/    ", u"", false, kCupom, u"NOP2", false},
        {"2", u"5929/6929", u"5929/    ", u"", false, kCupom, u"NOP2", false},
        {"2", u"5102/    ", u"6102/    ", u"", false, kAcima, u"NOP2", false},
        {"2", u"5102/6102", u"6102/    ", u"", false, mesma, u"NOP2", false},
        {"2", u"5102/6102", u"5405/5405", u"", false, mesma, u"NOP2", false},
        {"2", u"5102/6102", u"5999/    ", u"", false, semCadastro, u"NOP2", false},
        {"2", u"5102/6102", u"1102/    ", u"", false, kTerceiroVenda, u"", true},
        {"2", u"5102/6102", u"    /5405", u"", false, kTerceiroVenda, u"", true},
        {"9", u"1102/2102", u"5102/    ", u"", false, kTerceiroEntrada, u"", false},
        {"9", u"1102/2102", u"8102/1202", u"", true, {}, u"", false},
        {"C", u"5102/6102", u"1102/9102", u"", true, {}, u"", false},
        {"1", u"5102/6102", u"9102/5405", u"", true, {}, u"", false},
    };
    // A lone 5929 above with 5102 below gives the coupon message, so that rule comes before the
    // one on an incomplete first pair. A repeat is caught both against the first edit (6102) and
    // inside the second (5405/5405). Kind 2 refuses 1102 as third code and also a blank third with
    // the fourth filled. Kind 9 accepts 8102 as it does in the first edit, and kinds C and 1
    // accept codes that kind 2 would not.
    for (const CasoCfop& c : casos) {
        SCOPED_TRACE(testing::Message() << c.tipo << " " << QString::fromUtf16(c.nop2).toStdString());
        tela(c.tipo, QString::fromUtf16(c.nop), QString::fromUtf16(c.nop2));
        // Cleared for the same reason as in the first edit's test: each case must show its own
        // page, focus and message.
        visao.aba.clear();
        visao.foco.clear();
        dialogos.limpar();
        EXPECT_EQ(cfops.NOP2Exit2(true), c.aceita);
        if (c.aceita) {
            EXPECT_THAT(dialogos.textos(), IsEmpty());
            continue;
        }
        EXPECT_THAT(dialogos.textos(), ElementsAre(c.mensagem));
        // When the first pair still has room the user is sent back there, since that is where the
        // code belongs; the other refusals stay on the second edit.
        EXPECT_EQ(visao.Focado(), c.mensagem == kAcima ? u"NOP"_s : u"NOP2"_s);
        EXPECT_EQ(visao.Texto(u"NOP2"_s).isEmpty(), !QString::fromUtf16(c.limpo).isEmpty());
        // For the same kind of refusal of the third code, kind 2 brings up the first page and kind
        // 9 does not.
        EXPECT_EQ(visao.AbaAtual() == u"TabDadInic"_s, c.primeiraAba);
    }

    // Nothing below: refused, with nothing to tell.
    tela("2", u"5102/6102"_s);
    dialogos.limpar();
    EXPECT_FALSE(cfops.NOP2Exit2(true));
    EXPECT_THAT(dialogos.textos(), IsEmpty());
}

// Left with Enter: the checks run once, the key is forgotten; a freight
// CFOP sets the freight-annulment note and chooses it; the CT-e kind takes
// the CT-e list; the other kinds run the DIFAL rule.
TEST_F(CfopsTipoOperacao, SaidaDosCamposComEnter)
{
    tela("B", u"6206/    "_s);
    // Leaving with Tab runs none of the rules.
    estado.UltimaTecla = Qt::Key_Tab;
    cfops.NOPExit();
    EXPECT_THAT(rotinas.chamadas, IsEmpty());

    estado.UltimaTecla = Qt::Key_Return;
    // Enter alone is not enough: an edit that is disabled is not checked either.
    visao.Habilitar(u"NOP"_s, false);
    cfops.NOPExit();
    EXPECT_THAT(rotinas.chamadas, IsEmpty());

    visao.Habilitar(u"NOP"_s, true);
    // The key is still the Return set above, so leaving the disabled edit did not use it up. Now
    // the checks run and it is set to 0, which keeps a later exit from running them again.
    cfops.NOPExit();
    EXPECT_EQ(estado.UltimaTecla, 0);
    // The order matters: the adjustment rule ends the checks, then the flag goes on, and only then
    // is the freight rule asked. The DIFAL rule is not run in this case.
    EXPECT_THAT(rotinas.chamadas, ElementsAre(u"FValidaCfopAjusteIcmsSt"_s, u"SetNotaAnulacaoFrete 1"_s,
                                              u"FValidaCfopAnulacaoFrete"_s));
    // The code 6206 alone was enough to move the choice from "(Nenhum)" to entry 1; the test did
    // not pick it.
    EXPECT_EQ(visao.Indice(u"cmbNotasEspecificas"_s), 1);

    // Without a freight CFOP the flag goes off and the DIFAL rule runs.
    rotinas.chamadas.clear();
    tela("2", u"5102/    "_s);
    // The Enter key of the numeric pad counts just like Return.
    estado.UltimaTecla = Qt::Key_Enter;
    cfops.NOPExit();
    // The flag is written even when it is off, which clears the 1 left by the 6206 above.
    EXPECT_THAT(rotinas.chamadas, ElementsAre(u"FValidaCfopAjusteIcmsSt"_s, u"SetNotaAnulacaoFrete 0"_s,
                                              u"FAplicaNotaComplementoDifal"_s));

    // The freight CFOP rule refusing stops the exit there.
    rotinas.chamadas.clear();
    rotinas.cfopFrete = false;
    // 5102 is not a freight code, as the step above showed. Here the chosen note alone switches
    // the flag on.
    tela("B", u"5102/    "_s);
    visao.DefinirTexto(u"cmbNotasEspecificas"_s, u"Nota de anulação de frete"_s);
    EXPECT_FALSE(cfops.NOPExit2(false));
    // Nothing follows the refused freight rule.
    EXPECT_THAT(rotinas.chamadas, ElementsAre(u"FValidaCfopAjusteIcmsSt"_s, u"SetNotaAnulacaoFrete 1"_s,
                                              u"FValidaCfopAnulacaoFrete"_s));

    rotinas.chamadas.clear();
    // The fake still holds the flag set to true by the last step, so it and the freight answer go
    // back to their defaults before the CT-e case.
    rotinas.frete = false;
    rotinas.cfopFrete = true;
    visao.DefinirTexto(u"cmbNotasEspecificas"_s, u"(Nenhum)"_s);
    tela("E", u"5102/    "_s);
    estado.UltimaTecla = Qt::Key_Return;
    dialogos.limpar();
    cfops.NOPExit();
    // 5102 is a registered code but not one accepted for CT-e, so kind E warns and the focus
    // returns to the edit.
    EXPECT_THAT(dialogos.textos(), ElementsAre(kCte));
    EXPECT_EQ(visao.Focado(), u"NOP"_s);
    EXPECT_THAT(rotinas.chamadas, ::testing::Not(::testing::Contains(u"FAplicaNotaComplementoDifal"_s)));

    // The second edit with Enter runs its checks.
    tela("2", u"5102/    "_s, u"6102/    "_s);
    estado.UltimaTecla = Qt::Key_Return;
    dialogos.limpar();
    cfops.NOP2Exit();
    EXPECT_THAT(dialogos.textos(), ElementsAre(kAcima));
}

TEST_F(CfopsTipoOperacao, CfopsDeCte)
{
    // Filled codes must be in the CT-e list whichever of the four places they take: 5102 fails as
    // the first and 6102 as the fourth. Blank places are skipped, so four blanks pass.
    struct Caso {
        const char16_t* nop;
        const char16_t* nop2;
        bool aceita;
    } casos[] = {
        {u"5353/    ", u"6353/6932", true},
        {u"    /    ", u"    /    ", true},
        {u"5102/    ", u"6353/6932", false},
        {u"5353/    ", u"    /6102", false},
    };
    for (const Caso& c : casos) {
        tela("E", QString::fromUtf16(c.nop), QString::fromUtf16(c.nop2));
        dialogos.limpar();
        EXPECT_EQ(cfops.FValidaCfopsCte(), c.aceita) << QString::fromUtf16(c.nop).toStdString();
        // A refusal gives a single warning, however many codes are wrong.
        EXPECT_EQ(dialogos.textos().size(), c.aceita ? 0 : 1);
    }
    // The same 5102 passes for a kind other than E, because the list applies to that kind alone.
    tela("2", u"5102/    "_s);
    EXPECT_TRUE(cfops.FValidaCfopsCte());
}

TEST_F(CfopsTipoOperacao, CfopDeDevolucao)
{
    // The long runs of spaces are part of the expected text, since the message is compared from
    // its first character.
    const QString inicio = u"CFOP de devolução/retorno inválido. Baseado no anexo \"XI–A.CFOP de devolução/retorno\"  "
                           u"         \rda nota técnica \"Versao_Nacional_2013\". Alguns CFOPs sugeridos são:       "
                           u"                      \r"_s;
    const QString fim =
        u"\r\rAlinhe com a sua contabilidade o CFOP correto a ser utilizado, pois há outros além dos sugeridos."_s;
    // The opposite case: the code is one for returns but the operation type is not set up for
    // them.
    const QString naoConfigurado = u"CFOP de devolução/retorno informado mas tipo de operação não configurado para "
                                   u"notas de devolução.\rVerifique as configurações do tipo de operação."_s;
    // marca names the one box to check, or none when empty. The list offered follows the typed
    // code and not the kind: under kind A, 5102 gets the exit list and 1102 the entry list. DevCmp
    // counts with kind B but not with 9, while the symbolic return counts with 9. 1202 and 5202
    // are return codes and pass, but 1202 with no box checked is refused as not configured. A
    // blank code passes.
    struct Caso {
        const char* tipo;
        const char16_t* marca;
        const char16_t* cfop;
        // "" passes; "S" exit suggestions; "E" entry suggestions; "N" not configured.
        char resposta;
    } casos[] = {
        {"A", u"DevVenda", u"5102", 'S'},
        {"A", u"DevVenda", u"1102", 'E'},
        {"A", u"DevVenda", u"1202", 0},
        {"B", u"DevCmp", u"5202", 0},
        {"9", u"DevCmp", u"1102", 0},  // a box checked on another kind is no return
        {"9", u"ckbDevSimbolica", u"5102", 'S'},
        {"A", u"chkDevVariosPedidos", u"1556", 'E'},
        {"9", u"", u"1202", 'N'},
        {"9", u"", u"1102", 0},
        {"A", u"DevVenda", u"    ", 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.tipo << " " << QString::fromUtf16(c.cfop).toStdString());
        tela(c.tipo, u"    /    "_s);
        // All four boxes are written in each case, so the one checked by the case before is
        // switched off again.
        for (const QString& marca : {u"DevVenda"_s, u"DevCmp"_s, u"ckbDevSimbolica"_s, u"chkDevVariosPedidos"_s})
            visao.DefinirTexto(marca, marca == QString::fromUtf16(c.marca) ? u"S"_s : u"N"_s);
        dialogos.limpar();
        EXPECT_EQ(cfops.FValidaCfopDevolucao(QString::fromUtf16(c.cfop)), c.resposta == 0);
        // value(0) gives an empty string when no dialog was shown, where reading the first element
        // directly would fail.
        const QString texto = dialogos.textos().value(0);
        if (c.resposta == 0) {
            EXPECT_THAT(dialogos.textos(), IsEmpty());
        } else if (c.resposta == 'N') {
            EXPECT_THAT(dialogos.textos(), ElementsAre(naoConfigurado));
        } else {
            // The first two codes are enough to tell the exit list from the entry list; the full
            // exit list is compared once, further down.
            EXPECT_TRUE(texto.startsWith(inicio + (c.resposta == 'S' ? u"5201 / 5202"_s : u"1202 / 1203"_s)));
            EXPECT_TRUE(texto.endsWith(fim));
        }
    }
    // The whole exit list, in its lines.
    tela("A", u"5102/    "_s);
    visao.DefinirTexto(u"DevVenda"_s, u"S"_s);
    dialogos.limpar();
    // The result is left aside, as the table has already covered this refusal; this call is made
    // for its text.
    cfops.FValidaCfopDevolucao(u"5102"_s);
    // The 42 codes stand in three lines of 14. The \r takes the place of the separator, so no
    // slash is left at the end of a line.
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(inicio
                            + u"5201 / 5202 / 5208 / 5209 / 5210 / 5410 / 5411 / 5412 / 5413 / 5503 / 5553 / 5555 / "
                              u"5556 / 5660\r5661 / 5662 / 5918 / 5919 / 6201 / 6202 / 6208 / 6209 / 6210 / 6410 / "
                              u"6411 / 6412 / 6413 / 6503\r6553 / 6555 / 6556 / 6660 / 6661 / 6662 / 6918 / 6919 / "
                              u"7201 / 7202 / 7210 / 7211 / 7553 / 7556"_s
                            + fim));
}

TEST_F(CfopsTipoOperacao, NotaDeExportacao)
{
    const QString recusa = u"Para emissão de  nota fiscal de exportação o tipo de operação deve ser 2- Venda, 3- "
                           u"Revenda, A- Ent. Via Doc Próprio ou B- Outras Saídas."_s;
    // Kind 9 is refused with option 1 in SP but passes with option 0, which asks for no export
    // note. Kinds 2 and B are among those the message allows and pass in SP. The remaining pass is
    // option 3 in DF, again with kind 9.
    struct Caso {
        const char* tipo;
        int exportacao;
        const char16_t* estado;
        bool aceita;
    } casos[] = {
        {"9", 1, u"SP", false}, {"9", 3, u"DF", true}, {"2", 1, u"SP", true}, {"B", 2, u"SP", true},
        {"9", 0, u"SP", true},  {"1", 1, u"MG", false},
    };
    for (const Caso& c : casos) {
        tela(c.tipo, u"5102/    "_s);
        visao.DefinirIndice(u"rdgExportacao"_s, c.exportacao);
        // The state comes from the login values and not from the screen, so it is set there for
        // each case.
        ValoresLogin().EstadoFilial = QString::fromUtf16(c.estado);
        dialogos.limpar();
        EXPECT_EQ(cfops.FValidaExportacao(), c.aceita) << c.tipo << c.exportacao;
        // The refusal has one fixed text, whatever the kind, the option or the state.
        if (c.aceita)
            EXPECT_THAT(dialogos.textos(), IsEmpty());
        else
            EXPECT_THAT(dialogos.textos(), ElementsAre(recusa));
    }
}

TEST_F(CfopsTipoOperacao, IncluiCfopSoParaMestreEAdmin)
{
    // Both names open the register, one opening for each click.
    for (const char16_t* u : {u"MESTRE", u"ADMIN"}) {
        ValoresLogin().UsuarioLogado = QString::fromUtf16(u);
        cfops.IncCfopClick();
    }
    EXPECT_EQ(porta.aberturas, 2);
    EXPECT_THAT(dialogos.textos(), IsEmpty());

    // The name is compared with its capitals: "admin" in small letters is refused, the count stays
    // at 2 and the message explains where other users can get in.
    ValoresLogin().UsuarioLogado = u"admin"_s;
    cfops.IncCfopClick();
    EXPECT_EQ(porta.aberturas, 2);
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(u"Só os usuários MESTRE ou ADMIN podem acessar este cadastro através\rdeste botão. No "
                            u"menu principal dos Livros Fiscais outros usuários\rliberados também poderão fazê-lo!"_s));
}

}  // namespace teste_registers_operations_cfops_tipo_operacao_test
