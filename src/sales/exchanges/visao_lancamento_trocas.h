#pragma once

#include "core/interface/visao_controles.h"

#include <QString>

// The exchange entry form as its engine sees it: the named controls of
// controlesLancamentoTrocas, plus what a control name alone cannot say.
// Grids show the engine's data sets (TContextoLancamentoTrocas); the form
// binds them once and follows their signals.
class IVisaoLancamentoTrocas : public IVisaoControles {
public:
    // Panel 0 (the operation) or 1 (the hint) of the status bar.
    virtual void DefinirStatus(int Painel, const QString& Texto) = 0;
    virtual QString Status(int Painel) const = 0;
    // The page of tbsDocumentos shown: "ComDoctoOrigem" or "SemDoctoOrigem".
    virtual QString AbaAtiva() const = 0;
    virtual void AtivarAba(const QString& Aba) = 0;
    // Runs the Valida of a frame (vClienteCredito, vClienteCompra,
    // vProduto, vProdutoSemOrig, vVendedor) as leaving its code with Enter
    // does: the frame pads and reads the code, shows the name, and answers
    // whether the code is acceptable (its refusals are its own messages).
    virtual bool ValidaFrame(const QString& Frame) = 0;
    // Whether a grid takes edits, and whether its pop-up menu is offered.
    virtual void DefinirGradeEditavel(const QString& Grade, bool Sim) = 0;
    virtual void DefinirMenuGrade(const QString& Grade, bool Ativo) = 0;
    // Enter: the focus to the next (or, false, the previous) control.
    virtual void ProximoControle(bool Avancar) = 0;
    // The check boxes and the number of documents kept in
    // "LancamentoDeTrocas.ini" of the program folder, read back.
    virtual void RestaurarOpcoesTela() = 0;
    virtual void Fechar() = 0;
};
