/*
 * Checks the fields of a branch's fiscal alert settings and converts them to and from their stored
 * rows. ValidaMesAno and ValidaDia each judge one field and answer with the text to show and any
 * warning. MontaConfiguracao and MontaUsuarios build the rows from TDadosAlerta, while
 * EmailDaConfiguracao reads the account back out of a row. Carrega and Grava reach the stored data
 * through TConfigAlertaFiscalController. Grava does not run the checks itself, so the caller must
 * have done so first.
 */
#include "registers/taxes/regras_alerta_documento_fiscal.h"

#include "access/usuarios/usuario_bo.h"
#include "core/db/condicao_sql.h"
#include "core/funcoes/funcoes.h"
#include "params/gerais/paracad.h"
#include "params/parametros_bo.h"
#include "refdata/filiais/config_alerta_fiscal_controller.h"

#include <optional>

namespace regrasAlertaFiscal {

namespace {

const QString kFormatoMes = QStringLiteral("MM/yyyy");

// The month of a "mm/yyyy" text, counted from year 0; none when it is no month.
std::optional<int> mesDe(const QString& MesAno)
{
    // Day 1 is added to make a full date, so an impossible month such as 13 or a blank text fails
    // to parse and gives no month.
    const QDate d = QDate::fromString(QStringLiteral("01/") + MesAno.trimmed(), QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid())
        return std::nullopt;
    // 12/2024 gives 24299 and 01/2025 gives 24300, so neighbouring months differ by one across the
    // turn of the year and the limits can be plain additions.
    return d.year() * 12 + d.month() - 1;
}

int mesDe(const QDate& Data) { return Data.year() * 12 + Data.month() - 1; }

// A masked field left blank still holds its slash and spaces, so emptiness is judged by the
// absence of digits. An empty text also counts as without digits.
bool semDigitos(const QString& Texto)
{
    for (const QChar c : Texto) {
        if (c.isDigit())
            return false;
    }
    return true;
}

TResultadoCampo recusa(const QString& Mensagem, const QString& Texto)
{
    return {false, Texto, Mensagem};
}

}  // namespace

int AnoBase()
{
    const auto paracad = TParametrosBO::get()->RetornaParacad();
    // Without a parameter row the pivot is 0.
    return paracad ? paracad->GetAnobase() : 0;
}

TResultadoCampo ValidaMesAno(const QString& Texto, int AnoBase, const QDate& Hoje, bool TemConfiguracao,
                             const QString& Armazenada)
{
    if (semDigitos(Texto))
        return recusa(QStringLiteral("Informe o \"Mês/Ano\" para o início do alerta."), Texto);

    QDate data;
    try {
        data = QDate::fromString(TFuncoes::CompletarData(QStringLiteral("01/") + Texto, AnoBase),
                                 QStringLiteral("dd/MM/yyyy"));
    } catch (const std::exception&) {
        // A text that makes CompletarData raise is refused in the same way as one that gives no
        // valid date.
        data = QDate();
    }
    if (!data.isValid())
        return recusa(Texto + QStringLiteral(" não é um período válido."), QString());

    // The accepted text is rebuilt from the date, so a two-digit year comes back with four digits.
    const QString mesAno = data.toString(kFormatoMes);
    const QString atual = Hoje.toString(kFormatoMes);
    const int mes = mesDe(data);
    const int hoje = mesDe(Hoje);
    // With Hoje in 05/2025, a first configuration accepts 04/2025, 05/2025 and 06/2025.
    if (!TemConfiguracao) {
        if (mes < hoje - 1 || mes > hoje + 1)
            return recusa(QStringLiteral("Apenas será permitido configurar o mês/ano anterior ou próximo \r"
                                         "referente ao mês/ano atual ")
                              + atual + QLatin1Char('.'),
                          QString());
        return {true, mesAno, {}};
    }
    // A stored row without a month (saved with the alert off) sets no floor.
    const std::optional<int> inicio = mesDe(Armazenada);
    // With a stored start of 02/2025 and Hoje in 05/2025, everything from 02/2025 to 06/2025 is
    // accepted; here the floor is the stored start and not last month.
    if (inicio && mes < *inicio)
        return recusa(QStringLiteral("Não será permitido configurar o mês/ano inferior a ") + Armazenada.trimmed()
                          + QLatin1Char('.'),
                      Armazenada.trimmed());
    if (mes > hoje + 1)
        return recusa(QStringLiteral("Apenas será permitido configurar o mês/ano atual ou mês ano próximo \r"
                                     "referente a ")
                          + atual + QLatin1Char('.'),
                      QString());
    return {true, mesAno, {}};
}

int DiaMaximo(bool AlertaAtivo, const QString& MesAno)
{
    // Days 1 to 15 exist in every month, so MesAno plays no part here.
    if (AlertaAtivo)
        return 15;
    const QDate d = QDate::fromString(QStringLiteral("01/") + MesAno.trimmed(), QStringLiteral("dd/MM/yyyy"));
    // 02/2024 gives 29 and 02/2025 gives 28.
    return d.isValid() ? d.daysInMonth() : 31;
}

TResultadoCampo ValidaDia(const QString& Texto, bool AlertaAtivo, const QString& MesAno)
{
    const QString dia = Texto.trimmed();
    if (dia.isEmpty())
        return recusa(QStringLiteral("Informe o \"Dia\" para o início do alerta."), Texto);
    const int maximo = DiaMaximo(AlertaAtivo, MesAno);
    bool ok = false;
    const int n = dia.toInt(&ok);
    // A text that is no number clears ok and is refused like a day out of range. The refusal keeps
    // what was typed, so the user can correct it.
    if (!ok || n < 1 || n > maximo)
        return recusa(QStringLiteral("O valor informado para o dia é inválido.\rInforme um valor  entre 1 a ")
                          + QString::number(maximo)
                          + QStringLiteral(", referente ao dia que será iniciado o alerta."),
                      Texto);
    return {true, dia, {}};
}

std::unique_ptr<TConfiguraalertafiscal> MontaConfiguracao(const TDadosAlerta& Dados)
{
    auto c = std::make_unique<TConfiguraalertafiscal>();
    c->SetCodempresa(Dados.CodEmpresa);
    c->SetAtivo(Dados.Ativo ? 1 : 0);
    // One switch feeds both flags, so the two are saved with equal values.
    c->SetAlertaSintegra(Dados.Ativo ? 1 : 0);
    // A blank or non-numeric day becomes 0 here without any error; the range is enforced by
    // ValidaDia alone.
    c->SetDiaInicioAlerta(Dados.Dia.trimmed().toInt());
    // A blank month is saved as an empty text, which ValidaMesAno later reads as having no floor.
    c->SetMesAnoInicioAlerta(semDigitos(Dados.MesAno) ? QString() : Dados.MesAno.trimmed());
    // Without an account the e-mail fields keep the values a new TConfiguraalertafiscal starts
    // with.
    if (Dados.TemEmail) {
        c->SetOpcaoEnvio(Dados.Email.OpcaoEnvio);
        c->SetNomeRemetente(Dados.Email.NomeEmpresa);
        c->SetEmailOrigem(Dados.Email.De);
        c->SetServidorSMTP(Dados.Email.Servidor);
        c->SetAutenticado(Dados.Email.Autenticado ? 1 : 0);
        c->SetUsuarioEmail(Dados.Email.Usuario);
        c->SetSenhaEmail(Dados.Email.Senha);
        c->SetCriptografiaSSL(Dados.Email.SSL ? 1 : 0);
    }
    return c;
}

// The rows carry the user name alone, in the order given and with any repeated name kept; the link
// to the configuration is not set here.
std::unique_ptr<TColUsuarioalertafiscal> MontaUsuarios(const QStringList& Usuarios)
{
    auto lista = std::make_unique<TColUsuarioalertafiscal>();
    for (const QString& nome : Usuarios) {
        auto u = std::make_unique<TUsuarioalertafiscal>();
        u->SetUsuario(nome);
        lista->Adiciona(std::move(u));
    }
    return lista;
}

TConfigEmail EmailDaConfiguracao(const TConfiguraalertafiscal& Configuracao)
{
    TConfigEmail e;
    e.OpcaoEnvio = Configuracao.GetOpcaoEnvio();
    e.NomeEmpresa = Configuracao.GetNomeRemetente();
    e.De = Configuracao.GetEmailOrigem();
    e.Servidor = Configuracao.GetServidorSMTP();
    // Only the value 1 counts as on, matching the 1 and 0 that MontaConfiguracao writes.
    e.Autenticado = Configuracao.GetAutenticado() == 1;
    e.Usuario = Configuracao.GetUsuarioEmail();
    e.Senha = Configuracao.GetSenhaEmail();
    e.SSL = Configuracao.GetCriptografiaSSL() == 1;
    return e;
}

TAlertaCarregado Carrega(const QString& CodEmpresa)
{
    TAlertaCarregado r;
    if (const auto usuarios = TUsuarioBO::get()->ListaUsuarios(QStringLiteral("USUARIO"), true, true)) {
        for (const TCadusua* u : usuarios->Itens()) {
            if (!u->GetUsuario().trimmed().isEmpty())
                r.UsuariosAtivos << u->GetUsuario().trimmed();
        }
    }
    TConfigAlertaFiscalController* controller = TConfigAlertaFiscalController::getInstancia();
    r.Configuracao = controller->BuscaConfiguracao(CodEmpresa);
    // The users are looked up by the row's identifier, so a configuration that is absent or has no
    // identifier leaves UsuariosAlertados empty.
    if (r.Configuracao && r.Configuracao->GetId() > 0) {
        const auto alertados = controller->ListaUsuarios(
            TCondicaoSQL(QStringLiteral("USUARIOALERTAFISCAL.ID_CONFIGURAALERTAFISCAL = :ID"),
                         {{QStringLiteral("ID"), r.Configuracao->GetId()}}));
        // The test of alertados inside the loop condition covers a null list, which counts as no
        // users.
        for (int i = 0; alertados && i < alertados->Count(); ++i)
            r.UsuariosAlertados << alertados->GetItem(i)->GetUsuario().trimmed();
    }
    return r;
}

std::unique_ptr<TConfiguraalertafiscal> Grava(const TDadosAlerta& Dados)
{
    auto configuracao = MontaConfiguracao(Dados);
    const auto usuarios = MontaUsuarios(Dados.Usuarios);
    // The controller works on the same object that is returned afterwards, which is how the caller
    // receives the identifier. The user list stays owned here and is released on return.
    TConfigAlertaFiscalController::getInstancia()->Grava(*configuracao, usuarios.get());
    return configuracao;
}

}  // namespace regrasAlertaFiscal
