/*
 * Turns lists of placed texts and frames into painted pages or into lines of text, and sends a
 * print to the preview or the printer. A layout builds its Paginas and Desenhar paints them;
 * Imprimir takes the painting as a callback and decides only where it goes. campo and
 * enderecoFilial read the query's current row, so the caller must have opened it first.
 */
#include "sales/prints/paginas_desenhadas.h"

#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "printing/impressao_desenhada.h"

#include <QFont>
#include <QImage>
#include <QPagedPaintDevice>
#include <QPainter>

using namespace Qt::Literals::StringLiterals;

namespace paginasDesenhadas {

int Desenhar(QPagedPaintDevice& Dispositivo, const Paginas& Lista, const QByteArray& Logo, const QString& TipoLogo)
{
    QPainter p(&Dispositivo);
    // Device units per millimetre: at 254 dpi, 254 / 25.4 = 10. The horizontal figure scales the
    // heights too, so both resolutions must be equal.
    const double escala = Dispositivo.logicalDpiX() / 25.4;
    QFont fonte(u"Helvetica"_s);
    fonte.setPointSizeF(8);
    p.setFont(fonte);
    QImage logo;
    if (!TipoLogo.isEmpty())
        logo.loadFromData(Logo, TipoLogo.toLatin1().constData());
    for (int i = 0; i < Lista.size(); ++i) {
        // The painter starts on the first page, so a new one is asked for only between pages.
        if (i > 0)
            Dispositivo.newPage();
        // The image is stretched to 45 x 25 mm whatever its proportions; data that could not be
        // decoded leaves it null and is skipped.
        if (!logo.isNull())
            p.drawImage(QRectF(10 * escala, 12 * escala, 45 * escala, 25 * escala), logo);
        for (const TElementoSaida& e : Lista[i]) {
            const QRectF r(e.Area.x() * escala, e.Area.y() * escala, e.Area.width() * escala,
                           e.Area.height() * escala);
            if (e.Moldura)
                p.drawRect(r);
            else
                p.drawText(r, Qt::AlignLeft | Qt::AlignVCenter, e.Texto);
        }
    }
    return Lista.size();
}

QStringList Texto(const Paginas& Lista)
{
    QStringList linhas;
    for (int i = 0; i < Lista.size(); ++i) {
        linhas << u"--- página %1"_s.arg(i + 1);
        for (const TElementoSaida& e : Lista[i])
            if (!e.Moldura)
                linhas << e.Texto;
    }
    return linhas;
}

void Imprimir(IImpressaoDesenhada& Saida, const QString& Destino, const QString& Titulo,
              const std::function<int(QPagedPaintDevice&)>& Desenho, const QString& Bandeja, bool TodasNaBandeja,
              const QString& Falha)
{
    try {
        if (Destino == u"V"_s)
            Saida.Visualizar(Titulo, Desenho);
        else
            Saida.Imprimir(Titulo, Desenho, IImpressaoDesenhada::BandejaDoParametro(Bandeja), TodasNaBandeja);
    } catch (const std::exception& e) {
        throw Exception(Falha + MensagemDe(e));
    }
}

QString campo(TSQLQuery& Query, const QString& Nome) { return Query.FieldByName(Nome).AsString().trimmed(); }

QString enderecoFilial(TSQLQuery& Query)
{
    // The separators stay even where a column is empty.
    return campo(Query, u"ENDERECO"_s) + u" - BAIRRO "_s + campo(Query, u"BAIRRO"_s) + u" - "_s +
           campo(Query, u"CIDADE"_s) + u" - "_s + campo(Query, u"ESTADO"_s) + u" - CEP: "_s + campo(Query, u"CEP"_s);
}

}  // namespace paginasDesenhadas
