#include "core/funcoes/objeto_rtti.h"

#include <QHash>
#include <QMetaProperty>
#include <QMetaType>
#include <mutex>

bool TObjetoRtti::EhLista() const
{
    return classe_ && endereco_ && classe_->inherits(&TListaModelos::staticMetaObject);
}

TListaModelos* TObjetoRtti::Lista() const
{
    // A list class derives from TListaDe<T> alone, so its TListaModelos part
    // starts where the object starts.
    return EhLista() ? static_cast<TListaModelos*>(endereco_) : nullptr;
}

namespace objetoRtti {

namespace {

// The value a property of that type holds in an empty object.
QVariant valorVazio(const QMetaProperty& p)
{
    const QMetaType tipo = p.metaType();
    if (tipo.flags().testFlag(QMetaType::PointerToGadget) || tipo.flags().testFlag(QMetaType::IsPointer)) {
        void* nulo = nullptr;
        return QVariant(tipo, &nulo);
    }
    if (p.isEnumType()) {
        const QMetaEnum e = p.enumerator();
        return QVariant(e.isFlag() || e.keyCount() == 0 ? 0 : e.value(0));
    }
    return QVariant(tipo);
}

}  // namespace

TObjetoRtti criarVazio(const QMetaObject* Classe)
{
    if (!Classe)
        return {};
    const QMetaType tipo = Classe->metaType();
    if (!tipo.isValid())
        return {};
    void* objeto = tipo.create();
    if (!objeto)
        return {};
    for (int i = 0; i < Classe->propertyCount(); ++i) {
        const QMetaProperty p = Classe->property(i);
        if (!p.isWritable())
            continue;
        try {
            p.writeOnGadget(objeto, valorVazio(p));
        } catch (...) {
        }
    }
    return TObjetoRtti(Classe, objeto);
}

void liberar(TObjetoRtti& Objeto)
{
    if (Objeto.Classe() && Objeto.Endereco())
        Objeto.Classe()->metaType().destroy(Objeto.Endereco());
    Objeto = TObjetoRtti();
}

int indicePropriedade(const QMetaObject* Classe, const QString& Nome)
{
    if (!Classe)
        return -1;
    // The DAOs ask for every column of every row: the names of a class are
    // read once.
    static std::mutex trava;
    static QHash<const QMetaObject*, QHash<QString, int>> indices;
    std::lock_guard<std::mutex> guarda(trava);
    auto it = indices.find(Classe);
    if (it == indices.end()) {
        QHash<QString, int> porNome;
        for (int i = 0; i < Classe->propertyCount(); ++i) {
            const QString nome = QString::fromLatin1(Classe->property(i).name()).toUpper();
            if (!porNome.contains(nome))
                porNome.insert(nome, i);
        }
        it = indices.insert(Classe, porNome);
    }
    return it->value(Nome.toUpper(), -1);
}

}  // namespace objetoRtti
