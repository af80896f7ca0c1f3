#pragma once

#include "core/db/coluna_modelo.h"
#include "core/funcoes/objeto_rtti.h"

#include <QString>
#include <memory>

class TImposto;
namespace grades {
class TGrade;
class TColProdgrade;
}  // namespace grades

// One line of a document found by an origin search that may be returned:
// where it stands (branch, document and series or PDV, the supplier of a
// received invoice, item id), the
// product and its grade (with the product's grade rows, to choose one), its
// stock identity (TipoEstoque "S" serial number, "L" lot, "G" grade, "C"
// common, CodEstoque the serial or lot), what may still be returned
// (Quantidade) out of the line's full quantity (QuantidadeOrigem), and the
// line's unit price, unit discount, unit surcharge, sale unit and taxes.
// The item owns its taxes, grade and grade rows.
class TDocumentoOrigemItem {
    Q_GADGET
    MOVANTA_COLUNA(QString, Codempresa, {})
    MOVANTA_COLUNA(QString, Documento, {})
    MOVANTA_COLUNA(QString, Serie, {})
    MOVANTA_COLUNA(QString, Codfornec, {})
    MOVANTA_COLUNA(int, Id_item, 0)
    MOVANTA_COLUNA(QString, Codprod, {})
    MOVANTA_COLUNA(QString, Descricao, {})
    MOVANTA_COLUNA(int, TipoGrade, 0)
    MOVANTA_COLUNA(QString, TipoEstoque, {})
    MOVANTA_COLUNA(QString, CodEstoque, {})
    MOVANTA_COLUNA(double, Quantidade, 0)
    MOVANTA_COLUNA(double, QuantidadeOrigem, 0)
    MOVANTA_COLUNA(double, Precounit, 0)
    MOVANTA_COLUNA(double, Descontovlr, 0)
    MOVANTA_COLUNA(double, Acrescimovlr, 0)
    MOVANTA_COLUNA(QString, Unidade, {})
public:
    TDocumentoOrigemItem();
    ~TDocumentoOrigemItem();
    TDocumentoOrigemItem(const TDocumentoOrigemItem&) = delete;
    TDocumentoOrigemItem& operator=(const TDocumentoOrigemItem&) = delete;

    grades::TGrade* GetGrade() const { return grade_.get(); }
    // Takes the grade over (nullptr leaves none).
    void SetGrade(std::unique_ptr<grades::TGrade> Grade);
    grades::TColProdgrade* GetProdgrades() const { return prodgrades_.get(); }
    // Takes the rows over (nullptr leaves an empty list).
    void SetProdgrades(std::unique_ptr<grades::TColProdgrade> Prodgrades);
    TImposto* GetImpostos() const { return impostos_.get(); }

private:
    std::unique_ptr<grades::TGrade> grade_;
    std::unique_ptr<grades::TColProdgrade> prodgrades_;
    std::unique_ptr<TImposto> impostos_;
};

// The lines of a found document, in the order found; the list owns them.
class TColDocumentoOrigemItem : public TListaDe<TDocumentoOrigemItem> {
    Q_GADGET
public:
    TColDocumentoOrigemItem() : TListaDe<TDocumentoOrigemItem>(true) {}
    int Add(std::unique_ptr<TDocumentoOrigemItem> Item) { return Adicionar(Item.release()); }
    // What may still be returned of all the lines.
    double Total() const;
};
