// The certificate expiry warning on a real database: the day table around
// the warning days, the acknowledgement of the movement date, and the
// workstation's binding preferred over another one of the branch.
#include "access/sessao/sessao.h"
#include "core/conexao/conexao.h"
#include "invoicing/dialogs/electronic/validade_certificado_bo.h"
#include "support/banco_teste.h"
#include "support/sessao_teste.h"

#include <gtest/gtest.h>

namespace teste_invoicing_dialogs_electronic_validade_certificado_bo_test {

namespace {

// The movement date is fixed at 19/12/2026, and every day count below starts from it. The PARANFE
// row is created in SetUp because the day table changes it with a plain UPDATE, which would do
// nothing without a row.
class ValidadeCertificado : public TesteComBanco {
protected:
    SessaoDeTeste sessao{QStringLiteral("01"), QStringLiteral("ADMIN")};

    void SetUp() override
    {
        TSessao::get()->DefineFilial(QStringLiteral("01"));
        TSessao::get()->DefineDataMovimento(QDateTime(QDate(2026, 12, 19), QTime()));
        banco.executar(QStringLiteral("UPDATE OR INSERT INTO PARANFE (CODEMPRESA) VALUES ('01') MATCHING (CODEMPRESA)"));
    }
    // The row is matched by branch and serial: the same serial overwrites the deadline, another
    // serial adds a second certificate. The deadline comes after another field in the text, so it
    // has to be found by its name and not by its position.
    void certificado(const QString& Validade, const QString& Serial = QStringLiteral("OUTRA"))
    {
        banco.executar(QStringLiteral("UPDATE OR INSERT INTO NFECERT (CODEMPRESA, SERIALHD, TEXTOCERTIFICADO, "
                                      "CERTIFICADOA3) VALUES ('01', '%1', 'CNPJ:11222333;prazoCertificado=%2', 'N') "
                                      "MATCHING (CODEMPRESA, SERIALHD)")
                           .arg(Serial, Validade));
    }
    // A new object is built for each question, so the answer depends on the database and the
    // session and not on something kept from an earlier call.
    std::optional<TValidadeCertificadoBO::TAviso> aviso()
    {
        return TValidadeCertificadoBO(TConexao::get()->GetConexao()).PrecisaAvisar();
    }
};

TEST_F(ValidadeCertificado, TabelaDeDias)
{
    struct Caso {
        int diasAlerta;
        QString validade;
        QString inicio;  // empty: no warning
    };
    // The limit is inclusive: with the default of 30 days, 18/01/2027 warns and 19/01/2027, one
    // day further, does not. With 10 days the edge lies between 29/12 and 30/12. A deadline on the
    // movement date itself still reads as 0 days left, and a text that is no date gives no
    // warning.
    const QList<Caso> casos = {
        {0, QStringLiteral("19/01/2027 00:00:00"), {}},  // 31 days, 30 by default
        {0, QStringLiteral("18/01/2027 00:00:00"), QStringLiteral("O certificado digital vence em 30 dia(s).")},
        {10, QStringLiteral("30/12/2026 00:00:00"), {}},
        {10, QStringLiteral("29/12/2026 00:00:00"), QStringLiteral("O certificado digital vence em 10 dia(s).")},
        {0, QStringLiteral("19/12/2026 00:00:00"), QStringLiteral("O certificado digital vence em 0 dia(s).")},
        {0, QStringLiteral("17/12/2026 00:00:00"), QStringLiteral("O certificado digital venceu em 3 dia(s).")},
        {0, QStringLiteral("não é data"), {}},
    };
    for (const Caso& c : casos) {
        banco.executar(QStringLiteral("UPDATE PARANFE SET NRODIASALERTACERT = %1").arg(c.diasAlerta));
        certificado(c.validade);
        const auto a = aviso();
        // An empty inicio stands for "no warning", so presence is compared first and the texts are
        // read only when there is a warning.
        EXPECT_EQ(a.has_value(), !c.inicio.isEmpty()) << c.validade.toStdString();
        if (a) {
            EXPECT_TRUE(a->Descricao.startsWith(c.inicio)) << a->Descricao.toStdString();
            EXPECT_EQ(a->Validade, c.validade);
        }
    }
}

TEST_F(ValidadeCertificado, CienteNoDiaSilenciaAteOutroDia)
{
    certificado(QStringLiteral("25/12/2026 00:00:00"));
    ASSERT_TRUE(aviso());
    TValidadeCertificadoBO(TConexao::get()->GetConexao()).Confirma();
    EXPECT_FALSE(aviso());
    // The acknowledgement holds for the movement date on which it was given. One day later the
    // warning returns, now with 25 - 20 = 5 days left.
    TSessao::get()->DefineDataMovimento(QDateTime(QDate(2026, 12, 20), QTime()));
    const auto a = aviso();
    ASSERT_TRUE(a);
    EXPECT_TRUE(a->Descricao.startsWith(QStringLiteral("O certificado digital vence em 5 dia(s).")));
}

TEST_F(ValidadeCertificado, EstacaoPreferidaAOutraDaFilial)
{
    // With no certificate of its own, the workstation is judged by the other one of the branch,
    // which ends in 2030 and gives no warning.
    certificado(QStringLiteral("01/01/2030 00:00:00"));  // another workstation's, far off
    EXPECT_FALSE(aviso());
    // Both rows now exist. The one under this workstation's serial ends in one day and decides the
    // answer, although the other is still far from its end.
    certificado(QStringLiteral("20/12/2026 00:00:00"), TSessao::get()->RetornaSerialHD());
    EXPECT_TRUE(aviso());
}

}  // namespace

}  // namespace teste_invoicing_dialogs_electronic_validade_certificado_bo_test
