/*
 * Decides over plain text, with no state beyond constant tables built at first use. The key
 * predicates judge one character, while the message builders and the cleaner take a whole text or
 * label and return new text, leaving the caller to show it or store it. One table of accented
 * letters serves both the special-character warning and the e-mail rule, so a change to it reaches
 * both.
 */
#include "access/filiais/cadastro_filiais_regras.h"

#include "core/funcoes/funcoes.h"
#include "core/validacoes/validacoes.h"

#include <QStringList>

namespace regrasFilial {

namespace {

const QString& acentuadasFilial()
{
    static const QString s = QStringLiteral(u"àáâãäåèéêëìíîïòóôõöùúûüçýÿñÀÁÂÃÄÅÈÉÊËÌÍÎÏÒÓÔÕÖÙÚÛÜÇÝŸÑ");
    return s;
}

}  // namespace

bool FCaracterInvalidoXML(QChar Caractere)
{
    // Tab and vertical tab pass here; MensagemTextoInvalidoXML reports them when the whole text is
    // checked.
    const char16_t c = Caractere.unicode();
    return c == 34 || c == 39 || c == 60 || c == 62;
}

bool FCaracterRecusadoProcessoLivre(QChar Caractere)
{
    static const QString recusados = QStringLiteral(
        u"àáâãäåèéêëìíîïòóôõöùúûüçýÿñÀÁÂÃÄÅÈÉÊËÌÍÎÏÒÓÔÕÖÙÚÛÜÇÝŸÑ€&;ØøÐÞþðÆßæ¼½¡¾£©¥®§ª¤²¦³«¹¬¯µº¶´·¨°±¸»¿×¢÷^;ºª`~|\"'<>");
    return recusados.contains(Caractere);
}

QString MensagemTeclaInvalidaXML()
{
    return QStringLiteral("O caractere digitado não pode ser inserido neste campo, pois ele é considerado \r"
                          "inválido para a geração de arquivos XML, como a NF-e e a integração OFF-Line. ");
}

QString MensagemTextoInvalidoXML(const QString& Texto, const QString& NomeCampo)
{
    static const char16_t codigos[] = {9, 11, 34, 39, 60, 62};
    QStringList achados;
    // Walking the codes instead of the text lists a repeated character once, in the order of the
    // table.
    for (char16_t c : codigos)
        if (Texto.contains(QChar(c)))
            achados << QLatin1Char('"') + QChar(c) + QLatin1Char('"');
    if (achados.isEmpty())
        return {};
    const QString lista = achados.join(QStringLiteral(", "));
    const QString campo = QStringLiteral("No campo \"") + NomeCampo + QLatin1Char('"');
    // One quoted character takes 3 positions and two joined by ", " take 8, so a length of 5 or
    // more means the plural wording.
    if (lista.size() >= 5)
        return campo + QStringLiteral(" os caracteres ") + lista +
               QStringLiteral(" são considerados inválidos para a geração de arquivos \r"
                              "XML, como a NF-e e a integração OFF-Line, por isso devem ser removidos.");
    return campo + QStringLiteral(" o caractere ") + lista +
           QStringLiteral(" é considerado inválido para a geração de arquivos\r"
                          "XML, como a NF-e e a integração OFF-Line, por isso deve ser removido. ");
}

QString MensagemCaracteresEspeciais(const QString& Rotulo)
{
    return QStringLiteral("Não é permitido utilizar nenhum dos caracteres abaixo ") + Rotulo + QStringLiteral(":\r") +
           TFuncoes::SinaisEspeciais() + acentuadasFilial() + QStringLiteral("€\r\rSe ") + Rotulo +
           QStringLiteral(" houver algum dos caracteres citados acima, os mesmos serão removidos.");
}

QString SemCaracteresEspeciais(const QString& Texto)
{
    // Blanks are collapsed last, because deleting a sign that stood between two blanks leaves them
    // side by side.
    return TFuncoes::RemoverEspacosDuplos(TFuncoes::RemoverAcentos(Texto));
}

QString TipoDocumento(const QString& Digitos)
{
    // The length picks the rule: 14 digits are tried as CNPJ, 11 as CPF, and other lengths give an
    // empty answer.
    if (Digitos.size() == 14 && FValidaCPFCNPJ(Digitos, QStringLiteral("J")))
        return QStringLiteral("J");
    if (Digitos.size() == 11 && FValidaCPFCNPJ(Digitos, QStringLiteral("F")))
        return QStringLiteral("F");
    return {};
}

bool FEmailNfeValido(const QString& Email)
{
    if (Email.isEmpty())
        return true;
    const qsizetype arroba = Email.indexOf(QLatin1Char('@'));
    const qsizetype ponto = Email.indexOf(QLatin1Char('.'));
    if (arroba < 0 || ponto < 0)
        return false;
    const qsizetype ultimo = Email.size() - 1;
    if (arroba == 0 || arroba == ultimo || ponto == 0 || ponto == ultimo || Email.contains(QLatin1Char(' ')))
        return false;
    // Reading one past the "@" stays in range because an "@" in the last position was refused
    // above.
    if (Email.at(arroba + 1) == QLatin1Char('.'))
        return false;
    static const QString proibidos = QStringLiteral(u"!#$%¨&*()+=§¬¢¹²³£´çÇ,;:<>~^?/|[]{}º ª°`\"' ");
    for (QChar c : Email)
        if (proibidos.contains(c) || acentuadasFilial().contains(c))
            return false;
    if (Email.contains(QStringLiteral("..")) || Email.count(QLatin1Char('@')) > 1)
        return false;
    const QChar primeiro = Email.at(0);
    return !Email.endsWith(QLatin1Char('.')) && primeiro != QLatin1Char('.') && primeiro != QLatin1Char('_') &&
           primeiro != QLatin1Char('-');
}

}  // namespace regrasFilial
