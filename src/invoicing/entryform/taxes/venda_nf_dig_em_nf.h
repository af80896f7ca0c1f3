#pragma once

#include <QString>
#include <memory>

class TDigitacaoEmissaoNfBO;
class TInfoImportacaoNFE;
class TMotorDigEmNf;
class TValidaPisCofins;
class TVendaNF;

// The object model of the document on the entry form for the tax engine:
// the sale VendaAtual (its items TItem with their taxes) and the item being
// edited ItemAtual, kept in step with the stored PEDIDOI rows and the item
// panel, and the issuing object billing hands to the issuing form.
//
// Only FAtualizaImpostosItemAtual catches errors; the tax engine's, the
// DAOs' and the special-document loaders' leave to the caller.
class TVendaNFDigEmNf {
public:
    explicit TVendaNFDigEmNf(TMotorDigEmNf& Motor);
    ~TVendaNFDigEmNf();

    // Builds VendaAtual from the stored order (or refreshes the existing
    // one) and hands it the special-document data chosen on the form.
    void PCarregaVendaNF(const QString& CodPedido, bool AplicaDadosGravados);
    // Recomputes each item's taxes and lays its stored PEDIDOI values over
    // them; RecarregaItens reads the rows again first.
    void PAtualizaImpostosVendaNF(TVendaNF& Venda, bool RecarregaItens);
    // Copies the item panel into ItemAtual (made when missing); false after
    // "Erro ao atualizar dados de impostos." was shown.
    bool FAtualizaImpostosItemAtual();
    // Gives ItemAtual the grade chosen in ComboGrade.
    void PAtribuiGradeItemAtual();
    // A new issuing object of the whole document, owned by the caller.
    std::unique_ptr<TDigitacaoEmissaoNfBO> FCriaDocumentoImpostos();
    // The import data of an import document, or none.
    std::unique_ptr<TInfoImportacaoNFE> FCriaInfoImportacao();
    // The PIS/COFINS validator of the form, made once.
    void PCriaValidaPisCofins();

private:
    TMotorDigEmNf& m_;
};
