#pragma once

#include "registers/products/estado_cad_prod.h"

#include <QByteArray>
#include <QString>
#include <memory>

class TDadosadicecom;

// What the store data ask of the register's other topics.
class IRotinasDadosAdicEcomCadProd {
public:
    virtual ~IRotinasDadosAdicEcomCadProd() = default;
    // The grade kind ticked: 1 "Comum", 2 "Especial", 3 "Composta", 0 none.
    virtual int TipoGrade() const = 0;
    // The product's picture as the register holds it (empty: none).
    virtual QByteArray Foto() const = 0;
};

// The additional store data of the product on screen, held while the
// register shows it: loaded with the product, lent to the additional-data
// form, written with the confirmation.
class TDadosAdicEcomCadProd {
public:
    TDadosAdicEcomCadProd(TContextoCadProd& Contexto, IRotinasDadosAdicEcomCadProd& Rotinas);
    ~TDadosAdicEcomCadProd();

    // The product's record (none: nothing held); PrecoIndice 1 to 4 has its
    // price replaced by Preco, the sale price of that number; 0 leaves it.
    void PCarregaDadosAdicEcom(const QString& CodProd, int PrecoIndice, double Preco);
    // The record held, or nullptr; a new one taking its place; none.
    TDadosadicecom* DadosAdicEcom() const { return dados_.get(); }
    void DefinirDadosAdicEcom(std::unique_ptr<TDadosadicecom> Dados);
    void PLiberaDadosAdicEcom();
    // The record held written for the code in the caller's transaction: an
    // inclusion inserts it; an alteration updates the stored row, or
    // inserts one when the product had none. Nothing without a record.
    void PGravaDadosAdicEcom(const QString& CodProd, bool Inclusao);
    // The confirmation's check of an alteration integrated with the store
    // and holding a record: the branch's integration kind 2 takes no
    // special grade; any other needs the grade attribute of a common grade
    // and one of the two levels of a composed one. A refusal is told and
    // focuses the additional-data button.
    bool FValidaDadosECommerce();
    // "Dados adicionais e-commerce": the additional-data form over the
    // record held, with the product's code, description, store price,
    // mode and grade kind (for the integration kind 2 without a record,
    // also its two other descriptions and its picture, written for the
    // window as a file of the program's store pictures folder); a record the
    // form creates is held from then on. The integration kind 2 takes no
    // special grade.
    void btnAdicEcomClick();

    // The folder the register writes a product's picture to for the
    // additional-data window: "ImagensEcommerce" in the program's folder.
    static QString PastaFotosLoja();

private:
    bool recusa(const QString& Mensagem);
    // The picture written for the window as "<code>.jpg" (a JPEG) or
    // "<code>.png" (anything else, converted); its path, or empty when it
    // cannot be written or read.
    static QString arquivoFotoLoja(const QString& CodProd, const QByteArray& Foto);

    TContextoCadProd& ctx_;
    IRotinasDadosAdicEcomCadProd& rotinas_;
    std::unique_ptr<TDadosadicecom> dados_;
};
