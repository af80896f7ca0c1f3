/*
 * Writes the elements of an NF-e document into a libxml2 tree, shapes numbers and texts for it,
 * and composes or corrects its access key. FCriarDocumentoNFe has to run first, because new
 * elements take their namespace from the document's root. Values usually travel as text:
 * FFormataNumero fixes the decimals, and PAdicionarTag then decides from that exact text whether
 * an element is written. A key is a base closed by FDigitoChaveAcesso, so the functions that
 * replace part of one compute the digit again. Nothing is kept between calls but constant tables.
 */
#include "nfe/generator/gerar_xml_nfe.h"

#include "core/funcoes/funcoes.h"
#include "core/texto/preenchimento.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QSet>

#include <libxml/tree.h>

#include <cmath>

const QString TClassGerarXmlNfe::kNamespaceNFe = QStringLiteral("http://www.portalfiscal.inf.br/nfe");

namespace geracaoNFeDetalhe {

// The pointer is borrowed from the byte array. Passing a temporary toUtf8() works because it lives
// until the end of the full call expression and libxml2 copies the string; storing the pointer
// would leave it dangling.
const xmlChar* xml(const QByteArray& Texto)
{
    return reinterpret_cast<const xmlChar*>(Texto.constData());
}

// Null without a document or root, which leaves the new element without a namespace.
xmlNsPtr namespaceRaiz(xmlDocPtr Documento)
{
    xmlNodePtr raiz = Documento ? xmlDocGetRootElement(Documento) : nullptr;
    return raiz ? raiz->ns : nullptr;
}

}  // namespace geracaoNFeDetalhe

using geracaoNFeDetalhe::xml;

xmlDocPtr TClassGerarXmlNfe::FCriarDocumentoNFe()
{
    xmlDocPtr doc = xmlNewDoc(xml("1.0"));
    xmlNodePtr raiz = xmlNewDocNode(doc, nullptr, xml("NFe"), nullptr);
    xmlDocSetRootElement(doc, raiz);
    // xmlNewNs only declares the namespace on the root; xmlSetNs is what puts the root in it, and
    // namespaceRaiz reads it from there. The caller owns the returned document.
    xmlSetNs(raiz, xmlNewNs(raiz, xml(kNamespaceNFe.toUtf8()), nullptr));
    return doc;
}

// The element belongs to no tree yet: until it is attached, freeing the document does not free it.
xmlNodePtr TClassGerarXmlNfe::FCriarElemento(xmlDocPtr Documento, const QString& Nome)
{
    return xmlNewDocNode(Documento, geracaoNFeDetalhe::namespaceRaiz(Documento), xml(Nome.toUtf8()), nullptr);
}

void TClassGerarXmlNfe::PAdicionarAtributo(xmlDocPtr, xmlNodePtr No, const QString& Nome, const QString& Valor)
{
    xmlSetProp(No, xml(Nome.toUtf8()), xml(Valor.toUtf8()));
}

void TClassGerarXmlNfe::PAdicionarNo(xmlNodePtr Pai, xmlNodePtr Filho)
{
    xmlAddChild(Pai, Filho);
}

