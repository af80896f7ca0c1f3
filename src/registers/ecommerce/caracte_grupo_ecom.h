#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

// A characteristic a product group offers in the store (ECOM_CARACTGRUPO):
// a material, a size... with the values it allows.
struct TEComCaracteGrupo {
    QString CodGrupo;
    QString CodCaracteGrupo;
    QString NomeCaracte;
    QString DescCaracte;
    // Every product of the group must have a value.
    bool Obrigatorio = false;
    bool Ativo = false;
};

// One value of a characteristic held by a product
// (ECOM_DADOSCARACTGRUPO), with its characteristic.
struct TEComDadoCaracteGrupo {
    QString CodCaracteGrupo;
    QString CodProd;
    // The value's sequence in the characteristic and the product, eight
    // digits; blank while the value is not stored.
    QString CodDadoCaracteGrupo;
    QString Descricao;
    bool Ativo = false;
    TEComCaracteGrupo Caracteristica;
    // The value has its stored row.
    bool TemDados = false;
};

// A product's values of characteristics in insertion order, each under the
// key "characteristic.product" (keys may repeat); the list owns them.
class TListaEComDadoCaracteGrupo {
public:
    void Adiciona(std::unique_ptr<TEComDadoCaracteGrupo> Item);
    void Limpa();
    int Quantidade() const { return static_cast<int>(itens_.size()); }
    TEComDadoCaracteGrupo& Item(int Indice) const;
    const QString& Chave(int Indice) const { return chaves_.at(Indice); }

private:
    std::vector<std::unique_ptr<TEComDadoCaracteGrupo>> itens_;
    QStringList chaves_;
};
