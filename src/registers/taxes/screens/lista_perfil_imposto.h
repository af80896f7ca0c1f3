#pragma once

#include "registers/taxes/listagem_perfil_imposto.h"

#include <QString>
#include <functional>

class TPerfilimposto;

// The tax-profile screen's listing and its walk over the linked products,
// on the screen's loaded profile (header, branches, operations, taxations
// each with its per-state rows; it must outlive this object).
//
// How the tax-profile screen calls it, with its status bar's panel 1:
//
//   // "&Lista" (mode 5 with a loaded code): set the listing flag first;
//   // afterwards clear it and return to mode 0.
//   TListaPerfilImposto(perfil, painel1).PImprimeLista();
//
//   // A change or deletion refused because products are linked: the
//   // products in the shared list window.
//   TListaPerfilImposto(perfil, painel1).FCarregaItensVinculados(true);
class TListaPerfilImposto {
public:
    using Status = std::function<void(const QString& Texto)>;

    explicit TListaPerfilImposto(const TPerfilimposto& Perfil, Status Painel = {});

    // The listing: without linked products it says so, otherwise asks
    // whether to add them; then the preview, which prints and exports to a
    // PDF file or an .xlsx workbook.
    void PImprimeLista();

    // Walks the linked products with the hourglass on, Esc asking whether
    // to stop. SomenteLista: into the shared list window, shown when it has
    // rows; otherwise into the listing. False when none is linked.
    bool FCarregaItensVinculados(bool SomenteLista);

    TListagemPerfilImposto& Listagem() { return listagem_; }

    // The exports' captions on the preview.
    static QString LegendaPdf();
    static QString LegendaPlanilha();

private:
    void exportarPdf();
    void exportarPlanilha();

    TListagemPerfilImposto listagem_;
    Status painel_;
};
