/*
 * Sums the sales lines and gives their fields a display text. The patterns come from the decimal
 * settings and are hung on the fields as OnGetText handlers, so the stored numbers stay as they
 * are. The totals read those stored values, not the formatted text.
 */
#include "finance/history/vendas_historico.h"

#include "core/interface/pesquisa/client_data_set.h"
#include "core/texto/rotinas_numero.h"

#include <QDateTime>

using namespace Qt::Literals::StringLiterals;

namespace {

QString zeros(int Decimais)
{
    // A negative setting counts as zero decimals; 3 gives "000" and so the pattern "#,##0.000".
    return QString(qMax(0, Decimais), u'0');
}

}  // namespace

TFormatosVendas FormatosVendas(int DecimaisPreco, int DecimaisQuantidade)
{
    return {u"#,##0."_s + zeros(DecimaisQuantidade), u"#,##0."_s + zeros(DecimaisPreco), u"#,##0.00"_s,
            u"####0."_s + zeros(DecimaisPreco)};
}

TTotaisVendas TotaisVendas(TClientDataSet& Venda)
{
    TTotaisVendas t;
    // A closed data set gives two zero totals.
    if (!Venda.Active())
        return t;
    // The columns are looked up once, as the loop addresses them by index.
    const int total = Venda.FieldByName(u"TOTALVENDA"_s).Index();
    const int faturado = Venda.FieldByName(u"FATURADO"_s).Index();
    // Read row by row without moving the cursor the grid follows.
    for (int i = 0; i < Venda.RecordCount(); ++i) {
        const double valor = Venda.ValorNaLinha(i, total).toDouble();
        t.Total += valor;
        if (Venda.ValorNaLinha(i, faturado).toString() == u"S"_s)
            t.Faturado += valor;
    }
    return t;
}

void AplicaFormato(TClientDataSet& DataSet, const QString& Campo, const QString& Mascara)
{
    // Every field of that name: the sales lines carry the order's and the
    // line's discount under one name.
    for (int i = 0; i < DataSet.FieldCount(); ++i) {
        TCampoMemoria& campo = DataSet.Fields(i);
        if (campo.FieldName().compare(Campo, Qt::CaseInsensitive) != 0)
            continue;
        // The pattern is captured by value because the handler runs long after this call has
        // returned.
        campo.OnGetText = [Mascara](TCampoMemoria& Sender, QString& Texto, bool) {
            Texto = Sender.IsNull() ? QString() : formatarMascara(Mascara, Sender.AsFloat());
        };
    }
}

void AplicaFormatosVendas(TClientDataSet& Venda, const TFormatosVendas& Formatos)
{
    AplicaFormato(Venda, u"QUANTIDADE"_s, Formatos.Quantidade);
    for (const QString& campo : {u"PRECOUNIT"_s, u"DESCONTOVLR"_s, u"TOTALVENDA"_s})
        AplicaFormato(Venda, campo, Formatos.Valor);
    for (const QString& campo : {u"DESCONTOPERC"_s, u"ALIQIPI"_s})
        AplicaFormato(Venda, campo, Formatos.Percentual);
}

void AplicaFormatoData(TClientDataSet& DataSet, const QString& Campo)
{
    // A data set without the field is passed over silently.
    if (TCampoMemoria* campo = DataSet.FindField(Campo))
        campo->OnGetText = [](TCampoMemoria& Sender, QString& Texto, bool) {
            const QVariant v = Sender.Value();
            Texto = v.isNull() ? QString() : v.toDateTime().toString(u"dd/MM/yyyy"_s);
        };
}
