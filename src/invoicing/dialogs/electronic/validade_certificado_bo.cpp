/*
 * Decides whether the certificate warning is due and words it, then stores the acknowledgement
 * that silences it. PrecisaAvisar finds the bound certificate, takes the expiry out of its
 * settings text and measures it against the session's movement date, not the system clock.
 * Confirma writes that same date, which the next check compares, so the two must keep using the
 * same branch code and date.
 */
#include "invoicing/dialogs/electronic/validade_certificado_bo.h"

#include "access/sessao/sessao.h"
#include "core/db/sql_connection.h"
#include "model/fiscal/certificado/nfecert.h"
#include "model/fiscal/certificado/nfecert_dao.h"
#include "params/faturamento/alerta_certificado.h"
#include "refdata/filiais/filiais.h"

#include <QDateTime>
#include <QLocale>
#include <cmath>

namespace validadeCertificadoDetalhe {

QString filialCertificado()
{
    TFiliais* f = TSessao::get()->RetornaFilial();
    return f ? f->GetCodempresa() : QString();
}

// Each format must match the whole text, so a date without a time falls to the last one and means
// midnight at the start of that day. Text matching none gives an invalid QDateTime, on which
// PrecisaAvisar stays silent.
QDateTime converteValidade(const QString& Texto)
{
    const QString t = Texto.trimmed();
    for (const QString& formato : {QStringLiteral("dd/MM/yyyy HH:mm:ss"), QStringLiteral("dd/MM/yyyy HH:mm"),
                                   QStringLiteral("dd/MM/yyyy")}) {
        const QDateTime d = QDateTime::fromString(t, formato);
        if (d.isValid())
            return d;
    }
    return {};
}

}  // namespace validadeCertificadoDetalhe

using namespace validadeCertificadoDetalhe;

std::optional<TValidadeCertificadoBO::TAviso> TValidadeCertificadoBO::PrecisaAvisar()
{
    const QString filial = filialCertificado();
    TNfecertDao dao(conexao_);
    std::unique_ptr<TNfecert> cert = dao.Busca(filial, TSessao::get()->RetornaSerialHD());
    if (!cert)
        cert = dao.BuscaPorFilial(filial);
    if (!cert)
        return std::nullopt;
    const QString texto = cert->GetTextocertificado();
    const int chave = texto.indexOf(QLatin1String("prazoCertificado"));
    // The name has 16 characters and the seventeenth skipped is the one right after it. Everything
    // from there to the end of the text is taken as the expiry.
    const QString validade = chave < 0 ? QString() : texto.mid(chave + 17);
    if (validade.trimmed().isEmpty())
        return std::nullopt;
    const TAlertaCertificado alerta = LeAlertaCertificado(conexao_, filial);
    const QDateTime movimento = QDateTime(TSessao::get()->RetornaDataMovimento().date(), QTime());
    if (alerta.Confirmado.isValid() && alerta.Confirmado == movimento.date())
        return std::nullopt;
    const QDateTime vencimento = converteValidade(validade);
    if (!vencimento.isValid())
        return std::nullopt;
    const int limite = alerta.Dias > 0 ? alerta.Dias : 30;
    // Fractions count: from movement midnight to noon ten days on gives 10.5, worded as 11. With a
    // limit of 30, 30.0 warns and 30.5 does not. A negative value means expired and is within any
    // limit.
    const double dias = movimento.secsTo(vencimento) / 86400.0;
    if (dias > limite)
        return std::nullopt;
    const QLocale local(QLocale::Portuguese, QLocale::Brazil);
    const QString fim = QStringLiteral(" dia(s). Deverá ser providenciada renovação do mesmo para continuar a emissão "
                                       "da nota fiscal eletrônica.\rAprenda a associar o certificado ao clicar no botão "
                                       "da lâmpada abaixo.");
    TAviso aviso;
    aviso.Validade = validade;
    aviso.Descricao = dias >= 0 ? QStringLiteral("O certificado digital vence em ")
                                      + local.toString(qint64(std::llround(dias))) + fim
                                : QStringLiteral("O certificado digital venceu em ")
                                      + local.toString(qint64(std::llround(-dias + 1))) + fim;
    return aviso;
}

void TValidadeCertificadoBO::Confirma()
{
    GravaAlertaCertificado(conexao_, filialCertificado(), TSessao::get()->RetornaDataMovimento().date());
}
