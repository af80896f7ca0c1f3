// What the PIS/COFINS validators accept, what they tell the user and how
// they correct the fields, over plain fields standing in for the edits.
#include "access/sessao/sessao.h"
#include "model/impostos/motor/campo_validado.h"
#include "model/impostos/codigos/piscofins/valida_pis_cofins.h"
#include "support/banco_teste.h"
#include "support/conexao_parametros.h"
#include "support/dialogos_roteirizados.h"

#include <gtest/gtest.h>

namespace teste_model_impostos_codigos_piscofins_valida_pis_cofins_test {

namespace {

// Where the validator sent the user: "cst" or "aliquota", with "+pagina"
// when it showed the field's tab page.
struct Campos {
    // Stays empty until a validator calls Focar on one of the two fields. Each call overwrites it,
    // so it holds the last place the user was sent to, and an empty value means the focus was left
    // alone.
    QString foco;

    // Focar records the request without looking at habilitado. A validator that tried to focus a
    // disabled field would therefore show up in foco, which is what the disabled-field test relies
    // on.
    struct CampoCST : ICampoTexto {
        // Points back to the enclosing Campos, with no ownership. It has no value until the Campos
        // constructor body sets it, and a copied Campos would still report to the original, so
        // each case builds its own in place.
        Campos* dono;
        QString texto;
        bool habilitado = true;
        QString Texto() const override { return texto; }
        void DefinirTexto(const QString& t) override { texto = t; }
        bool Habilitado() const override { return habilitado; }
        void Focar(bool pagina) override { dono->foco = pagina ? "cst+pagina" : "cst"; }
    } cst;
    // DefinirValor stores what it gets without clamping or rounding. A rate read after the
    // validation is either the one put in or the one the validator wrote.
    struct CampoAliquota : ICampoValor {
        Campos* dono;
        double valor = 0;
        bool habilitado = true;
        double Valor() const override { return valor; }
        void DefinirValor(double v) override { valor = v; }
        bool Habilitado() const override { return habilitado; }
        void Focar(bool pagina) override { dono->foco = pagina ? "aliquota+pagina" : "aliquota"; }
    } aliquota;

    // Writes straight into the fields, so blank codes and rates out of range, such as -1 or
    // 100.01, reach the validator unchanged.
    Campos(const QString& codigo, double taxa)
    {
        cst.dono = this;
        aliquota.dono = this;
        cst.texto = codigo;
        aliquota.valor = taxa;
    }
};

// Common start of several expected messages. It ends in "portanto " with its space, and the rows
// append the rest. The texts are compared whole, so every space and accent counts.
const QString naoGera = QStringLiteral("O tipo de operação do cabeçalho da nota possui marcado em seu cadastro o "
                                       "parâmetro \"Não gerar valor para PIS/COFINS na emissão de NF\", portanto ");

class ValidaPisCofins : public TesteComBanco {
protected:
    // Chooses the branch before each test. The regime test chooses it again for each row, after
    // changing the branch's data.
    void SetUp() override { TSessao::getInstancia()->DefineFilial("01"); }
    // Drops the session singleton, so that the branch chosen here does not reach the next test.
    void TearDown() override { TSessao::destruirInstancia(); }

