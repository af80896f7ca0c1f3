#pragma once

#include "core/db/coluna_modelo.h"
#include "core/funcoes/objeto_rtti.h"

#include <QMetaType>
#include <QString>
#include <memory>

// One kit line of a document (a DOCUMENTOKIT row): which kit was sold in
// the document, how many, at what unit price, discount and surcharge. The
// document's component items carry the line's Idseqkit as their kit
// sequence.
class TDocumentokit {
    Q_GADGET
    MOVANTA_COLUNA(QString, Codempresa, {})
    MOVANTA_COLUNA(QString, Tipodocto, {})
    MOVANTA_COLUNA(QString, Coddocto, {})
    MOVANTA_COLUNA(int, Idseqkit, 0)
    MOVANTA_COLUNA(int, Id_kit, 0)
    MOVANTA_COLUNA(double, Quantidade, 0)
    MOVANTA_COLUNA(double, Pcounitario, 0)
    MOVANTA_COLUNA(double, Vlrdesconto, 0)
    MOVANTA_COLUNA(double, Vlracrescimo, 0)
};

// The kit lines of one document, in their order; the list owns them.
class TColDocumentokit : public TListaDe<TDocumentokit> {
    Q_GADGET
public:
    TColDocumentokit() : TListaDe<TDocumentokit>(true) {}

    // The line at that position; nullptr outside the list.
    TDocumentokit* GetItem(int Indice) const;
    int Add(std::unique_ptr<TDocumentokit> Documento) { return Adicionar(Documento.release()); }
    // Takes the line at that position out of the list and frees it.
    void Remove(int Indice);
    // The line with that sequence (the last one when several have it);
    // nullptr when none.
    TDocumentokit* RetornaPorSequencial(int Idseqkit) const;
};
