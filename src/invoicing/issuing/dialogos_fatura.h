#pragma once

#include "core/funcoes/registro.h"

#include "model/impostos/tributos/retencoesimpostosprodutos.h"

#include <QString>
#include <optional>

// The modal forms the issuing form opens, each one call with plain values
// in and out. Each subsystem registers its own at start-up; with none
// registered each call raises "Rotina não implementada!" before anything is
// written. Add a call in the section of the room that opens it.
class IDialogosFatura {
public:
    virtual ~IDialogosFatura() = default;

    // --- set-up and controls ---

    // --- checks and numbering ---

    // --- totals, taxes and retentions ---
    // "Informa Valores de Retenção de Impostos": the withheld values of a
    // goods invoice, starting from the ones informed before (none: a new
    // record); the record to keep, none when the clerk leaves none.
    virtual std::optional<TRetencoesimpostosprodutos> InformarRetencoesImpostos(
        const std::optional<TRetencoesimpostosprodutos>& /*Retencoes*/, double /*AliquotaIRRF*/,
        double /*PercINSS*/, double /*ValorNota*/)
    {
        registroDetalhe::naoImplementada();
    }
    // "Deduções de base do ISS": the ISS base deduction of the service
    // document and the remittance invoice of its goods, edited in place.
    virtual void InformarDeducoesISS(double& /*VlrDeducaoBaseIss*/, QString& /*NumNotaRemessa*/,
                                     QString& /*SerieNotaRemessa*/)
    {
        registroDetalhe::naoImplementada();
    }

    // --- texts ---
    // The dialog of the default observation and additional data of the
    // invoice ("Configurar campos de observação da NF."), modal.
    virtual void ConfiguraObservacoesNF() { registroDetalhe::naoImplementada(); }

    // --- stock and transport ---

    // --- payments, receivables, release password ---

    // --- the run and its completion ---
};
