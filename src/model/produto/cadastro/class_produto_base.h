#pragma once

#include "model/produto/grades/class_grade.h"

#include <QString>
#include <memory>

namespace classproduto {

// What the light product lookup found: the product's code, description,
// the value that matched (reference, manufacturer's reference or a
// barcode), its units, whether it is active and blocked, which search
// found it and its kind. An empty Codprod means nothing was found.
class TClassProdutoBase {
public:
    // Which search found the product.
    enum : int {
        PesquisaNenhuma = 0,
        PesquisaCodigo = 1,
        PesquisaReferencia = 2,
        PesquisaReferenciaFabricante = 3,
        PesquisaCodBarraUnidade = 4,
    };

    virtual ~TClassProdutoBase() = default;

    const QString& GetCodprod() const { return codprod_; }
    // Trimmed, cut to its last six characters and zero-padded to six; a
    // blank value leaves the code empty.
    void SetCodprod(const QString& Valor);

    QString Descricao;
    QString Referencia;
    QString UnidadeEnt;
    QString UnidadeSaida;
    bool Ativo = false;
    bool ProdBloqueado = false;
    int TipoPesquisa = PesquisaNenhuma;
    bool Encontrado = false;
    QString TipoProd;

private:
    QString codprod_;
};

// The lookup's answer with the grade that matched (a grade barcode), which
// it owns.
class TClassProdutoBaseComGrade : public TClassProdutoBase {
public:
    TClassProdutoBaseComGrade() : Grades(std::make_unique<TColGrade>()) {}
    std::unique_ptr<TColGrade> Grades;
};

}  // namespace classproduto
