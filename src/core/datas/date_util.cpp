/*
 * Completes and checks dates typed by the user. CompletarData cuts the text at the mask's fixed
 * positions, fills the gaps from a reference date and rebuilds it; CompletarDataHoje does so with
 * today's date. ValidarPeriodo first puts both ends through ValidarData, then compares them. The
 * validators report a refusal by raising Exception, not by returning false.
 */
#include "core/datas/date_util.h"

#include "core/funcoes/relogio.h"
#include "core/datas/rotinas_data.h"
#include "core/funcoes/excecao.h"
#include "core/texto/conversao_texto.h"

namespace {

// "DATA inicial" as "Data inicial".
QString rotuloCapitalizado(const QString& rotulo)
{
    return rotulo.left(1).toUpper() + rotulo.mid(1).toLower();
}

// Here inicio counts from 0: in "05/03/2024" the day is at 0, the month at 3 and the year at 6.
int parteDaData(const QString& texto, int inicio, int quantidade)
{
    return texto.mid(inicio, quantidade).trimmed().toInt();  // 0 when no number
}

}  // namespace

QString TDateUtil::CompletarData(const QString& Texto, const QDate& Referencia)
{
    int dia = parteDaData(Texto, 0, 2);
    int mes = parteDaData(Texto, 3, 2);
    int ano = parteDaData(Texto, 6, 4);
    // Zero stands for missing, so a typed "00" is filled from Referencia just as blanks are.
    if (dia == 0)
        dia = Referencia.day();
    if (mes == 0)
        mes = Referencia.month();
    if (ano == 0)
        ano = Referencia.year();
    // 60 becomes 2060, 61 becomes 1961 and 998 becomes 1998; a year of four digits stays as it is.
    if (ano < 100)
        ano += ano < 61 ? 2000 : 1900;
    else if (ano < 1000)
        ano += 1000;
    // Checked after the filling, because a typed day may not exist in the reference month: 31
    // completed with February gives an empty text.
    if (!QDate(ano, mes, dia).isValid())
        return QString();
    return QStringLiteral("%1/%2/%3")
        .arg(dia, 2, 10, QLatin1Char('0'))
        .arg(mes, 2, 10, QLatin1Char('0'))
        .arg(ano, 4, 10, QLatin1Char('0'));
}

QString TDateUtil::CompletarDataHoje(const QString& Texto)
{
    return CompletarData(Texto, relogio::hoje());
}

QString TDateUtil::NomeMes(int Mes)
{
    return FMesExtenso(Mes);
}

bool TDateUtil::ValidarData(const QString& Texto, const QString& Rotulo)
{
    if (conversaoTexto::lerData(Texto))
        return true;
    // Only the exact mask, with its slashes and blanks, gets the "em branco" message; other
    // unreadable text is reported as invalid.
    if (Texto == QLatin1String("  /  /    "))
        throw Exception(rotuloCapitalizado(Rotulo) + QStringLiteral(" não pode ficar em branco."));
    throw Exception(rotuloCapitalizado(Rotulo) + QStringLiteral(" inválida.  "));
}

bool TDateUtil::ValidarPeriodo(const QString& Inicio, const QString& Fim,
                               const QString& RotuloInicio, const QString& RotuloFim,
                               const QString& Qual, bool PermiteIgual)
{
    // Both texts are checked before the conversion below, and the start comes first, so its error
    // is the one shown when both are wrong.
    ValidarData(Inicio, RotuloInicio);
    ValidarData(Fim, RotuloFim);
    const QDate inicio = conversaoTexto::converterData(Inicio);
    const QDate fim = conversaoTexto::converterData(Fim);
    const bool valido = PermiteIgual ? inicio <= fim : inicio < fim;
    if (valido)
        return true;
    // With the labels "Data inicial" and "Data final" and PermiteIgual, the text is "Data inicial
    // não pode ser maior que data final."
    if (Qual == QLatin1String("Ini")) {
        throw Exception(RotuloInicio +
                        (PermiteIgual ? QStringLiteral(" não pode ser maior que ")
                                      : QStringLiteral(" deve ser menor que ")) +
                        RotuloFim.toLower() + QLatin1Char('.'));
    }
    if (Qual == QLatin1String("Fim")) {
        throw Exception(RotuloFim +
                        (PermiteIgual ? QStringLiteral(" não pode ser menor que ")
                                      : QStringLiteral(" deve ser maior que ")) +
                        RotuloInicio.toLower() + QLatin1Char('.'));
    }
    return true;
}
