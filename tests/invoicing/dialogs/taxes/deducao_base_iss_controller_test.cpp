// The product remittance invoice named in a service invoice's ISS base
// deduction, checked against real issued-invoice rows.
#include "core/conexao/conexao.h"
#include "invoicing/dialogs/taxes/deducao_base_iss_controller.h"
#include "support/banco_teste.h"

#include <gtest/gtest.h>

namespace teste_invoicing_dialogs_taxes_deducao_base_iss_controller_test {

namespace {

class DeducaoBaseISS : public TesteComBanco {};

// The deduction must lie from zero up to, but not including, the service value: with 100, both 0
// and 99.99 pass, while -0.01 and 100 are refused.
TEST_F(DeducaoBaseISS, ValorDaDeducao)
{
    EXPECT_EQ(TDeducaoBaseISSController::VerificaValorDeducao(-0.01, 100),
              QStringLiteral("Valor da dedução não pode ser negativo."));
    EXPECT_EQ(TDeducaoBaseISSController::VerificaValorDeducao(100, 100),
              QStringLiteral("Valor da dedução não pode maior ou igual ao valor do serviço."));
    EXPECT_EQ(TDeducaoBaseISSController::VerificaValorDeducao(99.99, 100), QString());
    EXPECT_EQ(TDeducaoBaseISSController::VerificaValorDeducao(0, 100), QString());
}

TEST_F(DeducaoBaseISS, NotaDeRemessa)
{
    // Nfse is pasted in as SQL, so it is either NULL or a quoted number; the other arguments get
    // their quotes from the statement.
    auto nota = [&](const char* Num, const char* Cliente, const char* Cancelado, const char* Nfse) {
        banco.executar(QStringLiteral("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, CODCLIENTE, CANCELADO, NUMERONFSE) "
                                      "VALUES ('01', '%1', '01', '%2', '%3', %4)")
                           .arg(QLatin1String(Num), QLatin1String(Cliente), QLatin1String(Cancelado),
                                QLatin1String(Nfse)));
    };
    // Invoice 10 is the valid one. Each of the next three differs from it in one respect, so a
    // single check can refuse it: 11 has an NFS-e number, 12 is cancelled and 13 belongs to
    // another customer.
    nota("00000010", "00000001", "N", "NULL");
    nota("00000011", "00000001", "N", "'123'");
    nota("00000012", "00000001", "S", "NULL");
    nota("00000013", "00000002", "N", "NULL");
    nota("00000014", "00000001", "N", "NULL");
    // Invoice 14 is as valid as 10 in itself; this row, which names it as the remittance of
    // invoice 99, is what makes it refused. 99 has no row in NFSAIDC, so it also serves as the
    // number that is not found.
    banco.executar(QStringLiteral("INSERT INTO NFSAIDCDEDUCAOBASEISS (CODEMPRESA, NUMNF, SERIE, NUMNFREMESSAPRODUTO, "
                                  "SERIENFREMESSAPRODUTO, VLRDEDUCAOBASEISS) VALUES ('01', '00000099', '1', '00000014', "
                                  "'01', 10)"));
    const QList<QPair<const char*, QString>> casos = {
        {"00000010", QString()},
        {"00000099", QStringLiteral("Nota fiscal informada não encontrada na base de dados.")},
        {"00000011", QStringLiteral("Nota fiscal informada é uma nota de serviço. Informe uma Nf-e de produtos.")},
        {"00000012", QStringLiteral("Nota fiscal informada está cancelada.")},
        {"00000013", QStringLiteral("Nota fiscal informada não pertence ao cliente da nota de serviço.")},
        {"00000014", QStringLiteral("Nota fiscal informada já está referênciada em outra NFSE.")},
    };
    for (const auto& [numero, esperado] : casos) {
        // Declared inside the loop because the call rewrites it: each case must start again from
        // the unpadded series.
        QString serie = QStringLiteral("1");
        EXPECT_EQ(TDeducaoBaseISSController::getInstancia()->VerificaNFRemessa(
                      QStringLiteral("01"), QLatin1String(numero), serie, QStringLiteral("00000001")),
                  esperado)
            << numero;
        // The series comes back padded to the stored form, "1" as "01", even when the invoice is
        // refused or not found.
        EXPECT_EQ(serie, QStringLiteral("01"));
    }
    // No series named: nothing to check.
    QString vazia;
    // Invoice 1 was not inserted here, so a lookup would have given the not-found message; the
    // empty answer shows that the blank series ends the check first.
    EXPECT_EQ(TDeducaoBaseISSController::getInstancia()->VerificaNFRemessa(QStringLiteral("01"), QStringLiteral("1"),
                                                                           vazia, QStringLiteral("00000001")),
              QString());
}

}  // namespace

}  // namespace teste_invoicing_dialogs_taxes_deducao_base_iss_controller_test
