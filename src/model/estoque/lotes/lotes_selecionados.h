#pragma once

#include "model/estoque/documentos/lista_dona.h"

#include <QDateTime>
#include <QString>
#include <memory>

// The lots chosen per product while quote items are imported or goods are
// returned. Not the LOTES rows: these classes live apart from them.
namespace lotesSelecionados {

// One chosen lot with the quantity taken from it.
class TLotes {
public:
    virtual ~TLotes() = default;
    virtual QString GetCodLote() const { return codLote_; }
    virtual double GetQuantidade() const { return quantidade_; }
    virtual QDateTime GetDt_fabricacao() const { return dtFabricacao_; }
    virtual QDateTime GetDt_validade() const { return dtValidade_; }
    virtual QString GetCodFornec() const { return codFornec_; }
    virtual QString GetDoctoOrig() const { return doctoOrig_; }
    virtual void SetCodLote(const QString& Valor) { codLote_ = Valor; }
    virtual void SetQuantidade(double Valor) { quantidade_ = Valor; }
    virtual void SetDt_fabricacao(const QDateTime& Valor) { dtFabricacao_ = Valor; }
    virtual void SetDt_validade(const QDateTime& Valor) { dtValidade_ = Valor; }
    virtual void SetCodFornec(const QString& Valor) { codFornec_ = Valor; }
    virtual void SetDoctoOrig(const QString& Valor) { doctoOrig_ = Valor; }

private:
    QString codLote_;
    QString codFornec_;
    QString doctoOrig_;
    QDateTime dtFabricacao_;
    QDateTime dtValidade_;
    double quantidade_ = 0;
};

// The lots chosen for one product; the list owns them.
class TColLotes : public estoque::TListaDona<TLotes> {
public:
    // None past the last lot; the list's index error below 0.
    TLotes* GetItem(int Indice) const { return Indice >= Count() ? nullptr : Entrada(Indice); }
};

// A product with the lots chosen for it (owned).
class TProdColLotes {
public:
    TProdColLotes();
    ~TProdColLotes();
    TProdColLotes(const TProdColLotes&) = delete;
    TProdColLotes& operator=(const TProdColLotes&) = delete;

    QString GetCodProd() const { return codProd_; }
    void SetCodProd(const QString& Valor) { codProd_ = Valor; }
    TColLotes* GetLotes() const { return lotes_.get(); }
    void SetLotes(std::unique_ptr<TColLotes> Valor) { lotes_ = std::move(Valor); }

private:
    QString codProd_;
    std::unique_ptr<TColLotes> lotes_;
};

// The products with their chosen lots; the list owns them.
class TColProdsLotes : public estoque::TListaDona<TProdColLotes> {
public:
    // Raises the list's index error outside 0..Count()-1.
    TProdColLotes* GetItem(int Indice) const { return Entrada(Indice); }
    // The first entry whose code is exactly CodProd; -1 when none.
    int IndiceDoProduto(const QString& CodProd) const;
};

}  // namespace lotesSelecionados
