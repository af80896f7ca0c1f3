#pragma once

#include "invoicing/entryform/engine/dialogos_dig_em_nf.h"

#include <QString>

class TMotorDigEmNf;
class TPedidoc;

// The header of an imported entry document as the panel holds it (type
// "51", not billed, by the logged user now); an empty date takes the
// movement date first.
TPedidoc cabecalhoImportadoDigEmNf(TMotorDigEmNf& Motor);

// The entry invoice of goods taken back at the counter ("Importar Trocas"):
// the exchanges chosen become the header and one item per exchanged line,
// with their serials and lots back in stock when the operation moves stock,
// the returned rows against the origin documents and the exchange items
// linked to the new document. Everything is written in one run: a failure
// leaves neither header nor items.
class TImportacaoTrocasDigEmNf {
public:
    explicit TImportacaoTrocasDigEmNf(TMotorDigEmNf& Motor) : m_(Motor) {}

    // "Com Docto. de Origem" and "Sem Docto. de Origem".
    void menuComDoctoClick() { PImportaTrocas(0); }
    void menuSemDoctoClick() { PImportaTrocas(1); }
    // The operation of the exchange parameters for the case, then the import.
    void PImportaTrocas(int SemDocumento);
    // The kind of the exchanges imported (1 or 2) when the document has a
    // number; 0 when nothing was imported.
    int FImportaTroca(const QString& CodOper);

private:
    // The import of the chosen exchanges; false when nothing was kept.
    bool importa(const IDialogosDigEmNf::TTrocasSelecionadas& Selecao, bool SemDocumento);

    TMotorDigEmNf& m_;
};
