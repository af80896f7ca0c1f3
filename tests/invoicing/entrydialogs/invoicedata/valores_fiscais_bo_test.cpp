// The checks of the single-value fiscal dialogs of the invoice entry.
#include "invoicing/entrydialogs/invoicedata/valores_fiscais_bo.h"
#include "model/impostos/beneficios/codigo_beneficio_controller.h"
#include "model/impostos/ressarcimento/nfsaidcapuracaoicmsst.h"
#include "support/banco_teste.h"
#include "support/sessao_teste.h"

#include <gtest/gtest.h>

namespace teste_invoicing_entrydialogs_invoicedata_valores_fiscais_bo_test {

using namespace Qt::Literals::StringLiterals;

namespace {

// Checks the valoresFiscais functions, which judge the single values typed in the fiscal dialogs.
// The checks return the message to show, or an empty text when the value is accepted, and some
// also write to an argument taken by reference, such as the field to focus or the completed code.
// The checks that work on their arguments alone run first, as plain tests. The ones that look up
// or store codes run in a fixture with a database connection, because their results are compared
// with rows of real tables.
TEST(ValoresFiscais, ValoresDaApuracao)
{
    SessaoDeTeste sessao{u"01"_s, u"ADMIN"_s};
    struct Caso {
        double st, fem;
        int tipo;
        QString mensagem, foco;
    };
    // A negative amount is refused on its own, even when the other one is positive. With both at
    // zero the text depends on the type, and only then is a field named for the focus. One
    // positive amount is enough: 0 and 3 pass for type 2.
    const QList<Caso> casos = {
        {-1, 5, 1, u"Valor do ICMS ST deve ser maior que zero."_s, {}},
        {5, -1, 1, u"Valor do FEM deve ser maior que zero."_s, {}},
        {0, 0, 1, u"Valor do ICMS ST ou FEM deve ser maior que zero."_s, u"edtValorICMSST"_s},
        {0, 0, 2, u"Para nota de Complemento deverá existir valor de ICMS ST ou FEM maior que zero."_s,
         u"edtValorICMSST"_s},
        {0, 3, 2, {}, {}},
        {7, 0, 1, {}, {}},
    };
    for (const Caso& c : casos) {
        QString foco;
        EXPECT_EQ(valoresFiscais::VerificaValoresApuracao(c.st, c.fem, c.tipo, foco), c.mensagem) << c.st << c.fem;
        EXPECT_EQ(foco, c.foco);
    }
    TNfsaidcapuracaoicmsst anterior;
    anterior.SetTipoApuracao(2);
    // The emission date is moved to the first day of its month, so 17 November becomes 1 November,
    // and the type 2 is taken over from the previous record.
    const auto nova = valoresFiscais::NovaApuracao(QDate(2026, 11, 17), 1.5, 0, &anterior);
    EXPECT_EQ(nova->GetDt_emissao().date(), QDate(2026, 11, 1));
    EXPECT_EQ(nova->GetTipoApuracao(), 2);
}

TEST(ValoresFiscais, CodigoBeneficioEmBranco)
{
    using valoresFiscais::PodeProsseguirCodigoBeneficio;
    // A blank code may pass for situation 90 when PR is in the state list, but not when the list
    // holds only SC. Situation 00 is refused with PR listed, and passes once the third argument is
    // false.
    EXPECT_FALSE(PodeProsseguirCodigoBeneficio(false, u"X1"_s, false, u"00"_s, {}, u"PR"_s));
    EXPECT_FALSE(PodeProsseguirCodigoBeneficio(true, {}, true, u"00"_s, u"PR/SC"_s, u"PR"_s));
    EXPECT_TRUE(PodeProsseguirCodigoBeneficio(true, {}, true, u"90"_s, u"PR/SC"_s, u"PR"_s));
    EXPECT_FALSE(PodeProsseguirCodigoBeneficio(true, {}, true, u"90"_s, u"SC"_s, u"PR"_s));
    EXPECT_TRUE(PodeProsseguirCodigoBeneficio(true, {}, false, u"00"_s, {}, u"PR"_s));
    EXPECT_EQ(valoresFiscais::PerguntaCodigoBeneficioVazio(u"20"_s, true),
              u"Não foi informado valor para o código do benefício fiscal.\rO código de situação tributária "
              "informado (20) exige o código do benefício fiscal.\r\rDeseja prosseguir?"_s);
    // The upper limit is inclusive: 100 passes and 100.0001 does not.
    EXPECT_EQ(valoresFiscais::VerificaPercentualDiferimento(100.0001),
              u"O valor de percentual deve estar entre 0% e 100%."_s);
    EXPECT_EQ(valoresFiscais::VerificaPercentualDiferimento(100), QString());
}

class ValoresFiscaisBanco : public TesteComConexao {};

TEST_F(ValoresFiscaisBanco, EnquadramentoIpiEBeneficioGravados)
{
    banco.executar(u"INSERT INTO CODENQUADRAMENTOIPI (CODIGO, DESCRICAO) VALUES ('001', 'NORMAL')"_s);
    QString codigo = u" "_s;
    EXPECT_EQ(valoresFiscais::VerificaCodEnquadramentoIPI(cn.get(), codigo),
              u"Código do enquadramento do ipi não pode ficar em branco!"_s);
    codigo = u"1"_s;
    // The code is taken by reference and completed with zeros to three characters, so 1 finds the
    // stored 001.
    EXPECT_EQ(valoresFiscais::VerificaCodEnquadramentoIPI(cn.get(), codigo), QString());
    EXPECT_EQ(codigo, u"001"_s);
    codigo = u"9"_s;
    EXPECT_EQ(valoresFiscais::VerificaCodEnquadramentoIPI(cn.get(), codigo),
              u"Código do enquadramento do ipi não cadastrado!"_s);

    valoresFiscais::GravaCodigoBeneficio(u"PR"_s, u"000001"_s, u"20"_s, u"PR800001"_s);
    valoresFiscais::GravaCodigoBeneficio(u"PR"_s, u"000001"_s, u"20"_s, u"PR800002"_s);
    // LIST joins the codes of all matching rows, so a single code here proves that the second call
    // replaced the first instead of adding a row.
    EXPECT_EQ(banco.valor(u"SELECT LIST(CODIGOBENEFICIO) FROM CODIGOBENEFICIO WHERE UF = 'PR'"_s).toString(),
              u"PR800002"_s);
    TCodigoBeneficioController::destruirInstancia();
}

}  // namespace

}  // namespace teste_invoicing_entrydialogs_invoicedata_valores_fiscais_bo_test
