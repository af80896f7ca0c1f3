/*
 * Turns the message's fields into a desktop e-mail request and records in Resultado whether the
 * hand-over worked.
 */
#include "core/rede/mail.h"

#include "core/interface/servicos_desktop.h"

#include <QRegularExpression>

void TMail::Enviar()
{
    servicosDesktop::TEmailDesktop m;
    // A line of spaces gets past SkipEmptyParts, hence the second test: "A\r\n \r\nB" gives two
    // recipients.
    for (const QString& linha : Destinatarios.split(QRegularExpression(QStringLiteral("[\r\n]+")), Qt::SkipEmptyParts))
        if (!linha.trimmed().isEmpty())
            m.Para << linha.trimmed();
    m.Assunto = Assunto;
    m.Texto = Texto;
    m.Anexos = Anexos;
    Resultado = servicosDesktop::abrirEmail(m) ? 0 : 1;
}
