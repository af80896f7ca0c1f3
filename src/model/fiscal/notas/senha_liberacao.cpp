#include "model/fiscal/notas/senha_liberacao.h"

#include "core/instalacao/configuracao_instalacao.h"
#include "core/seguranca/hash_senha.h"

#include <QMessageAuthenticationCode>

namespace senhaLiberacao {

QString doDia(const QDate& Data)
{
    const QByteArray mac =
        QMessageAuthenticationCode::hash(Data.toString(QStringLiteral("dd/MM/yyyy")).toLatin1(),
                                         instalacao::ChaveSenhaLiberacao().toUtf8(), QCryptographicHash::Sha256);
    quint32 n = 0;
    for (int i = 0; i < 4; ++i)
        n = (n << 8) | static_cast<quint8>(mac.at(i));
    return QStringLiteral("%1").arg(n % 1000000u, 6, 10, QLatin1Char('0'));
}

bool confere(const QDate& Data, const QString& Digitada)
{
    return senha::iguaisTempoConstante(doDia(Data).toLatin1(), Digitada.trimmed().toLatin1());
}

}  // namespace senhaLiberacao
