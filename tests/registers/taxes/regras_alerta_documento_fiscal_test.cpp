// The checks of a branch's fiscal-document alert settings without their
// window: the first month of the alert against today and the stored start,
// and the start day against the alert switch and the month's length.
#include "registers/taxes/regras_alerta_documento_fiscal.h"

#include <gtest/gtest.h>

namespace teste_registers_taxes_regras_alerta_documento_fiscal_test {

using regrasAlertaFiscal::ValidaDia;
using regrasAlertaFiscal::ValidaMesAno;

namespace {

const QDate kHoje(2027, 1, 20);
const QString kDiaInvalido = QStringLiteral(
    "O valor informado para o dia é inválido.\rInforme um valor  entre 1 a %1, referente ao dia que será iniciado o "
    "alerta.");

struct CasoDia {
    const char* Dia;
    bool Ativo;
    const char* MesAno;
    int Maximo;  // 0: accepted
};

struct CasoMes {
    const char* Digitado;
    bool TemConfiguracao;
    const char* Armazenada;
    const char* Texto;     // what the field shows afterwards
    const char* Mensagem;  // empty: accepted
};

}  // namespace

TEST(RegrasAlertaFiscal, DiaDoInicioDoAlerta)
{
    const CasoDia casos[] = {
        {"16", true, "02/2024", 15},   // the alert on: never past the 15th
        {"15", true, "02/2024", 0},
        {"29", false, "02/2024", 0},   // the alert off: the month's own days, leap February
        {"30", false, "02/2024", 29},
        {"29", false, "02/2023", 28},
        {"31", false, "/", 0},          // no month: 31
        {"32", false, "/", 31},
        {"0", false, "04/2027", 30},
        {" 7", true, "", 0},
    };
    for (const CasoDia& c : casos) {
        const auto r = ValidaDia(QString::fromLatin1(c.Dia), c.Ativo, QString::fromLatin1(c.MesAno));
        SCOPED_TRACE(c.Dia);
        EXPECT_EQ(r.Ok, c.Maximo == 0);
        EXPECT_EQ(r.Mensagem, c.Maximo ? kDiaInvalido.arg(c.Maximo) : QString());
    }
    const auto vazio = ValidaDia(QStringLiteral("  "), true, {});
    EXPECT_FALSE(vazio.Ok);
    EXPECT_EQ(vazio.Mensagem, QStringLiteral("Informe o \"Dia\" para o início do alerta."));
    EXPECT_EQ(ValidaDia(QStringLiteral(" 7"), true, {}).Texto, QStringLiteral("7"));
}

TEST(RegrasAlertaFiscal, MesInicialContraHojeEOInicioGravado)
{
    const char* anteriorOuProximo =
        "Apenas será permitido configurar o mês/ano anterior ou próximo \rreferente ao mês/ano atual 01/2027.";
    const char* atualOuProximo =
        "Apenas será permitido configurar o mês/ano atual ou mês ano próximo \rreferente a 01/2027.";
    const CasoMes casos[] = {
        // A branch without a configuration: last, this or next month.
        {"12/2026", false, "", "12/2026", ""},
        {"01/2027", false, "", "01/2027", ""},
        {"02/2027", false, "", "02/2027", ""},
        {"11/2026", false, "", "", anteriorOuProximo},
        {"03/2027", false, "", "", anteriorOuProximo},
        {"01/27  ", false, "", "01/2027", ""},  // two-digit year on the pivot
        {"13/2026", false, "", "", "13/2026 não é um período válido."},
        {"  /    ", false, "", "  /    ", "Informe o \"Mês/Ano\" para o início do alerta."},
        // A stored start: nothing before it, nothing after next month.
        {"11/2026", true, "12/2026", "12/2026", "Não será permitido configurar o mês/ano inferior a 12/2026."},
        {"12/2026", true, "12/2026", "12/2026", ""},
        {"02/2027", true, "12/2026", "02/2027", ""},
        {"03/2027", true, "12/2026", "", atualOuProximo},
        {"06/2025", true, "", "06/2025", ""},  // a row saved with the alert off has no start
    };
    for (const CasoMes& c : casos) {
        SCOPED_TRACE(c.Digitado);
        const auto r = ValidaMesAno(QString::fromLatin1(c.Digitado), 50, kHoje, c.TemConfiguracao,
                                    QString::fromUtf8(c.Armazenada));
        EXPECT_EQ(r.Ok, *c.Mensagem == '\0');
        EXPECT_EQ(r.Texto, QString::fromUtf8(c.Texto));
        EXPECT_EQ(r.Mensagem, QString::fromUtf8(c.Mensagem));
    }
}

TEST(RegrasAlertaFiscal, LinhaGravadaSegueOsCampos)
{
    regrasAlertaFiscal::TDadosAlerta d;
    d.CodEmpresa = QStringLiteral("02");
    d.MesAno = QStringLiteral("  /    ");
    d.Dia = QString();
    auto vazia = regrasAlertaFiscal::MontaConfiguracao(d);
    EXPECT_EQ(vazia->GetAtivo(), 0);
    EXPECT_EQ(vazia->GetDiaInicioAlerta(), 0);
    EXPECT_EQ(vazia->GetMesAnoInicioAlerta(), QString());
    EXPECT_EQ(vazia->GetServidorSMTP(), QString());

    d.Ativo = true;
    d.MesAno = QStringLiteral("02/2027");
    d.Dia = QStringLiteral("5");
    d.TemEmail = true;
    d.Email.Servidor = QStringLiteral("smtp.exemplo.com.br");
    d.Email.Autenticado = true;
    d.Email.SSL = false;
    d.Email.Usuario = QStringLiteral("112233");  // stored form, passed through untouched
    const auto c = regrasAlertaFiscal::MontaConfiguracao(d);
    EXPECT_EQ(c->GetAtivo(), 1);
    EXPECT_EQ(c->GetAlertaSintegra(), 1);
    EXPECT_EQ(c->GetDiaInicioAlerta(), 5);
    EXPECT_EQ(c->GetMesAnoInicioAlerta(), QStringLiteral("02/2027"));
    EXPECT_EQ(c->GetAutenticado(), 1);
    EXPECT_EQ(c->GetCriptografiaSSL(), 0);
    EXPECT_EQ(c->GetUsuarioEmail(), QStringLiteral("112233"));
    EXPECT_EQ(regrasAlertaFiscal::EmailDaConfiguracao(*c).Usuario, QStringLiteral("112233"));
}

}  // namespace teste_registers_taxes_regras_alerta_documento_fiscal_test
