#include "printing/screens/impressora_sistema_qt.h"

#include "printing/impressao_paginada.h"

#include <QPrinter>
#include <QPrinterInfo>

void TImpressoraSistemaQt::Registrar()
{
    static TImpressoraSistemaQt impressora;
    Registro<IImpressoraSistema>::registrar(&impressora);
}

QString TImpressoraSistemaQt::NomePadrao()
{
    return QPrinterInfo::defaultPrinterName();
}

bool TImpressoraSistemaQt::ImprimirPaginas(const QString& Impressora, const QString& Texto,
                                           const TOpcoesPaginas& Opcoes)
{
    QPrinter impressora(QPrinter::HighResolution);
    if (!Impressora.isEmpty())
        impressora.setPrinterName(Impressora);
    if (!impressora.isValid())
        return false;
    impressora.setPageLayout(impressaoPaginada::layoutPagina(Opcoes));
    return impressaoPaginada::desenhar(impressora, Texto, Opcoes) > 0
        || impressaoPaginada::paginar(Texto, Opcoes.LinhasPorPagina).isEmpty();
}
