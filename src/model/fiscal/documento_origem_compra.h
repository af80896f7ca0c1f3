#pragma once

#include "core/db/coluna_modelo.h"
#include "core/db/objeto_rtti.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <memory>

class TImposto;
namespace grades {
class TGrade;
class TColProdgrade;
}  // namespace grades

// What the purchase-return searches exchange with the return dialog: the
// filter typed, the origin documents found and their returnable items.
// These are the searches' own view of the origin-document objects the
// sales-return side keeps; the fields carry the same names, so the two meet
// field by field.
namespace compra {

// The origin-document search: branch, customer (and the supplier code of
// that customer), product and grade of the item being returned, the kind,
// series and number of the document typed, a period (none when DataIni is
// not valid) and the serial numbers or lots typed.
class TSelecaoDoctoOrigemFiltro {
    Q_GADGET
    MOVANTA_COLUNA(QString, Codempresa, {})
    MOVANTA_COLUNA(QString, Codcliente, {})
    MOVANTA_COLUNA(QString, Codfornec, {})
    MOVANTA_COLUNA(bool, ClienteEhFilial, false)
    MOVANTA_COLUNA(int, FiltraProduto, 0)
    MOVANTA_COLUNA(QString, Codprod, {})
    MOVANTA_COLUNA(QString, Codgrade, {})
    MOVANTA_COLUNA(double, Quantidade, 0)
    MOVANTA_COLUNA(QString, Unidade, {})
    MOVANTA_COLUNA(QString, TipoDoctoOrigem, {})
    MOVANTA_COLUNA(QString, SeriePdv, {})
    MOVANTA_COLUNA(QString, Documento, {})
    MOVANTA_COLUNA(int, TipoData, 0)
    MOVANTA_COLUNA(QDateTime, DataIni, {})
    MOVANTA_COLUNA(QDateTime, DataFim, {})
    MOVANTA_COLUNA(bool, PesquisaSerieLote, false)
    MOVANTA_COLUNA(int, TipoSerieLote, 0)
    MOVANTA_COLUNA(QStringList, SeriesLotes, {})
public:
    bool TemPeriodo() const { return m_DataIni.isValid(); }
};

// One item of an origin document that may still go back, with the
// quantity left, the price, unit and taxes of the origin line and its stock
// identity ("S" serial number, "L" lot, "G" grade).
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

    TImposto* GetImpostos() const { return impostos_.get(); }
    const std::shared_ptr<grades::TGrade>& GetGrade() const { return grade_; }
    void SetGrade(std::shared_ptr<grades::TGrade> Grade) { grade_ = std::move(Grade); }
    grades::TColProdgrade* GetProdgrades() const { return prodgrades_.get(); }
    void SetProdgrades(std::unique_ptr<grades::TColProdgrade> Lista);

private:
    std::unique_ptr<TImposto> impostos_;
    std::shared_ptr<grades::TGrade> grade_;
    std::unique_ptr<grades::TColProdgrade> prodgrades_;
};

class TColDocumentoOrigemItem : public TListaDe<TDocumentoOrigemItem> {
    Q_GADGET
public:
    TColDocumentoOrigemItem() : TListaDe<TDocumentoOrigemItem>(true) {}
    int Add(TDocumentoOrigemItem* Item) { return Adicionar(Item); }
    // The quantity still returnable over every item.
    double Total() const;
};

// Kinds of a document of order type "56" (and none for the others).
enum TTipoDocumentoPedido { tdNenhum, tdCupomFiscal, tdNFCe, tdSAT };

// An origin document offered for a return, with its items. For a received
// invoice Documento is the number the supplier printed, Numnf the internal
// number of the entry and Codfornec its supplier.
class TDocumentoOrigem {
    Q_GADGET
    MOVANTA_COLUNA(QString, Tipopedido, {})
    MOVANTA_COLUNA(QString, Descricao, {})
    MOVANTA_COLUNA(QString, Codpedido, {})
    MOVANTA_COLUNA(QDateTime, Data, {})
    MOVANTA_COLUNA(QDateTime, DataEmissao, {})
    MOVANTA_COLUNA(QString, Codcliente, {})
    MOVANTA_COLUNA(QString, Nomecliente, {})
    MOVANTA_COLUNA(QString, Serie, {})
    MOVANTA_COLUNA(QString, Documento, {})
    MOVANTA_COLUNA(QString, Numnf, {})
    MOVANTA_COLUNA(QString, Cupom, {})
    MOVANTA_COLUNA(QString, Pdv, {})
    MOVANTA_COLUNA(QString, Codfornec, {})
    MOVANTA_COLUNA(int, TipoDocumentoPedido, tdNenhum)
public:
    TDocumentoOrigem();
    ~TDocumentoOrigem();
    TDocumentoOrigem(const TDocumentoOrigem&) = delete;
    TDocumentoOrigem& operator=(const TDocumentoOrigem&) = delete;

    TColDocumentoOrigemItem* GetItens() const { return itens_.get(); }

private:
    std::unique_ptr<TColDocumentoOrigemItem> itens_;
};

class TColDocumentoOrigem : public TListaDe<TDocumentoOrigem> {
    Q_GADGET
public:
    TColDocumentoOrigem() : TListaDe<TDocumentoOrigem>(true) {}
    int Add(TDocumentoOrigem* Documento) { return Adicionar(Documento); }
    // Takes the document out of the list and frees it.
    void Exclui(int Indice);
    double Total() const;
};

}  // namespace compra
