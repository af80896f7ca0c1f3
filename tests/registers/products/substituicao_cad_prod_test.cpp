// ICMS substitution on the product register, on a fresh database: the row
// switches with MVA and base reduction, the MVA computation, the reduction
// checks, the advice on missing ST data and the grid of ST per state with
// its load, its cell checks and its save.
#include "core/conexao/conexao.h"
#include "core/db/sql_direto.h"
#include "params/parametros_bo.h"
#include "registers/products/estado_cad_prod.h"
#include "registers/products/leiaute_cad_prod.h"
#include "registers/products/motor_cad_prod_falsos.h"
#include "registers/products/substituicao_cad_prod.h"
#include "registers/products/visao_cad_prod_falsa.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_registers_products_substituicao_cad_prod_test {

using namespace Qt::Literals::StringLiterals;
using ::testing::DoubleNear;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Exercises the substitution rules by writing texts into a fake view, calling the handler a form
// event would call, and reading back texts, focus, enabled state, dialogs and table rows. The
// rules reach neighbouring routines through an interface, whose fake here logs two of the calls
// and answers the others with fixed values or flags set by the test. Parameters live in the
// database behind a singleton, so a test that changes one must also drop the instance. View, state
// and dialogs keep their content between the steps of a test, and several steps rely on what an
// earlier one left.
class RotinasSubstituicaoFalsas : public IRotinasSubstituicaoCadProd {
public:
    bool FValidaBaseICMS(const QString& Edit, bool ST) override
    {
        // The control and the ST flag are both logged, so a test can tell which field was checked
        // and how. The answer is true, which lets the caller carry on past the check.
        chamadas << u"FValidaBaseICMS %1 %2"_s.arg(Edit, ST ? u"true"_s : u"false"_s);
        return true;
    }
    void PPosicionaColunasST(bool ColunasMVA) override { chamadas << (ColunasMVA ? u"PPosicionaColunasST true"_s : u"PPosicionaColunasST false"_s); }
    void PVisibilidadeLocalizacao() override {}
    void PHabilitaGradeServico() override {}
    bool FValidaMvaNaoContribuinte() override { return true; }
    bool FValidaPercDiferimento() override { return true; }
    bool PossuiPerfilVinculado() override { return perfilNaTela; }
    // The product code is ignored: the flag answers for whatever product is asked about.
    bool ProdutoTemPerfilImposto(const QString&) override { return perfilGravado; }
    bool PerfilComSTNoEstadoDaFilial() override { return perfilComST; }

    QStringList chamadas;
    bool perfilNaTela = false;
    bool perfilGravado = false;
    bool perfilComST = false;
};

// Wires the rules to the fakes and to the real connection. The helpers keep the tests in terms of
// controls and SQL.
class SubstituicaoCadProd : public TesteComBanco {
public:
    void SetUp() override
    {
        TParametrosBO::destruirInstancia();
        estado.Opcao = u"A"_s;
        // A key other than zero is set so that a check which cancels the key press can be seen to
        // put 0 here.
        estado.TeclaPressionada = Qt::Key_Return;
    }
    void TearDown() override { TParametrosBO::destruirInstancia(); }
    // The update has to come before the instance is dropped: the next use then builds the
    // parameters from the changed row. With the update alone, an instance already loaded could go
    // on answering with the old value.
    void parametro(const QString& Sql)
    {
        banco.executar(Sql);
        TParametrosBO::destruirInstancia();
    }
    void campo(const QString& Controle, const QString& Texto) { visao.DefinirTexto(Controle, Texto); }
    QString texto(const QString& Controle) const { return visao.Texto(Controle); }
    double numero(const QString& Controle) const { return texto(Controle).replace(u',', u'.').toDouble(); }
    QVariant valor(const QString& Sql) const
    {
        return db::PrimeiroValor(TConexao::getInstancia()->GetConexao(), Sql, {});
    }

    VisaoCadProdFalsa visao;
    TEstadoCadProd estado;
    // Members are built in the order declared: the context needs the view and the state, and the
    // rules object needs the context, the port and the routines. Moving one of these above what it
    // uses would hand over an object not yet built.
    TContextoCadProd contexto{visao, estado, TConexao::getInstancia()->GetConexao()};
    PortaCadProdFalsa porta;
    RotinasSubstituicaoFalsas rotinas;
    TSubstituicaoCadProd st{contexto, porta, rotinas};
    DialogosRoteirizados dialogos;
};

}  // namespace

