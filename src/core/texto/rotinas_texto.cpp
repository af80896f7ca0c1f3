/*
 * Cleans, searches, replaces and checks texts typed by users, and reads font styles from settings.
 * Most routines are independent filters that build a new text character by character. Aparar is
 * the shared trimming step, FSomenteNumeros does the work of the other digit filters, and
 * substituirUltima is the single step that FSubstituiTexto repeats. FValidaCaracteresArquivo also
 * shows the user a warning.
 */
#include "core/texto/rotinas_texto.h"

#include "core/funcoes/message_util.h"
#include "platform/win1252.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

// QChar::isDigit would also accept the digits of other scripts, so the range is tested directly.
bool ehDigitoAscii(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// One pass: the last occurrence of Procurado replaced (overlapping starts
// count); with ManterTamanho the text keeps its length.
QString substituirUltima(const QString& texto, const QString& procurado, const QString& novo,
                         bool manterTamanho)
{
    const qsizetype pos = texto.lastIndexOf(procurado);
    if (pos < 0)
        return texto;
    const qsizetype l = procurado.size();
    const qsizetype n = novo.size();
    QString depois = texto.mid(pos + l);
    QString meio = novo;
    // In "abcd", "bc" replaced by "X" gives "aX d", and "b" replaced by "XY" gives "aXYd", the new
    // text covering the "c".
    if (manterTamanho) {
        if (n < l)
            meio += QString(l - n, QLatin1Char(' '));
        else if (n > l)
            depois.remove(0, n - l);
    }
    return texto.left(pos) + meio + depois;
}

}  // namespace

bool MarcaSim(const QString& Marca)
{
    // Case counts: "s" is a no.
    return Marca.trimmed() == QLatin1String("S");
}

QString Aparar(const QString& Texto)
{
    qsizetype inicio = 0;
    qsizetype fim = Texto.size();
    // Unlike QString::trimmed, this leaves a non-breaking space (code 160) in place.
    while (inicio < fim && Texto[inicio].unicode() <= 32)
        ++inicio;
    while (fim > inicio && Texto[fim - 1].unicode() <= 32)
        --fim;
    return Texto.mid(inicio, fim - inicio);
}

bool FContemTexto(const QString& Procurado, const QString& Texto)
{
    // Without this test an empty Procurado would be found in an empty Texto.
    if (Texto.isEmpty())
        return false;
    return Texto.contains(Procurado, Qt::CaseSensitive);
}

QString FSubstituiTexto(const QString& Texto, const QString& Procurado, const QString& Novo,
                        bool ManterTamanho)
{
    // The loops below run until Procurado is gone, which an empty text never is.
    if (Procurado.isEmpty())
        return Texto;
    if (Procurado != Novo && Novo.contains(Procurado)) {
        // Searching the whole result again would find Procurado inside Novo
        // for ever: each occurrence of the original text is replaced once,
        // from the last to the first, in the part not yet replaced.
        QString restante = Texto;
        // Holds the finished tail while restante holds the untouched head. Replacing "a" by "aa"
        // in "aba" first turns the last "a" into "aa", then "ab" into "aab", giving "aabaa".
        QString resultado;
        bool primeira = true;
        for (qsizetype pos; (pos = restante.lastIndexOf(Procurado)) >= 0; primeira = false) {
            // The piece starts at the occurrence just found. The first one found is the last in
            // the text, the only one for which ManterTamanho applies.
            resultado.prepend(substituirUltima(restante.mid(pos), Procurado, Novo,
                                               primeira && ManterTamanho));
            restante.truncate(pos);
        }
        return restante + resultado;
    }
    QString resultado = substituirUltima(Texto, Procurado, Novo, ManterTamanho);
    // Replacing a text by itself would leave it there, and the loop below would not end.
    if (Procurado == Novo)
        return resultado;
    // Searched from the end again after each pass, because a replacement can join its neighbours
    // into a new occurrence: removing "ab" from "aabb" leaves "ab", which goes too.
    while (resultado.contains(Procurado))
        resultado = substituirUltima(resultado, Procurado, Novo, false);
    return resultado;
}

QString FEsquerda(const QString& Texto, int N)
{
    return N <= 0 ? QString() : Texto.left(N);
}