xmlNodePtr TClassGerarXmlNfe::PAdicionarTag(xmlDocPtr Documento, xmlNodePtr Pai, const QString& Nome,
                                            const QString& Valor, bool GravaZero, bool GravaVazio)
{
    // These names pass only the first filter: "0.000" is written under them, but an empty value
    // still needs GravaVazio further down.
    static const QSet<QString> nomesSempreEscritos = {
        QStringLiteral("cEANTrib"), QStringLiteral("cEAN"), QStringLiteral("IE"),
        QStringLiteral("CNPJ"),     QStringLiteral("CPF"),  QStringLiteral("idEstrangeiro")};
    // The comparison is with the text, not the number: "0.000" is dropped even with GravaZero,
    // while "0" or "0.0000" goes on.
    if ((Valor.isEmpty() || Valor == QLatin1String("0.000")) && !nomesSempreEscritos.contains(Nome))
        return nullptr;
    if (Valor == QLatin1String("0.00") && !GravaZero)
        return nullptr;
    // Control characters (a customer's name pasted from elsewhere, say) have
    // no place in an XML document: they are dropped as the texts' other
    // stray signs are, so the document stays well-formed. Tab and line
    // breaks are kept.
    QString limpo;
    limpo.reserve(Valor.size());
    for (const QChar c : Valor)
        if ((c.unicode() >= 0x20 || c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r'))
            && c.unicode() != 0xFFFE && c.unicode() != 0xFFFF)
            limpo += c;
    // Trimming comes after the filter, so blanks that a dropped control character had shielded go
    // too.
    const QString aparado = limpo.trimmed();
    if (aparado.isEmpty() && !GravaVazio)
        return nullptr;
    xmlNodePtr no = FCriarElemento(Documento, Nome);
    // The library escapes the text (& < > in content).
    xmlNodeAddContent(no, xml(aparado.toUtf8()));
    xmlAddChild(Pai, no);
    return no;
}

QString TClassGerarXmlNfe::FFormataNumero(double Valor, int Decimais)
{
    const double escala = std::pow(10.0, Decimais);
    // Half away from zero on the decimal value, as the figures are stored:
    // the small nudge keeps 0.125 from reading as 0.12499999.
    const double escalado = Valor * escala;
    // With two decimals, 1.005 scales to 100.49999999999999; the nudge lifts it past 100.5 and the
    // result is 1.01. copysign pushes negatives away from zero as well, so -0.125 gives -0.13.
    const double arredondado = std::round(escalado + std::copysign(1e-7, escalado)) / escala;
    QString texto = QString::number(arredondado, 'f', Decimais);
    // A tiny negative such as -0.001 must not come out as "-0.00": PAdicionarTag recognises a zero
    // only as "0.00".
    if (texto.startsWith(QLatin1Char('-')) && texto.mid(1).remove(QLatin1Char('0')).remove(QLatin1Char('.')).isEmpty())
        texto.remove(0, 1);
    return texto;
}

double TClassGerarXmlNfe::FTruncaDecimais(double Valor, int Decimais)
{
    // Cutting the text avoids binary error: 1.15 * 100 is 114.99999999999999 and would truncate to
    // 1.14, while the shortest text "1.15" stays whole. Negatives are cut towards zero, -1.239 to
    // -1.23.
    QString texto = QString::number(Valor, 'f', QLocale::FloatingPointShortest);
    const qsizetype ponto = texto.indexOf(QLatin1Char('.'));
    if (ponto >= 0)
        texto.truncate(Decimais > 0 ? ponto + 1 + Decimais : ponto);
    return texto.toDouble();
}

QString TClassGerarXmlNfe::FSomenteNumeros(const QString& Texto)
{
    QString r;
    for (QChar c : Texto)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            r += c;
    return r;
}

QString TClassGerarXmlNfe::FRemoveZerosEsquerda(const QString& Texto)
{
    for (qsizetype i = 0; i < Texto.size(); ++i)
        if (Texto[i] >= QLatin1Char('1') && Texto[i] <= QLatin1Char('9'))
            return Texto.mid(i);
    return {};
}

QString TClassGerarXmlNfe::FFormataTelefone(const QString& Texto)
{
    // Only cuts: punctuation counts towards the 11 characters, and a shorter text comes back
    // whole.
    return Texto.right(11);
}

QString TClassGerarXmlNfe::FFormataDataXML(const QDate& Data)
{
    // An invalid date gives an empty text, which PAdicionarTag does not write by default.
    return Data.toString(QStringLiteral("yyyy-MM-dd"));
}

QString TClassGerarXmlNfe::FRemoveAcentos(const QString& Texto)
{
    // Paired by position with the plain letters below: a letter added to one string needs its
    // counterpart at the same index in the other.
    static const QString acentuados =
        QString::fromUtf8("àáâãäåèéêëìíîïòóôõöùúûüçýÿñÀÁÂÃÄÅÈÉÊËÌÍÎÏÒÓÔÕÖÙÚÛÜÇÝŸÑ€");
    static const QString simples = QStringLiteral("aaaaaaeeeeiiiiooooouuuucyynAAAAAAEEEEIIIIOOOOOUUUUCYYNC");
    static const QString removidos = [] {
        // Code points of the Western code page's signs dropped from the
        // texts (160 to 255 coincide with Unicode), the curly double quotes
        // and the unit separator.
        QString r = QStringLiteral("&;\"'");
        for (int c : {216, 248, 208, 222, 254, 240, 198, 223, 230, 188, 189, 161, 190, 163, 169, 165, 174, 167,
                      170, 164, 178, 166, 179, 171, 185, 172, 175, 181, 186, 182, 180, 183, 168, 176, 177, 184,
                      187, 191, 215, 162, 247})
            r += QChar(c);
        r += QChar(0x201C);
        r += QChar(0x201D);
        r += QChar(31);
        return r;
    }();
    QString r;
    // Trimmed before signs are dropped, so "& Cia" becomes " Cia" with its leading blank.
    for (QChar c : Texto.trimmed()) {
        if (const qsizetype i = acentuados.indexOf(c); i >= 0)
            r += simples[i];
        else if (!removidos.contains(c))
            r += c;
    }
    return r;
}

int TClassGerarXmlNfe::FRetornaCodigoUF(const QString& UF)
{
    static const QHash<QString, int> codigos = {
        {QStringLiteral("RO"), 11}, {QStringLiteral("AC"), 12}, {QStringLiteral("AM"), 13},
        {QStringLiteral("RR"), 14}, {QStringLiteral("PA"), 15}, {QStringLiteral("AP"), 16},
        {QStringLiteral("TO"), 17}, {QStringLiteral("MA"), 21}, {QStringLiteral("PI"), 22},
        {QStringLiteral("CE"), 23}, {QStringLiteral("RN"), 24}, {QStringLiteral("PB"), 25},
        {QStringLiteral("PE"), 26}, {QStringLiteral("AL"), 27}, {QStringLiteral("SE"), 28},
        {QStringLiteral("BA"), 29}, {QStringLiteral("MG"), 31}, {QStringLiteral("ES"), 32},
        {QStringLiteral("RJ"), 33}, {QStringLiteral("SP"), 35}, {QStringLiteral("PR"), 41},
        {QStringLiteral("SC"), 42}, {QStringLiteral("RS"), 43}, {QStringLiteral("MS"), 50},
        {QStringLiteral("MT"), 51}, {QStringLiteral("GO"), 52}, {QStringLiteral("DF"), 53}};
    // The match is exact: lower case or surrounding blanks give 0.
    return codigos.value(UF, 0);
}

bool TClassGerarXmlNfe::FCfopCombustivel(const QString& Cfop)
{
    bool ok = false;
    const int c = Cfop.trimmed().toInt(&ok);
    if (!ok)
        return false;
    const auto faixa = [c](int De, int Ate) { return c >= De && c <= Ate; };
    // Entries have two separate ranges per base, so 1656 is no fuel operation here while 5656 is.
    for (int base : {1000, 2000})
        if (faixa(base + 651, base + 653) || faixa(base + 658, base + 664))
            return true;
    return faixa(3651, 3653) || faixa(5651, 5667) || faixa(6651, 6667) || c == 7651 || c == 7654 || c == 7667;
}

// The base is 2 digits of state, 4 of year and month, 14 of CNPJ, 2 of model, 3 of series, 9 of
// number, 1 of emission type and 8 of cNF: 43 in all. Lengths are not checked, so the state code
// must be known and the date valid. The random part makes a second call for the same invoice
// return another key.
QString TClassGerarXmlNfe::FGerarChaveAcesso(int CodigoUF, const QString& Cnpj, const QString& TpEmis,
                                             const QString& NumNF, const QString& Serie, const QDate& Emissao)
{
    QString cnf;
    do {
        cnf = QString::number(QRandomGenerator::system()->bounded(99999999));
    } while (!TFuncoes::ValidarSequenciaRepetida(cnf, FStrZero(NumNF, 8), 8));
    const QString base = QString::number(CodigoUF) + Emissao.toString(QStringLiteral("yyMM")) + FSomenteNumeros(Cnpj)
                         + QStringLiteral("55") + FStrZero(Serie, 3) + FStrZero(NumNF, 9) + TpEmis
                         + FStrZero(cnf, 8);
    return base + FDigitoChaveAcesso(base);
}

QString TClassGerarXmlNfe::FDigitoChaveAcesso(const QString& Base)
{
    const QString b = Base.trimmed();
    int soma = 0, peso = 2;
    for (qsizetype i = b.size() - 1; i >= 0; --i) {
        // Expects digits only: digitValue gives -1 for anything else, which would enter the sum
        // silently. For "1234" the sum is 4*2 + 3*3 + 2*4 + 1*5 = 30, the remainder 8 and the
        // digit 3.
        soma += b[i].digitValue() * peso;
        peso = peso == 9 ? 2 : peso + 1;
    }
    const int resto = soma % 11;
    // Remainders 0 and 1 would give 11 and 10, which do not fit in one digit, so both become "0".
    return resto <= 1 ? QStringLiteral("0") : QString::number(11 - resto);
}

QString TClassGerarXmlNfe::FAlteraChaveAcesso(const QString& Chave, const QString& TpEmis)
{
    // Keeps the first 34 digits and the 8 of cNF, leaving out the old check digit. TpEmis must be
    // a single character or the key changes length.
    const QString base = Chave.left(34) + TpEmis + Chave.mid(35, 8);
    return base + FDigitoChaveAcesso(base);
}

QString TClassGerarXmlNfe::VerificaChaveAcesso(const QString& Chave, const QString& Cnpj, const QDate& Emissao)
{
    QString chave = Chave;
    const QString aamm = Emissao.toString(QStringLiteral("yyMM"));
    if (chave.mid(2, 4) != aamm) {
        const QString base = chave.left(2) + aamm + chave.mid(6, 37);
        chave = base + FDigitoChaveAcesso(base);
    }
    // Works on the key as the date step left it, so both parts can change in one call. Cnpj is
    // compared and inserted as given, so it must be 14 bare digits. When both parts already match,
    // the key returns untouched, its check digit not recomputed.
    if (chave.mid(6, 14) != Cnpj) {
        const QString base = chave.left(6) + Cnpj + chave.mid(20, 23);
        chave = base + FDigitoChaveAcesso(base);
    }
    return chave;
}

QString TClassGerarXmlNfe::FHashCSRT(const QString& Chave, const QString& Csrt)
{
    // Base64 encodes the 20 raw digest bytes, not their hexadecimal text, giving 28 characters.
    // Swapping CSRT and key would change the hash.
    return QString::fromLatin1(
        QCryptographicHash::hash((Csrt + Chave).toUtf8(), QCryptographicHash::Sha1).toBase64());
}
