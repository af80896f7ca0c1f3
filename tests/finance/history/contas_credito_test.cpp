#include "finance/history/contas_credito.h"

#include "params/parametros_bo.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_finance_history_contas_credito_test {

using namespace Qt::Literals::StringLiterals;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The chart of cash accounts: two analytical debit accounts, an analytical
// credit one and a synthetic debit one; PARACXA with two rows.
class ContasCreditoTeste : public TesteComConexao {
protected:
    DialogosRoteirizados dialogos;

    void SetUp() override
    {
        TesteComConexao::SetUp();
        TParametrosBO::destruirInstancia();
        Registro<TParametrosBO::TFonteConexao>::registrar([this] { return cn.get(); });
        for (const char* linha : {"('1010002', 'CAIXA B', 'D')", "('1010001', 'CAIXA A', 'D')",
                                  "('2010001', 'CREDITOS', 'C')", "('10100', 'CAIXAS', 'D')"})
            banco.executar(u"INSERT INTO PCONTAS (CONTACX, DESCRICAO, DC) VALUES "_s + QLatin1String(linha));
        banco.executar(u"DELETE FROM PARACXA"_s);
        banco.executar(u"INSERT INTO PARACXA (PERLANCAUT) VALUES ('N')"_s);
        banco.executar(u"INSERT INTO PARACXA (PERLANCAUT) VALUES ('S')"_s);
    }
    void TearDown() override
    {
        TParametrosBO::destruirInstancia();
        Registro<TParametrosBO::TFonteConexao>::registrar({});
    }
    QString gravadas() const
    {
        return banco
            .valor(u"SELECT LIST(COALESCE(CONTAINCLUIBAIXACREDITO, '-') || '/' || "
                   "COALESCE(CONTAEXCLUIBAIXACREDITO, '-'), ' ') FROM PARACXA"_s)
            .toString();
    }
};

// The lookups list the analytical accounts of their kind by description.
TEST_F(ContasCreditoTeste, ListasTrazemSoAsAnaliticasDoTipo)
{
    TContasCredito contas(cn.get());
    EXPECT_EQ(contas.ContasDebito(), (QList<QPair<QString, QString>>{{u"1010001"_s, u"CAIXA A"_s},
                                                                     {u"1010002"_s, u"CAIXA B"_s}}));
    EXPECT_EQ(contas.ContasCredito(), (QList<QPair<QString, QString>>{{u"2010001"_s, u"CREDITOS"_s}}));
}

// A credit account in the debit field, or a synthetic one, is told and
// cleared; an empty one passes.
TEST_F(ContasCreditoTeste, ContaDeOutroTipoERecusada)
{
    TContasCredito contas(cn.get());
    QString conta = u"2010001"_s;
    EXPECT_FALSE(contas.FValidaContaInclusao(conta));
    EXPECT_EQ(conta, QString());
    conta = u"10100"_s;
    EXPECT_FALSE(contas.FValidaContaInclusao(conta));
    conta = u"1010001"_s;
    EXPECT_FALSE(contas.FValidaContaExclusao(conta));
    conta.clear();
    EXPECT_TRUE(contas.FValidaContaExclusao(conta));
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(u"A conta de Inclusão de baixa de credito é inválida! \rConta Caixa deve ser Analítica de "
                            "Débito."_s,
                            u"A conta de Inclusão de baixa de credito é inválida! \rConta Caixa deve ser Analítica de "
                            "Débito."_s,
                            u"A Conta Caixa para exclusão é inválida! \rConta Caixa deve ser Analítica de Crédito."_s));
}

// Only one account is refused; both go on every row, and clearing both
// stores empty accounts.
TEST_F(ContasCreditoTeste, GravaAsDuasOuNenhuma)
{
    TContasCredito contas(cn.get());
    QString inclui = u"1010001"_s, exclui;
    EXPECT_FALSE(contas.Gravar(inclui, exclui));
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Não é possivel informar apenas uma Conta Caixa"_s));
    EXPECT_EQ(gravadas(), u"-/- -/-"_s);
    dialogos.limpar();
    exclui = u"2010001"_s;
    EXPECT_TRUE(contas.Gravar(inclui, exclui));
    EXPECT_EQ(gravadas(), u"1010001/2010001 1010001/2010001"_s);
    EXPECT_EQ(contas.ContasGravadas(), (QPair<QString, QString>{u"1010001"_s, u"2010001"_s}));
    inclui.clear();
    exclui.clear();
    EXPECT_TRUE(contas.Gravar(inclui, exclui));
    EXPECT_EQ(gravadas(), u"/ /"_s);
    EXPECT_THAT(dialogos.textos(), IsEmpty());
}

}  // namespace teste_finance_history_contas_credito_test