// Follows one row through the MVA mode: CST 060 opens only the MVA, 070 opens the base reduction
// as well.
TEST_F(SubstituicaoCadProd, LinhaComMvaEReducaoPeloCst)
{
    parametro(u"UPDATE PARAFAT SET USARMVACADPRODREDUCAOBASE = 'S'"_s);
    st.HabilitaCamposMVA();
    EXPECT_TRUE(visao.Visivel(u"PercMVASTSaida"_s));
    EXPECT_THAT(rotinas.chamadas, ElementsAre(u"PPosicionaColunasST true"_s));

    campo(u"SubsTribSaida"_s, u"S"_s);
    for (const auto& [cst, reducao] : {std::pair{u"060"_s, false}, std::pair{u"070"_s, true}}) {
        SCOPED_TRACE(cst.toStdString());
        campo(u"CodTribut00"_s, cst);
        // Written again in each round, because a CST without reduction sets the field to 0. With
        // 060 the 12 is lost; with 070 it stays.
        campo(u"PercBaseRedStSaida"_s, u"12"_s);
        st.PHabilitaSTSaida();
        EXPECT_TRUE(visao.Habilitado(u"PercMVASTSaida"_s));
        EXPECT_EQ(visao.Habilitado(u"PercBaseRedStSaida"_s), reducao);
        EXPECT_EQ(texto(u"PercBaseRedStSaida"_s), reducao ? u"12"_s : u"0"_s);
    }

    // Unticked: the row's values go to zero and its fields close.
    campo(u"SubsTribSaida"_s, u"N"_s);
    campo(u"PercMVASTSaida"_s, u"40"_s);
    st.PHabilitaSTSaida();
    EXPECT_EQ(texto(u"PercMVASTSaida"_s), u"0"_s);
    EXPECT_FALSE(visao.Habilitado(u"PercMVASTSaida"_s));

    // Without the MVA mode the columns go and their values are zeroed.
    parametro(u"UPDATE PARAFAT SET USARMVACADPRODREDUCAOBASE = 'N'"_s);
    campo(u"PercMVASTSaidaReg1"_s, u"30"_s);
    st.HabilitaCamposMVA();
    EXPECT_FALSE(visao.Visivel(u"PercMVASTSaidaReg1"_s));
    EXPECT_EQ(texto(u"PercMVASTSaidaReg1"_s), u"0"_s);
}

// Works the MVA computation with numbers. At a rate of 18 and an MVA of 40 the base is 100 x 1.4 =
// 140 and the ICMS is 18 - 18 / 1.4, about 5.1429.
TEST_F(SubstituicaoCadProd, CalculoPorMva)
{
    parametro(u"UPDATE PARAFAT SET USARMVACADPRODREDUCAOBASE = 'S'"_s);
    parametro(u"UPDATE PARACAD SET ICMSPORREGIAO = 'S'"_s);
    // This rate also enters the computation of row 1: its 12 less the 18 here, divided by 1 for an
    // MVA of 0, gives -6, the negative case in the table.
    campo(u"AliqICMSReg00"_s, u"18"_s);
    campo(u"CodTribut00"_s, u"010"_s);
    campo(u"PercBaseRedStSaida"_s, u"0"_s);
    struct Caso {
        int linha;
        const char* aliquota;
        const char* mva;
        double icms;
        double base;
    };
    const Caso casos[] = {
        {0, "18", "40", 18 - 18 / 1.4, 140},
        // 12 - 18 would be negative: both become zero.
        {1, "12", "0", 0, 0},
    };
    const auto& linhas = LinhasSTCadProd();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.linha);
        const TLinhaSTCadProd& l = linhas[c.linha];
        // Only rows 0 and 1 are mapped to a rate control. A case for another row would write its
        // rate into AliqICMSReg01, so extend this choice along with the table.
        campo(c.linha == 0 ? u"AliqICMSReg00"_s : u"AliqICMSReg01"_s, QLatin1String(c.aliquota));
        campo(l.Mva, QLatin1String(c.mva));
        campo(l.Reducao, u"0"_s);
        st.PercMVASTSaidaExit(c.linha);
        // The quotient 18 / 1.4 has no finite decimal form and the result passes through screen
        // text, so the comparison allows a small difference.
        EXPECT_THAT(numero(l.Icms), DoubleNear(c.icms, 0.0001));
        EXPECT_THAT(numero(l.Base), DoubleNear(c.base, 0.0001));
    }

    // With ICMS by region off any row recomputes row 00.
    parametro(u"UPDATE PARACAD SET ICMSPORREGIAO = 'N'"_s);
    // With an MVA of 0 the base of row 00 must come out as 100. The 7 in row 1 is a marker: the
    // call names row 1, yet its base has to stay untouched.
    campo(linhas[0].Mva, u"0"_s);
    campo(linhas[1].Base, u"7"_s);
    st.PCalculaSTPorMVA(1);
    EXPECT_THAT(numero(linhas[0].Base), DoubleNear(100, 0.0001));
    EXPECT_EQ(texto(linhas[1].Base), u"7"_s);
}

