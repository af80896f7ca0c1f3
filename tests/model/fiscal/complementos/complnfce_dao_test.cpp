// NFC-e complements through COMPLNFCE: the synchronisation marks of a row
// found by either form of its series and the access key of a coupon.
#include "core/db/sql_connection.h"
#include "model/fiscal/complementos/complnfce_dao.h"
#include "support/banco_teste.h"

#include <gtest/gtest.h>

namespace teste_model_fiscal_complementos_complnfce_dao_test {

namespace {

// Checks the synchronisation marks and the access key on the single COMPLNFCE row that SetUp
// inserts: branch 01, coupon 00000321, series 01. Each test runs its own DAO on cn and reads the
// marks back through banco, with no WHERE, which works because there is one row.
class ComplnfceDao : public TesteComConexao {
protected:
    void SetUp() override
    {
        TesteComConexao::SetUp();
        // The key is stored with a blank at each end, so a read that did not trim it would fail
        // the comparison below.
        banco.executar("INSERT INTO COMPLNFCE (CODEMPRESA, NUMNFCE, SERIE, CHAVEACESSO) "
                       "VALUES ('01', '00000321', '01', ' 35240512345678000195650010000003211000003219 ')");
    }
};

}  // namespace

TEST_F(ComplnfceDao, MarcaDeSincronizacaoPorQualquerFormaDaSerie)
{
    TComplnfceDao dao(cn.get());
    // The two forms of the series are tried whatever their order: the stored 01 is the second one
    // here and the first one in the next call. The last argument names the column to mark.
    dao.MarcaSincronizacao(QStringLiteral("01"), QStringLiteral("00000321"), QStringLiteral("1"), QStringLiteral("01"),
                           QStringLiteral("SINCCANCELAMENTO"));
    EXPECT_EQ(banco.valor("SELECT SINCCANCELAMENTO FROM COMPLNFCE").toInt(), 1);
    dao.MarcaSincronizacao(QStringLiteral("01"), QStringLiteral("00000321"), QStringLiteral("01"), QStringLiteral("1"),
                           QStringLiteral("SINCEMISSAO"));
    EXPECT_EQ(banco.valor("SELECT SINCEMISSAO FROM COMPLNFCE").toInt(), 1);
    // Another coupon's number changes nothing.
    dao.GravaSituacaoSincronizacao(QStringLiteral("01"), QStringLiteral("00000322"), QStringLiteral("01"),
                                   QStringLiteral("SINCEMISSAO"), 2, QString());
    // Still 1: had the other coupon's call matched this row, the mark would now be 2.
    EXPECT_EQ(banco.valor("SELECT SINCEMISSAO FROM COMPLNFCE").toInt(), 1);
}

TEST_F(ComplnfceDao, ChaveDeAcessoDoCupomOuVazia)
{
    TComplnfceDao dao(cn.get());
    EXPECT_EQ(dao.RetornaChaveAcesso(QStringLiteral("01"), QStringLiteral("00000321"), QStringLiteral("01")),
              QStringLiteral("35240512345678000195650010000003211000003219"));
    // The key is looked up by the series exactly as given, so "1" does not find the row stored as
    // "01", although the marks accept either form.
    EXPECT_EQ(dao.RetornaChaveAcesso(QStringLiteral("01"), QStringLiteral("00000321"), QStringLiteral("1")), QString());
}

}  // namespace teste_model_fiscal_complementos_complnfce_dao_test
