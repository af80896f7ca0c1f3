#pragma once

#include <QList>
#include <QMetaObject>
#include <memory>
#include <type_traits>

class QObject;
class TListaModelos;

// A model object as the property routines see it (TFuncoes::ListarPropriedades
// and its companions): where the object is and the meta-object of its class.
// Models are Q_GADGET classes whose Q_PROPERTYs are the columns of their
// table; a gadget has no dynamic type, so the class is the one the object is
// given as. Anything else (a plain class, a QObject) has no type information
// for these routines.
class TObjetoRtti {
public:
    // No object (nil).
    TObjetoRtti() = default;
    TObjetoRtti(const QMetaObject* Classe, void* Endereco) : classe_(Classe), endereco_(Endereco) {}

    template <class T>
    TObjetoRtti(T* Objeto) : endereco_(const_cast<std::remove_const_t<T>*>(Objeto))
    {
        using U = std::remove_const_t<T>;
        if constexpr (!std::is_base_of_v<QObject, U> && requires { U::staticMetaObject; })
            classe_ = &U::staticMetaObject;
    }

    bool Nulo() const { return endereco_ == nullptr; }
    // The class's meta-object; nullptr for an object without type information.
    const QMetaObject* Classe() const { return classe_; }
    void* Endereco() const { return endereco_; }
    // A model list (a class derived from TListaModelos).
    bool EhLista() const;
    TListaModelos* Lista() const;

private:
    const QMetaObject* classe_ = nullptr;
    void* endereco_ = nullptr;
};

// Base of the model lists (TColFiliais, TColNivelAcesso, ...), so that the
// property routines can walk, compare and clone a list of models without
// knowing its class. A list class derives from TListaDe<T> only, declares
// Q_GADGET and publishes no property of its own unless its Part says so.
class TListaModelos {
    Q_GADGET
public:
    TListaModelos() = default;
    TListaModelos(const TListaModelos&) = delete;
    TListaModelos& operator=(const TListaModelos&) = delete;
    virtual ~TListaModelos() = default;

    virtual int Count() const = 0;
    virtual TObjetoRtti ItemRtti(int Indice) const = 0;
    // The meta-object of the items' class.
    virtual const QMetaObject* ClasseItem() const = 0;
    // Appends an object of the items' class made by the property routines.
    virtual void AdicionarRtti(void* Item) = 0;
};

// A list of models of class T. An owning list frees its items when it goes;
// whether a list owns them is told by each model's Part.
template <class T>
class TListaDe : public TListaModelos {
public:
    explicit TListaDe(bool Dono) : dono_(Dono) {}
    ~TListaDe() override
    {
        if (dono_)
            qDeleteAll(itens_);
    }

    int Count() const override { return static_cast<int>(itens_.size()); }
    T* GetItem(int Indice) const { return itens_.at(Indice); }
    // Appends an item and answers its index.
    int Adicionar(T* Item)
    {
        itens_.append(Item);
        return static_cast<int>(itens_.size()) - 1;
    }
    // Takes an item out of the list (an owning list frees it).
    void Remover(int Indice)
    {
        T* item = itens_.takeAt(Indice);
        if (dono_)
            delete item;
    }
    // Takes an item out of the list without freeing it: the item taken
    // from an owning list belongs to the caller from then on.
    T* Extrair(int Indice) { return itens_.takeAt(Indice); }
    void Mover(int De, int Para) { itens_.move(De, Para); }
    const QList<T*>& Itens() const { return itens_; }
    bool Dono() const { return dono_; }

    TObjetoRtti ItemRtti(int Indice) const override { return TObjetoRtti(itens_.at(Indice)); }
    const QMetaObject* ClasseItem() const override { return &T::staticMetaObject; }
    void AdicionarRtti(void* Item) override { itens_.append(static_cast<T*>(Item)); }

private:
    QList<T*> itens_;
    bool dono_;
};

// A list of models of class T whose items are shared with whoever else
// holds them: rows handed from one list to another (a selection spread over
// the items it belongs to) live while any holder keeps them, and taking them
// out of a list frees nothing another holder still uses.
template <class T>
class TListaCompartilhadaDe : public TListaModelos {
public:
    int Count() const override { return static_cast<int>(itens_.size()); }
    T* GetItem(int Indice) const { return itens_.at(Indice).get(); }
    const std::shared_ptr<T>& Compartilhado(int Indice) const { return itens_.at(Indice); }
    // Appends an item and answers its index.
    int Adicionar(std::shared_ptr<T> Item)
    {
        itens_.append(std::move(Item));
        return static_cast<int>(itens_.size()) - 1;
    }
    void Remover(int Indice) { itens_.removeAt(Indice); }
    // Takes every item out of the list.
    void Limpar() { itens_.clear(); }
    const QList<std::shared_ptr<T>>& Itens() const { return itens_; }

    TObjetoRtti ItemRtti(int Indice) const override { return TObjetoRtti(itens_.at(Indice).get()); }
    const QMetaObject* ClasseItem() const override { return &T::staticMetaObject; }
    // The list takes over an object made by the property routines.
    void AdicionarRtti(void* Item) override { itens_.append(std::shared_ptr<T>(static_cast<T*>(Item))); }

private:
    QList<std::shared_ptr<T>> itens_;
};

namespace objetoRtti {

// A new object of the class with every property empty: texts empty, numbers
// 0, flags false, dates null, enumerations at their first value, object
// properties nil — the state a model has when the DAO builds it, whatever
// its constructor sets. The caller frees it with liberar. nullptr for a
// class that cannot be created.
TObjetoRtti criarVazio(const QMetaObject* Classe);
// Frees an object made by criarVazio or TFuncoes::ClonarObjeto.
void liberar(TObjetoRtti& Objeto);

// Index of the property of that name, compared without case; -1 when none.
int indicePropriedade(const QMetaObject* Classe, const QString& Nome);

}  // namespace objetoRtti
