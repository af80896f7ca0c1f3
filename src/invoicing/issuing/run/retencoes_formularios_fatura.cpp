// The retentions typed for the sale (the retention dialog's bases, rates
// and amounts) when the sale is split over several printed forms: each
// invoice keeps its share.
#include "invoicing/issuing/run/formularios_fatura.h"

#include "core/funcoes/rateio.h"
#include "model/impostos/tributos/retencoesimpostosprodutos.h"

#include <array>

QList<TRetencoesimpostosprodutos> TFormulariosFatura::FRetencoesDigitadasNotas(
    const TRetencoesimpostosprodutos& Digitadas, const QList<double>& TotaisNotas)
{
    using T = TRetencoesimpostosprodutos;
    struct TColuna {
        double (T::*Ler)() const;
        void (T::*Gravar)(const double&);
    };
    // The bases and amounts are shared; the rates stay as typed.
    static constexpr std::array<TColuna, 10> kColunas{{
        {&T::GetBaseIrrf, &T::SetBaseIrrf},
        {&T::GetVlrIrrf, &T::SetVlrIrrf},
        {&T::GetBaseInss, &T::SetBaseInss},
        {&T::GetVlrInss, &T::SetVlrInss},
        {&T::GetBaseCsll, &T::SetBaseCsll},
        {&T::GetVlrCsll, &T::SetVlrCsll},
        {&T::GetBasePis, &T::SetBasePis},
        {&T::GetVlrPis, &T::SetVlrPis},
        {&T::GetBaseCofins, &T::SetBaseCofins},
        {&T::GetVlrCofins, &T::SetVlrCofins},
    }};
    QList<T> notas(TotaisNotas.size(), Digitadas);
    if (notas.size() < 2)
        return notas;
    for (const TColuna& c : kColunas) {
        const QList<double> partes = FRateiaProporcional(TotaisNotas, (Digitadas.*c.Ler)());
        for (int i = 0; i < notas.size(); ++i)
            (notas[i].*c.Gravar)(partes[i]);
    }
    return notas;
}
