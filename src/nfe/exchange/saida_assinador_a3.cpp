#include "nfe/exchange/saida_assinador_a3.h"

#include "platform/win1252.h"

#include <QStringDecoder>

namespace saidaAssinadorA3 {

QString decodificar(const QByteArray& Bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString texto = utf8(Bytes);
    if (utf8.hasError())
        texto = plataforma::win1252::decodificar(Bytes);
    return texto;
}

QStringList linhasDoResultado(const QByteArray& Bytes)
{
    return decodificar(Bytes).remove(QLatin1Char('\r')).split(QLatin1Char('\n'));
}

int codigoDoConsole(const QByteArray& Bytes)
{
    const QStringList linhas = decodificar(Bytes).split(QLatin1Char('\n'));
    QString erro;
    for (qsizetype i = 0; i < linhas.size(); ++i)
        if (linhas[i].contains(QStringLiteral("Erro Fatal"))) {
            erro = QLatin1Char('-') + (i + 1 < linhas.size() ? linhas[i + 1].trimmed() : QString());
            break;
        }
    if (erro.isEmpty())
        return 0;
    if (erro.contains(QStringLiteral("cancel")))
        return 1;
    const QString normal = normalizaTexto(erro).toLower();
    if (normal.contains(QStringLiteral("certificado digital nao encontrado"))
        || normal.contains(QStringLiteral("certificado digital não encontrado")) || normal.contains(QStringLiteral("not found")))
        return 2;
    if (normal.contains(QStringLiteral("falha na etapa de assinatura")) || normal.contains(QStringLiteral("ssl")))
        return 3;
    return 0;
}

QString normalizaTexto(const QString& Texto)
{
    QString t = Texto.trimmed();
    if (t.isEmpty())
        return t;
    static const QString de = QStringLiteral("çàáóãêôüÇÀÁÓÃÊÔÜéíúÉÍÚâõÂÕ");
    static const QString para = QStringLiteral("caaoaeoucaaoaeoueiueiuaoao");
    for (QChar& c : t) {
        const qsizetype i = de.indexOf(c);
        if (i >= 0)
            c = para[i];
    }
    for (const QChar sinal : {QChar(u'§'), QChar(u'$'), QChar(u'@'), QChar(u'£'), QChar(u'#')})
        t.replace(sinal, QLatin1Char(' '));
    t.replace(QStringLiteral("1ª"), QStringLiteral("1")).replace(QStringLiteral("1º"), QStringLiteral("1"));
    while (t.contains(QStringLiteral("  ")))
        t.replace(QStringLiteral("  "), QStringLiteral(" "));
    return t;
}

}  // namespace saidaAssinadorA3
