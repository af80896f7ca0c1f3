#pragma once

#include "model/fiscal/notas/numeracao/numeracao_nf.h"

#include <QString>
#include <memory>

// The NF-e series of the workstation the user sits at, and the numbering of
// each series of a branch, for the series management screen and the screens
// that read the workstation's series. Works on the business layer's shared
// connection and keeps no state. Each operation raises its failure as a new
// error: its own prefix followed by the cause's text.
class TGerenciaSeriesNFeController {
public:
    // This workstation's row for the logged branch; a workstation seen for
    // the first time gets its row at once (the branch's integration series,
    // or "01"), outside any transaction and without audit, with Id 0.
    std::unique_ptr<TSeriesnfmaquina> RetornaSerieMaquina();
    // In one transaction: the workstation's row (created, or its series
    // changed) and the series' last number and electronic series, each
    // change with its audit row. A failure leaves nothing.
    void GravaSerieNumeracao(TSeriesnfmaquina& Linha, int Numero, const QString& SerieEletronica);
    // The last number of the series (the row's when Serie is empty): its
    // numbering row, else the branch's old counter when the series is the
    // branch's integration series, else 0.
    int RetornaUltimoNumero(const TSeriesnfmaquina& Linha, const QString& Serie);
    // Whether another workstation of the branch uses the row's series; its
    // computer name in Maquina.
    bool SerieUsadaEmOutraMaquina(const TSeriesnfmaquina& Linha, QString& Maquina);
    // Whether an invoice of that number exists in the series (or in series
    // "U" when the series is the branch's integration series).
    bool ExisteNotaNumero(const QString& Codempresa, const QString& Serie, int Numero);
    // The highest number issued in the branch's series.
    int RetornaUltimaNotaEmitida(const QString& Codempresa, const QString& Serie);
    // The electronic series of the series (the row's when Serie is empty);
    // empty when it has no numbering row.
    void RetornaSerieEletronica(const TSeriesnfmaquina& Linha, const QString& Serie, QString& SerieEletronica);
    bool ExisteSerieEletronica(const QString& SerieEletronica, const QString& Codempresa);
};
