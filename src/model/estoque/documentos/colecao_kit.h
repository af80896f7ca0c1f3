#pragma once

#include "model/estoque/documentos/lista_dona.h"

#include <QString>
#include <memory>

class TColSerial;

// One component of a kit being entered: the product, its quantity and unit
// price, and the serial numbers typed for it. The serial list is referenced,
// not owned: whoever made it frees it.
class TComponenteKit {
public:
    virtual ~TComponenteKit() = default;
    virtual QString GetCodProd() const { return codProd_; }
    virtual double GetQuantidade() const { return quantidade_; }
    virtual double GetPrecoUnit() const { return precoUnit_; }
    virtual TColSerial* GetSeries() const { return series_; }
    virtual void SetCodProd(const QString& Valor) { codProd_ = Valor; }
    virtual void SetQuantidade(double Valor) { quantidade_ = Valor; }
    virtual void SetPrecoUnit(double Valor) { precoUnit_ = Valor; }
    void SetSeries(TColSerial* Valor) { series_ = Valor; }

private:
    QString codProd_;
    double quantidade_ = 0;
    double precoUnit_ = 0;
    TColSerial* series_ = nullptr;
};

// The components of one kit. The list owns them (not their serial lists)
// and frees them when it goes.
class TComponentesKit : public estoque::TListaDona<TComponenteKit> {
public:
    // Raises the list's index error outside 0..Count()-1.
    virtual TComponenteKit* GetItem(int Indice) const { return Entrada(Indice); }
};

// A kit of a document: its code and its components, which it owns.
class TKit {
public:
    TKit();
    TKit(const TKit&) = delete;
    TKit& operator=(const TKit&) = delete;
    virtual ~TKit();

    virtual QString GetCodKit() const { return codKit_; }
    virtual TComponentesKit* GetComponentes() const { return componentes_.get(); }
    virtual void SetCodKit(const QString& Valor) { codKit_ = Valor; }
    // The kit takes the list over; the one it had goes.
    virtual void SetComponentes(std::unique_ptr<TComponentesKit> Valor) { componentes_ = std::move(Valor); }

private:
    QString codKit_;
    std::unique_ptr<TComponentesKit> componentes_;
};

// The kits of a document. The collection owns them and frees them when it
// goes; SetItem puts another kit in a place without freeing the one that
// was there (its holder keeps it).
class TColecaoKit : public estoque::TListaDona<TKit> {
public:
    // Raise the list's index error outside 0..Count()-1.
    virtual TKit* GetItem(int Indice) const { return Entrada(Indice); }
    virtual void SetItem(int Indice, TKit* Kit);

    // The index of the first kit whose code is exactly CodKit; -1 when none.
    int IndiceDoKit(const QString& CodKit) const;
    // Takes the first kit of that code out and frees it; nothing when none.
    void RemoverKit(const QString& CodKit);
};