// Two outcomes of the same check: a reduction of 100 is refused, while a CST ending in 70 without
// a reduction only brings a warning and still passes.
TEST_F(SubstituicaoCadProd, ReducaoDaBaseST)
{
    parametro(u"UPDATE PARAFAT SET USARMVACADPRODREDUCAOBASE = 'S'"_s);
    campo(u"PercBaseRedStSaidaReg2"_s, u"100"_s);
    // The argument -1 names no row, and the check still finds the bad value in region 2. Besides
    // returning false it focuses that field and clears the pressed key, which SetUp had set to
    // Return.
    EXPECT_FALSE(st.FValidaReducaoBaseST(-1));
    EXPECT_EQ(visao.Focado(), u"PercBaseRedStSaidaReg2"_s);
    EXPECT_EQ(estado.TeclaPressionada, 0);

    // The bad value has to go first, or the refusal would come before the warning on CodTribut03.
    // That row's reduction field is the one ending in PF, not in a number.
    campo(u"PercBaseRedStSaidaReg2"_s, u"0"_s);
    campo(u"CodTribut03"_s, u"070"_s);
    EXPECT_TRUE(st.FValidaReducaoBaseST(-1));
    EXPECT_EQ(visao.Focado(), u"PercBaseRedStSaidaPF"_s);
    // The dialogs were not cleared between the two calls, so this proves one message from each, in
    // that order.
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(u"Percentual de redução da base ST não pode ser maior ou igual a 100%."_s,
                            u"Foi informado CST com final \"70\" mas não foi definido percentual de redução de "
                            u"base ST."_s));

    // Outside the MVA mode there is nothing to check.
    parametro(u"UPDATE PARAFAT SET USARMVACADPRODREDUCAOBASE = 'N'"_s);
    // CodTribut03 still holds 070 with no reduction, the case that warned above, so the 0 comes
    // from the mode being off.
    EXPECT_EQ(st.FCodigoReducaoBaseST(3), 0);
}

TEST_F(SubstituicaoCadProd, AvisoDeDadosSTFaltando)
{
    const QString aviso = u"Para a utilização do(s) CST(s) finalizados com 10, 30 ou 70 é necessário a informação "
                          u"dos\rdados para o cálculo do ST na aba Substituição Tributária."_s;
    campo(u"CodTribut00"_s, u"010"_s);
    campo(u"PercBaseSubsTribSaida"_s, QString());
    // Leaving the field runs the base check, logged by the fake with ST as true, and then the
    // advice, since CST 010 has an empty base.
    st.PercBaseSTSaidaExit(0);
    EXPECT_THAT(dialogos.textos(), ElementsAre(aviso));
    EXPECT_THAT(rotinas.chamadas, ElementsAre(u"FValidaBaseICMS PercBaseSubsTribSaida true"_s));

    dialogos.limpar();
    campo(u"PercBaseSubsTribSaida"_s, u"100"_s);
    // Three calls that must stay silent, each for its own reason: the base is filled; CST 060 is
    // not among those needing the data; with UsaNFe on, even 010 with an empty base brings no
    // advice. One check at the end covers them, as any message would still be in the list.
    st.PAvisaDadosSTSaida(u"00"_s);
    campo(u"CodTribut00"_s, u"060"_s);
    campo(u"PercBaseSubsTribSaida"_s, QString());
    st.PAvisaDadosSTSaida(u"00"_s);
    estado.UsaNFe = true;
    campo(u"CodTribut00"_s, u"010"_s);
    st.PAvisaDadosSTSaida(u"00"_s);
    EXPECT_THAT(dialogos.textos(), IsEmpty());
}