QString FDireita(const QString& Texto, int N)
{
    return N <= 0 ? QString() : Texto.right(N);
}

QString FDireitaTexto(const QString& Texto, int N)
{
    return FDireita(Texto, N);
}

QString FSomenteNumeros(const QString& Texto)
{
    QString r;
    for (QChar c : Texto)
        if (ehDigitoAscii(c))
            r += c;
    return r;
}

QString FSomenteDigitos(const QString& Texto)
{
    return FSomenteNumeros(Texto);
}

QString FFiltraDigitos(const QString& Texto)
{
    return FSomenteNumeros(Texto);
}

QString FRetiraNaoNumericos(const QString& Texto)
{
    QString r;
    // The comma survives as the decimal mark, but dots and signs do not: "R$ 1.234,50" gives
    // "1234,50".
    for (QChar c : Aparar(Texto))
        if (ehDigitoAscii(c) || c == QLatin1Char(','))
            r += c;
    return r;
}

QString FSomenteLetras(const QString& Texto)
{
    QString r;
    for (QChar c : Texto) {
        const char16_t u = c.unicode();
        // Accented letters are dropped, not replaced: "ação" gives "ao".
        if ((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z'))
            r += c;
    }
    return r;
}

bool FNumerico(const QString& Texto)
{
    for (QChar c : Texto)
        if (!ehDigitoAscii(c))
            return false;
    return true;
}

bool FVazio(const QString& Texto)
{
    return Aparar(Texto).isEmpty();
}

QString FRemoveAcentos(const QString& Texto, bool ManterEspeciais)
{
    // Parallel to simples: the letter at position k is replaced by the one at k there, so both
    // must keep the same length and order.
    static const QString acentuados =
        QStringLiteral("àáâãäåèéêëìíîïòóôõöùúûüçýÿñÀÁÂÃÄÅÈÉÊËÌÍÎÏÒÓÔÕÖÙÚÛÜÇÝŸÑ");
    static const QString simples =
        QStringLiteral("aaaaaaeeeeiiiiooooouuuucyynAAAAAAEEEEIIIIOOOOOUUUUCYYN");
    // The soft hyphen, hardly visible in an editor, is given by its code. Comma, dot, hyphen and
    // slash are not in this list and stay in the text.
    static const QString especiais =
        QStringLiteral("<>&;\"'ØøÐÞþðÆßæ¼½¡¾£©¥®§ª¤²¦³«¹¬¯") + QChar(0x00AD) +
        QStringLiteral("µº¶´·¨°±¸»¿×¢÷^!@#$%¨*()_={}[]`~|?");
    QString r;
    for (QChar c : Aparar(Texto)) {
        const qsizetype k = acentuados.indexOf(c);
        if (k >= 0)
            c = simples[k];
        // Accents are replaced in both modes; only this deletion depends on the flag. Blanks
        // around a deleted sign remain, so "A & B" keeps two of them.
        if (!ManterEspeciais && especiais.contains(c))
            continue;
        r += c;
    }
    return r;
}

QString FPrimeirasMaiusculas(const QString& Texto)
{
    // Skipping empty parts merges runs of blanks and guarantees that palavra[0] exists.
    const QStringList palavras = Aparar(Texto).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QString r;
    for (const QString& palavra : palavras) {
        r += palavra[0].toUpper();
        for (qsizetype i = 1; i < palavra.size(); ++i)
            r += palavra[i].toLower();
        r += QLatin1Char(' ');
    }
    return Aparar(r);
}

QString FFormataTelefone(const QString& Telefone)
{
    static const QRegularExpression semDdd(QStringLiteral("\\b(\\d{4,5})(|-)(\\d{4})\\b"));
    static const QRegularExpression comDdd(QStringLiteral(
        "((0|)([1-9]{2})|)(\\(|)(0|)([1-9]{2})(\\)|)(\\d{4,5})(|-)(\\d{4})\\b"));
    // The cut to 16 comes before the filter, so punctuation uses up part of it: "(11) 98765-4321"
    // takes 15. From here on there are only digits, and the optional brackets and hyphens of the
    // patterns match nothing.
    const QString digitos = FSomenteDigitos(Telefone.left(16));
    const QString prefixo = digitos.left(4);
    if (prefixo == QLatin1String("0800") || prefixo == QLatin1String("0500") ||
        prefixo == QLatin1String("0300"))
        return digitos;
    // Stays as bare digits when neither pattern fits.
    QString r = digitos;
    // The word boundaries demand 8 or 9 digits in all: 98765432 gives "9876-5432".
    const QRegularExpressionMatch m1 = semDdd.match(digitos);
    if (m1.hasMatch())
        r = m1.captured(1) + QLatin1Char('-') + m1.captured(3);
    // Needs at least ten digits and then overrides the result above. For 11987654321 the optional
    // leading pair would leave too few digits, so it stays empty and 11 lands in the brackets:
    // "(11)98765-4321".
    const QRegularExpressionMatch m2 = comDdd.match(digitos);
    if (m2.hasMatch())
        r = m2.captured(2) + m2.captured(3) + QLatin1Char('(') + m2.captured(6) +
            QLatin1Char(')') + m2.captured(8) + QLatin1Char('-') + m2.captured(10);
    return r;
}

int FCodigoCaractere(const QString& Texto)
{
    if (Texto.isEmpty())
        return 0;
    const QByteArray b = plataforma::win1252::codificarComPerda(Texto.left(1));
    // The cast keeps codes above 127 positive where char is signed: "ã" gives 227.
    return b.isEmpty() ? 0 : int(quint8(b[0]));
}

QChar FBloqueiaSinalMenos(QChar Tecla)
{
    return Tecla == QLatin1Char('-') ? QChar(0) : Tecla;
}

QString FCaracteresInvalidosArquivo(const QString& Texto)
{
    static const QString invalidos = QStringLiteral("\t\v\"'<>|");
    QString encontrados;
    for (QChar c : Texto)
        if (invalidos.contains(c) && !encontrados.contains(c))
            encontrados += c;
    QStringList itens;
    for (QChar c : encontrados)
        itens << QLatin1Char('"') + QString(c) + QLatin1Char('"');
    return itens.join(QStringLiteral(", "));
}

bool FValidaCaracteresArquivo(const QString& Texto, const QString& NomeCampo)
{
    const QString encontrados = FCaracteresInvalidosArquivo(Texto);
    if (encontrados.isEmpty())
        return false;
    const QString campo = QStringLiteral("No campo \"") + NomeCampo + QLatin1Char('"');
    // Measures the quoted list, not the number of characters: one takes 3 places with its quotes,
    // two already take 8 with the separator, so more than 4 means the plural wording.
    if (encontrados.size() > 4)
        TMessageUtil::MostrarAlerta(
            campo + QStringLiteral(" os caracteres ") + encontrados +
            QStringLiteral(" são considerados inválidos para a geração de arquivos \r"
                           "XML, como a NF-e e a integração OFF-Line, por isso devem ser removidos."));
    else
        TMessageUtil::MostrarAlerta(
            campo + QStringLiteral(" o caractere ") + encontrados +
            QStringLiteral(" é considerado inválido para a geração de arquivos\r"
                           "XML, como a NF-e e a integração OFF-Line, por isso deve ser removido. "));
    return true;
}

TFontStyles FEstiloFonte(const QString& Texto)
{
    QString t = Texto;
    if (t.size() > 1) {
        if (t.startsWith(QLatin1Char('[')))
            t.remove(0, 1);
        if (t.endsWith(QLatin1Char(']')))
            t.chop(1);
    }
    static const struct {
        const char* nome;
        TFontStyle estilo;
    } estilos[] = {{"fsBold", TFontStyle::fsBold},
                   {"fsItalic", TFontStyle::fsItalic},
                   {"fsUnderline", TFontStyle::fsUnderline},
                   {"fsStrikeOut", TFontStyle::fsStrikeOut}};
    TFontStyles r;
    for (const QString& item : t.split(QLatin1Char(','))) {
        // Blanks and case are forgiven, so "[fsbold, fsItalic]" gives both styles; an empty text
        // matches no name and gives none.
        const QString nome = item.trimmed();
        for (const auto& e : estilos)
            if (nome.compare(QLatin1String(e.nome), Qt::CaseInsensitive) == 0)
                r |= e.estilo;
    }
    return r;
}
