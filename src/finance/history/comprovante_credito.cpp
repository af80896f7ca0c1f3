/*
 * Lays out credit receipts as positioned text elements, one page per line received, so an empty
 * list gives no pages. Paginas places the title and four label and value rows, then closes with
 * the text from Usuario.
 */
#include "finance/history/comprovante_credito.h"

#include "core/texto/formato_br.h"

using namespace Qt::Literals::StringLiterals;

namespace comprovanteCredito {

QString Usuario(const TConsultasIncCr::TLinhaComprovante& Linha)
{
    return Linha.UsuarioInc + u" - "_s + Linha.DataHoraInc.toString(u"dd/MM/yyyy' - 'hh:mm:ss"_s);
}

paginasDesenhadas::Paginas Paginas(const QList<TConsultasIncCr::TLinhaComprovante>& Linhas)
{
    paginasDesenhadas::Paginas paginas;
    for (const auto& l : Linhas) {
        QList<TElementoSaida> p;
        p << TElementoSaida{QRectF(15, 10, 180, 60), {}, true};
        p << TElementoSaida{QRectF(20, 15, 170, 8), u"Comprovante de Crédito"_s};
        const QPair<QString, QString> campos[] = {
            {u"Cliente................:"_s, l.Cliente},
            {u"Vencimento/Data:"_s, formatoBR::data(l.DataMovimento.date())},
            {u"Valor Crédito......:"_s, formatoBR::numero(l.ValorMovimento, 2)},
            {u"Documento.........:"_s, l.Documento},
        };
        // Rows start at 27, 35, 43 and 51, which leaves y at 59 and the user's line at 61 to 68.
        // The outer rectangle ends at 70, so a fifth row would need it taller.
        double y = 27;
        for (const auto& [rotulo, valor] : campos) {
            p << TElementoSaida{QRectF(20, y, 40, 7), rotulo};
            p << TElementoSaida{QRectF(62, y, 128, 7), valor};
            y += 8;
        }
        p << TElementoSaida{QRectF(20, y + 2, 170, 7), Usuario(l)};
        paginas << p;
    }
    return paginas;
}

}  // namespace comprovanteCredito
