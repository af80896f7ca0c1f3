/*
 * Turns the texts of the XML into the printed Brazilian forms and keeps no state between calls.
 * Amounts pass through FLerValor, which reads them, and FFormataNumero, which rounds and writes
 * them; dates, postal codes and keys are cut by position, without a check of their content.
 * PQuebraTexto stands apart: it splits a description into the lines of a column.
 */
#include "nfe/danfe/formatos_danfe.h"

#include "core/texto/conversao_texto.h"
#include "core/texto/formato_br.h"

#include <cmath>

namespace {

QString agrupaDigitosDanfe(const QString& Texto, int Grupo)
{
    QStringList partes;
    for (qsizetype i = 0; i < Texto.size(); i += Grupo)
        partes << Texto.mid(i, Grupo);
    return partes.join(u' ');
}

// Inserts the separators before the given positions of the text.
QString mascaraDanfe(const QString& Texto, std::initializer_list<std::pair<int, QChar>> Separadores)
{
    // The positions must rise and count in the unmasked text. A separator with nothing after it is
    // left out: "12345" with separators at 2 and 5 gives "12.345".
    if (Texto.isEmpty())
        return Texto;
    QString saida;
    int anterior = 0;
    for (const auto& [posicao, separador] : Separadores) {
        saida += Texto.mid(anterior, posicao - anterior);
        if (posicao < Texto.size())
            saida += separador;
        anterior = posicao;
    }
    return saida + Texto.mid(anterior);
}

}  // namespace

double TFormatosDanfe::FLerValor(const QString& Texto)
{
    const QString t = Texto.trimmed();
    if (t.isEmpty())
        return 0;
    QString local = t;
    local.replace(u'.', u',');
    return conversaoTexto::converterReal(local);
}

double TFormatosDanfe::FLerValorOuZero(const QString& Texto)
{
    try {
        return FLerValor(Texto);
    } catch (const EConvertError&) {
        return 0;
    }
}

QString TFormatosDanfe::FFormataNumero(double Valor, int Decimais)
{
    const double fator = std::pow(10.0, Decimais);
    // Halves go away from zero: 0.125 with 2 decimals becomes 12.5, then 13, then 0.13.
    double arredondado = std::round(Valor * fator) / fator;
    if (arredondado == 0)
        arredondado = 0;  // no "-0,00"
    return formatoBR::numero(arredondado, Decimais);
}

QString TFormatosDanfe::FFormataValor(const QString& Texto, int Decimais, bool ZeroSeVazio)
{
    if (Texto.trimmed().isEmpty()) {
        if (!ZeroSeVazio)
            return {};
        return Decimais > 0 ? QStringLiteral("0,00") : QStringLiteral("0");
    }
    return FFormataNumero(FLerValor(Texto), Decimais);
}

QString TFormatosDanfe::FFormataData(const QString& Texto)
{
    // Cut by position, so the time and offset after the tenth character drop out.
    return Texto.mid(8, 2) + u'/' + Texto.mid(5, 2) + u'/' + Texto.left(4);
}

QString TFormatosDanfe::FFormataCEP(const QString& Texto)
{
    return mascaraDanfe(Texto, {{2, u'.'}, {5, u'-'}});
}

QString TFormatosDanfe::FFormataCNPJ(const QString& Texto) { return formatoBR::cpfCnpj(Texto); }

QString TFormatosDanfe::FFormataCPF(const QString& Texto) { return formatoBR::cpfCnpj(Texto); }

QString TFormatosDanfe::FFormataChaveAcesso(const QString& Texto) { return agrupaDigitosDanfe(Texto, 4); }

QString TFormatosDanfe::FFormataDadosContingencia(const QString& Texto) { return agrupaDigitosDanfe(Texto, 4); }

QString TFormatosDanfe::FFormataNumeroNota(const QString& Texto)
{
    // A number longer than nine digits keeps its last nine.
    const QString nove = Texto.trimmed().rightJustified(9, u'0').right(9);
    return nove.left(3) + u'.' + nove.mid(3, 3) + u'.' + nove.mid(6);
}

void TFormatosDanfe::PQuebraTexto(QStringList& Lista, const QString& Texto, int Largura)
{
    Lista.clear();
    // The closing blank lets the last word end like the others, with a blank of its own.
    const QString texto = u' ' + Texto.trimmed() + u' ';
    QString linha;
    // Each token runs from after a blank up to and including the next one,
    // looked for from its second character: a run of blanks gives a token
    // that begins with a blank.
    qsizetype inicio = 1;
    while (inicio < texto.size()) {
        qsizetype fim = texto.indexOf(u' ', inicio + 1);
        // Reached for a blank text alone; its single token is a blank, which the last test drops,
        // so the list stays empty.
        if (fim < 0)
            fim = texto.size() - 1;
        const QString token = texto.mid(inicio, fim - inicio + 1);
        inicio = fim + 1;
        // The blank after a word counts too: with Largura 10, "abcde " and "fghi " make 11 and are
        // split, though the visible text has 10.
        if (linha.size() + token.size() > Largura && !linha.isEmpty()) {
            Lista << linha;
            linha.clear();
        }
        linha += token;
    }
    if (!linha.trimmed().isEmpty())
        Lista << linha;
}
