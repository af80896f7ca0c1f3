/*
 * Turns a text report into an RTF document on A4 paper, one paragraph per printed line, and saves
 * it. gerar takes its pages from impressaoPaginada::paginar, writes the header, font and paper
 * size, then passes each character through escreveCaractere so that report text cannot be read as
 * RTF commands. gravar stores the result and treats an empty document as failure.
 */
#include "printing/exportacao_rtf.h"

#include "platform/win1252.h"
#include "printing/impressao_paginada.h"

#include <QSaveFile>
#include <optional>

namespace exportacaoRtf {

namespace {

// Twips of A4 and of the 10 mm margins.
constexpr int LarguraA4 = 11906;
// A twip is 1/1440 inch: 297 mm / 25.4 * 1440 = 16837.8, rounded to 16838.
constexpr int AlturaA4 = 16838;
constexpr int Margem = 567;

void escreveCaractere(QByteArray& Saida, QChar C)
{
    const char16_t u = C.unicode();
    if (u == u'\\' || u == u'{' || u == u'}') {
        Saida += '\\';
        Saida += static_cast<char>(u);
    } else if (u == u'\t') {
        // The blank ends the control word and is not shown by the reader.
        Saida += "\\tab ";
    } else if (u < 0x20) {
        // other control characters (printer codes) have no place in a document
    } else if (u < 0x80) {
        Saida += static_cast<char>(u);
    } else if (const std::optional<QByteArray> b = plataforma::win1252::codificar(QString(C)); b && b->size() == 1) {
        Saida += "\\'" + QByteArray::number(static_cast<unsigned char>(b->at(0)), 16).rightJustified(2, '0');
    } else {
        // \uN takes a signed 16-bit number, followed by its stand-in character
        Saida += "\\u" + QByteArray::number(static_cast<qint16>(u)) + '?';
    }
}

}  // namespace

QByteArray gerar(const QString& Texto, const TOpcoesPaginas& Opcoes)
{
    const QList<QStringList> paginas = impressaoPaginada::paginar(Texto, Opcoes.LinhasPorPagina);
    if (paginas.isEmpty())
        return {};
    const bool paisagem = Opcoes.Orientacao == QPageLayout::Landscape;
    const int pontos = Opcoes.TamanhoFonte > 0 ? Opcoes.TamanhoFonte : 10;
    QString familia = Opcoes.Fonte.family();
    if (familia.isEmpty())
        familia = QStringLiteral("Courier New");

    QByteArray r;
    r += "{\\rtf1\\ansi\\ansicpg1252\\deff0\n";
    r += "{\\fonttbl{\\f0\\fmodern\\fprq1\\fcharset0 ";
    // The family name is escaped like the text, so a brace or an accent in it cannot break the
    // font table.
    for (const QChar c : familia)
        escreveCaractere(r, c);
    r += ";}}\n";
    // Landscape needs the two measures swapped as well as the \landscape word below.
    r += "\\paperw" + QByteArray::number(paisagem ? AlturaA4 : LarguraA4);
    r += "\\paperh" + QByteArray::number(paisagem ? LarguraA4 : AlturaA4);
    r += "\\margl" + QByteArray::number(Margem) + "\\margr" + QByteArray::number(Margem);
    r += "\\margt" + QByteArray::number(Margem) + "\\margb" + QByteArray::number(Margem);
    if (paisagem)
        r += "\\landscape";
    // \fs counts half points, so size 10 is written as \fs20.
    r += "\n\\pard\\plain\\f0\\fs" + QByteArray::number(pontos * 2) + "\n";
    for (qsizetype p = 0; p < paginas.size(); ++p) {
        // The break goes before every page but the first, so three pages get two breaks and no
        // blank page follows the last.
        if (p > 0)
            r += "\\page\n";
        for (const QString& linha : paginas[p]) {
            for (const QChar c : linha)
                escreveCaractere(r, c);
            r += "\\par\n";
        }
    }
    r += "}\n";
    return r;
}

bool gravar(const QString& Arquivo, const QString& Texto, const TOpcoesPaginas& Opcoes)
{
    const QByteArray documento = gerar(Texto, Opcoes);
    // Tested before the file is opened, so an empty report leaves an existing file as it was.
    if (documento.isEmpty())
        return false;
    QSaveFile arquivo(Arquivo);
    if (!arquivo.open(QIODevice::WriteOnly))
        return false;
    // QSaveFile remembers a write error and commit then returns false, leaving the previous file
    // in place.
    arquivo.write(documento);
    return arquivo.commit();
}

}  // namespace exportacaoRtf
