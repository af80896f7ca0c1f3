/*
 * Checks that the carrier search matches the beginning of the name and returns its results in name
 * order.
 */
#include "sales/exitauth/pesquisa_transportadoras.h"

#include "support/banco_teste.h"

#include <gtest/gtest.h>

namespace teste_sales_exitauth_pesquisa_transportadoras_test {

using namespace Qt::Literals::StringLiterals;

namespace {

class PesquisaTransportadoras : public TesteComConexao {
protected:
    void SetUp() override
    {
        TesteComConexao::SetUp();
        // Neither the insertion order nor the code order matches the name order, so
        // TRANSAMIGO/0003 coming before TRANSLUZ/0002 can only result from sorting by name.
        banco.executar(u"INSERT INTO TRANSPT (CODTRANSPT, NOME, PLACA) VALUES ('0002', 'TRANSLUZ', 'ABC1234')"_s);
        banco.executar(u"INSERT INTO TRANSPT (CODTRANSPT, NOME, PLACA) VALUES ('0001', 'RAPIDO SUL', 'XYZ9876')"_s);
        banco.executar(u"INSERT INTO TRANSPT (CODTRANSPT, NOME) VALUES ('0003', 'TRANSAMIGO')"_s);
    }
    // Joins name and code so that one comparison checks both the order and the pairing.
    QStringList nomes(const QString& Texto)
    {
        QStringList n;
        for (const auto& t : TPesquisaTransportadoras(cn.get()).Pesquisar(Texto))
            n << t.Nome + u"/"_s + t.CodTranspt;
        return n;
    }
};

TEST_F(PesquisaTransportadoras, PeloInicioDoNomeEmOrdemDeNome)
{
    EXPECT_EQ(nomes(u"TRANS"_s), (QStringList{u"TRANSAMIGO/0003"_s, u"TRANSLUZ/0002"_s}));
    // SUL occurs inside RAPIDO SUL but does not begin it.
    EXPECT_EQ(nomes(u"SUL"_s), QStringList());
    // An empty text lists every carrier.
    EXPECT_EQ(nomes({}).size(), 3);
}

}  // namespace

}  // namespace teste_sales_exitauth_pesquisa_transportadoras_test
