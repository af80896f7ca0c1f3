#pragma once

#include "core/funcoes/excecao.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <memory>

// A request the object refuses in its current state: the class of the
// delivery services' refusal of a fixed service.
class EInvalidOperation : public EMovanta {
public:
    using EMovanta::EMovanta;
    const char* ClassName() const override { return "EInvalidOperation"; }
};

// The card agreements of the store: a name=value list whose names are the
// operator's code and the payment form's code joined by a semicolon
// ("3;1") and whose values are the agreements' names. QtdeOperadoras and
// QtdeFormasPgto are each the highest code seen plus 1 (0 while empty).
class TConveniosParamECommerce {
public:
    void Limpa();
    // Raises each counter to code + 1 when the code is not below it, and
    // sets the agreement of that key (a key given again keeps its place).
    void DefineConvenio(int Operadora, int FormaPgto, const QString& Convenio);

    // "name=value" lines in the order the keys were first set.
    QStringList Convenios() const;
    QString Convenio(int Operadora, int FormaPgto) const;
    int Quantidade() const { return static_cast<int>(convenios_.size()); }
    int QtdeOperadoras() const { return qtdeOperadoras_; }
    int QtdeFormasPgto() const { return qtdeFormasPgto_; }

private:
    QList<QPair<QString, QString>> convenios_;
    int qtdeOperadoras_ = 0;
    int qtdeFormasPgto_ = 0;
};

// The operation types of the store's orders of one payment form.
struct TFormaParamECommerce {
    int FormaPgto = 0;
    QString CodOperDentroEstado;
    QString CodOperForaEstado;
};

// The payment forms' operation types, keyed by the decimal text of the
// payment form, in the order added.
class TListaFormaParamECommerce {
public:
    void AdicionaForma(int FormaPgto, const QString& CodOperDentroEstado, const QString& CodOperForaEstado);
    void Limpa() { formas_.clear(); }
    int Quantidade() const { return static_cast<int>(formas_.size()); }
    const TFormaParamECommerce& Item(int Indice) const;
    // The entry of that payment form, or nullptr.
    const TFormaParamECommerce* Busca(int FormaPgto) const;
    // The key of each entry, in order.
    QStringList Chaves() const;

private:
    QList<TFormaParamECommerce> formas_;
};

// The delivery services of the store, code=description in code order: the
// three fixed ones (0 without description, 1 "Sedex", 2 "e-Sedex") and
// those the table adds.
class TServicosEntregaParamECommerce {
public:
    TServicosEntregaParamECommerce() { Inicializa(); }

    // Exactly the three fixed services.
    void Inicializa();
    static bool ServicoFixo(int Codigo) { return Codigo < 3; }
    // Sets the description of the code; a fixed code raises
    // EInvalidOperation "O serviço de entrega de código %d é fixo e não pode
    // ser alterado." and changes nothing.
    void DefineServico(int Codigo, const QString& Descricao);

    // "code=description" lines.
    QStringList Servicos() const;
    // The description of the code; empty for an unknown one.
    QString Descricao(int Codigo) const;
    bool Existe(int Codigo) const;
    int Quantidade() const { return static_cast<int>(servicos_.size()); }

private:
    QList<QPair<int, QString>> servicos_;
};

// The store integration's settings: the PARAECOM row with its agreements,
// the operation types per payment form and the delivery services. This
// program consults UtilizaECom and ProdPaiFilho; the rest is loaded for the
// integration side and by the same rules.
class TParamECommerce {
public:
    bool ProdPaiFilho = false;
    bool UtilizaECom = false;
    QString FilialSincronizacao;
    QString CodOperDentroEstado;
    QString CodOperForaEstado;
    QString CaminhoRavePedido;
    // One product group code per line.
    QStringList GruposNaoSincronizar;
    TConveniosParamECommerce Convenios;
    TListaFormaParamECommerce FormasPagamento;
    TServicosEntregaParamECommerce ServicosEntrega;
};
