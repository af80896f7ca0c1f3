// TFuncoes: reflection over the models' properties.
#include "core/funcoes/excecao.h"
#include "core/funcoes/funcoes.h"

#include <QDateTime>
#include <QMetaProperty>
#include <QMetaType>
#include <algorithm>
#include <optional>

namespace {

bool temTipo(const TObjetoRtti& o)
{
    return !o.Nulo() && o.Classe();
}

// A property that holds another model (a pointer to a Q_GADGET).
bool ehPropriedadeObjeto(const QMetaProperty& p)
{
    return p.metaType().flags().testFlag(QMetaType::PointerToGadget);
}

// The model a property of that kind points to (nil when the pointer is).
TObjetoRtti objetoDaPropriedade(const QMetaProperty& p, const TObjetoRtti& dono)
{
    const QVariant v = p.readOnGadget(dono.Endereco());
    void* endereco = v.isValid() ? *static_cast<void* const*>(v.constData()) : nullptr;
    return TObjetoRtti(p.metaType().metaObject(), endereco);
}

void atribuirObjeto(const QMetaProperty& p, const TObjetoRtti& dono, void* endereco)
{
    p.writeOnGadget(dono.Endereco(), QVariant(p.metaType(), &endereco));
}

// The enumeration of an enumerated property. moc resolves it only when the
// property names the enumeration as declared; one reached through a using
// declaration is found through its type's meta-object.
std::optional<QMetaEnum> enumeracao(const QMetaProperty& p)
{
    if (p.isEnumType())
        return p.enumerator();
    const QMetaType tipo = p.metaType();
    if (!tipo.flags().testFlag(QMetaType::IsEnumeration) || !tipo.metaObject())
        return std::nullopt;
    const QByteArray nome = QByteArray(tipo.name()).split(':').last();
    const int i = tipo.metaObject()->indexOfEnumerator(nome.constData());
    return i >= 0 ? std::optional<QMetaEnum>(tipo.metaObject()->enumerator(i)) : std::nullopt;
}

bool ehEnumeracao(const QMetaProperty& p)
{
    return p.isEnumType() || p.metaType().flags().testFlag(QMetaType::IsEnumeration);
}

// An enumeration's value: flags by their names, the others by their ordinal.
QVariant valorEnumeracao(const QMetaProperty& p, const QVariant& v)
{
    const int n = v.toInt();
    const auto e = enumeracao(p);
    if (e && e->isFlag())
        return QString::fromLatin1(e->valueToKeys(n));
    return n;
}

// Upper case of A to Z only, as the property lists are sorted.
char16_t maiusculaAscii(char16_t c)
{
    return c >= u'a' && c <= u'z' ? char16_t(c - 32) : c;
}

bool antesSemCaixa(const QString& a, const QString& b)
{
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t x = maiusculaAscii(a[i].unicode());
        const char16_t y = maiusculaAscii(b[i].unicode());
        if (x != y)
            return x < y;
    }
    return a.size() < b.size();
}

// The value compared between two objects: enumerations and flags by their
// names, everything else as read.
QVariant valorComparado(const QMetaProperty& p, const TObjetoRtti& o)
{
    const QVariant v = p.readOnGadget(o.Endereco());
    if (ehEnumeracao(p)) {
        const auto e = enumeracao(p);
        const int n = v.toInt();
        if (!e)
            return n;
        return e->isFlag() ? QString::fromLatin1(e->valueToKeys(n)) : QString::fromLatin1(e->valueToKey(n));
    }
    return v;
}

// Copies Origem into Destino (an empty object of the same class): object
// properties cloned, writable values copied, list items cloned and added.
void copiarPara(const TObjetoRtti& origem, const TObjetoRtti& destino);

TObjetoRtti clonar(const TObjetoRtti& origem)
{
    if (!temTipo(origem))
        return {};
    TObjetoRtti clone = objetoRtti::criarVazio(origem.Classe());
    if (clone.Nulo())
        return {};
    try {
        copiarPara(origem, clone);
    } catch (...) {
        objetoRtti::liberar(clone);
        throw;
    }
    return clone;
}

void copiarPara(const TObjetoRtti& origem, const TObjetoRtti& destino)
{
    const QMetaObject* classe = origem.Classe();
    for (int i = 0; i < classe->propertyCount(); ++i) {
        const QMetaProperty p = classe->property(i);
        if (!p.isWritable())
            continue;
        if (ehPropriedadeObjeto(p)) {
            const TObjetoRtti valor = objetoDaPropriedade(p, origem);
            if (valor.Nulo())
                continue;  // the clone's property is already nil
            TObjetoRtti copia = clonar(valor);
            try {
                atribuirObjeto(p, destino, copia.Endereco());
            } catch (...) {
                objetoRtti::liberar(copia);
            }
            continue;
        }
        try {
            p.writeOnGadget(destino.Endereco(), p.readOnGadget(origem.Endereco()));
        } catch (...) {
        }
    }
    if (TListaModelos* lista = origem.Lista()) {
        TListaModelos* alvo = destino.Lista();
        for (int i = 0; i < lista->Count(); ++i) {
            const TObjetoRtti item = lista->ItemRtti(i);
            if (item.Nulo()) {
                alvo->AdicionarRtti(nullptr);
                continue;
            }
            TObjetoRtti copia = clonar(item);
            alvo->AdicionarRtti(copia.Endereco());
        }
    }
}

}  // namespace