// Takes the grid through its whole life: rows created by the load, the new product's start, cell
// edits, the save and the key filter. Each stage works on what the one before left, so the order
// of the blocks matters.
TEST_F(SubstituicaoCadProd, GradeSTPorEstado)
{
    // A product without rows gets one per state, all zero.
    campo(u"CodProd"_s, u"000123"_s);
    st.CarregaSTPorUF();
    // Brazil has 26 states and the federal district, hence 27. The rows are already counted in the
    // table before any save is called: the load itself inserts them.
    ASSERT_EQ(st.LinhasSTPorUF().size(), 27);
    EXPECT_EQ(st.LinhasSTPorUF().first().UF, u"AC"_s);
    EXPECT_EQ(valor(u"SELECT COUNT(*) FROM STNASAIDAPORUF WHERE CODPROD = '000123'"_s).toInt(), 27);
    EXPECT_TRUE(visao.Habilitado(u"gpbSTPorUF"_s));
    EXPECT_EQ(visao.Linhas(u"dbgSTPorUF"_s).size(), 27);

    // A new product starts from the template product's rows without FCP.
    banco.executar(u"UPDATE STNASAIDAPORUF SET ALIQUOTAFCP = 1 WHERE CODPROD = '000123'"_s);
    st.CarregaSTPorUF();
    st.GravaSTPorUF(u"000123"_s, false);
    // With the rows of product 0 deleted, the load for a new product has to create them again.
    // They carry code 0 although the code on screen is empty.
    banco.executar(u"DELETE FROM STNASAIDAPORUF WHERE CODPROD = '0'"_s);
    estado.Opcao = u"I"_s;
    campo(u"CodProd"_s, QString());
    st.CarregaSTPorUF();
    ASSERT_EQ(st.LinhasSTPorUF().size(), 27);
    EXPECT_EQ(st.LinhasSTPorUF().first().CodProd, u"0"_s);
    // An FCP without a value is different from zero: the optional is empty and the grid shows an
    // empty cell.
    EXPECT_FALSE(st.LinhasSTPorUF().first().AliquotaFCP.has_value());
    EXPECT_EQ(visao.Linhas(u"dbgSTPorUF"_s).first().value(u"ALIQUOTAFCP"_s), QString());

    // Cells: FCP above 2 becomes 0; the others keep within their ranges.
    struct Caso {
        const char* campo;
        const char* digitado;
        double fica;
        const char* mensagem;
    };
    // The limits are tested from both sides: an FCP of 2 is accepted and 2,5 is not, and an MVA of
    // 140 passes because it has no limit of 100. Empty text in PERCBASE is refused like a value
    // out of range. A null message means that no dialog may appear.
    const Caso casos[] = {
        {"ALIQUOTAFCP", "2,5", 0, "O valor percentual da alíquota FCP não poder ser superior a 2%."},
        {"ALIQUOTAFCP", "2", 2, nullptr},
        {"ALIQUOTA", "101", 0, "O valor percentual de alíquota informado precisa estar entre 0 e 100!"},
        {"PERCBASE", "", 0, "O valor percentual de base informado precisa estar entre 0 e 100!"},
        {"MVA", "-1", 0, "O valor percentual de MVA informado precisa ser maior ou igual a 0!"},
        {"MVA", "140", 140, nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.campo) + " " + c.digitado);
        dialogos.limpar();
        // All the cases edit the same row, so the last accepted values, FCP 2 and MVA 140, are the
        // ones the save check further down expects. Add new cases for these columns before them.
        st.dbgSTPorUFEditado(3, QLatin1String(c.campo), QString::fromUtf8(c.digitado));
        const TLinhaSTPorUFCadProd& l = st.LinhasSTPorUF()[3];
        const QString campo = QLatin1String(c.campo);
        // An empty FCP reads as -1, a value no case expects, so it cannot pass for the 0 that a
        // refused entry leaves.
        const double v = campo == u"MVA"           ? l.MVA
                         : campo == u"ALIQUOTA"    ? l.Aliquota
                         : campo == u"PERCBASE"    ? l.PercBase
                                                   : l.AliquotaFCP.value_or(-1);
        EXPECT_EQ(v, c.fica);
        EXPECT_EQ(dialogos.textos(), c.mensagem ? QStringList{QString::fromUtf8(c.mensagem)} : QStringList{});
    }

    // The save writes every row under the new product's code.
    st.GravaSTPorUF(u"000200"_s, true);
    EXPECT_EQ(valor(u"SELECT COUNT(*) FROM STNASAIDAPORUF WHERE CODPROD = '000200'"_s).toInt(), 27);
    EXPECT_EQ(valor(u"SELECT MVA FROM STNASAIDAPORUF WHERE CODPROD = '000200' AND UF = 'AM'"_s).toDouble(), 140);
    EXPECT_EQ(valor(u"SELECT ALIQUOTAFCP FROM STNASAIDAPORUF WHERE CODPROD = '000200' AND UF = 'AM'"_s).toDouble(),
              2);

    // Keys: any key ends the load; only digits, comma and Backspace pass.
    EXPECT_TRUE(st.PodeIncluirLinhaST());
    EXPECT_FALSE(st.dbgSTPorUFKeyPress(u'a'));
    EXPECT_TRUE(st.dbgSTPorUFKeyPress(u','));
    EXPECT_FALSE(st.PodeIncluirLinhaST());
}

