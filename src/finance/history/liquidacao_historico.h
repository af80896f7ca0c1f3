#pragma once

#include "core/funcoes/registro.h"

#include <QString>
#include <functional>

// The individual settlement screen as the customer history opens it: one
// instance for the whole program. The screen's subsystem registers it at
// start-up; until then the history's settlement item tells that the
// routine is not there.
class ILiquidacaoIndividual {
public:
    virtual ~ILiquidacaoIndividual() = default;
    // The settlement screen is open somewhere in the program.
    virtual bool Aberta() = 0;
    // Opens the screen as a normal window (opened from the history) on the
    // customer's document, modally, and releases it when it closes.
    virtual void Abrir(const QString& CodCliente, const QString& TipoDocto, const QString& CodDocto) = 0;
};

// The settlement item of the receivables grid's menu.
class TLiquidacaoHistorico {
public:
    // Only the systems KXC, KWB, KXE and KWC offer the item.
    static bool ItemVisivel();
    // Enabled in the customer register's modes "C" and "P" with a
    // receivable listed (the grid has more than its header row).
    static bool ItemHabilitado(const QString& ModoCadastro, int LinhasGrade);

    // Opens the settlement of the receivable (its "Emp", "TD." and
    // "Documento") after the checks; Recarregar reloads the receivables
    // page afterwards. A failure on the way is raised again with the
    // class name of the original error after its text.
    static void PEfetuaLiquidacao(const QString& CodCliente, bool PermiteLiquidar, const QString& Emp,
                                  const QString& TipoDocto, const QString& CodDocto,
                                  const std::function<void()>& Recarregar);
};
