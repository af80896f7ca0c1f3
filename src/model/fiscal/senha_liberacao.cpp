#include "model/fiscal/senha_liberacao.h"

#include "core/instalacao/configuracao_instalacao.h"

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
    const QByteArray certa = doDia(Data).toLatin1();
    const QByteArray dada = Digitada.trimmed().toLatin1();
    unsigned diferenca = certa.size() == dada.size() ? 0u : 1u;
    for (int i = 0; i < certa.size(); ++i)
        diferenca |= static_cast<unsigned>(certa.at(i) ^ (i < dada.size() ? dada.at(i) : 0));
    return diferenca == 0;
}

}  // namespace senhaLiberacao