// The entry side: ticking ST opens the profit field, unticking closes and empties it, and the IVA
// has an upper limit of 100.
TEST_F(SubstituicaoCadProd, STDeEntrada)
{
    campo(u"SubsTrib"_s, u"S"_s);
    // One region with exit ST is enough for the advice. It does not block anything: the profit
    // field still opens and takes the focus from the box.
    campo(u"SubsTribSaidaReg1"_s, u"S"_s);
    visao.Focar(u"SubsTrib"_s);
    st.SubsTribClick();
    EXPECT_TRUE(visao.Habilitado(u"LucroSubsTrib"_s));
    EXPECT_EQ(visao.Focado(), u"LucroSubsTrib"_s);
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Não é aconselhável cadastrar um produto informando substituição "
                                               u"tributária na entrada e na saída."_s));

    campo(u"SubsTrib"_s, u"N"_s);
    campo(u"LucroSubsTrib"_s, u"30"_s);
    st.SubsTribClick();
    EXPECT_FALSE(visao.Habilitado(u"LucroSubsTrib"_s));
    // Unlike the exit fields, which go to 0, this one is left empty when it closes.
    EXPECT_EQ(texto(u"LucroSubsTrib"_s), QString());
    EXPECT_EQ(visao.Focado(), u"PercIVA"_s);

    dialogos.limpar();
    // Half a point over the limit, typed with a decimal comma, so the comparison must read the
    // fraction. The entry is reset to 0, not cut to 100.
    campo(u"PercIVA"_s, u"100,5"_s);
    st.PercIVAChange();
    EXPECT_EQ(texto(u"PercIVA"_s), u"0"_s);
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Percentual de IVA não pode ser maior que 100%"_s));
}

TEST_F(SubstituicaoCadProd, ProdutoSemSTNaSaida)
{
    // The product row keeps S in every round while the loop changes only the value in PARACAD.
    // With N there, the S stored here does not by itself prevent a true answer.
    banco.executar(u"INSERT INTO PRODUTO (CODPROD, DESCRICAO, SUBSTRIBSAIDA) VALUES ('000123', 'ARROZ', 'S')"_s);
    campo(u"CodProd"_s, u"000123"_s);
    struct Caso {
        const char* nome;
        const char* stSaida;
        bool naTela, gravado, comST;
        bool semST;
    };
    // The rows show which answer wins. A stored profile link alone gives false, but with profiles
    // on screen the link no longer counts and the result depends on whether one of them has ST:
    // true without it, false with it.
    const Caso casos[] = {
        {"stored exit ST", "S", false, false, false, false},
        {"no profile anywhere", "N", false, false, false, true},
        {"a stored profile link", "N", false, true, false, false},
        {"profiles on screen without ST", "N", true, true, false, true},
        {"a profile with ST in the branch's state", "N", true, false, true, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The parameter and the three flags are all set again in each round, so no answer carries
        // over from the case before.
        parametro(u"UPDATE PARACAD SET SUBSTRIBSAIDA = '%1'"_s.arg(QLatin1String(c.stSaida)));
        rotinas.perfilNaTela = c.naTela;
        rotinas.perfilGravado = c.gravado;
        rotinas.perfilComST = c.comST;
        EXPECT_EQ(st.FProdutoSemSTSaida(), c.semST);
    }
}

}  // namespace teste_registers_products_substituicao_cad_prod_test