    // No test refers to it by name. As a member of the fixture it is built after the base class
    // and destroyed before it.
    ConexaoDosParametros parametros;
    // Collects the text of the messages the validators show. It lives for the whole test, so the
    // loops empty it before each row.
    DialogosRoteirizados dialogos;
};

// Each row makes one call and checks five results: the answer, both fields afterwards, the
// messages and the focus. A change to one rule of the validator should be followed through all
// five.
TEST_F(ValidaPisCofins, CodesAndRatesOfEachKind)
{
    enum Tributo { PIS, COFINS };
    const struct {
        int tipo;
        Tributo tributo;
        const char* cst;
        double aliquota;
        // The four flags are in the order of the validator's last four arguments. Inside the
        // struct naoGera is this flag, but the rows lie outside its scope, so naoGera + "..."
        // there still means the message prefix.
        bool validarAliquota, naoGera, corrigir, ignorarBranco;
        bool aceito;
        // Codes are brought to two digits: "1" and "101" both end as "01", the latter keeping its
        // last two. With corrigir a code of the wrong kind is emptied. Without it the code stays,
        // though a blank let through by ignorarBranco becomes "00" and is then refused.
        const char* cstDepois;
        // With corrigir, a refused rate or a code outside the kind also zeroes the rate: "50" at
        // 1.65 on an exit leaves 0. The refusals under naoGera keep it: "01" at 1.65 loses the
        // code but still has 1.65.
        double aliquotaDepois;
        // Empty means that no dialog may appear at all, not that its text is ignored.
        QString mensagem;
        const char* foco;
    } casos[] = {
        // exit codes: 01 to 49 and 99, written with two digits
        {1, COFINS, "1", 1.65, true, false, true, false, true, "01", 1.65, {}, ""},
        {1, COFINS, "101", 1.65, true, false, true, false, true, "01", 1.65, {}, ""},
        {1, COFINS, "49", 0, true, false, true, false, true, "49", 0, {}, ""},
        {1, COFINS, "04", 0, true, false, true, false, true, "04", 0, {}, ""},
        {1, COFINS, "04", 100, true, false, true, false, true, "04", 100, {}, ""},
        {1, COFINS, "99", 0, true, false, true, false, true, "99", 0, {}, ""},
        {1, COFINS, "50", 1.65, true, false, true, false, false, "", 0,
         "Favor preencher com um CST COFINS de saída de 01 à 48/99.", "cst+pagina"},
        {1, COFINS, "98", 1.65, true, false, false, false, false, "98", 1.65,
         "Favor preencher com um CST COFINS de saída de 01 à 48/99.", ""},
        {1, PIS, " ", 1.65, true, false, true, false, false, " ", 0, "CST PIS está em branco.", ""},
        {1, COFINS, "", 1.65, true, false, true, true, false, "", 0,
         "Favor preencher com um CST COFINS de saída de 01 à 48/99.", "cst+pagina"},
        {1, COFINS, " ", 1.65, true, false, false, true, false, "00", 1.65,
         "Favor preencher com um CST COFINS de saída de 01 à 48/99.", ""},
        // only the code: an accepted code still answers false, silently
        {1, COFINS, "01", 0, false, false, true, false, false, "01", 0, {}, ""},
        // rates against the code
        {1, COFINS, "49", 1.65, true, false, true, false, false, "49", 0,
         "O código CST COFINS informado corresponde a códigos com utilização de alíquotas iguais a zero.",
         "aliquota+pagina"},
        {1, PIS, "01", 0, true, false, true, false, false, "01", 0,
         "O código CST PIS informado corresponde a códigos com utilização de alíquotas diferentes de zero.",
         "aliquota+pagina"},
        {1, COFINS, "04", -1, true, false, true, false, false, "04", 0,
         "Alíquota de COFINS não pode ser menor que 0%.", "aliquota+pagina"},
        {1, COFINS, "04", 100.01, true, false, true, false, false, "04", 0,
         "Alíquota de COFINS não pode ser maior que 100%.", "aliquota+pagina"},
        {1, PIS, "04", 100.01, true, false, false, false, false, "04", 100.01,
         "Alíquota de PIS não pode ser maior que 100%.", ""},
        // an operation that generates no PIS/COFINS
        {1, COFINS, "01", 1.65, true, true, true, false, false, "", 1.65,
         naoGera + "somente os CST´s 49 ou 99 serão aceitos.", "cst+pagina"},
        {1, COFINS, "49", 1.65, true, true, true, false, false, "49", 1.65,
         naoGera + "as alíquotas  de PIS/COFINS não podem ser maiores que 0,00.", "aliquota+pagina"},
        {1, PIS, "49", 1.65, true, true, true, false, false, "49", 1.65,
         naoGera + "as alíquotas de PIS/COFINS não podem ser maiores que 0,00.", "aliquota+pagina"},
        {1, COFINS, "99", 0, true, true, true, false, true, "99", 0, {}, ""},
        // entry codes: 50 to 99
        {0, COFINS, "50", 7.6, true, false, true, false, true, "50", 7.6, {}, ""},
        {0, COFINS, "98", 0, true, false, true, false, true, "98", 0, {}, ""},
        {0, PIS, "01", 1.65, true, false, true, false, false, "", 0,
         "Favor preencher com um CST PIS de entrada de 50 à 98/99.", "cst+pagina"},
        {0, COFINS, "50", 7.6, true, true, true, false, false, "", 7.6,
         naoGera + "somente os CST´s 98 ou 99 serão aceitos.", "cst+pagina"},
        // neither kind: every code is refused
        {2, COFINS, "01", 7.6, true, false, false, false, false, "01", 7.6,
         "Favor preencher com um CST COFINS de  de .", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << "tipo " << c.tipo << (c.tributo == PIS ? " PIS " : " COFINS ") << c.cst
                                        << " " << c.aliquota);
        dialogos.limpar();
        // A new validator for each row, so that nothing it might keep passes from one case to the
        // next.
        TValidaPisCofins validador(c.tipo);
        Campos campos(c.cst, c.aliquota);
        const bool aceito =
            c.tributo == PIS
                ? validador.ValidaCSTPis(campos.cst, campos.aliquota, c.validarAliquota, c.naoGera, c.corrigir,
                                         c.ignorarBranco)
                : validador.ValidaCSTCofins(campos.cst, campos.aliquota, c.validarAliquota, c.naoGera, c.corrigir,
                                            c.ignorarBranco);
        EXPECT_EQ(aceito, c.aceito);
        EXPECT_EQ(campos.cst.texto, c.cstDepois);
        EXPECT_EQ(campos.aliquota.valor, c.aliquotaDepois);
        // Compares the complete list of messages, so a second dialog after the expected one fails
        // the row too.
        EXPECT_EQ(dialogos.textos(), c.mensagem.isEmpty() ? QStringList() : QStringList{c.mensagem});
        // A foco that was never set is a null QString, which Qt compares as equal to "".
        EXPECT_EQ(campos.foco, c.foco);
    }
}

TEST_F(ValidaPisCofins, ARefusedRateGoesToTheCodeWhenTheRateFieldIsDisabled)
{
    // Starts with a kind that refuses every code, and the setter changes it before the call. As an
    // exit code "04" is acceptable, so the rate of -2 is what gets refused.
    TValidaPisCofins validador(2);
    validador.SetTipoOperacao(1);
    Campos campos("04", -2);
    campos.aliquota.habilitado = false;
    EXPECT_FALSE(validador.ValidaCSTCofins(campos.cst, campos.aliquota, true, false, true, false));
    EXPECT_EQ(campos.foco, "cst+pagina");
    // Being disabled keeps the focus away but not the correction: the rate is still set to 0.
    EXPECT_EQ(campos.aliquota.valor, 0);

    // A disabled field never takes the focus.
    campos.cst.habilitado = false;
    // The first call left "cst+pagina" here, which would hide whether the second one moves the
    // focus.
    campos.foco.clear();
    // The first call zeroed the rate, and "04" at 0 is accepted, so without a new negative rate
    // the second call would have nothing to refuse.
    campos.aliquota.valor = -2;
    EXPECT_FALSE(validador.ValidaCSTCofins(campos.cst, campos.aliquota, true, false, true, false));
    EXPECT_EQ(campos.foco, "");
}

TEST_F(ValidaPisCofins, TheRateOfTheBranchsRegime)
{
    // The codes whose rate is compared with the regime's, separated by slashes, one list for exits
    // and one for entries. An exit with "04" or an entry with "51" is in neither list, so its rate
    // of 3 passes.
    banco.executar("INSERT INTO PARADIV (ID_DESCRICAO, TIPO, CAMPOSTRING) VALUES ('VALIDACSTPISCOFINSSAIDA', 'S', '01/02')");
    banco.executar("INSERT INTO PARADIV (ID_DESCRICAO, TIPO, CAMPOSTRING) VALUES ('VALIDACSTPISCOFINSENTRADA', 'S', '50')");
    banco.executar("INSERT INTO PARADIV (ID_DESCRICAO, TIPO, CAMPOFLOAT) VALUES ('COFINSLUCROREAL', 'F', 7.6)");
    banco.executar("INSERT INTO PARADIV (ID_DESCRICAO, TIPO, CAMPOFLOAT) VALUES ('COFINSLUCROPRESUMIDO', 'F', 3)");
    banco.executar("INSERT INTO PARADIV (ID_DESCRICAO, TIPO, CAMPOFLOAT) VALUES ('PISLUCROREAL', 'F', 1.65)");
    // A regime rate of 0 turns the comparison off instead of demanding 0: PIS at 0.65 is accepted
    // under "P".
    banco.executar("INSERT INTO PARADIV (ID_DESCRICAO, TIPO, CAMPOFLOAT) VALUES ('PISLUCROPRESUMIDO', 'F', 0)");
    const QString deveSer = QStringLiteral("Para o regime tribtário da empresa a alíquota de ");
    const struct {
        // Only 1 and 2 compare the rates. With 0 or 3 a COFINS of 3 passes under "R", although the
        // regime's rate is 7.6.
        int regra;
        // Picks the parameter to compare with: "R" takes the LUCROREAL rates and "P" the
        // LUCROPRESUMIDO ones. COFINS at 7.6 is thus right under "R" and refused under "P", which
        // expects 3.
        const char* regime;
        int tipo;
        bool pis;
        const char* cst;
        double aliquota;
        bool aceito;
        double aliquotaDepois;
        // The expected rate is shown with a comma and two decimals, 7.6 as "7,60".
        QString mensagem;
    } casos[] = {
        // 1 warns and accepts, 2 refuses and zeroes the rate
        {1, "R", 1, false, "01", 3, true, 3, deveSer + "saída de COFINS deve ser igual 7,60."},
        {2, "R", 1, false, "01", 3, false, 0, deveSer + "saída de COFINS deve ser igual 7,60."},
        {2, "R", 1, false, "02", 7.6, true, 7.6, {}},
        {2, "P", 1, false, "01", 7.6, false, 0, deveSer + "saída de COFINS deve ser igual 3,00."},
        {2, "R", 0, false, "50", 3, false, 0, deveSer + "entrada de COFINS deve ser igual 7,60."},
        {2, "R", 1, true, "01", 0.65, false, 0, deveSer + "saída de PIS deve ser igual 1,65."},
        // a regime rate of 0, Simples Nacional, a code not listed, the rule off
        {2, "P", 1, true, "01", 0.65, true, 0.65, {}},
        {2, "S", 1, false, "01", 3, true, 3, {}},
        {2, "R", 1, false, "04", 3, true, 3, {}},
        {2, "R", 0, false, "51", 3, true, 3, {}},
        {0, "R", 1, false, "01", 3, true, 3, {}},
        {3, "R", 1, false, "01", 3, true, 3, {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << "regra " << c.regra << " regime " << c.regime << " tipo " << c.tipo << " "
                                        << c.cst << " " << c.aliquota);
        // The first row may have to create the parameter and the later ones change it. MATCHING on
        // the name keeps it to a single record either way.
        banco.executar(QStringLiteral("UPDATE OR INSERT INTO PARADIV (ID_DESCRICAO, TIPO, CAMPOINTEGER) "
                                      "VALUES ('VALIDARPISCOFINS', 'I', %1) MATCHING (ID_DESCRICAO)")
                           .arg(c.regra));
        banco.executar(QStringLiteral("UPDATE FILIAIS SET REGIMETRIBUTARIO = '%1' WHERE CODEMPRESA = '01'")
                           .arg(QLatin1String(c.regime)));
        // Chosen again after the UPDATE, so that the session does not go on with the regime of the
        // previous row.
        TSessao::getInstancia()->DefineFilial("01");
        dialogos.limpar();
        // Built only after the rule, the regime and the session are in place, so it does not
        // matter whether the parameters are read here or during the call.
        TValidaPisCofins validador(c.tipo);
        Campos campos(c.cst, c.aliquota);
        const bool aceito = c.pis ? validador.ValidaCSTPis(campos.cst, campos.aliquota, true, false, true, false)
                                  : validador.ValidaCSTCofins(campos.cst, campos.aliquota, true, false, true, false);
        EXPECT_EQ(aceito, c.aceito);
        EXPECT_EQ(campos.aliquota.valor, c.aliquotaDepois);
        EXPECT_EQ(dialogos.textos(), c.mensagem.isEmpty() ? QStringList() : QStringList{c.mensagem});
        // The condition groups as (accepted or no message). Rule 1 shows a message but accepts, so
        // only a refusal moves the focus to the rate.
        EXPECT_EQ(campos.foco, c.aceito || c.mensagem.isEmpty() ? "" : "aliquota+pagina");
    }
}

// The entry checks take no corrigir or ignorarBranco. A blank code is accepted and its rate
// zeroed, and a refused rate is left as typed for the user to correct.
TEST_F(ValidaPisCofins, EntryCodesOfAProductLine)
{
    // Wording used when the code itself is not 98 or 99. With "98" and a rate above zero, the
    // message begins with the shared prefix instead.
    const QString naoGeraEntrada = QStringLiteral(
        "O tipo de operação do cabeçalho da nota possui marcado em seu cadastro o parâmetro \"NÃO GERAR VALOR PARA "
        "PIS/COFINS NA EMISSÃO DE NF\", portanto o CST do COFINS deverá ser \"98 - Outras Operações de Entrada\" ou "
        "\"99 - Outras Operações\".");
    const struct {
        bool pis;
        const char* cst;
        double aliquota;
        bool validarAliquota, naoGera;
        bool aceito;
        // Only a code outside the entry range is emptied, as "1" is here. "50" refused under
        // naoGera stays in the field.
        const char* cstDepois;
        double aliquotaDepois;
        QString mensagem;
        const char* foco;
    } casos[] = {
        {false, "  ", 7.6, true, false, true, "  ", 0, {}, ""},
        {false, "70", 0, false, false, true, "70", 0, {}, ""},
        {false, "50", 7.6, true, false, true, "50", 7.6, {}, ""},
        {false, "50", 7.6, false, false, false, "50", 7.6, {}, ""},
        {false, "1", 7.6, true, false, false, "", 7.6, "Favor preencher com um CST COFINS de entrada de 50 à 98/99.", "cst"},
        {false, "50", 7.6, true, true, false, "50", 7.6, naoGeraEntrada, "cst"},
        {false, "98", 1, true, true, false, "98", 1,
         naoGera + "as alíquotas de PIS/COFINS não podem ser maiores que 0,00.", "aliquota"},
        {false, "50", -1, true, false, false, "50", -1, "Para o CST informado a alíquota não deve ser negativo.", "aliquota"},
        {true, "50", 0, true, false, false, "50", 0,
         "O código CST PIS \"50\" informado para o produto \"CAMISA 100%\", exige uma alíquota maior que zero.", ""},
        {false, "99", 101, true, false, false, "99", 101, "Alíquota não pode ser maior que 100%.", "aliquota"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << (c.pis ? "PIS " : "COFINS ") << c.cst << " " << c.aliquota);
        dialogos.limpar();
        TValidaPisCofins validador(1);  // the entry checks do not depend on the kind
        Campos campos(c.cst, c.aliquota);
        // The product's name holds a percent sign, which has to come through the building of the
        // message intact.
        const bool aceito =
            c.pis ? validador.ValidaCSTPisEntrada(campos.cst, campos.aliquota, c.validarAliquota, c.naoGera, "CAMISA 100%")
                  : validador.ValidaCSTCofinsEntrada(campos.cst, campos.aliquota, c.validarAliquota, c.naoGera,
                                                     "CAMISA 100%");
        EXPECT_EQ(aceito, c.aceito);
        EXPECT_EQ(campos.cst.texto, c.cstDepois);
        EXPECT_EQ(campos.aliquota.valor, c.aliquotaDepois);
        EXPECT_EQ(dialogos.textos(), c.mensagem.isEmpty() ? QStringList() : QStringList{c.mensagem});
        // These checks focus the field without showing its page, so no "+pagina" is expected. The
        // message that names the product moves no focus at all.
        EXPECT_EQ(campos.foco, c.foco);
    }
}

// Needs neither database nor session, hence a plain TEST.
TEST(GruposCSTPisCofins, GroupsHoldWholeTwoDigitCodes)
{
    EXPECT_EQ(TClassPisCofinsValidacoes::RetornaCSTEntrada().left(9), "50/51/52/");
    EXPECT_TRUE(TClassPisCofinsValidacoes::RetornaCSTEntrada().endsWith("/97/98/99"));
    // 50 to 99 makes 50 codes. A separator left at either end would add an empty piece and give
    // 51.
    EXPECT_EQ(TClassPisCofinsValidacoes::RetornaCSTEntrada().split('/').size(), 50);
    const QString saida = TValidaPisCofins(1).CSTSaida();
    EXPECT_TRUE(saida.startsWith("01/02/"));
    EXPECT_TRUE(saida.endsWith("/48/49/99"));
    // 01 to 49 is 49 codes, and 99 makes 50.
    EXPECT_EQ(saida.split('/').size(), 50);
}

}  // namespace

}  // namespace teste_model_impostos_codigos_piscofins_valida_pis_cofins_test
