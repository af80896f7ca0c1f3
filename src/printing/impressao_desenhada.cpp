/*
 * Writes pages drawn by a caller's function to a PDF file, at 300 dpi on portrait A4 without
 * margins, so the drawing itself must leave any border.
 */
#include "printing/impressao_desenhada.h"

#include "core/funcoes/excecao.h"

#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>

int IImpressaoDesenhada::GerarPdf(const QString& Arquivo, const QString& Titulo, const Desenho& Paginas)
{
    int paginas = 0;
    {
        QFile saida(Arquivo);
        if (!saida.open(QIODevice::WriteOnly))
            throw Exception(QStringLiteral("Não foi possível gravar o arquivo PDF \"%1\": %2")
                                .arg(Arquivo, saida.errorString()));
        // Declared after saida and so destroyed before it: the file outlives the writer that uses
        // it.
        QPdfWriter pdf(&saida);
        pdf.setResolution(300);
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        pdf.setTitle(Titulo);
        paginas = Paginas(pdf);
    }
    return paginas;
}
