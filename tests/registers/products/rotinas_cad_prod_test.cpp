// The engine's hand-over between the product register's topics, on a fresh
// database: what the confirmation asks of the grades reaches PRODGRADE.
#include "core/db/sql_connection.h"
#include "params/parametros_bo.h"
#include "registers/products/confirmacao_cad_prod.h"
#include "registers/products/motor_cad_prod.h"
#include "registers/products/porta_cad_prod_falsa.h"
#include "registers/products/visao_cad_prod_falsa.h"
#include "support/banco_teste.h"

#include <gtest/gtest.h>

namespace teste_registers_products_rotinas_cad_prod_test {

using namespace Qt::Literals::StringLiterals;

class RotinasCadProd : public TesteComConexao {
protected:
    void SetUp() override
    {
        TesteComConexao::SetUp();
        TParametrosBO::destruirInstancia();
    }
    void TearDown() override { TParametrosBO::destruirInstancia(); }

    VisaoCadProdFalsa visao;
    PortaCadProdFalsa porta;
};

// The prices typed in the grid of prices per grade are the ones the
// confirmation writes, grade by grade, on the register's connection; a grade
// of another product keeps its price.
TEST_F(RotinasCadProd, OsPrecosDaGradeDigitadosVaoParaCadaGradeDoProduto)
{
    banco.executar(u"INSERT INTO PRODGRADE (CODPROD, CODGRADE, PRECOGRADE) VALUES ('000123', '0001', 1)"_s);
    banco.executar(u"INSERT INTO PRODGRADE (CODPROD, CODGRADE, PRECOGRADE) VALUES ('000123', '0002', 1)"_s);
    banco.executar(u"INSERT INTO PRODGRADE (CODPROD, CODGRADE, PRECOGRADE) VALUES ('000124', '0001', 1)"_s);
    TMotorCadProd motor(visao, porta, cn.get());
    visao.DefinirLinhas(u"GridCustos"_s, {{{u"CODGRADE"_s, u"0001"_s}, {u"GRADE"_s, u"12,50"_s}},
                                          {{u"CODGRADE"_s, u"0002"_s}, {u"GRADE"_s, u"7,25"_s}}});

    auto& rotinas = dynamic_cast<IRotinasConfirmacaoCadProd&>(motor.Rotinas());
    cn->ExecutarEmTransacao([&] { rotinas.FGravaPrecosGrade(u"000123"_s); });

    const auto preco = [&](const char* Prod, const char* Grade) {
        return banco
            .valor(u"SELECT PRECOGRADE FROM PRODGRADE WHERE CODPROD = '%1' AND CODGRADE = '%2'"_s.arg(
                QString::fromLatin1(Prod), QString::fromLatin1(Grade)))
            .toDouble();
    };
    EXPECT_DOUBLE_EQ(preco("000123", "0001"), 12.5);
    EXPECT_DOUBLE_EQ(preco("000123", "0002"), 7.25);
    EXPECT_DOUBLE_EQ(preco("000124", "0001"), 1.0);
}

}  // namespace teste_registers_products_rotinas_cad_prod_test
