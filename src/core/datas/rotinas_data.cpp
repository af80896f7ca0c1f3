/*
 * Works on dates kept as "dd/mm/yyyy" text, mostly by cutting pieces at fixed positions counted
 * from 1. FCompletaData is the long one: it fills missing parts from today, squeezes blanks out of
 * the year, then picks a century by the pivot that DefinirAnoPivo sets. The pivot is shared state,
 * so it must be set before two-digit years are completed.
 */
#include "core/datas/rotinas_data.h"

#include "core/funcoes/relogio.h"
#include "core/funcoes/message_util.h"
#include "core/texto/conversao_texto.h"
#include "core/texto/formato_br.h"
#include "core/texto/preenchimento.h"
#include "core/texto/rotinas_texto.h"

#include <QDate>

namespace {

// While this is 0, no typed year is below it, so 24 becomes 1924; with a pivot of 50 it becomes
// 2024.
int anoPivoBiblioteca = 0;

// Characters from position `inicio` (counted from 1), as many as there are.
QString copiar(const QString& texto, int inicio, int quantidade)
{
    return texto.mid(inicio - 1, quantidade);
}

// Text that is no number counts as 0, which FCompletaData treats as "no year found yet".
int numeroOuZero(const QString& texto)
{
    return conversaoTexto::lerInteiro(texto).value_or(0);
}

}  // namespace

int AnoPivo()
{
    return anoPivoBiblioteca;
}

void DefinirAnoPivo(int ano)
{
    anoPivoBiblioteca = ano;
}

QString FCompletaData(const QString& Texto)
{
    const QDate hoje = relogio::hoje();
    const int anoAtual = hoje.year();
    QString texto = Texto;

    const QString ano = Aparar(copiar(Aparar(texto), 7, 4));
    if (ano.isEmpty()) {
        if (Aparar(copiar(texto, 1, 2)).isEmpty())
            return texto;
        if (!Aparar(copiar(texto, 4, 2)).isEmpty()) {
            texto = FStrZero(copiar(texto, 1, 2), 2) + QLatin1Char('/') +
                    FStrZero(copiar(texto, 4, 2), 2) + QLatin1Char('/') + QString::number(anoAtual);
        } else {
            // With a one-digit day the slash sits at position 2, so only the first character is
            // the day.
            const QString dia = copiar(texto, 2, 1) == QLatin1String("/") ? copiar(texto, 1, 1)
                                                                           : copiar(texto, 1, 2);
            texto = FStrZero(dia, 2) + QLatin1Char('/') + FStrZero(QString::number(hoje.month()), 2) +
                    QLatin1Char('/') + FStrZero(QString::number(anoAtual), 4);
        }
        // Position 6 counted from 1 is index 5 for QString::insert.
        if (copiar(texto, 6, 1) != QLatin1String("/"))
            texto.insert(5, QLatin1Char('/'));
    }

    // In a year that starts with 2, "05/03/998" becomes "05/03/2998".
    if (ano.size() == 3)
        texto = copiar(texto, 1, 6) + QString::number(anoAtual).left(1) + copiar(texto, 7, 3);

    // The year's digits may stand in either half of its four places: "05/03/24  " is read from
    // positions 7 and 8, "05/03/  24" from 9 and 10.
    int anoDigitado = 0;
    if (!Aparar(copiar(texto, 7, 2)).isEmpty())
        anoDigitado = numeroOuZero(Aparar(copiar(texto, 7, 2)));
    if (anoDigitado == 0 && !Aparar(copiar(texto, 9, 2)).isEmpty())
        anoDigitado = numeroOuZero(Aparar(copiar(texto, 9, 2)));

    // Blanks are removed only from the year as kept here: both "05/03/24  " and "05/03/  24" end
    // as "05/03/24".
    QString semBrancos = texto;
    semBrancos.remove(QLatin1Char(' '));
    texto = copiar(texto, 1, 6) + copiar(semBrancos, 7, 4);

    // Anything at positions 9 and 10 means more than two digits remain, so no century is added.
    // "05/03/20 4" was squeezed to "05/03/204" and leaves a lone "4", which brings up the alert.
    const QString finalDoAno = Aparar(copiar(Aparar(texto), 9, 2));
    if (!finalDoAno.isEmpty()) {
        if (finalDoAno.size() == 1)
            TMessageUtil::MostrarAlerta(QStringLiteral("Período inválido.\r") + texto, nullptr, QStringLiteral("Alerta"));
        return texto;
    }
    if (Aparar(copiar(texto, 7, 2)).isEmpty())
        return texto;
    const QString seculo = anoDigitado < AnoPivo() ? QStringLiteral("20") : QStringLiteral("19");
    return copiar(texto, 1, 6) + seculo + FStrZero(copiar(texto, 7, 2), 2);
}

QString FMesExtenso(int Mes)
{
    static const char* const meses[] = {"Janeiro", "Fevereiro", "Março",    "Abril",
                                        "Maio",    "Junho",     "Julho",    "Agosto",
                                        "Setembro", "Outubro",  "Novembro", "Dezembro"};
    if (Mes < 1 || Mes > 12)
        return QString();
    // The names are UTF-8 literals, so "Março" needs fromUtf8 to keep its cedilla.
    return QString::fromUtf8(meses[Mes - 1]);
}

QString FNomeMes(const QString& Mes)
{
    return FMesExtenso(conversaoTexto::converterInteiro(Mes));
}

// "25/12/2024 10:30" becomes "12/25/2024 10:30"; mid(10) counts from 0 and starts right after the
// year.
QString FDataInvertida(const QString& Data)
{
    if (Data.isEmpty())
        return QString();
    return copiar(Data, 4, 2) + QLatin1Char('/') + copiar(Data, 1, 2) + QLatin1Char('/') +
           copiar(Data, 7, 4) + Data.mid(10);
}

bool FDataValida(const QString& Texto)
{
    return conversaoTexto::lerData(Texto).has_value();
}

// Takes the first day of the following month and steps back one day, which settles leap years
// without a table: "10/02/2024" goes through 01/03/2024 to 29/02/2024. December moves to January
// of the next year first. The day in Data is not read.
QString FUltimoDiaMes(const QString& Data)
{
    const int mes = conversaoTexto::converterInteiro(copiar(Data, 4, 2));
    int ano = conversaoTexto::converterInteiro(copiar(Data, 7, 4));
    int proximo = mes + 1;
    if (mes == 12) {
        proximo = 1;
        ++ano;
    }
    const QString primeiroDia = QStringLiteral("01/") + FStrZero(QString::number(proximo), 2) +
                                QLatin1Char('/') + FStrZero(QString::number(ano), 4);
    return formatoBR::data(conversaoTexto::converterData(primeiroDia).addDays(-1));
}