QStringList TFuncoes::ListarPropriedades(const TObjetoRtti& Objeto)
{
    if (!temTipo(Objeto))
        return {};
    const QMetaObject* classe = Objeto.Classe();
    QStringList nomes;
    nomes.reserve(classe->propertyCount());
    for (int i = 0; i < classe->propertyCount(); ++i)
        nomes.append(QString::fromLatin1(classe->property(i).name()));
    std::stable_sort(nomes.begin(), nomes.end(), antesSemCaixa);
    return nomes;
}

void TFuncoes::LerPropriedade(const TObjetoRtti& Objeto, const QString& Nome, QVariant& Valor)
{
    Valor = QVariant();
    if (!temTipo(Objeto))
        return;
    const int indice = objetoRtti::indicePropriedade(Objeto.Classe(), Nome);
    if (indice < 0)
        throw Exception(QStringLiteral("A propriedade %1 não existe em %2.")
                            .arg(Nome, QString::fromLatin1(Objeto.Classe()->className())));
    const QMetaProperty p = Objeto.Classe()->property(indice);
    const QVariant v = p.readOnGadget(Objeto.Endereco());
    Valor = ehEnumeracao(p) ? valorEnumeracao(p, v) : v;
}

void TFuncoes::AtribuirPropriedade(const TObjetoRtti& Objeto, const QString& Nome, const QVariant& Valor)
{
    if (!temTipo(Objeto))
        return;
    const int indice = objetoRtti::indicePropriedade(Objeto.Classe(), Nome);
    if (indice < 0)
        return;
    const QMetaProperty p = Objeto.Classe()->property(indice);
    if (!p.isWritable())
        return;
    try {
        QVariant v = Valor;
        if (ehEnumeracao(p)) {
            const auto e = enumeracao(p);
            bool ok = true;
            int n = 0;
            if (v.typeId() == QMetaType::QString && e) {
                const QByteArray chaves = v.toString().toLatin1();
                n = e->isFlag() ? e->keysToValue(chaves.constData(), &ok) : e->keyToValue(chaves.constData(), &ok);
            } else if (v.isNull()) {
                n = 0;
            } else {
                n = v.toInt(&ok);
            }
            if (ok) {
                QVariant valor(n);
                if (valor.convert(p.metaType()))
                    p.writeOnGadget(Objeto.Endereco(), valor);
            }
            return;
        }
        if (v.isNull()) {
            if (ehPropriedadeObjeto(p))
                return;  // an owned object is never dropped by a null column
            p.writeOnGadget(Objeto.Endereco(), QVariant(p.metaType()));
            return;
        }
        if (v.metaType() != p.metaType() && !v.convert(p.metaType()))
            return;
        p.writeOnGadget(Objeto.Endereco(), v);
    } catch (...) {
    }
}

bool TFuncoes::CompararObjetos(const TObjetoRtti& A, const TObjetoRtti& B)
{
    if (A.Endereco() == B.Endereco())
        return true;
    if (A.Nulo() || B.Nulo() || A.Classe() != B.Classe() || !A.Classe())
        return false;

    const QMetaObject* classe = A.Classe();
    bool resultado = false;
    if (TListaModelos* la = A.Lista()) {
        TListaModelos* lb = B.Lista();
        if (la->Count() != lb->Count())
            return false;
        for (int i = 0; i < la->Count(); ++i) {
            resultado = CompararObjetos(la->ItemRtti(i), lb->ItemRtti(i));
            if (!resultado)
                return false;
        }
        // A list without properties of its own answers for its items: two
        // distinct empty lists are different.
        if (classe->propertyCount() == 0)
            return resultado;
    }
    for (int i = 0; i < classe->propertyCount(); ++i) {
        const QMetaProperty p = classe->property(i);
        if (ehPropriedadeObjeto(p)) {
            if (!CompararObjetos(objetoDaPropriedade(p, A), objetoDaPropriedade(p, B)))
                return false;
            continue;
        }
        if (valorComparado(p, A) != valorComparado(p, B))
            return false;
    }
    return true;
}

TObjetoRtti TFuncoes::ClonarObjeto(const TObjetoRtti& Origem)
{
    return clonar(Origem);
}
