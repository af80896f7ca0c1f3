/*
 * Lays the service fiscal codes out as positioned texts, page by page, and sends them to the print
 * preview. Paginas() does the layout from its arguments alone, with no session or clock;
 * Imprimir() supplies those values and hands over the finished pages with the routine that draws
 * them.
 */
#include "registers/taxes/lista_cfps.h"

#include "core/funcoes/registro.h"
#include "core/funcoes/relogio.h"
#include "core/sessao/valores_login.h"
#include "core/sessao/valores_sistema.h"
#include "printing/impressao_desenhada.h"
#include "registers/taxes/cfps.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Millimetres on the A4 page.
constexpr double kMargem = 10;
// A4's 210 mm less a 10 mm margin on either side.
constexpr double kLargura = 190;
constexpr double kAlturaLinha = 5;
constexpr double kColunaDescricao = 30;

TElementoSaida texto(double X, double Y, double Largura, const QString& Texto)
{
    return TElementoSaida{QRectF(X, Y, Largura, kAlturaLinha), Texto};
}

}  // namespace

paginasDesenhadas::Paginas TFormListaCFPS::Paginas(const TListaCFPS& Lista, const QString& Empresa,
                                                    const QString& TituloSistema, const QDateTime& Momento)
{
    paginasDesenhadas::Paginas paginas;
    const int total = Lista.Count();
    // The test on numero gives an empty list one page with headings alone. With 100 codes the
    // pages start at 0, 48 and 96, and the last holds 4.
    for (int inicio = 0, numero = 1; inicio < total || numero == 1; inicio += kLinhasPorPagina, ++numero) {
        QList<TElementoSaida> pagina;
        double y = kMargem;
        pagina << texto(kMargem, y, 60, Momento.toString(u"dd/MM/yyyy hh:mm:ss"_s))
               << texto(kMargem + 65, y, 60, u"Relatório de CFPS"_s)
               << texto(kMargem + 150, y, 40, u"Pagina: "_s + QString::number(numero));
        y += kAlturaLinha;
        pagina << texto(kMargem, y, kLargura, Empresa);
        y += kAlturaLinha;
        pagina << texto(kMargem, y, kLargura, TituloSistema);
        y += kAlturaLinha * 1.5;
        pagina << texto(kMargem, y, kColunaDescricao, u"Código"_s)
               << texto(kMargem + kColunaDescricao, y, kLargura - kColunaDescricao, u"Descrição"_s);
        y += kAlturaLinha;
        pagina << texto(kMargem, y, kLargura, QString(120, u'-'));
        y += kAlturaLinha;
        // The first code sits at y = 37.5; 48 lines of 5 mm end at 277.5, inside the 297 mm page.
        // Heading lines added above use up that room.
        for (int i = inicio; i < total && i < inicio + kLinhasPorPagina; ++i) {
            const TCFPS& item = Lista.Item(i);
            pagina << texto(kMargem, y, kColunaDescricao, item.GetCodigo())
                   << texto(kMargem + kColunaDescricao, y, kLargura - kColunaDescricao, item.GetDescricao());
            y += kAlturaLinha;
        }
        paginas << pagina;
        if (total == 0)
            break;
    }
    return paginas;
}

void TFormListaCFPS::Imprimir(const TListaCFPS& Lista)
{
    const auto paginas = Paginas(Lista, ValoresLogin().NomeFilial, ValoresSistema().TituloSistema, relogio::agora());
    // The lambda holds its own copy of the pages, so it can draw after Imprimir() has returned.
    Registro<IImpressaoDesenhada>::exigido().Visualizar(
        u"Relatório de CFPS"_s,
        [paginas](QPagedPaintDevice& Dispositivo) { return paginasDesenhadas::Desenhar(Dispositivo, paginas); });
}
