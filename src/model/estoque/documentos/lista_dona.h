#pragma once

#include "core/funcoes/excecao.h"

#include <QList>
#include <QString>

namespace estoque {

// The base of the in-memory lists that the document screens pass around
// (serials, kit components, kits, chosen lots, prescriptions): the list owns
// its entries and frees them when it goes.
template <class T>
class TListaDona {
public:
    TListaDona() = default;
    TListaDona(const TListaDona&) = delete;
    TListaDona& operator=(const TListaDona&) = delete;
    virtual ~TListaDona() { qDeleteAll(itens_); }

    int Count() const { return static_cast<int>(itens_.size()); }
    // Takes the entry over and answers its index.
    int Adicionar(T* Item)
    {
        itens_.append(Item);
        return Count() - 1;
    }

protected:
    // The entry at Indice; the list's index error outside the list.
    T* Entrada(int Indice) const
    {
        if (Indice < 0 || Indice >= itens_.size())
            ErroIndiceLista(Indice);
        return itens_.at(Indice);
    }
    // The first entry whose code (read by Codigo) is exactly CodigoProcurado,
    // blanks and case included; -1 when none.
    template <class F>
    int IndicePorCodigo(const QString& CodigoProcurado, F Codigo) const
    {
        for (int i = 0; i < Count(); ++i) {
            if (Codigo(itens_.at(i)) == CodigoProcurado)
                return i;
        }
        return -1;
    }
    // Takes the first entry of that code out and frees it; nothing when none.
    template <class F>
    void RemoverPorCodigo(const QString& CodigoProcurado, F Codigo)
    {
        const int indice = IndicePorCodigo(CodigoProcurado, Codigo);
        if (indice >= 0)
            delete itens_.takeAt(indice);
    }

    QList<T*> itens_;
};

}  // namespace estoque
