/*
 * Finds the fiscal notes of a document and classes each as NFe, NFCe or NFSe. FBuscaNotasDocumento
 * chooses the queries, and FPercorreNotas walks their rows to fill the shared result. Without a
 * desired type the result's lists collect the notes; with one they stay empty and the single
 * fields carry the answer.
 */
#include "finance/history/notas_historico.h"

using namespace Qt::Literals::StringLiterals;

// A series starting with a capital A to Z means NFSe, except D and U. Those, digits, lower case
// and an empty series depend on the order type: "1" with "56" gives NFCe, "D1" with "55" gives
// NFe, "A1" gives NFSe.
QString FTipoNotaSerie(const QString& Serie, const QString& TipoPedido)
{
    const QChar primeiro = Serie.isEmpty() ? QChar() : Serie.at(0);
    const bool letra = primeiro >= u'A' && primeiro <= u'Z';
    if (!letra || primeiro == u'D' || primeiro == u'U')
        return TipoPedido.trimmed() == u"56"_s ? u"NFCe"_s : u"NFe"_s;
    return u"NFSe"_s;
}

int FCodigoTipoNota(const QString& Tipo)
{
    if (Tipo == u"NFe"_s)
        return 3;
    if (Tipo == u"NFCe"_s)
        return 2;
    if (Tipo == u"NFSe"_s)
        return 1;
    return 0;
}

bool FPercorreNotas(const QList<TNotaEncontrada>& Notas, const QString& TipoDesejado, TNotasDocumento& Resultado)
{
    Resultado.Tipos.clear();
    Resultado.Numeros.clear();
    Resultado.Series.clear();
    if (Notas.isEmpty())
        return false;
    for (const TNotaEncontrada& nota : Notas) {
        // The single fields are overwritten on each pass: without a desired type they end at the
        // last note, while a match stops the walk with its own values in place.
        Resultado.Numero = nota.NumNF;
        Resultado.Serie = nota.Serie;
        const QString tipo = FTipoNotaSerie(nota.Serie, nota.TipoPedido);
        Resultado.CodigoTipo = FCodigoTipoNota(tipo);
        if (!TipoDesejado.isEmpty()) {
            if (tipo == TipoDesejado)
                break;
            continue;
        }
        Resultado.Tipos.append(tipo);
        Resultado.Numeros.append(nota.NumNF);
        Resultado.Series.append(nota.Serie);
    }
    return true;
}

bool FBuscaNotasDocumento(TConsultasHistoricoNotas& Consultas, const QString& CodCliente, const QString& CodEmpresa,
                          const QString& Documento, const QDate& Emissao, bool DeVencimentos,
                          const QString& TipoDesejado, const QString& Numero, const QString& Serie,
                          TNotasDocumento& Resultado)
{
    Resultado = TNotasDocumento();
    if (Documento.trimmed().isEmpty() && Numero.trimmed().isEmpty())
        return false;
    QList<TNotaEncontrada> notas;
    if (DeVencimentos) {
        const TChaveDocumentoNota chave{Documento, CodCliente, CodEmpresa, Emissao};
        // The order matters: each later query runs only when the ones before it returned nothing.
        notas = Consultas.NotasDoPedido(chave);
        if (notas.isEmpty())
            notas = Consultas.NotasDoPedidoImportado(chave);
        if (notas.isEmpty())
            notas = Consultas.NotasDeVariosPedidos(chave);
    } else {
        notas = Consultas.NotaPorNumero(CodEmpresa, Numero, Serie);
    }
    if (!FPercorreNotas(notas, TipoDesejado, Resultado)) {
        // When no note is found, the document's own number takes the place of the note number,
        // with type 0.
        Resultado.Numero = Documento;
        Resultado.Serie.clear();
        Resultado.CodigoTipo = 0;
        return false;
    }
    return true;
}
